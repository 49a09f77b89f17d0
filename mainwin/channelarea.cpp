// Channel editing in a grid: the in-cell editors, the grid events that open them and their
// commits.

#include "image/areas.h"
#include "image/channeledit.h"
#include "image/state.h"
#include "mainwin/channeleditors.h"
#include "mainwin/channelgridview.h"
#include "platform/editboxhook.h"
#include "platform/editkit.h"
#include "platform/eventhook.h"

#include <QComboBox>
#include <algorithm>
#include <cmath>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QScrollBar>

namespace {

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

// The text editor's filters, one per kind of column; made once, swapped as the column changes.
platform::CharFilter* textFilter(QLineEdit* editor, int col)
{
    return editor->findChild<platform::CharFilter*>(col == ColName ? QStringLiteral("nameFilter")
                                                                    : QStringLiteral("freqFilter"));
}

}  // namespace

ChannelArea::ChannelArea(int area, AreaHost& host, QWidget* page) : QObject(page), area(area), host_(host)
{
    const QString suffix = area == 0 ? QString() : areaLetter(area);
    grid = new ChannelGridView(areaLetter(area));
    grid->setObjectName(QStringLiteral("ChannelGrid") + suffix);
    page->layout()->addWidget(grid);
    text = new QLineEdit(page);
    text->setObjectName(QStringLiteral("txtMemChannel") + suffix);
    text->setFrame(false);
    QFont f = text->font();
    f.setPointSizeF(9.75);
    text->setFont(f);
    tone = new QComboBox(page);
    tone->setObjectName(QStringLiteral("cboQtDqt") + suffix);
    list = new QComboBox(page);
    list->setObjectName(QStringLiteral("cboPowerScan") + suffix);
    // The editors' own context menu gives way to the program's Edit menu.
    new EditBoxHook(text, [this](const QPoint& at) { host_.popUpEditMenu(at); });
    connect(grid, &FlexGrid::enterCell, this, [this](int r, int c) { ChannelGrid_EnterCell(r, c); });
    setUpEditors();
}

bool ChannelArea::anyOpen() const
{
    return !text->isHidden() || !tone->isHidden() || !list->isHidden();
}

bool ChannelArea::commitOpenEditor()
{
    const std::pair<QWidget*, void (ChannelArea::*)()> editors[] = {
        {text, &ChannelArea::txtMemChannel_Validate},
        {tone, &ChannelArea::cboQtDqt_Validate},
        {list, &ChannelArea::cboPowerScan_Validate},
    };
    for (const auto& [editor, validate] : editors) {
        if (!editor->isHidden()) {
            (this->*validate)();
            grid->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

void ChannelArea::ChannelGrid_EnterCell(int row, int col)
{
    areaRow(area) = int16_t(row);
    areaCol(area) = int16_t(col);
}

void ChannelArea::setUpEditors()
{
    connect(grid, &QTableWidget::cellClicked, this, [this] { ChannelGrid_Click(false); });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this] { ChannelGrid_Click(true); });
    new platform::EventHook(grid, [this](QEvent* ev) {
        return ev->type() == QEvent::KeyPress && ChannelGrid_KeyDown(static_cast<QKeyEvent*>(ev));
    });
    // An editor stays over the cell it edits: whatever moves the cells commits it first.
    // Only an open editor: a grid also scrolls inside commands (a decode after the area
    // switch), where the panel's commit would store its box into whichever channel is
    // current by then.
    const auto commitOpenEditor = [this] { host_.commitOpenEditor(); };
    for (QScrollBar* bar : {grid->verticalScrollBar(), grid->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, commitOpenEditor);
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, commitOpenEditor);

    (new platform::CharFilter(platform::isFreqChar, false, FreqLength, platform::FilterMode::Clean, text))
        ->setObjectName(QStringLiteral("freqFilter"));
    (new platform::CharFilter(platform::isNameChar, st().profile->edit.namesUpperCase, NameLength,
                              platform::FilterMode::Clean, text))
        ->setObjectName(QStringLiteral("nameFilter"));
    if (st().profile->edit.fullNameRefusesTyping) {
        // The filter sees the text after the key, which over a selection is no longer: the
        // key itself is refused while the name is full, and so is a paste (Shift+Insert; the
        // other ways to paste do not reach this box).
        platform::onKeyPress(text, [this](const QKeyEvent* k) {
            return areaCol(area) == ColName && text->text().size() >= NameLength
                   && (platform::typesCharacter(k) || k->matches(QKeySequence::Paste));
        });
    }

    const auto ctrlKey = [this](char letter) { host_.editCommand(letter); };
    platform::handleEditKeys(text, {[this] { return editorEnter(text); }, [this] { return txtMemChannel_Escape(); },
                                    QStringLiteral("CVD"), ctrlKey});
    platform::ctrlKeysToWindow(text, QStringLiteral("CVD"));
    platform::commitOnFocusLoss(text, [this] { txtMemChannel_Validate(); });
    for (QComboBox* combo : {tone, list}) {
        platform::handleEditKeys(combo, {[this, combo] { return editorEnter(combo); }, nullptr,
                                         QStringLiteral("CVD"), ctrlKey});
    }
    platform::commitOnFocusLoss(tone, [this] { cboQtDqt_Validate(); });
    platform::commitOnFocusLoss(list, [this] { cboPowerScan_Validate(); });
}

void ChannelArea::ShowChannelEditor()
{
    const int row = grid->row();
    const int col = areaCol(area);
    // No editor over a hidden column: it could not be seen while it takes the keys.
    if (row < 1 || col < 1 || col >= ChannelColumns || grid->colWidth(col) == 0)
        return;
    const QString cellText = grid->cell(row, col);

    if (isTextColumn(col)) {
        if (grid->colWidth(ColRxFreq) == 0)
            return;
        platform::placeOverCell(text, grid, row - 1, col - 1, 0.99);
        text->setValidator(textFilter(text, col));
        text->setMaxLength(col == ColName ? NameLength : FreqLength);
        text->setText(cellText);
        text->show();
        text->raise();
        text->selectAll();
        text->setFocus(Qt::OtherFocusReason);
        OldText = cellText;
    } else if (isToneColumn(col)) {
        platform::placeOverCell(tone, grid, row - 1, col - 1, 1.0, true);
        // A text the list does not hold selects nothing, so nothing is stored unless chosen.
        tone->setCurrentIndex(tone->findText(cellText));
        tone->show();
        tone->raise();
        tone->setFocus(Qt::OtherFocusReason);
    } else if (isListColumn(col)) {
        list->clear();
        list->addItems(listItems(col));
        platform::placeOverCell(list, grid, row - 1, col - 1, 1.0, true);
        list->setCurrentIndex(list->findText(cellText));
        list->show();
        list->raise();
        list->setFocus(Qt::OtherFocusReason);
    }
}

// Click, double click and Enter on the grid: the column rules, then the editor or the panel.
void ChannelArea::beginCellEdit()
{
    const int row = grid->row();
    const int col = grid->col();
    if (row < 1 || col < 1)
        return;
    const int target = editColumn(col, grid->cell(row, ColRxFreq).isEmpty(), grid->cell(row, ColTxFreq).isEmpty());
    // The transmit column hidden: a receive-only channel's encode cell opens nothing.
    if (grid->colWidth(target) == 0)
        return;
    if (target == ColMore) {
        host_.commitPendingEdit();
        host_.togglePanel();
        return;
    }
    if (target != col)
        grid->setCell(row, target);
    ChannelGrid_EnterCell(row, target);
    ShowChannelEditor();
}

void ChannelArea::ChannelGrid_Click(bool doubleClick)
{
    // One click edits with single-click editing on, a double click with it off.
    if (doubleClick == st().SingleClickEdit)
        return;
    beginCellEdit();
}

bool ChannelArea::ChannelGrid_KeyDown(const QKeyEvent* event)
{
    const int row = grid->row();
    const int col = grid->col();
    if (row < 1 || col < 1)
        return false;
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        beginCellEdit();
        return true;
    }
    // Ctrl+C, V, D reach the Edit commands as shortcuts; whatever is left of them (a command
    // whose entry is disabled) must not fall to the table, which would copy a cell's text.
    if ((event->modifiers() & Qt::ControlModifier)
        && (key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_D || key == Qt::Key_I)) {
        const bool ctrlAlone = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
                               == Qt::ControlModifier;
        if (ctrlAlone && key != Qt::Key_I && !st().profile->edit.pasteNeedsMenuEntry)
            host_.editCommand(char('A' + (key - Qt::Key_A)));
        return true;
    }

    const KeyEdit k = keyEdit(col, grid->cell(row, ColRxFreq).isEmpty(), key, event->modifiers(), event->text());
    if (k.col == 0)
        return false;
    if (k.col != col)
        grid->setCell(row, k.col);
    ShowChannelEditor();
    if (!text->isHidden()) {
        // The typed key replaces the cell's text; the caret stands after it.
        text->setText(k.text);
        text->setCursorPosition(int(k.text.size()));
    }
    return true;
}

void ChannelArea::txtMemChannel_Validate()
{
    if (text->isHidden())
        return;
    QString typed = text->text();
    text->hide();
    // An unchanged text is not committed, not even normalised.
    if (typed == OldText)
        return;
    switch (areaCol(area)) {
    case ColRxFreq: SetRxFreq(*grid, typed); break;
    case ColTxFreq: SetTxFreq(*grid, typed); break;
    case ColName: commitName(*grid, typed); break;
    default: break;
    }
}

void ChannelArea::cboQtDqt_Validate()
{
    if (tone->isHidden())
        return;
    const int index = tone->currentIndex();
    const QString chosen = tone->currentText();
    tone->hide();
    if (index >= 0)
        commitTone(*grid, areaCol(area), chosen);
}

void ChannelArea::cboPowerScan_Validate()
{
    if (list->isHidden())
        return;
    const QString chosen = list->currentIndex() >= 0 ? list->currentText() : QString();
    list->hide();
    // No item chosen commits nothing.
    commitList(*grid, areaCol(area), chosen);
}

// Enter in an editor: commit, back to the grid, and on to the next column shown.
bool ChannelArea::editorEnter(QWidget* editor)
{
    const int row = grid->row();
    const int col = areaCol(area);
    if (editor == text)
        txtMemChannel_Validate();
    else if (editor == tone)
        cboQtDqt_Validate();
    else
        cboPowerScan_Validate();
    grid->setFocus(Qt::OtherFocusReason);
    const int next = enterColumn(col, grid->cell(row, ColTxFreq).isEmpty(),
                                 [this](int c) { return grid->colWidth(c) != 0; });
    grid->setCell(row, next);
    ChannelGrid_EnterCell(row, next);
    return true;
}

bool ChannelArea::txtMemChannel_Escape()
{
    const int col = areaCol(area);
    grid->setCell(grid->row(), col, OldText);
    text->hide();
    grid->setFocus(Qt::OtherFocusReason);
    return true;
}

void ChannelArea::fitEditorColumns()
{
    // A full name of the widest letters shows whole, in its cell and in the editor laid over
    // 0.99 of it (the cell is the column less its grid line).
    const QString name = platform::widestText(grid->fontMetrics(), platform::isNameChar, NameLength);
    const QString typed = platform::widestText(text->fontMetrics(), platform::isNameChar, NameLength);
    grid->setColMinWidth(ColName, std::max(grid->cellWidthFor(name),
                                           int(std::ceil(platform::lineEditWidthFor(text, typed) / 0.99)) + 1));
    // A list laid over a cell shows each of its entries whole.
    QStringList tones;
    for (int i = 0; i < tone->count(); ++i)
        tones << tone->itemText(i);
    for (int col : {int(ColDecode), int(ColEncode)})
        grid->setColMinWidth(col, platform::comboWidthFor(tone, tones) + 1);
    for (int col = 1; col < ChannelColumns; ++col)
        if (isListColumn(col))
            grid->setColMinWidth(col, platform::comboWidthFor(list, listItems(col)) + 1);
}
