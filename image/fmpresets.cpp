/*
 * Moves the 25 FM presets, four BCD bytes each from 0x0850, between the image and the presets
 * window, and maps presets to the window's grid of ten rows, each preset taking a number column
 * and, to its right, a frequency column.
 */
#include "image/fmpresets.h"

#include "image/bandlimits.h"
#include "image/channel.h"
#include "image/field.h"
#include "platform/numtext.h"

namespace {

constexpr int CurrentPresetAddr = 0x0839;
constexpr int PresetAddr = 0x0850;
constexpr int GridRows = 10;
constexpr double LowestMhz = 76;
constexpr double HighestMhz = 107.975;

field::BcdRun preset(int k)
{
    // Preset 1 starts at 0x0850, preset 25 at 0x08B0.
    return {PresetAddr + 4 * (k - 1), 4};
}

}  // namespace

FmPresets loadFmPresets(const MemImage& m)
{
    FmPresets p;
    const int current = m.at(CurrentPresetAddr);
    p.current = current < FmPresetCount ? current : 0;
    for (int k = 1; k <= FmPresetCount; ++k) {
        const uint32_t v = field::get(m, preset(k));
        p.texts << (v == 0 ? QString() : bcd::freqText(v));
    }
    return p;
}

void saveFmPresets(MemImage& m, const FmPresets& presets)
{
    m.at(CurrentPresetAddr) = uint8_t(presets.current);
    for (int a = PresetAddr; a < PresetAddr + 4 * FmPresetCount; ++a)
        m.at(a) = 0xFF;
    for (int k = 1; k <= FmPresetCount && k <= presets.texts.size(); ++k) {
        const QString& text = presets.texts[k - 1];
        if (!text.isEmpty())
            field::set(m, preset(k), bcd::freqValue(text));
    }
}

FmCommit commitFmPreset(const QString& typed, int step)
{
    if (typed.isEmpty())
        return {};
    const auto f = typedFreq(typed);
    if (f && *f > HighestMhz)
        return {platform::formatFixed(HighestMhz, 5), true};
    // The negated comparison also sends a NaN to the lowest frequency.
    if (!f || !(*f >= LowestMhz))
        return {platform::formatFixed(LowestMhz, 5), true};
    // MHz times 100000 gives units of 10 Hz, rounded to the nearest step: 88.1234 with step 500
    // gives 8812340 / 500 = 17624.68, so 17625 steps, stored as 8812500.
    const long long n = platform::roundDecimalHalfAway(*f * 100000 / step);
    return {bcd::freqText(uint32_t(n * step)), false};
}

GridCell fmPresetCell(int k)
{
    // Preset 13: row 12 % 10 + 1 = 3, column 12 / 10 * 2 = 2, its frequency in column 3.
    return {(k - 1) % GridRows + 1, (k - 1) / GridRows * 2};
}

int fmPresetAt(int row, int col)
{
    if (row < 1 || row > GridRows || col < 1 || col % 2 == 0)
        return 0;
    const int k = (col - 1) / 2 * GridRows + row;
    return k <= FmPresetCount ? k : 0;
}

std::optional<GridCell> fmPresetEnter(int row, int col)
{
    if (col % 2 == 0)
        return GridCell{row, col};
    const GridCell last = fmPresetCell(FmPresetCount);
    // Preset 25 sits at row 5, column 4; from its frequency cell (5, 5) or any cell below it,
    // Enter leaves the grid.
    if (col == last.col + 1 && row >= last.row)
        return std::nullopt;
    if (row < GridRows)
        return GridCell{row + 1, col};
    return GridCell{1, col + 2};
}
