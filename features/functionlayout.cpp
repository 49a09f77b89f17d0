#include "features/functionlayout.h"

#include "image/functionpage.h"

namespace {

FunctionLayout firstProgramLayout()
{
    FunctionLayout l;
    l.leftColumn = QStringList{"cboSqLevel", "cboTot", "cboScanModes", "CboChord", "cboBattSave",
                               "cboBeepTone", "cboRogerTone", "cboLocalRoger", "cboLamp", "cboChDis", "cboCh1"};
    l.voxFrame = QStringList{"cboVoxLevel", "cboVoxDelay"};
    l.powerFrame = QStringList{"cboMsgMode"};
    l.checks = QStringList{"chkOp", "chkRecStop", "ChkRelay", "ChkManual", "chkSet(0)", "chkSet(1)"};
    l.pttPage = QStringList{"ChkPTTID", "CboPttID"};
    l.tabOrder = QStringList{"cboSqLevel", "cboTot", "cboScanModes", "CboChord", "cboBattSave", "cboBeepTone",
                             "cboRogerTone", "cboLocalRoger", "cboLamp", "cboChDis", "cboVoxLevel",
                             "cboVoxDelay", "cboMsgMode", PowerOnMessageBox, "chkOp", "chkRecStop", "ChkRelay",
                             "ChkManual", "chkSet(0)", "chkSet(1)", "cboCh1"};
    l.enterTo = {{"CboChord", "cboBattSave"}, {"cboCh1", "cboVoxLevel"}, {PowerOnMessageBox, "chkOp"}};
    return l;
}

}  // namespace

FunctionLayout functionLayout(const Profile& profile)
{
    FunctionLayout l = firstProgramLayout();
    const FieldRows rows = functionRows(profile);
    const auto has = [&rows](const QString& name) { return name == PowerOnMessageBox || findRow(rows, name); };
    for (QStringList* names : {&l.leftColumn, &l.voxFrame, &l.powerFrame, &l.checks, &l.pttPage, &l.tabOrder})
        names->erase(std::remove_if(names->begin(), names->end(), [&has](const QString& n) { return !has(n); }),
                     names->end());
    for (auto it = l.enterTo.begin(); it != l.enterTo.end();)
        it = has(it.key()) && has(it.value()) ? std::next(it) : l.enterTo.erase(it);
    return l;
}
