#pragma once
// Helpers shared by the main-window tests: a clean start, and main windows that record which
// command a menu entry, button, key or gesture reached.

#include "image/channels.h"
#include "image/state.h"
#include "mainwin/frmmain.h"
#include "model1/quarnelprofile.h"
#include "platform/flexgrid.h"

#include <QApplication>
#include <QSettings>
#include <QStringList>
#include <QTest>
#include <QVariant>

// The state of the program of `profile` as at process start, with no setting stored but
// `language` when given.
inline void freshStart(const Profile& profile, const QVariant& language = QVariant())
{
    resetState(profile);
    QSettings s(QStringLiteral("Norvane"), profile.product);
    s.clear();
    if (language.isValid())
        s.setValue(QStringLiteral("Language"), language);
    s.sync();
}

inline void freshStart(const QVariant& language = QVariant())
{
    freshStart(quarnelProfile(), language);
}

// The language stored in the settings of the program that runs.
inline QVariant languageInSettings()
{
    return QSettings(QStringLiteral("Norvane"), st().profile->product).value(QStringLiteral("Language"));
}

// Texts of columns 1-14 of a grid row.
inline QStringList rowTexts(const FlexGrid* g, int row)
{
    QStringList t;
    for (int c = 1; c < 15; ++c)
        t << g->textMatrix(row, c);
    return t;
}

// Puts a channel into the image: receive and transmit frequency in MHz, name.
inline void putChannel(int n, double mhz, const QString& name, bool highPower = true)
{
    ChannelRecord r = channelRecord(n);
    r.setRxFreq(uint32_t(mhz * 100000 + 0.5));
    r.setTxFreq(uint32_t(mhz * 100000 + 0.5));
    r.setNewChannelOptions();
    r.setHighPower(highPower);
    r.setDecodeTone({0x70, 0x06});
    SetChannelName(n, name);
}

// A main window of W (frmMain or a test's own) as the program starts one: built, then loaded.
template <typename W>
struct Started : W {
    Started() { this->Form_Load(); }
};
using MainWindow = Started<frmMain>;

// Types each character into whichever widget has the focus, as a keyboard does.
inline void typeKeys(const QString& text)
{
    for (QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
}

// Shows the window and waits until it takes keys and mouse clicks.
inline bool showActive(QWidget& w)
{
    w.show();
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

// Records every command it is asked to run, and runs none of them.
class CommandSpy : public frmMain {
public:
    QStringList calls;

    void CommitPendingEdit() override { calls << QStringLiteral("commit"); }
    void mnuFile_New_Click() override { calls << QStringLiteral("New"); }
    void mnuFile_Open_Click() override { calls << QStringLiteral("Open"); }
    bool mnuFile_Save_Click() override { return calls << QStringLiteral("Save"), true; }
    bool mnuFile_SaveAs_Click() override { return calls << QStringLiteral("SaveAs"), true; }
    void mnuFile_Exit_Click() override { calls << QStringLiteral("Exit"); }
    void mnuTransfer_Read_Click() override { calls << QStringLiteral("Read"); }
    void mnuTransfer_Write_Click() override { calls << QStringLiteral("Write"); }
    void mnuSet_SingleClick_Click() override { calls << QStringLiteral("SingleClick"); }
    void mnuSet_Manual_Click() override { calls << QStringLiteral("Manual"); }
    void mnuSet_COM_Click() override { calls << QStringLiteral("COM"); }
    void mnuSet_LanE_Click() override { calls << QStringLiteral("LanE"); }
    void mnuSet_LanC_Click() override { calls << QStringLiteral("LanC"); }
    void mnuView_Buttons_Click() override { calls << QStringLiteral("Buttons"); }
    void mnuView_Status_Click() override { calls << QStringLiteral("Status"); }
    void mnuEdit_Delete_Click() override { calls << QStringLiteral("Delete"); }
    void mnuEdit_Copy_Click() override { calls << QStringLiteral("Copy"); }
    void mnuEdit_Paste_Click() override { calls << QStringLiteral("Paste"); }
    void mnuEdit_Clear_Click() override { calls << QStringLiteral("Clear"); }
    void CmdButtons_Click(int index) override { calls << QStringLiteral("CmdButtons%1").arg(index); }
    void mnuSet_GUI_Click() override { calls << QStringLiteral("GUI"); }
    void mnuView_Columns_Click() override { calls << QStringLiteral("Columns"); }
    void mnuProgram_OPSign_Click() override { calls << QStringLiteral("OPSign"); }
    void mnuProgram_ANI_Click() override { calls << QStringLiteral("ANI"); }
    void mnuProgram_EmbMsg_Click() override { calls << QStringLiteral("EmbMsg"); }
    void mnuProgram_Advanced_Click() override { calls << QStringLiteral("Advanced"); }
    void mnuHelp_About_Click() override { calls << QStringLiteral("About"); }
    void toggleMemoryMap() override { calls << QStringLiteral("MemoryMap"); }
};

// Runs the commands for real and counts the pending-edit commits they make.
class CommitCounter : public frmMain {
public:
    int commits = 0;
    void CommitPendingEdit() override { ++commits; }
};
