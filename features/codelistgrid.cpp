/*
 * Builds a grid with one header row and a number column, and attaches a GridCellEditor whose hooks
 * open the floating editor only on entry rows and route Enter down the list. Entry k lives in grid
 * row k + 1, column 1; code and setCode hide that offset. setWidth does all the sizing, after
 * construction.
 */
#include "features/codelistgrid.h"

#include "platform/editkit.h"
#include "platform/flexgrid.h"
#include "platform/gridcelleditor.h"
#include "platform/twips.h"

#include <QHeaderView>
#include <QLineEdit>

CodeListGrid::CodeListGrid(QWidget* page, Setup setup, QWidget* save)
    : QObject(page), setup_(std::move(setup)), save_(save)
{
    // One header row sits above the entries; column 0 numbers them from 0.
    grid = new FlexGrid(setup_.entries + 1, 2, page);
    grid->setObjectName(setup_.grid);
    for (int r = 1; r <= setup_.entries; ++r)
        grid->setTextMatrix(r, 0, QString::number(r - 1));
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid starts on the first entry's code cell.
    grid->setCell(1, 1);

    editor = new QLineEdit(page);
    editor->setObjectName(setup_.editor);
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignCenter);
    platform::filterLineEdit(editor, setup_.accepts, true, setup_.maxLength);
    platform::GridCellEditor::Hooks hooks;
    // Row 0 is the header and never opens the editor.
    hooks.canOpen = [](int row, int) { return row >= 1; };
    hooks.accepts = setup_.accepts;
    hooks.gridEnter = [this] { enterOnGrid(); };
    // Enter in the editor commits it, giving the grid the focus, and then moves down as Enter on
    // the grid does.
    hooks.editorEnter = [this] {
        commitEditor(true);
        enterOnGrid();
    };
    hooks.dropOtherChars = true;
    cell_ = new platform::GridCellEditor(grid, editor, std::move(hooks));
}

void CodeListGrid::setHeaders(const QString& number, const QString& code)
{
    grid->setTextMatrix(0, 0, number);
    grid->setTextMatrix(0, 1, code);
}

void CodeListGrid::setWidth(int widthTwips)
{
    grid->setMinRowHeight(240);
    // Integer division: a width of 2600 gives 650 and 1950 twips before the plus values are added.
    grid->setColWidth(0, widthTwips / 4 + setup_.numberWidthPlus);
    grid->setColWidth(1, widthTwips * 3 / 4 + setup_.codeWidthPlus);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setFixedWidth(twipsX(widthTwips) + 4);
    grid->fitRows(setup_.entries);
}

QString CodeListGrid::code(int k) const
{
    return grid->textMatrix(k + 1, 1);
}

void CodeListGrid::setCode(int k, const QString& text)
{
    grid->setTextMatrix(k + 1, 1, text);
}

bool CodeListGrid::editing() const
{
    return cell_->isOpen();
}

void CodeListGrid::commitEditor(bool focusGrid)
{
    cell_->commit(focusGrid);
}

void CodeListGrid::enterOnGrid()
{
    const int row = grid->row();
    // Rows run from 1 to entries, so Enter on the last one (row 10 of 10) gives the focus to
    // save_. Any other row goes on to the next row's code cell.
    if (row >= setup_.entries) {
        save_->setFocus();
        return;
    }
    if (setup_.enterScrollsFirstRow && row == 1)
        grid->scrollToItem(grid->item(0, 0), QAbstractItemView::PositionAtTop);
    grid->setCell(row + 1, 1);
}
