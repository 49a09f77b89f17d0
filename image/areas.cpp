/*
 * Maps between 1-based channel numbers and an area with its 1-128 row. It also picks the per-area
 * cursor and column state in st(), taking area 0 as A and any other area as B.
 */
#include "image/areas.h"

#include "image/state.h"

int areaCount()
{
    return st().profile ? st().profile->channelAreas : 1;
}

int channelCount()
{
    return areaCount() * AreaChannels;
}

int channelOf(int area, int row)
{
    return area * AreaChannels + row;
}

int areaOfChannel(int n)
{
    // Channel 129 is area 1, row 1; channel 128 is area 0, row 128.
    return (n - 1) / AreaChannels;
}

int rowOfChannel(int n)
{
    return (n - 1) % AreaChannels + 1;
}

QString areaLetter(int area)
{
    if (areaCount() < 2)
        return QString();
    return QString(QChar(u'A' + area));
}

int16_t& areaRow(int area)
{
    return area == 0 ? st().CurRow : st().CurRowB;
}

int16_t& areaCol(int area)
{
    return area == 0 ? st().CurCol : st().CurColB;
}

std::array<bool, 15>& areaColVisible(int area)
{
    return area == 0 ? st().ColVisible : st().ColVisibleB;
}

int shownArea()
{
    return st().CurArea < areaCount() ? st().CurArea : 0;
}
