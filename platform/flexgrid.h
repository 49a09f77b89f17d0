#pragma once
// A grid addressed as the designs address theirs: row 0 and column 0 are the fixed header
// cells, rows 1.. and columns 1.. the data cells. Row 0 is the horizontal header, column 0 the
// vertical header and the corner its cell (0, 0), so both stay in view while the grid scrolls.
// A grid made without a fixed column has data cells from column 0 on.
// The grid never edits a cell itself: the window lays its own editors over it.

#include <QTableWidget>
#include <vector>

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    FlexGrid(int rows, int cols, QWidget* parent = nullptr, int fixedCols = 1);

    int rows() const { return rowCount() + 1; }
    int cols() const { return columnCount() + fixedCols_; }
    // The count of columns, fixed ones included. New columns come empty and centred; their
    // widths are the caller's to set.
    void setCols(int cols);

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    // The current cell; (0, 0) when there is none.
    int row() const { return currentRow() + 1; }
    int col() const { return currentColumn() < 0 ? 0 : currentColumn() + fixedCols_; }
    // Moves the current cell and raises enterCell, as a user's move would.
    void setCell(int row, int col);

    // Width in twips; 0 hides the column.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    // A shown column is never narrower than `pixels`, however few twips it is given: a design's
    // width can be too narrow for a text at the desktop's font.
    void setColMinWidth(int col, int pixels);
    // The pixels a cell needs to show `text` whole at the grid's font.
    int cellWidthFor(const QString& text) const;
    void setMinRowHeight(int twips);

    // A grid that shows all it has: no scroll bars, and column widths only the program sets.
    void setFixedLayout();
    // A fixed height for the header row and `shown` data rows of the default height, frame
    // included.
    void fitRows(int shown);

    // Cell (row, col) in the grid's coordinates, for an editor laid over it.
    QRect cellRect(int row, int col) const;
    // The table item of data cell (row, col), for what a text cannot say (a cell's colour).
    QTableWidgetItem* cellItem(int row, int col) const;

signals:
    // The current cell changed, by the user or the program.
    void enterCell(int row, int col);

protected:
    // Typed letters move the current cell in a plain table; here keys belong to the window.
    void keyboardSearch(const QString&) override {}
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintCorner();
    // Empty centred cells and header items for the columns from `fromColumn` on.
    void addItems(int fromColumn);
    QTableWidgetItem* matrixItem(int row, int col) const;

    int fixedCols_;
    std::vector<int> widths_;
    std::vector<int> minWidths_;
    QString corner_;
    QWidget* cornerButton_ = nullptr;
};
