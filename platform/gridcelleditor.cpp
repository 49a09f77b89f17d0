/*
 * Drives one line edit as an in-place cell editor. As a child of the box it is deleted with it,
 * and it filters the grid's key presses and its viewport's left-button releases, either of which
 * calls open on the current cell. open snapshots the cell and its old text into row_, col_ and
 * oldText_, and commit and cancel then work only from that snapshot. Enter and Esc in the box are
 * routed through handleEditKeys to hooks or the defaults, and commitOnFocusLoss commits without
 * moving the focus.
 */
#include "platform/gridcelleditor.h"

#include "platform/editkit.h"
#include "platform/flexgrid.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace platform {

GridCellEditor::GridCellEditor(FlexGrid* grid, QLineEdit* box, Hooks hooks)
    : QObject(box), grid_(grid), viewport_(grid->viewport()), box_(box), hooks_(std::move(hooks))
{
    box_->hide();
    handleEditKeys(box_, {[this] {
                              if (hooks_.editorEnter)
                                  hooks_.editorEnter();
                              else
                                  commit(true);
                              return true;
                          },
                          [this] {
                              if (hooks_.editorEscape)
                                  hooks_.editorEscape();
                              else
                                  cancel();
                              return true;
                          },
                          {}, {}});
    commitOnFocusLoss(box_, [this] { commit(false); });
    grid_->installEventFilter(this);
    viewport_->installEventFilter(this);
}

bool GridCellEditor::open(const QString& typed)
{
    // Without canOpen the current cell must have row and col of at least 1, so a grid with no
    // current cell, reported as (0, 0), stays shut.
    if (hooks_.canOpen ? !hooks_.canOpen(grid_->row(), grid_->col()) : grid_->row() < 1 || grid_->col() < 1)
        return false;
    // Read after canOpen, which may have moved the current cell.
    row_ = grid_->row();
    col_ = grid_->col();
    if (hooks_.place)
        hooks_.place(row_, col_);
    else
        placeOverCell(box_, grid_, row_ - 1, col_ - (grid_->cols() - grid_->columnCount()));
    oldText_ = grid_->textMatrix(row_, col_);
    box_->setText(hooks_.shownText ? hooks_.shownText(oldText_) : oldText_);
    open_ = true;
    box_->show();
    box_->raise();
    box_->selectAll();
    box_->setFocus(Qt::OtherFocusReason);
    // After the focus: a box that selects all when it takes the focus keeps the typed key.
    if (!typed.isEmpty()) {
        box_->setText(typed);
        box_->end(false);
    }
    return true;
}

void GridCellEditor::commit(bool focusGrid)
{
    if (!open_)
        return;
    // Shut before the hook runs: a message it shows moves the focus, which commits nothing twice.
    open_ = false;
    const QString typed = box_->text();
    box_->hide();
    if (hooks_.commit)
        hooks_.commit(row_, col_, typed, oldText_);
    else
        grid_->setTextMatrix(row_, col_, typed);
    if (focusGrid)
        grid_->setFocus(Qt::OtherFocusReason);
}

void GridCellEditor::cancel()
{
    open_ = false;
    // This writes to the remembered cell even when the grid's current cell has moved since
    // opening.
    grid_->setTextMatrix(row_, col_, oldText_);
    box_->hide();
    grid_->setFocus(Qt::OtherFocusReason);
}

bool GridCellEditor::gridKey(const QKeyEvent* k)
{
    if (isEnterKey(k)) {
        if (hooks_.gridEnter)
            hooks_.gridEnter();
        return true;
    }
    // Ctrl/Alt chords go straight back to the grid before any text check.
    if (hooks_.dropOtherChars && (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const QString typed = hooks_.keyText ? hooks_.keyText(k)
                                         : typedKey(k, hooks_.accepts ? hooks_.accepts : [](QChar) { return false; });
    if (!typed.isEmpty()) {
        open(typed);
        return true;
    }
    // Arrows and Tab carry no printable text, so only printable keys are swallowed here.
    return hooks_.dropOtherChars && !k->text().isEmpty() && k->text().front().isPrint();
}

bool GridCellEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::KeyPress)
        return gridKey(static_cast<const QKeyEvent*>(event));
    // The viewport as it was at the start: while the grid is being torn down it still sends events.
    if (watched == viewport_ && event->type() == QEvent::MouseButtonRelease
        && static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton)
        open();
    return QObject::eventFilter(watched, event);
}

}  // namespace platform
