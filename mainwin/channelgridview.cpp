/*
 * Sets up and empties one channel area's grid. It sets the column widths in twips, labels each row
 * with the area letter and channel number, and puts the current cell back at (1, 1). Row 0 and
 * column 0 are headers that clearing and setRowTexts never touch.
 */
#include "mainwin/channelgridview.h"

#include "image/state.h"

int ChannelGridView::designWidth(int col)
{
    // A width of 0 hides the scramble-group column wherever the profile does not show it.
    if (col == ColScrambler && !st().profile->scrambleGroupShown)
        return 0;
    static constexpr std::array<int, Cols> widths = {
        600, 1200, 1200, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};
    return widths[std::size_t(col)];
}

ChannelGridView::ChannelGridView(const QString& area, QWidget* parent)
    : FlexGrid(Rows, Cols, parent), area_(area)
{
}

void ChannelGridView::setUp()
{
    setMinRowHeight(300);
    for (int c = 0; c < Cols; ++c)
        setColWidth(c, designWidth(c));
    for (int r = 1; r < Rows; ++r)
        setTextMatrix(r, 0, area_ + QString::number(r));
    FlexGrid::setCell(1, 1);
}

void ChannelGridView::clearChannels()
{
    for (int r = 1; r < Rows; ++r)
        for (int c = 1; c < Cols; ++c)
            setTextMatrix(r, c, QString());
    FlexGrid::setCell(1, 1);
}

void ChannelGridView::setRowTexts(int row, const ChannelRow& texts)
{
    for (int c = 1; c < Cols; ++c)
        setTextMatrix(row, c, texts[std::size_t(c)]);
}
