/*
 * Fills, checks and applies the band-limit grid: its texts come from FreqLow/FreqHigh, an edit
 * goes through the profile's limit rule, and applying stores the rounded values and writes them
 * with WriteFreqLimits.
 */
#include "image/freqsetpage.h"

#include "image/state.h"
#include "platform/numtext.h"

int wholeMhz(const QString& text)
{
    // Example: "435.5" gives 436, "-2.5" gives -3.
    return int(platform::roundHalfAway(platform::val(text)));
}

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
        // Texts are compared, not values, so "435.0" shown against "435" refreshed counts as a
        // change though both store 435.
        changed |= shown.min[k] != refreshed.min.at(k) || shown.max[k] != refreshed.max.at(k);
    }
    WriteFreqLimits();
    return changed;
}
