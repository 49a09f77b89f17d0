// Channel editing in the grids: the in-cell editors of both areas, the grid events that open
// them, their commits, the pending-edit commit, and the Edit commands and channel buttons.

#include "image/areas.h"
#include "image/channeledit.h"
#include "image/state.h"
#include "mainwin/channeleditors.h"
#include "mainwin/channelgridview.h"
#include "mainwin/channelpanel.h"
#include "mainwin/frmmain.h"
#include "platform/editkit.h"
#include "platform/eventhook.h"
#include "platform/prompts.h"

#include <QComboBox>
#include <algorithm>
#include <cmath>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

namespace {

constexpr int NameLength = 7;
constexpr int FreqLength = 9;

bool isTextColumn(int col)
{
    return col == ColRxFreq || col == ColTxFreq || col == ColName;
}

bool isToneColumn(int col)
{
    return col == ColDecode || col == ColEncode;
}

bool isListColumn(int col)
{
    return (col >= ColPower && col <= ColWidth) || (col >= ColBcl && col <= ColScrambler);
}

bool anyOpen(const ChannelArea& e)
{
    return !e.text->isHidden() || !e.tone->isHidden() || !e.list->isHidden();
}

// The text editor's filters, one per kind of column; made once, swapped as the column changes.
platform::CharFilter* textFilter(QLineEdit* editor, int col)
{
    return editor->findChild<platform::CharFilter*>(col == ColName ? QStringLiteral("nameFilter")
                                                                    : QStringLiteral("freqFilter"));
}

// A key that types a character into a box (not an editing, moving or command key).
bool typesCharacter(const QKeyEvent* k)
{
    const QString t = k->text();
    return t.size() == 1 && t[0].isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

}  // namespace

void frmMain::setUpGridEditors()
{
    for (const ChannelArea& e : areas_) {
        const int area = e.area;
        ChannelGridView* grid = e.grid;

        connect(grid, &QTableWidget::cellClicked, this, [this, area] { ChannelGrid_Click(area, false); });
        connect(grid, &QTableWidget::cellDoubleClicked, this, [this, area] { ChannelGrid_Click(area, true); });
        new platform::EventHook(grid, [this, area](QEvent* ev) {
            return ev->type() == QEvent::KeyPress && ChannelGrid_KeyDown(area, static_cast<QKeyEvent*>(ev));
        });
        // An editor stays over the cell it edits: whatever moves the cells commits it first.
        // Only an open editor: a grid also scrolls inside commands (a decode after the area
        // switch), where the panel's commit would store its box into whichever channel is
        // current by then.
        const auto commitOpenEditor = [this] {
            if (anyOpen(channelArea(shownArea())))
                CommitPendingEdit();
        };
        for (QScrollBar* bar : {grid->verticalScrollBar(), grid->horizontalScrollBar()})
            connect(bar, &QScrollBar::valueChanged, this, commitOpenEditor);
        connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, commitOpenEditor);

        (new platform::CharFilter(platform::isFreqChar, false, FreqLength, platform::FilterMode::Clean, e.text))
            ->setObjectName(QStringLiteral("freqFilter"));
        (new platform::CharFilter(platform::isNameChar, st().profile->edit.namesUpperCase, NameLength,
                                  platform::FilterMode::Clean, e.text))
            ->setObjectName(QStringLiteral("nameFilter"));
        if (st().profile->edit.fullNameRefusesTyping) {
            // The filter sees the text after the key, which over a selection is no longer: the
            // key itself is refused while the name is full.
            platform::onKeyPress(e.text, [area, w = e.text](const QKeyEvent* k) {
                return areaCol(area) == ColName && w->text().size() >= NameLength && typesCharacter(k);
            });
        }

        const auto ctrlKey = [this](char letter) { editorCtrlKey(letter); };
        platform::handleEditKeys(e.text, {[this, area, w = e.text] { return editorEnter(area, w); },
                                          [this, area] { return txtMemChannel_Escape(area); },
                                          QStringLiteral("CVD"), ctrlKey});
        platform::ctrlKeysToWindow(e.text, QStringLiteral("CVD"));
        platform::commitOnFocusLoss(e.text, [this, area] { txtMemChannel_Validate(area); });
        for (QComboBox* combo : {e.tone, e.list}) {
            platform::handleEditKeys(combo, {[this, area, combo] { return editorEnter(area, combo); }, nullptr,
                                             QStringLiteral("CVD"), ctrlKey});
        }
        platform::commitOnFocusLoss(e.tone, [this, area] { cboQtDqt_Validate(area); });
        platform::commitOnFocusLoss(e.list, [this, area] { cboPowerScan_Validate(area); });
    }
}

void frmMain::fitEditorColumns()
{
    for (const ChannelArea& e : areas_) {
        ChannelGridView* grid = e.grid;
        // A full name of the widest letters shows whole, in its cell and in the editor laid
        // over 0.99 of it (the cell is the column less its grid line).
        const QString name = platform::widestText(grid->fontMetrics(), platform::isNameChar, NameLength);
        const QString typed = platform::widestText(e.text->fontMetrics(), platform::isNameChar, NameLength);
        grid->setColMinWidth(ColName, std::max(grid->cellWidthFor(name),
                                               int(std::ceil(platform::lineEditWidthFor(e.text, typed) / 0.99)) + 1));
        // A list laid over a cell shows each of its entries whole.
        QStringList tones;
        for (int i = 0; i < e.tone->count(); ++i)
            tones << e.tone->itemText(i);
        for (int col : {int(ColDecode), int(ColEncode)})
            grid->setColMinWidth(col, platform::comboWidthFor(e.tone, tones) + 1);
        for (int col = 1; col < ChannelColumns; ++col)
            if (isListColumn(col))
                grid->setColMinWidth(col, platform::comboWidthFor(e.list, listItems(col)) + 1);
    }
}

void frmMain::ShowChannelEditor()
{
    showChannelEditor(0);
}

void frmMain::ShowChannelEditorB()
{
    showChannelEditor(1);
}

void frmMain::showChannelEditor(int area)
{
    // Area B's editor where the program has one area: there is no such editor.
    if (area >= int(areas_.size()))
        return;
    const ChannelArea& e = channelArea(area);
    ChannelGridView* grid = e.grid;
    const int row = grid->row();
    const int col = areaCol(area);
    // No editor over a hidden column: it could not be seen while it takes the keys.
    if (row < 1 || col < 1 || col >= ChannelColumns || grid->colWidth(col) == 0)
        return;
    const QString text = grid->cell(row, col);

    if (isTextColumn(col)) {
        if (grid->colWidth(ColRxFreq) == 0)
            return;
        platform::placeOverCell(e.text, grid, row - 1, col - 1, 0.99);
        e.text->setValidator(textFilter(e.text, col));
        e.text->setMaxLength(col == ColName ? NameLength : FreqLength);
        e.text->setText(text);
        e.text->show();
        e.text->raise();
        e.text->selectAll();
        e.text->setFocus(Qt::OtherFocusReason);
        OldText = text;
    } else if (isToneColumn(col)) {
        platform::placeOverCell(e.tone, grid, row - 1, col - 1, 1.0, true);
        // A text the list does not hold selects nothing, so nothing is stored unless chosen.
        e.tone->setCurrentIndex(e.tone->findText(text));
        e.tone->show();
        e.tone->raise();
        e.tone->setFocus(Qt::OtherFocusReason);
    } else if (isListColumn(col)) {
        e.list->clear();
        e.list->addItems(listItems(col));
        platform::placeOverCell(e.list, grid, row - 1, col - 1, 1.0, true);
        e.list->setCurrentIndex(e.list->findText(text));
        e.list->show();
        e.list->raise();
        e.list->setFocus(Qt::OtherFocusReason);
    }
}

// Click, double click and Enter on the grid: the column rules, then the editor or the panel.
void frmMain::beginCellEdit(int area)
{
    ChannelGridView* grid = channelArea(area).grid;
    const int row = grid->row();
    const int col = grid->col();
    if (row < 1 || col < 1)
        return;
    const int target = editColumn(col, grid->cell(row, ColRxFreq).isEmpty(), grid->cell(row, ColTxFreq).isEmpty());
    // The transmit column hidden: a receive-only channel's encode cell opens nothing.
    if (grid->colWidth(target) == 0)
        return;
    if (target == ColMore) {
        CommitPendingEdit();
        mnuSet_GUI_Click();
        return;
    }
    if (target != col)
        grid->setCell(row, target);
    ChannelGrid_EnterCell(area, row, target);
    showChannelEditor(area);
}

void frmMain::ChannelGrid_Click(int area, bool doubleClick)
{
    // One click edits with single-click editing on, a double click with it off.
    if (doubleClick == st().SingleClickEdit)
        return;
    beginCellEdit(area);
}

bool frmMain::ChannelGrid_KeyDown(int area, const QKeyEvent* event)
{
    const ChannelArea& e = channelArea(area);
    ChannelGridView* grid = e.grid;
    const int row = grid->row();
    const int col = grid->col();
    if (row < 1 || col < 1)
        return false;
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        beginCellEdit(area);
        return true;
    }
    // Ctrl+C, V, D reach the Edit commands as shortcuts; whatever is left of them (a command
    // whose entry is disabled) must not fall to the table, which would copy a cell's text.
    if ((event->modifiers() & Qt::ControlModifier)
        && (key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_D || key == Qt::Key_I)) {
        const bool ctrlAlone = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
                               == Qt::ControlModifier;
        if (ctrlAlone && key != Qt::Key_I && !st().profile->edit.pasteNeedsMenuEntry)
            editorCtrlKey(char('A' + (key - Qt::Key_A)));
        return true;
    }

    const KeyEdit k = keyEdit(col, grid->cell(row, ColRxFreq).isEmpty(), key, event->modifiers(), event->text());
    if (k.col == 0)
        return false;
    if (k.col != col)
        grid->setCell(row, k.col);
    showChannelEditor(area);
    if (!e.text->isHidden()) {
        // The typed key replaces the cell's text; the caret stands after it.
        e.text->setText(k.text);
        e.text->setCursorPosition(int(k.text.size()));
    }
    return true;
}

void frmMain::txtMemChannel_Validate(int area)
{
    const ChannelArea& e = channelArea(area);
    if (e.text->isHidden())
        return;
    QString text = e.text->text();
    e.text->hide();
    // An unchanged text is not committed, not even normalised.
    if (text == OldText)
        return;
    switch (areaCol(area)) {
    case ColRxFreq: SetRxFreq(*e.grid, text); break;
    case ColTxFreq: SetTxFreq(*e.grid, text); break;
    case ColName: commitName(*e.grid, text); break;
    default: break;
    }
}

void frmMain::cboQtDqt_Validate(int area)
{
    const ChannelArea& e = channelArea(area);
    if (e.tone->isHidden())
        return;
    const int index = e.tone->currentIndex();
    const QString text = e.tone->currentText();
    e.tone->hide();
    if (index >= 0)
        commitTone(*e.grid, areaCol(area), text);
}

void frmMain::cboPowerScan_Validate(int area)
{
    const ChannelArea& e = channelArea(area);
    if (e.list->isHidden())
        return;
    const QString text = e.list->currentIndex() >= 0 ? e.list->currentText() : QString();
    e.list->hide();
    // No item chosen commits nothing.
    commitList(*e.grid, areaCol(area), text);
}

// Enter in an editor: commit, back to the grid, and on to the next column shown.
bool frmMain::editorEnter(int area, QWidget* editor)
{
    const ChannelArea& e = channelArea(area);
    ChannelGridView* grid = e.grid;
    const int row = grid->row();
    const int col = areaCol(area);
    if (editor == e.text)
        txtMemChannel_Validate(area);
    else if (editor == e.tone)
        cboQtDqt_Validate(area);
    else
        cboPowerScan_Validate(area);
    grid->setFocus(Qt::OtherFocusReason);
    const int next = enterColumn(col, grid->cell(row, ColTxFreq).isEmpty(),
                                 [grid](int c) { return grid->colWidth(c) != 0; });
    grid->setCell(row, next);
    ChannelGrid_EnterCell(area, row, next);
    return true;
}

bool frmMain::txtMemChannel_Escape(int area)
{
    const ChannelArea& e = channelArea(area);
    const int col = areaCol(area);
    e.grid->setCell(e.grid->row(), col, OldText);
    e.text->hide();
    e.grid->setFocus(Qt::OtherFocusReason);
    return true;
}

void frmMain::editorCtrlKey(char letter)
{
    switch (letter) {
    case 'C': mnuEdit_Copy_Click(); break;
    case 'V': mnuEdit_Paste_Click(); break;
    case 'D': mnuEdit_Clear_Click(); break;
    default: break;
    }
}

void frmMain::CommitPendingEdit()
{
    const ChannelArea& e = channelArea(shownArea());
    const std::pair<QWidget*, void (frmMain::*)(int)> editors[] = {
        {e.text, &frmMain::txtMemChannel_Validate},
        {e.tone, &frmMain::cboQtDqt_Validate},
        {e.list, &frmMain::cboPowerScan_Validate},
    };
    for (const auto& [editor, validate] : editors) {
        if (!editor->isHidden()) {
            (this->*validate)(e.area);
            e.grid->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // The panel's boxes commit only while the panel is shown, so a text the program wrote
    // into a hidden box never reaches whichever channel is current later.
    if (PicGUI->isVisibleTo(this))
        commitPanelEdit();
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
        return platform::msgBox(Txt(1314), platform::Buttons::YesNo, platform::Icon::None, st().profile->product)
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
