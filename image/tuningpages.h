#pragma once
// The factory window's tuning pages as logic, driven by a layout description: which grids a page
// has, their row labels, the address of every cell and box, and where the Enter walk ends. Each
// program's pages are one such layout; the refresh, the apply, the commits and the walk are
// shared. Every value is one byte, shown in decimal.

#include "image/memimage.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Rows of a deviation grid whose bytes lie segment by segment: cell (row, segment s) at
// base + (s - 1) × stride + (row - firstRow).
struct DeviationRun {
    int firstRow = 1;
    int rows = 1;
    int base = 0;
    int stride = 1;
};

// A box of a page beside its grids.
struct TuningBox {
    QString control;
    int addr = 0;
    std::function<QString()> label;  // in the current language
    // A box that keeps what was typed ("007") once it is in range, selects nothing when it takes
    // the focus, and does nothing on Enter and Esc. Otherwise the box shows its number, selects
    // all on focus, moves on with Enter and takes back its text with Esc.
    bool keepTyped = false;
};

// A page without a tree node has no frame: its texts are kept from the refresh for the apply,
// so its bytes pass through.
struct TuningPage {
    // The band in whole MHz, cut into segments of `segmentWidth` MHz, at most `maxSegments`.
    int low = 0;
    int high = 0;
    int maxSegments = 0;
    int segmentWidth = 10;

    // The tuning grid: three columns (Low, Mid, High); row r's cells at tuningRows[r - 1] + 0..2.
    std::vector<int> tuningRows;
    std::function<QStringList()> tuningRowLabels;
    // Rows above this one are shown but never written back.
    int tuningAppliedFrom = 1;
    // Rows filled and applied like the others that no one sees or reaches.
    std::vector<int> hiddenTuningRows;
    // Enter walks the first `tuningWalkRows` rows; past their last cell it goes on to the
    // deviation grid's first cell.
    int tuningWalkRows = 0;

    std::vector<DeviationRun> deviation;  // in row order, from row 1
    std::function<QStringList()> deviationRowLabels;

    std::vector<TuningBox> boxes;
    int applyButton = 0;  // the CmdAdv index the walks end on

    // Design heights of the two grids, in twips; the rows grow with a taller font.
    int tuningGridHeight = 0;
    int deviationGridHeight = 0;
};

// What a program's factory window holds for its gain and tuning pages.
struct TuningLayout {
    int analogBase = 0;  // the analog page's first byte
    std::vector<TuningPage> pages;
    // Bytes set to 0xFF by every apply, after the tuning grids and boxes and before the
    // deviation grids are written; none when last < first.
    int clearFirst = 0;
    int clearLast = -1;
};

// The first program's analog page and its three band pages.
TuningLayout quarnelTuningLayout();

// The texts both programs' tuning grids and deviation grids share.
QStringList tuningColumnHeaders();  // Low, Mid, High
QStringList ctcssGroupLabels();     // the ten tone groups, "67.0-77.0" to "229.1-254.1"

// The segment headers of a band, "400-409" etc. A band is cut at multiples of the width from
// below its low end; the first segment starts at the low end, the last ends 1 MHz below the high
// end, and when the most segments are made the last one takes the rest of the band.
QStringList segmentHeaders(int low, int high, int maxSegments, int width);
QStringList segmentHeaders(const TuningPage& page);

// The caption of a page's frame and the end of its node's text: its band, "400-490".
QString pageCaption(const TuningPage& page);

int deviationRows(const TuningPage& page);

enum class TuningPart { TuningGrid, DeviationGrid, Box };
// One cell of a grid, or a box (row 0, col = its index in `boxes`), with its byte.
struct TuningCell {
    TuningPart part = TuningPart::TuningGrid;
    int row = 0;
    int col = 0;
    int addr = 0;
    bool applied = true;  // written back by the apply
};
// Every cell and box of a page: the tuning grid, the boxes, then the deviation grid over the
// page's segments.
std::vector<TuningCell> tuningCells(const TuningPage& page);

// The texts of a page's cells, in the order of tuningCells.
using TuningTexts = QStringList;
std::vector<TuningTexts> RefreshTuning(const MemImage& m, const TuningLayout& layout);
// Writes every page's cells, first the tuning grids and boxes of all pages, then the layout's
// cleared bytes, then the deviation grids; a text is taken as its commit would leave it (0 to
// 255).
void ApplyTuning(MemImage& m, const TuningLayout& layout, const std::vector<TuningTexts>& texts);

// The byte a text stands for: its number, 0 when empty, at most 255.
int tuningValue(const QString& text);
// Shown in red: a cell whose value is 0.
bool tuningRed(const QString& text);

constexpr int TuningCellLength = 3;  // the editors and boxes take three digits

struct TuningCommit {
    QString text;
    bool red = false;
    bool changed = false;  // differs from the text before the edit
};
// The commit of a cell editor: above 255 becomes 255 and the change is judged on that text;
// then the cell shows the number without leading zeros, "0" (in red) when empty.
TuningCommit commitTuningCell(const QString& text, const QString& oldText);
// The commit of a box beside the grids: its number (0 when empty) at most 255, in decimal.
TuningCommit commitTuningBox(const QString& text, const QString& oldText);
// The commit of a box that keeps what was typed: above 255 it becomes "255", empty or below 0
// "0"; any other text stays as it is.
TuningCommit commitKeptBox(const QString& text, const QString& oldText);

// Where Enter goes after a commit in a grid of `page`, from that grid's own current cell.
struct WalkStep {
    enum Kind { Cell, DeviationStart, Apply } kind = Cell;
    int row = 0;
    int col = 0;
};
WalkStep nextTuningCell(const TuningPage& page, int row, int col);
WalkStep nextDeviationCell(const TuningPage& page, int row, int col);
