#pragma once
// One channel area's grid: 128 channel rows and the 15 columns of a channel, as the channel
// editors see it (ChannelCells).

#include "image/channeledit.h"
#include "platform/flexgrid.h"

#include <array>

class ChannelGridView : public FlexGrid, public ChannelCells {
    Q_OBJECT
public:
    static constexpr int Rows = 129;
    static constexpr int Cols = 15;
    // Design width of a column in twips; the scramble group (column 13) only where the program
    // shows it.
    static int designWidth(int col);

    // `area` is the letter of the row labels, "A" or "B", or none.
    ChannelGridView(const QString& area, QWidget* parent = nullptr);

    // The start-up set-up: widths, row labels, current cell (1, 1).
    void setUp();
    // Every cell from row 1 and column 1 on emptied; current cell (1, 1).
    void clearChannels();
    // The decoded texts of `row`, columns 1-14.
    void setRowTexts(int row, const ChannelRow& texts);

    QString cell(int row, int col) const override { return textMatrix(row, col); }
    void setCell(int row, int col, const QString& text) override { setTextMatrix(row, col, text); }
    using FlexGrid::setCell;

private:
    QString area_;
};
