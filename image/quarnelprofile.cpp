/*
 * Builds the Quarnel program's one Profile: its names, image size, table bases, band-limit and
 * new-image rules, tuning layout and serial link. quarnelLink fills the link part, which holds the
 * handshake, the read and write block plans, the factory transfers and the text numbers the
 * transfer windows show.
 */
#include "image/profile.h"
#include "image/quarnelimage.h"

namespace {

LinkProfile quarnelLink()
{
    LinkProfile l;
    l.handshake = QByteArrayLiteral("PROIDW6");
    l.clearInputBeforeHandshake = true;
    l.identAddr = 0x0D00;
    // The read brings rows 0-767; the write leaves out the limit row 208 and the factory rows
    // 239-255, which only the factory transfer moves, hence the two 48-byte blocks.
    l.cloneRead = {{0, 764, 4}};
    // Read as first start row, last start row and rows per block, these cover rows 0-207, 209-211,
    // 212-235, 236-238 and 256-767.
    l.cloneWrite = {{0, 204, 4}, {209, 209, 3}, {212, 232, 4}, {236, 236, 3}, {256, 764, 4}};
    l.progressRead = 198;
    l.progressWrite = 188;
    l.progressFullAtEnd = true;
    l.modelCheckAsks = false;
    l.bandCheckBytes = 8;
    // The limits plan holds row 208, which the clone write skips, and rows 129-130; the tuning
    // plan holds rows 238-255. Each plan appears twice in the factory list, once with false and
    // once with true.
    const BlockPlan limits = {{208, 208, 1}, {129, 130, 1}};
    const BlockPlan tuning = {{238, 255, 1}};
    l.factory = {FactoryPlan{limits, false, 0}, FactoryPlan{limits, true, 12},
                 FactoryPlan{tuning, false, 0}, FactoryPlan{tuning, true, 0}};

    LinkTexts& t = l.texts;
    t.percent = 1287;
    t.readCaption = 1288;
    t.writeCaption = 1289;
    t.readConfirm = 1288;
    t.writeConfirm = 1289;
    t.continueQuestion = 1320;
    t.cannotOpen = 1175;
    t.retryQuestion = 1291;
    t.readDone = 1292;
    t.writeDone = 1293;
    t.opening = 1382;
    t.transferring = 1383;
    t.panelTransferring = 1384;
    t.modelWrong = 1385;
    t.timeout = 1386;
    t.portClosed = 1387;
    t.panelError = 1388;
    t.panelComplete = 1389;
    t.bandChanged = 1370;
    t.warningTitle = 1194;
    t.factoryBandChanged = 1381;
    t.portWindow = 1183;
    t.ok = 1058;
    t.cancel = 1059;
    return l;
}

}  // namespace

const Profile& quarnelProfile()
{
    // The lambda builds the Profile once, on the first call, and every later call returns that
    // same object.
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
        q.syncNamesFromGrid = true;
        q.readTip = 1066;
        q.writeTip = 1067;
        q.aboutTip = 1068;
        q.defaultFreqLimits = quarnel::DefaultFreqLimits;
        q.writeFreqLimits = quarnel::WriteFreqLimits;
        q.readFreqLimits = quarnel::ReadFreqLimits;
        q.normalizeFreq = quarnel::NormalizeFreq;
        q.initMemData = quarnel::InitMemData;
        q.tuningLayout = quarnelTuningLayout;
        q.link = quarnelLink();
        q.features.functionExtras = true;
        q.features.fmPresetStep = 250;
        return q;
    }();
    return p;
}
