#include "model2/w6profile.h"

#include "image/state.h"
#include "model1/quarnelprofile.h"
#include "model2/w6factory.h"
#include "model2/w6image.h"
#include "model2/w6tuning.h"

namespace {

LinkProfile w6Link()
{
    LinkProfile l;
    l.handshake = QByteArrayLiteral("VBE8428");
    l.clearInputBeforeHandshake = false;
    l.identAddr = 0x0D00;
    // Row 256 and the rows past 384 are never moved. A write leaves out the limit row 208 and
    // the tuning rows 240-255, which the factory transfer moves; rows 209-211 go as one
    // 48-byte block.
    l.cloneRead = {{0, 252, 4}, {257, 381, 4}};
    l.cloneWrite = {{0, 204, 4}, {209, 209, 3}, {212, 236, 4}, {257, 381, 4}};
    l.progressRead = 96;
    l.progressWrite = 93;
    l.progressFullAtEnd = false;
    l.caretToEndAtEnd = false;
    l.modelCheckAsks = true;
    l.bandCheckBytes = 8;
    // One row a block: the limit row with the two rows made from it, or the tuning area. Both
    // writes first compare the radio's twelve limit bytes with the image's.
    const BlockPlan limits = {{208, 208, 1}, {129, 130, 1}};
    const BlockPlan tuning = {{240, 255, 1}};
    l.factory = {FactoryPlan{limits, false, 0}, FactoryPlan{limits, true, 12},
                 FactoryPlan{tuning, false, 0}, FactoryPlan{tuning, true, 12}};

    LinkTexts& t = l.texts;
    t = firstProgramLinkTexts();
    t.writeConfirm = T::WriteDataToRadio1601;  // "Write data to radio." with its full stop
    t.warningTitle = 0;     // the checks' fixed title "Warning"
    return l;
}

// No Local Roger-Tone, Alarm delay, Vibration or Upend; Enter walks the page to Save.
FunctionLayout w6FunctionLayout()
{
    FunctionLayout l;
    l.leftColumn = QStringList{"cboSqLevel", "cboTot", "cboScanModes", "CboChord", "cboBattSave",
                               "cboBeepTone", "cboRogerTone", "cboLamp", "cboChDis"};
    l.voxFrame = QStringList{"cboVoxLevel", "cboVoxDelay"};
    l.powerFrame = QStringList{"cboMsgMode"};
    l.checks = QStringList{"chkOp", "chkRecStop", "ChkRelay", "ChkManual"};
    l.pttPage = QStringList{"ChkPTTID", "CboPttID"};
    l.tabOrder = QStringList{"cboSqLevel", "cboTot", "cboScanModes", "CboChord", "cboBattSave", "cboBeepTone",
                             "cboRogerTone", "cboLamp", "cboChDis", "cboVoxLevel", "cboVoxDelay", "cboMsgMode",
                             PowerOnMessageBox, "chkOp", "chkRecStop", "ChkRelay", "ChkManual"};
    // The message mode and Relay Transfer move on as Tab does: past the message box when it
    // cannot be edited.
    const QStringList chain{"cboSqLevel", "cboTot", "cboScanModes", "CboChord", "cboBattSave", "cboBeepTone",
                            "cboRogerTone", "cboLamp", "cboChDis", "cboVoxLevel", "cboVoxDelay", "cboMsgMode"};
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        l.enterTo.insert(chain[i], chain[i + 1]);
    l.enterTo.insert(PowerOnMessageBox, QStringLiteral("chkOp"));
    l.enterTo.insert(QStringLiteral("chkOp"), QStringLiteral("chkRecStop"));
    l.enterTo.insert(QStringLiteral("chkRecStop"), QStringLiteral("ChkRelay"));
    l.enterTo.insert(QStringLiteral("ChkManual"), SaveButtonName);
    l.listWidth = 1215;
    l.frameListWidth = 1335;
    l.rowPitch = 480;
    return l;
}

// The two inhibit-code labels are one text each here, where the first program joins two.
QString w6PageText(const QString& control)
{
    if (control == QLatin1String("lblDTMFd(3)") || control == QLatin1String("Lbl5Tone2(2)"))
        return Txt(T::TransmitInhibitCode);
    if (control == QLatin1String("lblDTMFd(4)") || control == QLatin1String("Lbl5Tone2(1)"))
        return Txt(T::TransceiveInhibitCode);
    return QString();
}

}  // namespace

const Profile& w6Profile()
{
    static const Profile p = [] {
        Profile w;
        w.product = QStringLiteral("W6");
        w.aboutVersion = QStringLiteral("v1.01");
        w.releaseDate = QDate(2013, 6, 20);
        w.stringTable = QStringLiteral(":/quarnel/strings.json");
        w.stringOverlay = QStringLiteral(":/w6/strings.json");
        w.icon = QStringLiteral(":/w6/w6.png");
        w.imageRows = 512;
        w.channelAreas = 1;
        w.channelRecordBase = 0x0010;
        w.channelNameBase = 0x08C0;
        w.signalCodeBase = 0x1010;
        w.syncNamesFromGrid = false;
        w.scrambleGroupShown = true;
        w.twoToneMode = true;
        w.focusGridAfterNew = true;
        w.newSetsCurrentCell = false;
        EditProfile& e = w.edit;
        e.blankNames = false;
        e.txFollowsAcross174 = false;
        e.newTxInBandOnly = false;
        e.powerLowFirst = true;
        e.namesUpperCase = false;
        e.fullNameRefusesTyping = true;
        e.pasteNeedsMenuEntry = false;
        e.channelBoxPicks = true;
        w.readTip = T::Read1526;
        w.writeTip = T::Write1527;
        w.aboutTip = T::AboutKestrel;
        w.defaultFreqLimits = w6::DefaultFreqLimits;
        w.writeFreqLimits = w6::WriteFreqLimits;
        w.readFreqLimits = w6::ReadFreqLimits;
        w.normalizeFreq = w6::NormalizeFreq;
        w.initMemData = w6::InitMemData;
        w.tuningLayout = w6::tuningLayout;
        w.link = w6Link();
        w.features.fmPresetStep = 500;
        w.features.functionExtras = false;
        w.features.functionLayout = w6FunctionLayout();
        w.features.pageAreaLeft = 2700;
        w.features.ownPageText = w6PageText;
        w.factory = w6::factoryProfile();
        return w;
    }();
    return p;
}
