#pragma once
// A cell or box of a tuning page in the texts the pages show, by its place.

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
