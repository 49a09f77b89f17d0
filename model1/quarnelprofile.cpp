/*
 * Builds the first program's Profile: the text ids and block plans of its radio link, the control
 * order of its function page, its factory window with the band-limit check, and the hooks into its
 * image and tuning functions. quarnelProfile assembles everything once in a function-local static
 * and returns that same object on every call. The helpers in the unnamed namespace are reached
 * only through it, while firstProgramLinkTexts stays outside so that w6Link can start from the
 * same ids.
 */
#include "model1/quarnelprofile.h"

#include "image/freqsetpage.h"
#include "model1/quarnelimage.h"
#include "strings/textids.h"

#include <array>
#include <utility>

// Maps each link message to its text id. The read caption and the read confirmation share one id,
// and so do the write caption and the write confirmation.
LinkTexts firstProgramLinkTexts()
{
    LinkTexts t;
    t.percent = T::CompletionPercentage;
    t.readCaption = T::ReadDataFromRadio;
    t.writeCaption = T::WriteDataToRadio1289;
    t.readConfirm = T::ReadDataFromRadio;
    t.writeConfirm = T::WriteDataToRadio1289;
    t.continueQuestion = T::DoYouWishToContinue;
    t.cannotOpen = T::CannotOpenCommunicationPort;
    t.retryQuestion = T::CheckConnectionRetryOrCancel;
    t.readDone = T::ReadingCompleted;
    t.writeDone = T::WritingCompleted;
    t.opening = T::OpeningPort;
    t.transferring = T::TransferingDataBlocks;
    t.panelTransferring = T::Transfering;
    t.modelWrong = T::ModelTypeIsWrong;
    t.timeout = T::ErrorTimeoutWhileWaitingForData;
    t.portClosed = T::PortClosed;
    t.panelError = T::Error;
    t.panelComplete = T::Complete;
    t.bandChanged = T::FrequencyRangeHasBeenChangedGoOn1370;
    t.warningTitle = T::Warning;
    t.factoryBandChanged = T::FrequencyRangeHasBeenChangedGoOn1381;
    t.portWindow = T::CommunicationPort1183;
    t.ok = T::OK;
    t.cancel = T::Cancel;
    return t;
}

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
    l.cloneWrite = {{0, 204, 4}, {209, 209, 3}, {212, 232, 4}, {236, 236, 3}, {256, 764, 4}};
    l.progressRead = 198;
    l.progressWrite = 188;
    l.progressFullAtEnd = true;
    l.modelCheckAsks = false;
    l.bandCheckBytes = 8;
    // Both factory plans move one row per block: either the limit row 208 with rows 129-130, or
    // the tuning rows 238-255. Read and write come in pairs, limits first. Only the limit write
    // carries 12 in its last field, whereas the second program's tuning write carries 12 as well.
    const BlockPlan limits = {{208, 208, 1}, {129, 130, 1}};
    const BlockPlan tuning = {{238, 255, 1}};
    l.factory = {FactoryPlan{limits, false, 0}, FactoryPlan{limits, true, 12},
                 FactoryPlan{tuning, false, 0}, FactoryPlan{tuning, true, 0}};

    l.texts = firstProgramLinkTexts();
    return l;
}

FunctionLayout quarnelFunctionLayout()
{
    FunctionLayout l;
    l.leftColumn = QStringList{"cboSqLevel", "cboTot", "cboScanModes", "CboChord", "cboBattSave",
                               "cboBeepTone", "cboRogerTone", "cboLocalRoger", "cboLamp", "cboChDis", "cboCh1"};
    l.voxFrame = QStringList{"cboVoxLevel", "cboVoxDelay"};
    l.powerFrame = QStringList{"cboMsgMode"};
    l.checks = QStringList{"chkOp", "chkRecStop", "ChkRelay", "ChkManual", "chkSet(0)", "chkSet(1)"};
    l.pttPage = QStringList{"ChkPTTID", "CboPttID"};
    // cboCh1 is listed in the left column, yet it comes last in Tab order, after the checks.
    l.tabOrder = QStringList{"cboSqLevel", "cboTot", "cboScanModes", "CboChord", "cboBattSave", "cboBeepTone",
                             "cboRogerTone", "cboLocalRoger", "cboLamp", "cboChDis", "cboVoxLevel",
                             "cboVoxDelay", "cboMsgMode", PowerOnMessageBox, "chkOp", "chkRecStop", "ChkRelay",
                             "ChkManual", "chkSet(0)", "chkSet(1)", "cboCh1"};
    // Only three Enter jumps are set: CboChord goes to cboBattSave, cboCh1 goes back to
    // cboVoxLevel, and the power-on message box goes on to chkOp.
    l.enterTo = {{"CboChord", "cboBattSave"}, {"cboCh1", "cboVoxLevel"}, {PowerOnMessageBox, "chkOp"}};
    return l;
}

// Per row: a value below `low` becomes `lowBecomes`, one above `high` becomes `highBecomes`.
struct RowBounds {
    int low, lowBecomes, high, highBecomes;
};
// Indexed by row - 1, in the same order as limitRows in quarnelFactory. The VHF rows send a value
// above 260 to 174, not to 260. The UHF rows lift a low value to 400, not to 220.
constexpr std::array<RowBounds, 4> limitBounds = {{
    {220, 400, 520, 520},  // RX(UHF)
    {220, 400, 490, 490},  // TX(UHF)
    {136, 136, 260, 174},  // RX(VHF)
    {136, 136, 260, 174},  // TX(VHF)
}};

// The first program's rule: each row's bounds (too low and too high values replaced, not
// refused), then the order of MIN below MAX; a value out of order is refused.
LimitEdit FreqSetRule(int row, int col, const QString& typed, const QString& old, const QString& other)
{
    // row must be 1 to 4; any other row makes at throw std::out_of_range.
    const RowBounds& b = limitBounds.at(std::size_t(row - 1));
    int v = wholeMhz(typed);
    if (v < b.low)
        v = b.lowBecomes;
    else if (v > b.high)
        v = b.highBecomes;
    const int limit = wholeMhz(other);
    // Column 1 is MIN and must stay strictly below the row's MAX; any other column must stay
    // strictly above its MIN, so equal values are refused. Example on row 1: MIN typed 100 becomes
    // 400, which is accepted against MAX 480. Against MAX 390 it is refused, and the old text
    // comes back.
    const bool inOrder = col == 1 ? v < limit : v > limit;
    if (!inOrder)
        return {old, false, {}};
    // The stored value is the clamped whole number, not the typed text, and no text is given for
    // the other cell.
    return {QString::number(v), true, {}};
}

FactoryProfile quarnelFactory()
{
    FactoryProfile f;
    // The band nodes carry 0 to 2 in their last field, matching the pages of quarnelTuningLayout;
    // the other nodes carry -1.
    f.tree = {{QStringLiteral("Root"), {}, T::Advanded, {}, -1},
              {QStringLiteral("A"), QStringLiteral("Root"), T::FreqSet, {}, -1},
              {QStringLiteral("B"), QStringLiteral("Root"), T::Tuning1364, {}, -1},
              {QStringLiteral("B0"), QStringLiteral("B"), T::Band, {}, 0},
              {QStringLiteral("B1"), QStringLiteral("B"), T::Band, {}, 1},
              {QStringLiteral("B2"), QStringLiteral("B"), T::Band, {}, 2}};
    // Read, Write, Apply on each page; the window's own Read, Write and Apply stay hidden.
    f.buttons = {{0, {}, 480, 6480, false}, {1, {}, 2280, 6480, false},
                 {2, {}, 9960, 6600, true}, {3, {}, 8160, 6480, false}};
    // Each page gets three buttons 1800 apart, starting at x 2520. The third index of each band
    // page matches that band's apply button in quarnelTuningLayout (16, 18, 17). Example: B0 gets
    // buttons 4, 5 and 16 at 2520, 4320 and 6120.
    const std::pair<QString, std::array<int, 3>> pages[] = {
        {QStringLiteral("A"), {10, 11, 14}},
        {QStringLiteral("B0"), {4, 5, 16}},
        {QStringLiteral("B1"), {8, 9, 18}},
        {QStringLiteral("B2"), {6, 7, 17}},
    };
    for (const auto& [page, indexes] : pages)
        for (std::size_t i = 0; i < 3; ++i)
            f.buttons.push_back({indexes[i], page, 2520 + int(i) * 1800, 5640, true});
    f.limitRows = {{T::RX, QStringLiteral("(UHF)")},
                   {T::TX, QStringLiteral("(UHF)")},
                   {T::RX, QStringLiteral("(VHF)")},
                   {T::TX, QStringLiteral("(VHF)")}};
    f.limitGridHeight = 1455;
    f.label2Left = 5520;
    f.tuningArea = QRect(2160, 0, 9495, 6255);
    f.limitRule = FreqSetRule;
    f.applyOffersNew = true;
    // The password is held only as a salted PBKDF2-SHA256 string.
    f.login = {QStringLiteral("LoginPassword"),
               QStringLiteral("pbkdf2-sha256$60000$TUndHbgBxWJoMAlmnqfTdg==$6nid1Izjf4l1vf2bstA0j9I6lPrUMpiThNkuBLnr5h8=")};
    return f;
}

}  // namespace

const Profile& quarnelProfile()
{
    // Built on the first call and shared after that. By the language's rule, a concurrent first
    // call waits for this initialisation rather than running it twice.
    static const Profile p = [] {
        Profile q;
        q.product = QStringLiteral("Quarnel");
        q.version = QStringLiteral(" V1.11");
        q.aboutVersion = QStringLiteral("1.11");
        q.releaseDate = QDate(2013, 12, 30);
        q.stringTable = QStringLiteral(":/quarnel/strings.json");
        q.imageRows = 1024;
        q.channelAreas = 2;
        q.channelRecordBase = 0x1000;
        q.channelNameBase = 0x0010;
        q.signalCodeBase = 0x2000;
        q.syncNamesFromGrid = true;
        q.readTip = T::Read1066;
        q.writeTip = T::Write1067;
        q.aboutTip = T::About1068;
        q.defaultFreqLimits = quarnel::DefaultFreqLimits;
        q.writeFreqLimits = quarnel::WriteFreqLimits;
        q.readFreqLimits = quarnel::ReadFreqLimits;
        q.normalizeFreq = quarnel::NormalizeFreq;
        q.initMemData = quarnel::InitMemData;
        // Its bands are fixed, whatever the limits.
        q.tuningLayout = [](const FreqLimits&) { return quarnelTuningLayout(); };
        q.link = quarnelLink();
        q.features.functionExtras = true;
        q.features.functionLayout = quarnelFunctionLayout();
        q.features.pageAreaLeft = 2640;
        q.features.fmPresetStep = 250;
        q.factory = quarnelFactory();
        return q;
    }();
    return p;
}
