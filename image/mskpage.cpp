/*
 * Maps the MSK page's own ID and its ten call-list IDs onto four-byte hexadecimal digit runs in
 * the image, using the field module's get and set. Load and save walk the same runs in the same
 * order, so a saved page loads back into the same boxes.
 */
#include "image/mskpage.h"

#include "image/field.h"
#include "image/state.h"

namespace {

using field::DigitRun;
using field::DigitSet;

constexpr DigitRun OwnId{0x0D30, MskIdLength, DigitSet::Hex};
// Call-list entry k starts at 0x0D38 + 4k, so entry 9 spans 0x0D5C to 0x0D5F.
constexpr int CallListBase = 0x0D38;

DigitRun callEntry(int k)
{
    return {CallListBase + MskIdLength * k, MskIdLength, DigitSet::Hex};
}

}  // namespace

MskValues LoadMskPage(const MemImage& m)
{
    MskValues v;
    v.ownId = field::get(m, OwnId);
    for (int k = 0; k < MskCallEntries; ++k)
        v.calls[std::size_t(k)] = field::get(m, callEntry(k));
    return v;
}

void SaveMskPage(MemImage& m, const MskValues& v)
{
    field::set(m, OwnId, v.ownId);
    for (int k = 0; k < MskCallEntries; ++k)
        field::set(m, callEntry(k), v.calls[std::size_t(k)]);
}

bool mskAccepts(QChar c)
{
    // A character is taken when the hex digit set gives it a value; digitValue is negative for any
    // other character.
    return field::digitValue(DigitSet::Hex, c) >= 0;
}

PageTexts mskTexts()
{
    return {
        {QStringLiteral("LblMSK"), QStringLiteral("ID ") + Txt(T::Code)},
        {QStringLiteral("FraMSK"), Txt(T::CallList)},
        {QStringLiteral("GridMSK(0)"), Txt(T::No)},
        {QStringLiteral("GridMSK(1)"), Txt(T::CallList)},
    };
}
