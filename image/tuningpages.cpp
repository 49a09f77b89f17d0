/*
 * Turns each TuningPage into one ordered list of cells and boxes with their byte addresses.
 * RefreshTuning reads one text per cell in that order, and ApplyTuning writes them back by the
 * same index, so refreshed texts line up with cells as long as the layout is unchanged. The
 * commits normalize an editor's text, and the walks decide where Enter goes next.
 */
#include "image/tuningpages.h"

#include "image/state.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int TuningCols = 3;
constexpr int MaxValue = 255;

// A grid walked row by row, left to right: the next cell, or none past the last one.
bool nextCell(int lastRow, int lastCol, int& row, int& col)
{
    // With lastRow 2 and lastCol 3, (1,3) goes to (2,1), and (2,3) returns false.
    if (row <= lastRow && col < lastCol) {
        ++col;
        return true;
    }
    if (row < lastRow) {
        ++row;
        col = 1;
        return true;
    }
    return false;
}

}  // namespace

QStringList tuningColumnHeaders()
{
    return {Txt(T::Low1375), Txt(T::Mid), Txt(T::High1376)};
}

QStringList ctcssGroupLabels()
{
    return {QStringLiteral("67.0-77.0"),   QStringLiteral("79.7-91.5"),   QStringLiteral("94.8-107.2"),
            QStringLiteral("110.9-127.3"), QStringLiteral("131.8-151.4"), QStringLiteral("156.7-167.9"),
            QStringLiteral("171.3-183.5"), QStringLiteral("186.2-199.5"), QStringLiteral("203.5-225.7"),
            QStringLiteral("229.1-254.1")};
}

QStringList segmentHeaders(int low, int high, int maxSegments, int width)
{
    QStringList headers;
    // The start is the low end rounded down to a multiple of the width: low 405 with width 10
    // gives 405-409, 410-419 and so on. For 400-490 with at most 5 segments, the fifth segment
    // becomes 440-489.
    const int start = low / width * width;
    const int top = high - 1;
    for (int j = 1; j <= maxSegments; ++j) {
        const int s = std::max(start + width * (j - 1), low);
        int e = start + width * j - 1;
        const bool last = e >= top || j == maxSegments;
        if (last)
            e = top;
        headers << QStringLiteral("%1-%2").arg(s).arg(e);
        if (last)
            break;
    }
    return headers;
}

QStringList segmentHeaders(const TuningPage& page)
{
    return segmentHeaders(page.low, page.high, page.maxSegments, page.segmentWidth);
}

QString pageCaption(const TuningPage& page)
{
    return QStringLiteral("%1-%2").arg(page.low).arg(page.high);
}

int deviationRows(const TuningPage& page)
{
    int rows = 0;
    for (const DeviationRun& run : page.deviation)
        rows += run.rows;
    return rows;
}

std::vector<TuningCell> tuningCells(const TuningPage& page)
{
    std::vector<TuningCell> cells;
    // Only rows from tuningAppliedFrom onward are marked applied; the rows above are read but
    // never written back.
    for (int r = 1; r <= int(page.tuningRows.size()); ++r)
        for (int c = 1; c <= TuningCols; ++c)
            cells.push_back({TuningPart::TuningGrid, r, c, page.tuningRows[std::size_t(r - 1)] + c - 1,
                             r >= page.tuningAppliedFrom});
    for (int b = 0; b < int(page.boxes.size()); ++b)
        cells.push_back({TuningPart::Box, 0, b, page.boxes[std::size_t(b)].addr});
    // The segment count comes from the headers, so a page's deviation columns follow its band and
    // maxSegments.
    const int segments = int(segmentHeaders(page).size());
    // A worked address: with base 100, stride 10 and firstRow 3, the cell at row 4, segment 2 lies
    // at 100 + 10 + 1 = 111.
    for (const DeviationRun& run : page.deviation)
        for (int r = run.firstRow; r < run.firstRow + run.rows; ++r)
            for (int s = 1; s <= segments; ++s)
                cells.push_back({TuningPart::DeviationGrid, r, s, run.base + (s - 1) * run.stride + r - run.firstRow});
    return cells;
}

std::vector<TuningTexts> RefreshTuning(const MemImage& m, const TuningLayout& layout)
{
    std::vector<TuningTexts> texts;
    for (const TuningPage& page : layout.pages) {
        TuningTexts t;
        for (const TuningCell& cell : tuningCells(page))
            t << QString::number(m.at(cell.addr));
        texts.push_back(t);
    }
    return texts;
}

void ApplyTuning(MemImage& m, const TuningLayout& layout, const std::vector<TuningTexts>& texts)
{
    const auto write = [&](bool deviation) {
        // Both loops stop at the shorter of layout and texts, so a missing page or text leaves its
        // bytes as they were, apart from the cleared range.
        for (std::size_t p = 0; p < layout.pages.size() && p < texts.size(); ++p) {
            const std::vector<TuningCell> cells = tuningCells(layout.pages[p]);
            for (std::size_t i = 0; i < cells.size() && i < std::size_t(texts[p].size()); ++i)
                if (cells[i].applied && (cells[i].part == TuningPart::DeviationGrid) == deviation)
                    m.at(cells[i].addr) = uint8_t(tuningValue(texts[p][qsizetype(i)]));
        }
    };
    write(false);
    // Clearing between the passes means a cleared byte that is also a deviation cell ends with
    // that cell's value, while a tuning or box byte inside the range ends as 0xFF.
    for (int a = layout.clearFirst; a <= layout.clearLast; ++a)
        m.at(a) = 0xFF;
    write(true);
}

int tuningValue(const QString& text)
{
    // The value is clamped before rounding: "300" gives 255, "-4" gives 0 and "12.6" gives 13.
    return int(std::nearbyint(std::clamp(platform::val(text), 0.0, double(MaxValue))));
}

bool tuningRed(const QString& text)
{
    return tuningValue(text) == 0;
}

TuningCommit commitTuningCell(const QString& text, const QString& oldText)
{
    // Only values above 255 are replaced before the change test, so typing "007" over "7" counts
    // as a change even though the cell shows 7 again.
    const QString t = platform::val(text) > MaxValue ? QString::number(MaxValue) : text;
    const int v = tuningValue(t);
    return {QString::number(v), v == 0, t != oldText};
}

TuningCommit commitTuningBox(const QString& text, const QString& oldText)
{
    // The box compares its normalized number, so "007" typed over "7" is no change.
    const QString t = QString::number(tuningValue(text));
    return {t, false, t != oldText};
}

TuningCommit commitKeptBox(const QString& text, const QString& oldText)
{
    const double v = platform::val(text);
    // A text in range is kept as typed, "007" included.
    QString t = text;
    if (v > MaxValue)
        t = QString::number(MaxValue);
    else if (text.isEmpty() || v < 0)
        t = QStringLiteral("0");
    return {t, false, t != oldText};
}

WalkStep nextTuningCell(const TuningPage& page, int row, int col)
{
    if (nextCell(page.tuningWalkRows, TuningCols, row, col))
        return {WalkStep::Cell, row, col};
    return {WalkStep::DeviationStart, 1, 1};
}

WalkStep nextDeviationCell(const TuningPage& page, int row, int col)
{
    // The deviation walk spans every run's rows and every segment the band yields; past its last
    // cell, Enter goes to the apply button.
    if (nextCell(deviationRows(page), int(segmentHeaders(page).size()), row, col))
        return {WalkStep::Cell, row, col};
    return {WalkStep::Apply};
}
