#include "features/codelistgrid.h"

#include "platform/editkit.h"
#include "platform/flexgrid.h"
#include "platform/twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

CodeListGrid::CodeListGrid(QWidget* page, Setup setup, QString& oldText, QWidget* save)
    : QObject(page), setup_(std::move(setup)), oldText_(oldText), save_(save)
{
    grid = new FlexGrid(setup_.entries + 1, 2, page);
    grid->setObjectName(setup_.grid);
    for (int r = 1; r <= setup_.entries; ++r)
        grid->setTextMatrix(r, 0, QString::number(r - 1));
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setCell(1, 1);
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);

    editor = new QLineEdit(page);
    editor->setObjectName(setup_.editor);
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignCenter);
    editor->hide();
    platform::filterLineEdit(editor, setup_.accepts, true, setup_.maxLength);
    platform::handleEditKeys(editor, {[this] {
                                          commitEditor(true);
                                          enterOnGrid();
                                          return true;
                                      },
                                      [this] {
                                          cancelEditor();
                                          return true;
                                      },
                                      {}, {}});
    platform::commitOnFocusLoss(editor, [this] {
        if (editing())
            commitEditor(false);
    });
}

void CodeListGrid::setHeaders(const QString& number, const QString& code)
{
    grid->setTextMatrix(0, 0, number);
    grid->setTextMatrix(0, 1, code);
}

void CodeListGrid::setWidth(int widthTwips)
{
    grid->setMinRowHeight(240);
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
    return !editor->isHidden();
}

void CodeListGrid::showEditor(const QString& typed)
{
    const int row = grid->row();
    if (row < 1)
        return;
    platform::placeOverCell(editor, grid, row - 1, 0);
    oldText_ = grid->textMatrix(row, 1);
    editor->setText(typed.isEmpty() ? oldText_ : typed);
    editor->show();
    editor->raise();
    if (typed.isEmpty())
        editor->selectAll();
    else
        editor->setCursorPosition(int(editor->text().size()));
    editor->setFocus();
}

void CodeListGrid::commitEditor(bool focusGrid)
{
    grid->setTextMatrix(grid->row(), 1, editor->text());
    editor->hide();
    if (focusGrid)
        grid->setFocus();
}

void CodeListGrid::cancelEditor()
{
    grid->setTextMatrix(grid->row(), 1, oldText_);
    editor->hide();
    grid->setFocus();
}

void CodeListGrid::enterOnGrid()
{
    const int row = grid->row();
    if (row >= setup_.entries) {
        save_->setFocus();
        return;
    }
    if (setup_.enterScrollsFirstRow && row == 1)
        grid->scrollToItem(grid->item(0, 0), QAbstractItemView::PositionAtTop);
    grid->setCell(row + 1, 1);
}

bool CodeListGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (platform::isEnterKey(k)) {
            enterOnGrid();
            return true;
        }
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        const QString typed = platform::typedKey(k, setup_.accepts);
        if (!typed.isEmpty()) {
            showEditor(typed);
            return true;
        }
        // Arrow keys, Tab and the like keep their meaning; anything else types nothing.
        return !k->text().isEmpty() && k->text().front().isPrint();
    }
    if (watched == grid->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        showEditor();
    }
    return QObject::eventFilter(watched, event);
}
