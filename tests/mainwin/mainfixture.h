#pragma once
// Helpers shared by the main-window tests: a clean start, and main windows that record which
// command a menu entry, button, key or gesture reached.

#include "image/channels.h"
#include "image/state.h"
#include "mainwin/frmmain.h"
#include "model1/quarnelprofile.h"
#include "platform/flexgrid.h"

#include <QApplication>
#include <QHash>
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

    void commitPendingEdit() override { calls << QStringLiteral("commit"); }
    void runChannelCommand(int index) override { calls << QStringLiteral("CmdButtons%1").arg(index); }
    void runCommand(MenuCommand command) override
    {
        static const QHash<MenuCommand, QString> names = {
            {MenuCommand::New, QStringLiteral("New")},
            {MenuCommand::Open, QStringLiteral("Open")},
            {MenuCommand::Save, QStringLiteral("Save")},
            {MenuCommand::SaveAs, QStringLiteral("SaveAs")},
            {MenuCommand::Exit, QStringLiteral("Exit")},
            {MenuCommand::Copy, QStringLiteral("Copy")},
            {MenuCommand::Paste, QStringLiteral("Paste")},
            {MenuCommand::Clear, QStringLiteral("Clear")},
            {MenuCommand::Delete, QStringLiteral("Delete")},
            {MenuCommand::OPSign, QStringLiteral("OPSign")},
            {MenuCommand::ANI, QStringLiteral("ANI")},
            {MenuCommand::EmbMsg, QStringLiteral("EmbMsg")},
            {MenuCommand::Advanced, QStringLiteral("Advanced")},
            {MenuCommand::Read, QStringLiteral("Read")},
            {MenuCommand::Write, QStringLiteral("Write")},
            {MenuCommand::GUI, QStringLiteral("GUI")},
            {MenuCommand::SingleClick, QStringLiteral("SingleClick")},
            {MenuCommand::Manual, QStringLiteral("Manual")},
            {MenuCommand::COM, QStringLiteral("COM")},
            {MenuCommand::LanE, QStringLiteral("LanE")},
            {MenuCommand::LanC, QStringLiteral("LanC")},
            {MenuCommand::Status, QStringLiteral("Status")},
            {MenuCommand::Buttons, QStringLiteral("Buttons")},
            {MenuCommand::Columns, QStringLiteral("Columns")},
            {MenuCommand::About, QStringLiteral("About")},
            {MenuCommand::MemoryMap, QStringLiteral("MemoryMap")},
        };
        calls << names.value(command, QStringLiteral("unnamed command %1").arg(int(command)));
    }
};

// Runs the commands for real and counts the pending-edit commits they make.
class CommitCounter : public frmMain {
public:
    int commits = 0;
    void commitPendingEdit() override { ++commits; }
};
