#include "image/bandlimits.h"
#include "image/defaults.h"
#include "image/profile.h"

const Profile& quarnelProfile()
{
    static const Profile p = [] {
        Profile q;
        q.product = QStringLiteral("Quarnel");
        q.version = QStringLiteral(" V1.11");
        q.stringTable = QStringLiteral(":/quarnel/strings.json");
        q.imageRows = 1024;
        q.channelAreas = 2;
        q.channelRecordBase = 0x1000;
        q.channelNameBase = 0x0010;
        q.signalCodeBase = 0x2000;
        q.freqLimitPairs = 4;
        q.defaultFreqLimits = DefaultFreqLimits;
        q.writeFreqLimits = WriteFreqLimits;
        q.readFreqLimits = ReadFreqLimits;
        q.normalizeFreq = NormalizeFreq;
        q.initMemData = InitMemData;
        return q;
    }();
    return p;
}
