#include "image/twotonepage.h"

#include "image/field.h"
#include "platform/charsets.h"
#include "platform/numtext.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

constexpr int EncodeAddr = 0x0C50;
constexpr int EncodeSize = 5;
constexpr int DecodeAddr = 0x0CB0;
constexpr int DecodeSize = 6;
constexpr int LowestTenths = 2885;
constexpr int HighestTenths = 30000;
constexpr int NoGap = 0xFF;
// 0xFF means no gap, so a typed 255 would come back empty: 254 is the longest gap a byte keeps.
constexpr int MaxGap = NoGap - 1;
constexpr int NoTone = 0xFFFF;
const QString DefaultGap = QStringLiteral("100");

QLocale numberLocale()
{
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

// A number by the desktop's rules: "288,5" is no number where the comma groups thousands.
std::optional<double> localeNumber(const QString& text)
{
    bool ok = false;
    const double v = numberLocale().toDouble(text, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// A tone the load found out of range shows the limit; the upper one as a whole number.
QString limitedText(int tenths)
{
    if (tenths > HighestTenths)
        return QString::number(HighestTenths / 10);
    return toneText(std::max(tenths, LowestTenths));
}

// The text of a stored tone: the value is signed; only the decode table knows 00 00 ("-").
QString storedToneText(const MemImage& m, int addr, int index)
{
    const int word = field::word(m, addr);
    if (index == EncodeGrid && m.at(addr) >= 0x7E)
        return {};
    if (word == NoTone)
        return {};
    if (index == DecodeGrid && word == 0)
        return ToneDash;
    return limitedText(int(int16_t(uint16_t(word))));
}

int storedTone(const QString& text)
{
    if (text == ToneDash)
        return 0;
    const auto tenths = toneTenths(text);
    return tenths ? std::clamp(*tenths, 0, NoTone - 1) : NoTone;
}

// The gap byte: 0-254 whatever the cell holds, 0xFF for none.
uint8_t storedGap(const QString& text)
{
    if (text.isEmpty())
        return NoGap;
    return uint8_t(std::clamp(platform::roundHalfAway(std::clamp(platform::val(text), -1.0, 256.0)), 0LL, (long long)MaxGap));
}

bool bothTones(const ToneGrid& g, int row)
{
    return !g.cell(row, 1).isEmpty() && !g.cell(row, 2).isEmpty();
}

// A complete encode entry keeps a gap time.
void defaultGap(ToneGrid& g, int row)
{
    if (g.cell(row, 3).isEmpty() && bothTones(g, row))
        g.cell(row, 3) = DefaultGap;
}

QString limitedTone(int tenths)
{
    return toneText(std::clamp(tenths, LowestTenths, HighestTenths));
}

void checkDecode(ToneGrid& g, int row, int col, QString s, const QString& oldText)
{
    QString& a = g.cell(row, 1);
    QString& b = g.cell(row, 2);
    if (!s.isEmpty()) {
        if (col == 1 && (b == ToneDash || b.isEmpty()))
            b = s;
        else if (col == 3 && a.isEmpty())
            a = b = ToneDash;
        else if (col == 2 && (a.isEmpty() || a == ToneDash))
            s = oldText;
    } else if (col == 1) {
        if (!g.cell(row, 3).isEmpty())
            s = b = ToneDash;
        else
            b.clear();
    } else if (col == 2) {
        if (!a.isEmpty())
            s = oldText;
    } else if (a == ToneDash) {
        a.clear();
        b.clear();
    }
    g.cell(row, col) = s;
}

void checkEncode(ToneGrid& g, int row, int col, const QString& s)
{
    if (col == 3) {
        g.cell(row, 3) = s;
        defaultGap(g, row);
        return;
    }
    if (s.isEmpty()) {
        if (col == 1)
            g.cell(row, 2).clear();
        g.cell(row, 3).clear();
    }
    g.cell(row, col) = s;
    defaultGap(g, row);
}

}  // namespace

QString toneText(int tenths)
{
    return numberLocale().toString(tenths / 10.0, 'f', 1);
}

std::optional<int> toneTenths(const QString& text)
{
    const auto v = localeNumber(text);
    if (!v)
        return std::nullopt;
    return int(platform::roundDecimalHalfAway(std::clamp(*v * 10, -1e9, 1e9)));
}

TwoToneValues Load2TonePage(const MemImage& m)
{
    TwoToneValues v;
    for (int k = 0; k < EncodeEntries; ++k) {
        const int addr = EncodeAddr + EncodeSize * k;
        const int row = k + 1;
        v.encode.cell(row, 1) = storedToneText(m, addr, EncodeGrid);
        v.encode.cell(row, 2) = storedToneText(m, addr + 2, EncodeGrid);
        const int gap = m.at(addr + 4);
        v.encode.cell(row, 3) = gap == NoGap ? QString() : QString::number(gap);
        // An entry without A, or without B, has no gap.
        if (v.encode.cell(row, 1).isEmpty() || v.encode.cell(row, 2).isEmpty())
            v.encode.cell(row, 3).clear();
    }
    for (int k = 0; k < DecodeEntries; ++k) {
        const int addr = DecodeAddr + DecodeSize * k;
        const int row = k + 1;
        for (int col = 1; col <= 3; ++col)
            v.decode.cell(row, col) = storedToneText(m, addr + 2 * (col - 1), DecodeGrid);
        const QString& group = v.decode.cell(row, 3);
        if (!group.isEmpty() && group != ToneDash && v.decode.cell(row, 1).isEmpty())
            v.decode.cell(row, 1) = v.decode.cell(row, 2) = ToneDash;
    }
    return v;
}

void Save2TonePage(MemImage& m, const TwoToneValues& v)
{
    for (int k = 0; k < EncodeEntries; ++k) {
        const int addr = EncodeAddr + EncodeSize * k;
        const int row = k + 1;
        field::setWord(m, addr, storedTone(v.encode.cell(row, 1)));
        field::setWord(m, addr + 2, storedTone(v.encode.cell(row, 2)));
        m.at(addr + 4) = storedGap(v.encode.cell(row, 3));
    }
    for (int k = 0; k < DecodeEntries; ++k) {
        const int addr = DecodeAddr + DecodeSize * k;
        for (int col = 1; col <= 3; ++col)
            field::setWord(m, addr + 2 * (col - 1), storedTone(v.decode.cell(k + 1, col)));
    }
}

void check2ToneEdit(ToneGrid& g, int index, int row, int col, QString s, const QString& oldText)
{
    if (s == oldText)
        return;
    const auto n = s.isEmpty() ? std::nullopt : localeNumber(s);
    // A text that is no number ("." alone, "1000,5" where the point is the decimal sign) is
    // an emptied cell under the same rules as one, so a slip never clears more than a
    // deliberate clear would: B stays while A is set, the group call stays when A is cleared.
    if (!n)
        s.clear();
    if (s.isEmpty() && oldText == ToneDash)
        return;
    if (n) {
        if (index == EncodeGrid && col == 3)
            s = *n > MaxGap ? QString::number(MaxGap) : QString::number(platform::roundDecimalHalfAway(std::max(*n, -1e9)));
        else
            s = limitedTone(*toneTenths(s));
    }
    if (index == DecodeGrid)
        checkDecode(g, row, col, s, oldText);
    else
        checkEncode(g, row, col, s);
}

int twoToneEditorColumn(const ToneGrid& g, int index, int row, int col)
{
    const QString& a = g.cell(row, 1);
    if (index == EncodeGrid) {
        if (a.isEmpty())
            return 1;
        if (col == 3 && g.cell(row, 2).isEmpty())
            return 2;
    } else if (col == 2 && (a.isEmpty() || a == ToneDash)) {
        return 1;
    }
    return col;
}

int twoToneEditorLength(int index, int col)
{
    return index == EncodeGrid && col == 3 ? 3 : 6;
}

bool twoToneEditorAccepts(int index, int col, QChar c)
{
    return index == EncodeGrid && col == 3 ? platform::isDigitChar(c) : platform::isFreqChar(c);
}

GridCell twoToneEnter(int index, int row, int col, bool inEditor)
{
    const int rows = index == DecodeGrid ? DecodeEntries : EncodeEntries;
    if (col < 3)
        return {row, col + 1};
    if (row < rows)
        return {row + 1, 1};
    // The gap editor's Enter in the last entry goes back to its A.
    return {row, inEditor && index == EncodeGrid ? 1 : col};
}
