// The main window's commands: what its menus, toolbar, buttons and hidden gestures run.

#include "factory/frmlogin.h"
#include "features/frmembmsg.h"
#include "features/frmopsign.h"
#include "features/frmradio.h"
#include "image/areas.h"
#include "image/manualflag.h"
#include "image/state.h"
#include "link/frmcomport.h"
#include "link/transfercommands.h"
#include "mainwin/channelpanel.h"
#include "mainwin/channelgridview.h"
#include "mainwin/frmabout.h"
#include "mainwin/frmmain.h"
#include "mainwin/frmmemorymap.h"
#include "mainwin/frmselcolumns.h"

#include <QMouseEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>

namespace {

// The buttons and shift keys as the gestures count them.
constexpr int ShiftKey = 1, CtrlKey = 2, AltKey = 4;

int shiftState(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? ShiftKey : 0) | (m & Qt::ControlModifier ? CtrlKey : 0)
           | (m & Qt::AltModifier ? AltKey : 0);
}

}  // namespace

void frmMain::mnuFile_New_Click()
{
    files_.mnuFile_New_Click();
}

void frmMain::mnuFile_Open_Click()
{
    files_.mnuFile_Open_Click();
}

bool frmMain::mnuFile_Save_Click()
{
    return files_.mnuFile_Save_Click();
}

bool frmMain::mnuFile_SaveAs_Click()
{
    return files_.mnuFile_SaveAs_Click();
}

void frmMain::mnuFile_Exit_Click()
{
    CommitPendingEdit();
    close();
}

void frmMain::mnuTransfer_Read_Click()
{
    ::mnuTransfer_Read_Click();
}

void frmMain::mnuTransfer_Write_Click()
{
    ::mnuTransfer_Write_Click();
}

void frmMain::mnuSet_COM_Click()
{
    showComPortWindow(this);
}

void frmMain::mnuSet_SingleClick_Click()
{
    st().SingleClickEdit = mnuSet_SingleClick->isChecked();
}

void frmMain::mnuSet_Manual_Click()
{
    setManualFlag(mnuSet_Manual->isChecked());
}

void frmMain::mnuSet_LanE_Click()
{
    setLanguage(0);
}

void frmMain::mnuSet_LanC_Click()
{
    setLanguage(1);
}

void frmMain::setLanguage(uint8_t language)
{
    CommitPendingEdit();
    // Names typed or moved in the grid go into the image first, or the new decode would put
    // back the names stored under the old channel numbers.
    SaveChannelNames();
    mnuSet_LanE->setChecked(language == 0);
    mnuSet_LanC->setChecked(language != 0);
    st().Language = language;
    LoadLanguage();
    RefreshChannels();
}

void frmMain::mnuView_Buttons_Click()
{
    const int w = ImgSplit0->width();
    if (!mnuView_Buttons->isChecked()) {
        ImgSplit0->setSizes({0, w});
    } else {
        ImgSplit0->setSizes({w / 6, w - w / 6});
    }
    placePanel();
}

void frmMain::mnuView_Status_Click()
{
    const int h = ImgSplit1->height();
    if (!mnuView_Status->isChecked()) {
        ImgSplit1->setSizes({h, 0});
    } else {
        ImgSplit1->setSizes({h / 4 * 3, h - h / 4 * 3});
    }
    placePanel();
}

void frmMain::tlbActions_ButtonClick(const QString& key)
{
    CommitPendingEdit();
    using Handler = std::function<void(frmMain*)>;
    static const QHash<QString, Handler> dispatch = {
        {QStringLiteral("New"), [](frmMain* m) { m->mnuFile_New_Click(); }},
        {QStringLiteral("Open"), [](frmMain* m) { m->mnuFile_Open_Click(); }},
        {QStringLiteral("Save"), [](frmMain* m) { m->mnuFile_Save_Click(); }},
        {QStringLiteral("Copy"), [](frmMain* m) { m->mnuEdit_Copy_Click(); }},
        {QStringLiteral("Paste"), [](frmMain* m) { m->mnuEdit_Paste_Click(); }},
        {QStringLiteral("Clear"), [](frmMain* m) { m->mnuEdit_Clear_Click(); }},
        {QStringLiteral("Read"), [](frmMain* m) { m->mnuTransfer_Read_Click(); }},
        {QStringLiteral("Write"), [](frmMain* m) { m->mnuTransfer_Write_Click(); }},
        {QStringLiteral("About"), [](frmMain* m) { m->mnuHelp_About_Click(); }},
        {QStringLiteral("MoveUp"), [](frmMain* m) { m->CmdButtons_Click(0); }},
        {QStringLiteral("MoveDown"), [](frmMain* m) { m->CmdButtons_Click(1); }},
        {QStringLiteral("Insert"), [](frmMain* m) { m->CmdButtons_Click(2); }},
        {QStringLiteral("Delete"), [](frmMain* m) { m->CmdButtons_Click(3); }},
    };
    const auto it = dispatch.constFind(key);
    if (it != dispatch.constEnd())
        (*it)(this);
}

void frmMain::tlbActions_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    CommitPendingEdit();
    if (button == Qt::RightButton && shiftState(modifiers) == (ShiftKey | CtrlKey | AltKey))
        toggleMemoryMap();
}

void frmMain::staDateTime_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button != Qt::RightButton || shiftState(modifiers) != (ShiftKey | CtrlKey))
        return;
    st().DebugMode = !st().DebugMode;
    setComStatus(st().DebugMode ? QStringLiteral("Debug") : QString());
}

void frmMain::mnuView_Columns_Click()
{
    CommitPendingEdit();
    {
        frmSelColumns chooser(this);
        chooser.exec();
    }
    // OK or Cancel alike: every column gets its start-up width back, or none when hidden.
    for (const ChannelArea& a : areas_) {
        for (int c = 1; c < 15; ++c) {
            const auto i = std::size_t(c);
            a.grid->setColWidth(c, areaColVisible(a.area)[i] ? a.ColWidths[i] : 0);
        }
    }
}

void frmMain::mnuHelp_About_Click()
{
    CommitPendingEdit();
    frmAbout about(this);
    about.exec();
}

void frmMain::toggleMemoryMap()
{
    if (memoryMap_) {
        memoryMap_->reject();
        return;
    }
    frmMemoryMap map(this);
    memoryMap_ = &map;
    map.exec();
}

// Hidden; a program's own gesture, tests and the window-shot tool run it.
void frmMain::mnuProgram_Advanced_Click()
{
    CommitPendingEdit();
    showFactoryLogin(this);
}

void frmMain::mnuProgram_OPSign_Click()
{
    CommitPendingEdit();
    FrmOpSign w(*this, this);
    w.exec();
}

void frmMain::setManualChecked(bool on)
{
    mnuSet_Manual->setChecked(on);
}

// The channel editors and the Edit commands are in frmmain_editors.cpp, the panel in
// frmmain_panel.cpp.

void frmMain::mnuProgram_ANI_Click()
{
    CommitPendingEdit();
    frmRadio radio(this);
    radio.exec();
}

void frmMain::mnuProgram_EmbMsg_Click()
{
    CommitPendingEdit();
    frmEmbMsg message(this);
    message.exec();
}

