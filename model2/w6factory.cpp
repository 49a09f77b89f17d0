/*
 * Supplies the second program's factory window. factoryProfile installs FreqSetRule as the limit
 * editor's check, and relabelTuningPage as the step after applied limits, which builds the page at
 * TuningPageIndex from the TuningRange pair. login1Password gives the second password window its
 * setting.
 */
#include "model2/w6factory.h"

#include "model2/w6image.h"
#include "model2/w6tuning.h"
#include "platform/numtext.h"
#include "strings/textids.h"

namespace w6 {

namespace {

constexpr double LowestLimit = 50;
constexpr double HighestLimit = 530;

// After applied limits the tuning page follows the new range in caption, node and segments, in
// 10 MHz steps whatever the range; opening the page again lays it out by its own rule.
TuningBand relabelTuningPage(const FreqLimits& limits)
{
    return TuningBand{TuningPageIndex, limits.low[TuningRange], limits.high[TuningRange], 10};
}

}  // namespace

LimitEdit FreqSetRule(int, int col, const QString& typed, const QString& old, const QString& other)
{
    QString text = typed;
    double v = platform::val(typed);
    const double otherValue = platform::val(other);
    // Column 2 is MAX. Only its upper bound is clamped, so any low value goes straight on to the
    // order test.
    if (col == 2) {
        if (v > HighestLimit) {
            text = QString::number(HighestLimit);
            v = HighestLimit;
        }
        // Example: MAX typed 600 becomes 530, but against MIN 530 it is refused, and the old text
        // returns with the clamp dropped.
        if (otherValue >= v)
            return {old, false, {}};
        return {text, true, {}};
    }
    if (v < LowestLimit) {
        text = QString::number(LowestLimit);
        v = LowestLimit;
    } else if (v >= HighestLimit) {
        text = QString::number(HighestLimit - 1);
        v = HighestLimit - 1;
    }
    // The third field sets the other cell only when MAX would not be above the new MIN, and that
    // value is rounded to whole MHz. Example: MIN 100.7 against MAX 100 stays as typed and gives
    // 102. MIN 30 becomes 50 and, against MAX 40, gives 51.
    return {text, true, otherValue <= v ? QString::number(v + 1, 'f', 0) : QString()};
}

FactoryProfile factoryProfile()
{
    FactoryProfile f;
    f.tree = {{QStringLiteral("Root"), {}, T::Advanced1620, {}, -1},
              {QStringLiteral("A"), QStringLiteral("Root"), T::FreqSet, {}, -1},
              {QStringLiteral("C"), QStringLiteral("Root"), 0, QStringLiteral("Analogue Setting Gain"), -1},
              {QStringLiteral("B"), QStringLiteral("Root"), T::Tuning1364, {}, -1},
              {QStringLiteral("B1"), QStringLiteral("B"), T::Band, {}, TuningPageIndex}};
    // Read, Write, Apply and Close in one row under every page.
    f.buttons = {{0, {}, 480, 6480, true}, {1, {}, 2280, 6480, true},
                 {3, {}, 4080, 6480, true}, {2, {}, 5880, 6480, true}};
    f.limitRows = {{T::RX, {}}, {T::TX, {}}, {T::Tuning1364, {}}};
    f.limitGridHeight = 1160;
    f.label2Left = 8040;
    f.tuningArea = QRect(2100, 0, 9615, 6255);
    f.limitRule = FreqSetRule;
    f.applyOffersNew = false;
    f.afterLimitsApplied = relabelTuningPage;
    f.reloadTuningOnOpen = true;
    f.login = {QStringLiteral("LoginPassword"),
               QStringLiteral("pbkdf2-sha256$60000$hkmeohWZaB9hkHuytf69Qg==$ItMEDWxMQVI7Q84f/5QSW4dDIdiCSVkccYk8Zkskcik=")};
    return f;
}

PasswordSetting login1Password()
{
    return {QStringLiteral("Login1Password"),
            QStringLiteral("pbkdf2-sha256$60000$pAIWx2BrzJjHaJCJOEI0zA==$rJmE2Iiu2L4xdKnZzmpbuGWDhF7MFfaD1GoQb5o2G1I=")};
}

}  // namespace w6
