/*
 * Maps design coordinates onto a QTableWidget by offsets: design row r is table row r - 1 and
 * design column c is table column c - fixedCols_, while the header row and fixed columns become
 * Qt's headers. Column widths are stored per design column in twips in widths_, with pixel floors
 * in minWidths_, and reach Qt only through setColWidth. The corner cell has no item: its text
 * lives in corner_ and is drawn by filtering the paint events of the table's corner button. Cell
 * moves come back out as enterCell in design coordinates.
 */
#include "platform/flexgrid.h"

#include "platform/twips.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <algorithm>

// The table holds only the data cells: FlexGrid(5, 4) makes a 4 by 3 table, while widths_ keeps
// all 4 design columns.
FlexGrid::FlexGrid(int rows, int cols, QWidget* parent, int fixedCols)
    : QTableWidget(rows - 1, cols - fixedCols, parent), fixedCols_(fixedCols), widths_(std::size_t(cols), 0),
      minWidths_(std::size_t(cols), 0)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid for the next control, as in the other windows.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
        // A header click would select a whole row or column.
        h->setSectionsClickable(false);
        h->setHighlightSections(false);
        h->setDefaultAlignment(Qt::AlignCenter);
    }
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    if (fixedCols_ == 0)
        verticalHeader()->hide();

    // Row header items exist from the start, so a fixed-column cell always has an item to take
    // text.
    for (int r = 0; r < rowCount(); ++r)
        setVerticalHeaderItem(r, new QTableWidgetItem);
    addItems(0);

    // The first button child is the table's corner button; without one, corner_ is still kept but
    // nothing paints it.
    cornerButton_ = findChild<QAbstractButton*>();
    if (cornerButton_)
        cornerButton_->installEventFilter(this);

    connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        // The signal reports -1 when there is no current cell; otherwise table (0, 0) becomes
        // design (1, fixedCols_).
        if (r >= 0 && c >= 0)
            emit enterCell(r + 1, c + fixedCols_);
    });
}

void FlexGrid::addItems(int fromColumn)
{
    // Called with the old column count, it fills only new columns. Columns that already exist keep
    // their items and text, and a shrink runs no loop.
    for (int c = fromColumn; c < columnCount(); ++c) {
        setHorizontalHeaderItem(c, new QTableWidgetItem);
        for (int r = 0; r < rowCount(); ++r) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(r, c, item);
        }
    }
}

void FlexGrid::setCols(int cols)
{
    const int before = columnCount();
    setColumnCount(cols - fixedCols_);
    widths_.resize(std::size_t(cols), 0);
    minWidths_.resize(std::size_t(cols), 0);
    addItems(before);
}

QTableWidgetItem* FlexGrid::matrixItem(int row, int col) const
{
    const int c = col - fixedCols_;
    // With one fixed column, (0, 3) is header item 2, (4, 0) is row header item 3 and (4, 3) is
    // item(3, 2); every fixed column shares the row header item.
    return row == 0 ? horizontalHeaderItem(c) : c < 0 ? verticalHeaderItem(row - 1) : item(row - 1, c);
}

QTableWidgetItem* FlexGrid::cellItem(int row, int col) const
{
    // Header cells yield nullptr.
    return row > 0 && col >= fixedCols_ ? matrixItem(row, col) : nullptr;
}

QString FlexGrid::textMatrix(int row, int col) const
{
    if (row == 0 && col < fixedCols_)
        return corner_;
    const QTableWidgetItem* it = matrixItem(row, col);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    if (row == 0 && col < fixedCols_) {
        corner_ = text;
        // The corner is painted from corner_, so it needs a repaint by hand.
        if (cornerButton_)
            cornerButton_->update();
        return;
    }
    QTableWidgetItem* it = matrixItem(row, col);
    if (it && it->text() != text)
        it->setText(text);
}

void FlexGrid::setCell(int row, int col)
{
    // currentCellChanged follows, so enterCell fires just as for a user's move.
    setCurrentCell(row - 1, col - fixedCols_);
}

int FlexGrid::colWidth(int col) const
{
    // at() throws std::out_of_range for a column outside 0..cols() - 1.
    return widths_.at(std::size_t(col));
}

void FlexGrid::setColWidth(int col, int twips)
{
    widths_.at(std::size_t(col)) = twips;
    if (col < fixedCols_) {
        // All fixed columns share the row header, so the last width set wins.
        verticalHeader()->setFixedWidth(twipsX(twips));
        return;
    }
    setColumnHidden(col - fixedCols_, twips == 0);
    if (twips > 0)
        setColumnWidth(col - fixedCols_, std::max(twipsX(twips), minWidths_.at(std::size_t(col))));
}

void FlexGrid::setColMinWidth(int col, int pixels)
{
    minWidths_.at(std::size_t(col)) = pixels;
    // Reapplies the stored twips, so the new floor takes effect at once and a lower floor set
    // later narrows the column again.
    setColWidth(col, colWidth(col));
}

int FlexGrid::cellWidthFor(const QString& text) const
{
    // The item view's text margin on either side, and the grid line.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // With an advance of 50 and a focus margin of 2, the width is 50 + 2 × 3 + 1 = 57.
    return fontMetrics().horizontalAdvance(text) + 2 * margin + (showGrid() ? 1 : 0);
}

void FlexGrid::changeEvent(QEvent* event)
{
    QTableWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    // The column header keeps the font of the parent the grid was made in (a bold frame
    // caption's, say); it takes the grid's, as the row header does.
    horizontalHeader()->setFont(font());
}

void FlexGrid::setMinRowHeight(int twips)
{
    // The font sets a floor: at a font height of 16, no row is lower than 22 pixels. Setting the
    // default too makes existing rows take the new height.
    const int h = std::max(twipsY(twips), fontMetrics().height() + 6);
    verticalHeader()->setMinimumSectionSize(h);
    verticalHeader()->setDefaultSectionSize(h);
}

void FlexGrid::setFixedLayout()
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void FlexGrid::fitRows(int shown)
{
    // It counts only default-height rows: a 24 header, 5 rows of 22 and a frame of 1 give 24 + 110
    // + 2 = 136.
    setFixedHeight(horizontalHeader()->sizeHint().height() + shown * verticalHeader()->defaultSectionSize()
                   + 2 * frameWidth());
}

QRect FlexGrid::cellRect(int row, int col) const
{
    const QRect r = visualRect(model()->index(row - 1, col - fixedCols_));
    // visualRect is in viewport coordinates; shifting by the viewport's position moves it past the
    // headers and frame.
    return r.translated(viewport()->geometry().topLeft());
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cornerButton_ && event->type() == QEvent::Paint) {
        paintCorner();
        // Swallowing the paint keeps the button's own drawing from covering the header look.
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

void FlexGrid::paintCorner()
{
    QStylePainter p(cornerButton_);
    QStyleOptionHeader opt;
    opt.initFrom(cornerButton_);
    // The corner is disabled as a button (it would select all) but reads as a live header.
    opt.palette = palette();
    // The colours follow the grid's enabled state, not the always-disabled button's.
    opt.palette.setCurrentColorGroup(isEnabled() ? QPalette::Active : QPalette::Disabled);
    opt.state = QStyle::State_Raised | (isEnabled() ? QStyle::State_Enabled : QStyle::State_None);
    opt.rect = cornerButton_->rect();
    opt.position = QStyleOptionHeader::OnlyOneSection;
    opt.text = corner_;
    opt.textAlignment = Qt::AlignCenter;
    p.drawControl(QStyle::CE_Header, opt);
}
