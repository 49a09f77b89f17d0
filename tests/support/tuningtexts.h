#pragma once
// A cell or box of a tuning page in the texts the pages show, by its place, and a tuning area
// that shows what a refresh and an apply touch.

#include "image/memimage.h"
#include "image/tuningpages.h"

#include <QString>
#include <QTest>
#include <vector>

inline QString& textOf(std::vector<TuningTexts>& texts, const std::vector<TuningPage>& pages, int page,
                       TuningPart part, int row, int col)
{
    const std::vector<TuningCell> cells = tuningCells(pages.at(std::size_t(page)));
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i].part == part && cells[i].row == row && cells[i].col == col)
            return texts.at(std::size_t(page))[qsizetype(i)];
    static QString none;
    none.clear();
    QTest::qFail("no such cell", __FILE__, __LINE__);
    return none;
}

// Every byte of the tuning area different, none 0xFF, so a read, a write, a clear and a move
// all show.
inline void patternTuningArea(MemImage& image)
{
    for (int a = 0x0F00; a <= 0x0FFF; ++a)
        image.at(a) = uint8_t((a * 7 + 3) % 254);
}
