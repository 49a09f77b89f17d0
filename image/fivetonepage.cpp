/*
 * Converts the 5-tone page between the memory image and FiveToneValues, and holds the rules the
 * page's editors follow. Load5TonePage reads two setting bytes, three eight-byte code slots and
 * eight six-byte decode entries (a standard byte, then a five-byte ID), and Save5TonePage writes
 * the same places back. The commit functions keep an entry's standard and ID both set or both
 * empty. The text helpers give the list items, labels and tone-table cells the page shows.
 */
#include "image/fivetonepage.h"

#include "image/field.h"
#include "image/fieldrows.h"
#include "image/state.h"

#include <algorithm>
#include <vector>

namespace {

using field::DigitRun;
using field::DigitSet;

constexpr field::Bits RespondWait = field::byteAt(0x0D22);
constexpr field::Bits FixDigits = field::byteAt(0x0D23);
// A respond wait byte of 4 or more shows item 1; a fix digit byte of 5 or more shows item 0.
constexpr int RespondWaitItems = 4, RespondWaitBadShows = 1;
constexpr int FixDigitItems = 5;

constexpr int CodeBase = 0x0E70;
constexpr int CodeBytes = 8;
constexpr uint8_t CodeMark = 0x0E;
constexpr int DecodeBase = 0x0EA0;
constexpr int EntryBytes = 6;
// A standard byte of this value marks an entry without a standard; an ID byte of it empties the
// ID.
constexpr uint8_t NoEntry = 0xFF;

// Code i's eight bytes as the load reads them: every byte that is a digit, the mark included
// in none.
DigitRun codeRun(int i)
{
    return {CodeBase + CodeBytes * i, CodeBytes, DigitSet::Selcall, 14};
}

// Entries lie back to back, so some cross a row: addresses are linear.
int entryAddr(int n)
{
    // Entry n starts at 0x0EA0 + 6n, with its standard byte there and its ID in the five bytes
    // after; entry 2 starts at 0x0EAC, its ID at 0x0EAD.
    return DecodeBase + EntryBytes * n;
}

// An ID's five bytes: a byte 0xFF anywhere empties the ID; bytes that are no digit are skipped.
QString loadId(const MemImage& m, int addr)
{
    // The 0xFF check comes first: otherwise the run would skip those bytes as non-digits and
    // padFiveToneId would fill what is left with "A".
    for (int i = 0; i < FiveToneIdLength; ++i)
        if (m.at(addr + i) == NoEntry)
            return QString();
    return padFiveToneId(field::get(m, DigitRun{addr, FiveToneIdLength, DigitSet::Selcall, 14}));
}

}  // namespace

const int FiveToneTable[ToneDigits][ToneStandards] = {
    {19810, 19810, 4000, 19810, 6000, 16330, 24000, 24000},
    {11240, 11240, 6970, 11240, 7410, 6310, 10600, 10600},
    {11970, 11970, 7700, 11970, 8820, 6970, 11600, 11600},
    {12750, 12750, 8520, 12750, 10230, 7700, 12700, 12700},
    {13580, 13580, 9410, 13580, 11640, 8520, 14000, 14000},
    {14460, 14460, 12090, 14460, 13050, 9410, 15300, 15300},
    {15400, 15400, 13350, 15400, 14460, 10400, 16700, 16700},
    {16400, 16400, 14770, 16400, 15870, 12090, 18300, 18300},
    {17470, 17470, 16330, 17470, 17280, 13360, 20000, 20000},
    {18600, 18600, 18000, 18600, 18690, 14770, 22000, 22000},
    {24000, 24000, 19000, 10550, 21510, 19950, 28000, 8850},
    {9300, 9300, 20000, 9300, 24330, 5710, 8100, 8100},
    {22470, 22470, 21000, 24000, 20100, 22050, 9700, 7400},
    {9910, 9910, 22000, 9910, 22920, 24370, 8850, 6800},
    {21100, 21100, 23000, 21100, 4590, 18050, 26000, 9700},
    {0, 0, 0, 0, 0, 0, 0, 0},
};

const QStringList& ToneStandardNames()
{
    static const QStringList names = {
        QStringLiteral("CCIR1"), QStringLiteral("CCIR2"), QStringLiteral("CCITT"), QStringLiteral("EEA"),
        QStringLiteral("EIA"),   QStringLiteral("NATEL"), QStringLiteral("ZVEI1"), QStringLiteral("ZVEI2"),
    };
    return names;
}

FiveToneValues Load5TonePage(const MemImage& m)
{
    FiveToneValues v;
    const int wait = field::get(m, RespondWait);
    v.respondWait = wait < RespondWaitItems ? wait : RespondWaitBadShows;
    const int fix = field::get(m, FixDigits);
    v.fixDigits = fix < FixDigitItems ? fix : 0;
    for (int i = 0; i < FiveToneCodeCount; ++i)
        v.codes[std::size_t(i)] = field::get(m, codeRun(i));
    for (int n = 0; n < FiveToneEntries; ++n) {
        FiveToneEntry& e = v.entries[std::size_t(n)];
        const int standard = m.at(entryAddr(n));
        // A standard byte past the eight names shows CCIR1; a 0xFF byte leaves the standard empty,
        // and the ID is read either way.
        if (standard != NoEntry)
            e.standard = ToneStandardNames().value(standard, ToneStandardNames().first());
        e.id = loadId(m, entryAddr(n) + 1);
    }
    return v;
}

void Save5TonePage(MemImage& m, const FiveToneValues& v)
{
    if (v.respondWait >= 0)
        field::set(m, RespondWait, v.respondWait);
    if (v.fixDigits >= 0)
        field::set(m, FixDigits, v.fixDigits);
    for (int i = 0; i < FiveToneCodeCount; ++i) {
        const int a = CodeBase + CodeBytes * i;
        std::vector<uint8_t> digits;
        for (QChar c : v.codes[std::size_t(i)]) {
            const int d = field::digitValue(DigitSet::Selcall, c);
            // Digits beyond seven are dropped, so the mark and digits never pass the code's own
            // eight bytes into the next code.
            if (d >= 0 && int(digits.size()) < FiveToneCodeLength)
                digits.push_back(uint8_t(d));
        }
        // A code without digits sets all eight bytes to 0xFF rather than writing a mark with
        // nothing after it.
        if (digits.empty()) {
            for (int b = 0; b < CodeBytes; ++b)
                m.at(a + b) = 0xFF;
            continue;
        }
        m.at(a) = CodeMark;
        std::copy(digits.begin(), digits.end(), m.ptr(a + 1));
    }
    for (int n = 0; n < FiveToneEntries; ++n) {
        const FiveToneEntry& e = v.entries[std::size_t(n)];
        const int standard = int(ToneStandardNames().indexOf(e.standard));
        // A standard that is none of the names, the empty one included, stores 0xFF, which the
        // load reads as no standard.
        m.at(entryAddr(n)) = standard >= 0 ? uint8_t(standard) : NoEntry;
        field::set(m, DigitRun{entryAddr(n) + 1, FiveToneIdLength, DigitSet::Selcall}, e.id);
    }
}

int shortFiveToneCode(const std::array<QString, FiveToneCodeCount>& codes)
{
    for (int i = 0; i < FiveToneCodeCount; ++i) {
        const QString& code = codes[std::size_t(i)];
        // Example: codes "", "123", "1234567" return 1; the empty code is not reported.
        if (!code.isEmpty() && code.size() < FiveToneCodeLength)
            return i;
    }
    return -1;
}

QString fiveToneCountMessage()
{
    const QString count = QString::number(FiveToneCodeLength);
    // Language 1 gets the Chinese text; any other value gets English.
    if (st().Language == 1)
        return QStringLiteral("代码个数必须为") + count + QStringLiteral("！");
    return QStringLiteral("Code Count must be ") + count + QStringLiteral("!");
}

FiveToneEntry commitStandard(FiveToneEntry e, const QString& standard)
{
    e.standard = standard;
    if (!standard.isEmpty() && e.id.isEmpty())
        e.id = QStringLiteral("12345");
    else if (standard.isEmpty())
        e.id.clear();
    return e;
}

FiveToneEntry commitId(FiveToneEntry e, const QString& text, const QString& oldText)
{
    if (text == oldText)
        return e;
    e.id = padFiveToneId(text);
    if (!e.id.isEmpty() && e.standard.isEmpty())
        e.standard = ToneStandardNames().first();
    else if (e.id.isEmpty())
        e.standard.clear();
    return e;
}

QString padFiveToneId(const QString& id)
{
    if (id.isEmpty() || id.size() >= FiveToneIdLength)
        return id;
    // Example: "12" becomes "12AAA"; five or more characters come back unchanged, not cut.
    return id + QString(FiveToneIdLength - id.size(), QLatin1Char('A'));
}

bool fiveToneAccepts(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('D'));
}

QString fiveToneText(int standard, int digit)
{
    // The table holds tenths of a hertz, so 19810 under CCIR1 shows as "1981.0"; digit F's row is
    // all zero and shows "0.0".
    return QString::number(FiveToneTable[digit][standard] / 10.0, 'f', 1);
}

QString toneDigitLabel(int digit)
{
    // Base 16 upper-cased: 10 gives "A", 15 gives "F".
    return QString::number(digit, 16).toUpper();
}

QStringList respondWaitItems()
{
    // Steps of five from 5 to 20 give the four items 5, 10, 15 and 20, each followed by the
    // seconds unit, matching RespondWaitItems.
    return numbers(5, 20, Txt(T::Sec), 5);
}

QStringList fixDigitItems()
{
    return numbers(0, FixDigitItems - 1);
}

PageTexts fiveToneTexts()
{
    return {
        // The transceiver inhibit code comes first here, the transmit one first on the DTMF page.
        {QStringLiteral("Lbl5Tone2(1)"), Txt(T::TransceiverInhibit) + Txt(T::Code)},
        {QStringLiteral("Lbl5Tone2(2)"), Txt(T::TransmitInhit) + Txt(T::Code)},
        {QStringLiteral("Lbl5Tone2(3)"), Txt(T::WaitUpCode)},
        {QStringLiteral("Lbl5Tone(1)"), Txt(T::RespondWaitingTime)},
        {QStringLiteral("Lbl5Tone(3)"), Txt(T::FixDigit)},
        {QStringLiteral("Grid5Tone(0)"), Txt(T::Decode)},
        {QStringLiteral("Grid5Tone(1)"), Txt(T::Standard)},
        {QStringLiteral("Grid5Tone(2)"), QStringLiteral("ID")},
        {QStringLiteral("fraTone"), QStringLiteral("5-Tone Standard")},
        {QStringLiteral("Lbl5Tone(0)"), Txt(T::Standard)},
    };
}
