/*
 * Moves the DTMF page's values between the image and DtmfValues. Fast-call entries and inhibit
 * codes are DTMF digit runs; their text is first filtered to DTMF keys by dtmfDigits. The
 * intermediate and group codes are single bytes mapped to list indices. On save, a negative index
 * leaves that byte as the image holds it. Each inhibit code's count byte receives the number of
 * digits its run actually stored.
 */
#include "image/dtmfpage.h"

#include "image/field.h"
#include "image/fieldrows.h"
#include "image/state.h"
#include "platform/charsets.h"

namespace {

using field::DigitRun;
using field::DigitSet;

constexpr int FastCallBase = 0x0DB0;
constexpr field::Bits Intermediate = field::byteAt(0x0D24);
constexpr field::Bits Group = field::byteAt(0x0D25);
constexpr int GroupFirst = 10, GroupLast = 15;  // "A" .. "#"

// Code n's digits and its count byte.
constexpr DigitRun InhibitCode[2] = {{0x0E50, InhibitCodeLength, DigitSet::Dtmf, 16},
                                     {0x0E5B, InhibitCodeLength, DigitSet::Dtmf, 16}};
constexpr int InhibitCount[2] = {0x0E5A, 0x0E65};

DigitRun fastCall(int k)
{
    // Entry k starts 16 × k bytes after the base, so entry 2 is at 0x0DB0 + 32 = 0x0DD0.
    return {FastCallBase + FastCallLength * k, FastCallLength, DigitSet::Dtmf, 16};
}

// The text's DTMF keys; what no key gives is left out, so "E" and "F" store nothing either.
QString dtmfDigits(const QString& text)
{
    QString digits;
    for (QChar c : text) {
        // Upper-casing first lets "a" to "d" count as keys.
        c = platform::upperAscii(c);
        if (dtmfAccepts(c))
            digits += c;
    }
    return digits;
}

const QStringList padKeys = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                             QStringLiteral("D"), QStringLiteral("*"), QStringLiteral("#")};

}  // namespace

DtmfValues LoadDtmfPage(const MemImage& m)
{
    DtmfValues v;
    for (int k = 0; k < FastCallEntries; ++k)
        v.fastCalls[std::size_t(k)] = field::get(m, fastCall(k));
    v.signalling = field::get(m, DtmfSelectiveCall);
    const int intermediate = field::get(m, Intermediate);
    // A byte above 15 matches no list entry and shows as entry 0.
    v.intermediate = intermediate <= 15 ? intermediate : 0;
    const int group = field::get(m, Group);
    // Bytes 10 ("A") to 15 ("#") map to entries 1 to 6; any other byte shows as 0, Off.
    v.group = group >= GroupFirst && group <= GroupLast ? group - (GroupFirst - 1) : 0;
    for (int i = 0; i < 2; ++i)
        v.inhibit[std::size_t(i)] = field::get(m, InhibitCode[i]);
    return v;
}

void SaveDtmfPage(MemImage& m, const DtmfValues& v)
{
    for (int k = 0; k < FastCallEntries; ++k)
        field::set(m, fastCall(k), dtmfDigits(v.fastCalls[std::size_t(k)]));
    if (v.signalling >= 0)
        field::set(m, DtmfSelectiveCall, v.signalling);
    if (v.intermediate >= 0)
        field::set(m, Intermediate, v.intermediate);
    if (v.group >= 0)
        field::set(m, Group, v.group == 0 ? 0 : v.group + (GroupFirst - 1));
    for (int i = 0; i < 2; ++i)
        m.at(InhibitCount[i]) = uint8_t(field::set(m, InhibitCode[i], dtmfDigits(v.inhibit[std::size_t(i)])));
}

bool dtmfAccepts(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('D'))
           || c == QLatin1Char('*') || c == QLatin1Char('#');
}

QStringList dtmfSignallingItems()
{
    return {Txt(T::CodeSquelch), Txt(T::SelectiveCall)};
}

QStringList intermediateCodeItems()
{
    // The six pad keys follow the ten number entries, so each list index 0 to 15 is stored as the
    // byte itself.
    return numbers(0, 9) + padKeys;
}

QStringList groupCodeItems()
{
    // Off comes first, so index 1 is "A", matching the group mapping used in load and save.
    return QStringList{Txt(T::Off)} + padKeys;
}

PageTexts dtmfTexts()
{
    return {
        {QStringLiteral("FraDTMF(0)"), Txt(T::Encode)},
        {QStringLiteral("GridDTMF(0)"), Txt(T::No)},
        {QStringLiteral("GridDTMF(1)"), Txt(T::FastCallList)},
        {QStringLiteral("FraDTMF(1)"), Txt(T::Decode)},
        {QStringLiteral("lblDTMFd(0)"), Txt(T::DTMFSignalling)},
        {QStringLiteral("lblDTMFd(1)"), Txt(T::IntermediateCode)},
        {QStringLiteral("lblDTMFd(2)"), Txt(T::GroupCode)},
        // The transmit inhibit code (first), then the transceiver one.
        {QStringLiteral("lblDTMFd(3)"), Txt(T::TransmitInhit) + Txt(T::Code)},
        {QStringLiteral("lblDTMFd(4)"), Txt(T::TransceiverInhibit) + Txt(T::Code)},
    };
}
