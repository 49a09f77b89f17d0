#include "image/freqsetpage.h"

#include "image/state.h"
#include "platform/numtext.h"

#include <array>

namespace {

int wholeMhz(const QString& text)
{
    return int(platform::roundHalfAway(platform::val(text)));
}

}  // namespace

FreqSetTexts freqSetTexts()
{
    FreqSetTexts t;
    const std::size_t rows = st().profile->factory.limitRows.size();
    for (std::size_t k = 0; k < rows; ++k) {
        t.min.push_back(QString::number(st().FreqLow.at(k)));
        t.max.push_back(QString::number(st().FreqHigh.at(k)));
    }
    return t;
}

LimitEdit validateFreqSet(int row, int col, const QString& typed, const QString& old, const QString& other)
{
    if (typed == old || typed.isEmpty())
        return {old, false, {}};
    return st().profile->factory.limitRule(row, col, typed, old, other);
}

std::pair<int, int> nextFreqSetCell(int row, int col, int rows)
{
    if (col == 1)
        return {row, 2};
    return {row < rows ? row + 1 : 1, 1};
}

bool applyFreqSet(const FreqSetTexts& shown, const FreqSetTexts& refreshed)
{
    bool changed = false;
    for (std::size_t k = 0; k < shown.min.size(); ++k) {
        st().FreqLow.at(k) = int16_t(wholeMhz(shown.min[k]));
        st().FreqHigh.at(k) = int16_t(wholeMhz(shown.max[k]));
        changed |= shown.min[k] != refreshed.min.at(k) || shown.max[k] != refreshed.max.at(k);
    }
    st().profile->writeFreqLimits();
    return changed;
}

namespace quarnel {

namespace {

// Per row: a value below `low` becomes `lowBecomes`, one above `high` becomes `highBecomes`.
struct RowBounds {
    int low, lowBecomes, high, highBecomes;
};
constexpr std::array<RowBounds, 4> bounds = {{
    {220, 400, 520, 520},  // RX(UHF)
    {220, 400, 490, 490},  // TX(UHF)
    {136, 136, 260, 174},  // RX(VHF)
    {136, 136, 260, 174},  // TX(VHF)
}};

}  // namespace

LimitEdit FreqSetRule(int row, int col, const QString& typed, const QString& old, const QString& other)
{
    const RowBounds& b = bounds.at(std::size_t(row - 1));
    int v = wholeMhz(typed);
    if (v < b.low)
        v = b.lowBecomes;
    else if (v > b.high)
        v = b.highBecomes;
    const int limit = wholeMhz(other);
    const bool inOrder = col == 1 ? v < limit : v > limit;
    if (!inOrder)
        return {old, false, {}};
    return {QString::number(v), true, {}};
}

}  // namespace quarnel
