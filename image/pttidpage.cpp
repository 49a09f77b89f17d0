/*
 * Loads and saves the PTT ID codes of the type chosen. The DTMF type uses two seven-digit DTMF
 * runs; any other type uses the MSK runs, a four-digit decimal BOT and a six-character EOT text.
 * The length and accept helpers read the same run constants, so an editor limits its input to what
 * the save stores.
 */
#include "image/pttidpage.h"

#include "image/dtmfpage.h"
#include "image/field.h"

namespace {

using field::DigitRun;
using field::DigitSet;

constexpr DigitRun DtmfBot{0x0D90, 7, DigitSet::Dtmf};
constexpr DigitRun DtmfEot{0x0D98, 7, DigitSet::Dtmf};
constexpr DigitRun MskBot{0x0DA0, 4, DigitSet::Decimal};
constexpr field::TextRun MskEot{0x0DA8, 6, 0xFF};
// Cleared behind a short MSK BOT; an empty or four-digit BOT leaves them.
constexpr int MskBotTail = 0x0DA4, MskBotTailEnd = 0x0DA6;

}  // namespace

PttCodes loadPttCodes(const MemImage& m, int type)
{
    if (type == PttIdDtmf)
        return {field::get(m, DtmfBot), field::get(m, DtmfEot)};
    return {field::get(m, MskBot), field::get(m, MskEot)};
}

void savePttCodes(MemImage& m, int type, const PttCodes& codes)
{
    if (type == PttIdDtmf) {
        field::set(m, DtmfBot, codes.bot);
        field::set(m, DtmfEot, codes.eot);
        return;
    }
    // set returns the count of digits it wrote. Example: a BOT of "12" writes two digits and
    // resets 0x0DA4-0x0DA6 to 0xFF, while zero or four digits leave those bytes as they were.
    const int digits = field::set(m, MskBot, codes.bot);
    if (digits >= 1 && digits <= 3) {
        for (int a = MskBotTail; a <= MskBotTailEnd; ++a)
            m.at(a) = 0xFF;
    }
    field::set(m, MskEot, codes.eot);
}

int pttBotLength(int type)
{
    // 7 for DTMF, and for MSK 4 for BOT and 6 for EOT, taken from the runs that load and save use.
    return type == PttIdDtmf ? DtmfBot.length : MskBot.length;
}

int pttEotLength(int type)
{
    return type == PttIdDtmf ? DtmfEot.length : MskEot.length;
}

bool pttBotAccepts(int type, QChar c)
{
    if (type == PttIdDtmf)
        return dtmfAccepts(c);
    return field::digitValue(DigitSet::Decimal, c) >= 0;
}

bool pttEotAccepts(int type, QChar c)
{
    if (type == PttIdDtmf)
        return dtmfAccepts(c);
    // Whether an EOT character is taken is decided by the text run's own character rule, not a
    // digit set.
    return field::holds(MskEot, c);
}
