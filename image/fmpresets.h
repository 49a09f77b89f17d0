#pragma once
// The FM broadcast presets: 25 frequencies and the current preset, between the image and the
// presets window's grid and list.

#include "image/gridcell.h"
#include "image/memimage.h"

#include <QString>
#include <QStringList>
#include <optional>

inline constexpr int FmPresetCount = 25;

struct FmPresets {
    int current = 0;     // list index of the current preset, 0-24
    QStringList texts;   // preset k's frequency text at k - 1; empty for no preset
};

// Presets are shown as stored, without a range check; a preset of 0 shows nothing. A current
// preset above 24 shows the first.
FmPresets loadFmPresets(const MemImage& m);
// Every preset byte becomes 0xFF, then each non-empty text is stored from its value. The bytes
// after the presets are left alone.
void saveFmPresets(MemImage& m, const FmPresets& presets);

// What the frequency editor leaves in its cell: the text on the raster of `step` (units of
// 10 Hz) within 76-107.975 MHz, and whether the user must be told it was out of range.
struct FmCommit {
    QString text;
    bool outOfRange = false;
};
FmCommit commitFmPreset(const QString& typed, int step);

// Where preset k (1-25) lies in the grid: the row, and the column of its number; its frequency
// is one column to the right.
GridCell fmPresetCell(int k);
// The preset whose frequency cell is (row, col); 0 where there is none.
int fmPresetAt(int row, int col);
// Where Enter moves the current cell from (row, col): down a frequency column, from row 10 to
// the top of the next one; a number column keeps its cell. nullopt from preset 25 on, where
// the focus leaves the grid.
std::optional<GridCell> fmPresetEnter(int row, int col);
