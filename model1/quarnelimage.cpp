#include "model1/quarnelimage.h"

#include "image/bandlimits.h"
#include "image/channel.h"
#include "image/defaults.h"
#include "image/state.h"
#include "platform/numtext.h"

namespace quarnel {

namespace {

constexpr int Pairs = 4;
constexpr int VfoBand1 = 0x0810;
constexpr int VfoBand2 = 0x0820;

}  // namespace

void DefaultFreqLimits()
{
    st().FreqLow = {400, 400, 136, 136};
    st().FreqHigh = {490, 490, 174, 174};
}

void WriteFreqLimits()
{
    storeLimitPairs(Pairs);
    ResetVfo();
}

void ResetVfo()
{
    const uint8_t* rec = st().MemData.ptr(FreqLimitAddr);
    rebuildVfo(VfoBand1, rec);
    rebuildVfo(VfoBand2, rec + 8);
}

void ReadFreqLimits()
{
    if (!readLimitPairs(Pairs))
        DefaultFreqLimits();
}

QString NormalizeFreq(const QString& text)
{
    const int k = st().FreqKind ? 1 : 0;
    const QString fallback = platform::formatFixed(st().FreqLow[std::size_t(k)], 5);
    const auto f = typedFreq(text);
    if (!f || !(inLimitPair(*f, k) || inLimitPair(*f, k + 2)))
        return fallback;
    return bcd::freqText(nearestOnRasters(*f * 100000, 250, 625));
}

void InitMemData()
{
    MemImage& m = st().MemData;
    m.fill(0xFF);
    st().SignalMode = '0';
    initSettingDefaults();
    initGainDefaults(0x0EE0);
    m.set(0x0D20, {0x0A, 0x1E, 0x01, 0x00, 0x00, 0x00, 0x00, 0x02});
    WriteFreqLimits();
    initPresetTail();
    initFiveToneLengths();
}

}  // namespace quarnel
