// The main window's commands: what its menus, toolbar, buttons and hidden gestures run.

#include "factory/frmlogin.h"
#include "features/frmembmsg.h"
#include "features/frmopsign.h"
#include "features/frmradio.h"
#include "image/areas.h"
#include "image/channeledit.h"
#include "image/channels.h"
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
#include "platform/prompts.h"

#include <QMenu>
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

// Shows or hides the single-channel panel; it runs no commit of its own (leaving a box
// commits it).
void frmMain::mnuSet_GUI_Click()
{
    const bool show = PicGUI->isHidden();
    mnuSet_GUI->setChecked(show);
    // What lies under the panel takes no keys while it is covered: an editor opened there by a
    // stray key could not be seen.
    PicButtons->setEnabled(!show);
    picMain->setEnabled(!show);
    // The Edit commands act on the grid row, which the panel hides; their shortcuts go with them.
    mnuEdit->menuAction()->setEnabled(!show);
    for (QAction* a : mnuEdit->actions())
        a->setEnabled(!show);
    for (int i = 5; i <= 12; ++i)
        tlbButtonAt(i)->setEnabled(!show);

    if (show) {
        PicGUI->showOnChannel();
    } else {
        PicGUI->hide();
        if (!channelList.ChannelCopied)
            setPasteEnabled(false);
        // The grid's current cell comes to the channel the panel showed, which the commands
        // now act on.
        ChannelGridView* grid = gridShown();
        if (const int r = ChannelPanel::panelRow())
            grid->setCell(r, std::max(1, grid->col()));
        grid->setFocus(Qt::OtherFocusReason);
    }
    PicGUI->GuiFieldTag.clear();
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
    const auto command = [](MenuCommand c) { return [c](frmMain* m) { m->runCommand(c); }; };
    const auto channelCommand = [](int index) { return [index](frmMain* m) { m->runChannelCommand(index); }; };
    static const QHash<QString, Handler> dispatch = {
        {QStringLiteral("New"), command(MenuCommand::New)},
        {QStringLiteral("Open"), command(MenuCommand::Open)},
        {QStringLiteral("Save"), command(MenuCommand::Save)},
        {QStringLiteral("Copy"), command(MenuCommand::Copy)},
        {QStringLiteral("Paste"), command(MenuCommand::Paste)},
        {QStringLiteral("Clear"), command(MenuCommand::Clear)},
        {QStringLiteral("Read"), command(MenuCommand::Read)},
        {QStringLiteral("Write"), command(MenuCommand::Write)},
        {QStringLiteral("About"), command(MenuCommand::About)},
        {QStringLiteral("MoveUp"), channelCommand(0)},
        {QStringLiteral("MoveDown"), channelCommand(1)},
        {QStringLiteral("Insert"), channelCommand(2)},
        {QStringLiteral("Delete"), channelCommand(3)},
    };
    const auto it = dispatch.constFind(key);
    if (it != dispatch.constEnd())
        (*it)(this);
}

void frmMain::runCommand(MenuCommand command)
{
    switch (command) {
    case MenuCommand::New: mnuFile_New_Click(); break;
    case MenuCommand::Open: mnuFile_Open_Click(); break;
    case MenuCommand::Save: mnuFile_Save_Click(); break;
    case MenuCommand::SaveAs: mnuFile_SaveAs_Click(); break;
    case MenuCommand::Exit: mnuFile_Exit_Click(); break;
    case MenuCommand::Copy: mnuEdit_Copy_Click(); break;
    case MenuCommand::Paste: mnuEdit_Paste_Click(); break;
    case MenuCommand::Clear: mnuEdit_Clear_Click(); break;
    case MenuCommand::Delete: mnuEdit_Delete_Click(); break;
    case MenuCommand::OPSign: mnuProgram_OPSign_Click(); break;
    case MenuCommand::ANI: mnuProgram_ANI_Click(); break;
    case MenuCommand::EmbMsg: mnuProgram_EmbMsg_Click(); break;
    case MenuCommand::Advanced: mnuProgram_Advanced_Click(); break;
    case MenuCommand::Read: mnuTransfer_Read_Click(); break;
    case MenuCommand::Write: mnuTransfer_Write_Click(); break;
    case MenuCommand::GUI: mnuSet_GUI_Click(); break;
    case MenuCommand::SingleClick: mnuSet_SingleClick_Click(); break;
    case MenuCommand::Manual: mnuSet_Manual_Click(); break;
    case MenuCommand::COM: mnuSet_COM_Click(); break;
    case MenuCommand::LanE: mnuSet_LanE_Click(); break;
    case MenuCommand::LanC: mnuSet_LanC_Click(); break;
    case MenuCommand::Status: mnuView_Status_Click(); break;
    case MenuCommand::Buttons: mnuView_Buttons_Click(); break;
    case MenuCommand::Columns: mnuView_Columns_Click(); break;
    case MenuCommand::About: mnuHelp_About_Click(); break;
    case MenuCommand::MemoryMap: toggleMemoryMap(); break;
    }
}

void frmMain::tlbActions_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    CommitPendingEdit();
    if (button == Qt::RightButton && shiftState(modifiers) == (ShiftKey | CtrlKey | AltKey))
        runCommand(MenuCommand::MemoryMap);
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
    for (const ChannelArea* a : areas_) {
        for (int c = 1; c < ChannelColumns; ++c) {
            const auto i = std::size_t(c);
            a->grid->setColWidth(c, areaColVisible(a->area)[i] ? a->ColWidths[i] : 0);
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

void frmMain::editCommand(char letter)
{
    switch (letter) {
    case 'C': runCommand(MenuCommand::Copy); break;
    case 'V': runCommand(MenuCommand::Paste); break;
    case 'D': runCommand(MenuCommand::Clear); break;
    default: break;
    }
}

void frmMain::commitOpenEditor()
{
    if (channelArea(shownArea()).anyOpen())
        CommitPendingEdit();
}

// The grids' editors and the panel: the edit pending in the area shown.
void frmMain::commitPendingEdit()
{
    if (areas_.at(std::size_t(shownArea()))->commitOpenEditor())
        return;
    // The panel's boxes commit only while the panel is shown, so a text the program wrote
    // into a hidden box never reaches whichever channel is current later.
    if (PicGUI->isVisibleTo(this))
        PicGUI->commitPanelEdit();
}

void frmMain::mnuEdit_Copy_Click()
{
    ChannelGridView* grid = gridShown();
    const int row = grid->row();
    CommitPendingEdit();
    if (row < 1 || !channelList.copy(*grid, row))
        return;
    grid->setCell(row, ColRxFreq);
    grid->setFocus(Qt::OtherFocusReason);
    setPasteEnabled(true);
}

void frmMain::mnuEdit_Paste_Click()
{
    if (st().profile->edit.pasteNeedsMenuEntry && !mnuEdit_Paste->isEnabled())
        return;
    ChannelGridView* grid = gridShown();
    const int row = grid->row();
    CommitPendingEdit();
    if (row < 1 || !channelList.ChannelCopied)
        return;
    channelList.paste(*grid, row);
    grid->setCell(row, ColRxFreq);
    grid->setFocus(Qt::OtherFocusReason);
}

void frmMain::mnuEdit_Clear_Click()
{
    ChannelGridView* grid = gridShown();
    const int row = grid->row();
    CommitPendingEdit();
    if (row < 1)
        return;
    channelList.clear(*grid, row);
}

void frmMain::CmdButtons_Click(int index)
{
    CommitPendingEdit();
    if (index < ChannelList::Up || index > ChannelList::Clear)
        return;
    const auto confirmInsert = [] {
        return platform::msgBox(Txt(T::AnInsertWillCauseTheLastChannel), platform::Buttons::YesNo, platform::Icon::None, st().profile->product)
               == platform::Answer::Yes;
    };
    if (channelList.run(*gridShown(), ChannelList::Command(index), confirmInsert))
        selectChannelRow(currentRow());
}

// The whole row of the channel selected, the grid focused.
void frmMain::selectChannelRow(int row)
{
    ChannelGridView* grid = gridShown();
    grid->setCell(row, ColRxFreq);
    grid->clearSelection();
    grid->setRangeSelected(QTableWidgetSelectionRange(row - 1, 0, row - 1, grid->columnCount() - 1), true);
    grid->setFocus(Qt::OtherFocusReason);
}
