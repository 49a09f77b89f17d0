#include "model2/w6tuning.h"

#include "image/state.h"
#include "model2/w6image.h"

namespace w6 {

namespace {

// One tuning table of three rows (low power, high power, sensitivity) at three points each.
constexpr int TuningTables = 0x0FD0;
constexpr int TableBytes = 9;
// Thirteen deviation bytes per segment: ten tone groups, the two tail codes, DQT deviation.
constexpr int DeviationRows = 13;
constexpr int FirstDeviation = 0x0F20;
constexpr int PageDeviation = 0x0F61;

std::vector<int> tableRows(int table)
{
    const int first = TuningTables + TableBytes * table;
    return {first, first + 3, first + 6};
}

QStringList tuningRowLabels()
{
    return {Txt(T::Low1375) + Txt(T::Power), Txt(T::High1376) + Txt(T::Power), Txt(T::Sensitivity)};
}

QStringList deviationRowLabels()
{
    return ctcssGroupLabels() << QStringLiteral("QT ") + Txt(T::TailCode) << QStringLiteral("DQT ") + Txt(T::TailCode)
                              << QStringLiteral("DQT ") + Txt(T::Deviation);
}

// A table of a page without a node: its rows above `appliedFrom` are read but never written.
TuningPage hiddenPage(int table, int appliedFrom)
{
    TuningPage p;
    p.tuningRows = tableRows(table);
    p.tuningAppliedFrom = appliedFrom;
    p.tuningRowLabels = tuningRowLabels;
    p.maxSegments = 1;
    return p;
}

}  // namespace

TuningLayout tuningLayout(const FreqLimits& limits)
{
    const int low = limits.low[TuningRange];
    const int high = limits.high[TuningRange];

    TuningLayout l;
    l.analogBase = 0x0F00;

    // The first deviation table has one column of its own, whatever the range.
    TuningPage first = hiddenPage(0, 1);
    first.deviation = {{1, DeviationRows, FirstDeviation, DeviationRows}};
    l.pages.push_back(first);

    TuningPage p;
    p.low = low;
    p.high = high;
    p.maxSegments = 8;
    p.segmentWidth = high - 1 > 299 ? 10 : 5;
    p.tuningRows = tableRows(TuningPageIndex);
    p.tuningRowLabels = tuningRowLabels;
    p.hiddenTuningRows = {3};
    p.tuningWalkRows = 2;
    p.deviation = {{1, DeviationRows, PageDeviation, DeviationRows}};
    p.deviationRowLabels = deviationRowLabels;
    // The QT box is TxtDqtdev(1) and the DQT box TxtQTC(1).
    p.boxes = {
        {QStringLiteral("TxtDqtdev(1)"), 0x0FC9, [] { return QStringLiteral("QT窄带频偏："); }, true},
        {QStringLiteral("TxtQTC(1)"), 0x0FCA, [] { return QStringLiteral("DQT窄带频偏："); }, true},
    };
    p.applyButton = 3;
    p.tuningGridHeight = 850;
    p.deviationGridHeight = 4270;
    l.pages.push_back(p);

    l.pages.push_back(hiddenPage(2, 3));
    l.pages.push_back(hiddenPage(3, 3));

    // Cleared before the deviation tables go back: what lies between the first table and the
    // page's, and past the page's last segment up to 0x0F8F, reads 0xFF after every apply.
    l.clearFirst = FirstDeviation;
    l.clearLast = 0x0F8F;
    return l;
}

}  // namespace w6
