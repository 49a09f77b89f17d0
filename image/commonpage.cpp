/*
 * Loads and saves the Common Set page through a table of field rows and keys each value by its row
 * name. The digit-delay byte holds a code that becomes milliseconds. The auto-reset byte holds
 * seconds, and 0 is shown as Off. On save each box's text goes through its check first, so the
 * byte stored matches a value the box could show. Arrow steps move by one unit, wrap at the ends
 * and then run the same check.
 */
#include "image/commonpage.h"

#include "image/state.h"
#include "platform/charsets.h"
#include "platform/numtext.h"

#include <algorithm>

namespace {

constexpr int DelayMin = 100, DelayMax = 1000, DelayStep = 50;
constexpr int ResetMax = 15;

QString off()
{
    return Txt(T::Off);
}

// The number in a box, rounded; "Off" and an empty box count as 0.
int boxNumber(const QString& text)
{
    // The value is clamped before rounding, so a huge typed number cannot overflow the conversion
    // to int.
    return int(platform::roundHalfAway(std::clamp(platform::val(text), -1e6, 1e6)));
}

// Stored digit-delay code c (0-18) is 100 + 50 × c ms.
int delayOfCode(int code)
{
    // For example, code 4 gives 100 + 200 = 300 ms.
    return DelayMin + DelayStep * code;
}

}  // namespace

const FieldRows& commonRows()
{
    static const FieldRows rows = [] {
        FieldRow delay{QStringLiteral("TxtOPSet(0)"), [] { return Txt(T::DigitDelayMs); }, {}, field::byteAt(0x0D21), 6, 5};
        // (1000 − 100) / 50 + 1 = 19 codes, 0 to 18.
        delay.count = (DelayMax - DelayMin) / DelayStep + 1;
        FieldRow reset{QStringLiteral("TxtOPSet(1)"), [] { return Txt(T::AutoResetTimerS); }, {}, field::byteAt(0x0D20), 10};
        // Sixteen values, 0 to 15, where 0 is Off.
        reset.count = ResetMax + 1;
        const FieldRow deadBeat{QStringLiteral("CboOPSet"), [] { return Txt(T::DeadBeatDisable); },
                                [] { return QStringList{Txt(T::TransceiverInhibit), Txt(T::TransmitInhit), Txt(T::Normal)}; },
                                field::byteAt(0x083A), 2, 85, 1};
        const FieldRow sideTone{QStringLiteral("ChkOPSet"), [] { return Txt(T::SideTone); }, {}, field::bitAt(0x0832, 5)};
        return FieldRows{delay, reset, deadBeat, sideTone};
    }();
    return rows;
}

CommonValues LoadCommonPage(const MemImage& m)
{
    const FieldValues f = loadRows(m, commonRows());
    CommonValues v;
    // A stored code of 18 shows as "1000".
    v.digitDelay = QString::number(delayOfCode(f.value(QStringLiteral("TxtOPSet(0)"))));
    const int reset = f.value(QStringLiteral("TxtOPSet(1)"));
    v.autoReset = reset == 0 ? off() : QString::number(reset);
    v.deadBeat = f.value(QStringLiteral("CboOPSet"));
    v.sideTone = f.value(QStringLiteral("ChkOPSet"));
    return v;
}

void SaveCommonPage(MemImage& m, const CommonValues& v)
{
    const QString reset = checkCommonBox(AutoResetBox, v.autoReset);
    const FieldValues f{
        {QStringLiteral("TxtOPSet(0)"), (boxNumber(checkCommonBox(DigitDelayBox, v.digitDelay)) - DelayMin) / DelayStep},
        {QStringLiteral("TxtOPSet(1)"), reset == off() ? 0 : boxNumber(reset)},
        {QStringLiteral("CboOPSet"), v.deadBeat},
        {QStringLiteral("ChkOPSet"), v.sideTone ? 1 : 0},
    };
    saveRows(m, commonRows(), f);
}

QString checkCommonBox(int box, const QString& text)
{
    const int v = boxNumber(text);
    if (box == DigitDelayBox) {
        if (v > DelayMax)
            return QString::number(DelayMax);
        if (v < DelayMin)
            return QString::number(DelayMin);
        // Rounds down to a multiple of 50, so 730 becomes 700; v is at least 100 here, so the
        // result stays in range.
        return QString::number(v / DelayStep * DelayStep);
    }
    // "Off" is returned as typed; any other text at or below 0 also becomes "Off".
    if (text == off())
        return text;
    if (v > ResetMax)
        return QString::number(ResetMax);
    if (v <= 0)
        return off();
    // The text is returned as typed, so "07" stays "07" and is not turned into "7".
    return text;
}

QString stepCommonBox(int box, const QString& text, int direction)
{
    int v = boxNumber(text);
    if (box == DigitDelayBox) {
        v += direction * DelayStep;
        // Down from 100 gives 50, which wraps to 1000; Up from 1000 gives 1050, which wraps to
        // 100.
        if (v < DelayMin)
            v = DelayMax;
        if (v > DelayMax)
            v = DelayMin;
    } else {
        v += direction;
        // Down from Off (0) wraps to 15, and Up from 15 wraps to 0, which the check shows as
        // "Off".
        if (v < 0)
            v = ResetMax;
        if (v > ResetMax)
            v = 0;
    }
    return checkCommonBox(box, QString::number(v));
}

bool commonBoxAccepts(QChar c)
{
    return platform::isDigitChar(c);
}
