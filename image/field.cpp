/*
 * Implements the field accessors over the memory image or a raw record: bit ranges, big-endian
 * words, packed BCD runs, digit-code runs and single-byte text runs. Each read decodes the bytes
 * at its address. Each write changes only its own field's bytes and fills the unused rest of a run
 * with its pad. getPrintable first writes unprintable bytes back as spaces and then reads through
 * shownPrintable, which changes nothing.
 */
#include "image/field.h"

#include "image/channel.h"

namespace field {

int get(const MemImage& m, Bits f)
{
    // For example, byte 0xB4 with shift 2 and width 3 gives (180 >> 2) & 7 = 45 & 7 = 5.
    return bits(m.at(f.addr), f.shift, f.width);
}

void set(MemImage& m, Bits f, int v)
{
    uint8_t& b = m.at(f.addr);
    b = withBits(b, f.shift, f.width, v);
}

int get(const uint8_t* record, Bits f)
{
    return bits(record[f.addr], f.shift, f.width);
}

void set(uint8_t* record, Bits f, int v)
{
    record[f.addr] = withBits(record[f.addr], f.shift, f.width, v);
}

int word(const MemImage& m, int addr)
{
    // The high byte comes first: 0x12 then 0x34 read as 0x1234.
    return m.at(addr) << 8 | m.at(addr + 1);
}

void setWord(MemImage& m, int addr, int v)
{
    m.at(addr) = uint8_t(v >> 8);
    m.at(addr + 1) = uint8_t(v);
}

uint32_t get(const MemImage& m, BcdRun f)
{
    // The bytes are copied into a zeroed 4-byte buffer, from which bcd::value reads 2 × bytes
    // digits.
    uint8_t run[4] = {};
    for (int i = 0; i < f.bytes; ++i)
        run[i] = m.at(f.addr + i);
    return bcd::value(run, f.bytes * 2);
}

void set(MemImage& m, BcdRun f, uint32_t value)
{
    uint8_t run[4] = {};
    // The value is packed in the buffer first, and only f.bytes bytes are copied back, so
    // neighbouring bytes stay as they were.
    bcd::store(run, value, f.bytes * 2);
    for (int i = 0; i < f.bytes; ++i)
        m.at(f.addr + i) = run[i];
}

namespace {

int radix(DigitSet set)
{
    return set == DigitSet::Decimal ? 10 : 16;
}

// The number of digit values a set has.
int digitCount(DigitSet set)
{
    switch (set) {
    case DigitSet::Decimal:
        return 10;
    case DigitSet::Selcall:
        return 14;
    default:
        return 16;
    }
}

QString digitText(DigitSet set, int b)
{
    if (set == DigitSet::Dtmf && b == 14)
        return QStringLiteral("*");
    if (set == DigitSet::Dtmf && b == 15)
        return QStringLiteral("#");
    // Other values are written in the set's radix and upper-cased: Hex 11 gives "B", Decimal 12
    // gives "12", and Selcall 20 gives "14".
    return QString::number(b, radix(set)).toUpper();
}

}  // namespace

int digitValue(DigitSet set, QChar c)
{
    if (set == DigitSet::Dtmf && c == QLatin1Char('*'))
        return 14;
    if (set == DigitSet::Dtmf && c == QLatin1Char('#'))
        return 15;
    // A character outside Latin-1 converts to 0, which matches no range and gives −1.
    const char l = c.toLatin1();
    int v = -1;
    if (l >= '0' && l <= '9')
        v = l - '0';
    else if (l >= 'A' && l <= 'F')
        v = l - 'A' + 10;
    else if (l >= 'a' && l <= 'f')
        v = l - 'a' + 10;
    // Digits beyond the set are refused: Selcall "E" (14) and Decimal "A" (10) both give −1.
    return v < digitCount(set) ? v : -1;
}

QString get(const MemImage& m, DigitRun f)
{
    QString text;
    for (int i = 0; i < f.length; ++i) {
        const int b = m.at(f.addr + i);
        // Bytes at or above skipFrom are left out, so the digits after them close up.
        if (b < f.skipFrom)
            text += digitText(f.set, b);
    }
    return text;
}

int set(MemImage& m, DigitRun f, const QString& text)
{
    int n = 0;
    for (QChar c : text) {
        // A skipped character uses no slot. With length 3, "1x23 4" stores 1, 2, 3.
        if (n == f.length)
            break;
        const int v = digitValue(f.set, c);
        if (v >= 0)
            m.at(f.addr + n++) = uint8_t(v);
    }
    // The rest of the run is filled with 0xFF whatever the set, and a DigitRun read treats it as
    // no digit under the default skipFrom.
    for (int i = n; i < f.length; ++i)
        m.at(f.addr + i) = 0xFF;
    return n;
}

QString get(const MemImage& m, TextRun f)
{
    QString text;
    for (int i = 0; i < f.length; ++i) {
        const uint8_t b = m.at(f.addr + i);
        // Only a pad of 0xFF hides bytes; with a space pad, the pad bytes read as characters, so
        // the text keeps its trailing spaces.
        if (!(f.pad == 0xFF && b == 0xFF))
            text += QChar(b);
    }
    return text;
}

bool holds(TextRun f, QChar c)
{
    return c.unicode() <= 0xFF && !(f.pad == 0xFF && c.unicode() == 0xFF);
}

int set(MemImage& m, TextRun f, const QString& text)
{
    int n = 0;
    for (QChar c : text) {
        if (n == f.length)
            break;
        if (!holds(f, c))
            continue;
        m.at(f.addr + n++) = uint8_t(c.unicode());
    }
    for (int i = n; i < f.length; ++i)
        m.at(f.addr + i) = f.pad;
    return n;
}

namespace {
bool printable(uint8_t b)
{
    // Space through "z"; "{" to "~" and all control bytes count as unprintable.
    return b >= 0x20 && b <= 0x7A;
}
}  // namespace

QString getPrintable(MemImage& m, TextRun f)
{
    for (int i = 0; i < f.length; ++i) {
        uint8_t& b = m.at(f.addr + i);
        if (!printable(b))
            b = 0x20;
    }
    return shownPrintable(m, f);
}

QString shownPrintable(const MemImage& m, TextRun f)
{
    QString text;
    for (int i = 0; i < f.length; ++i) {
        const uint8_t b = m.at(f.addr + i);
        text += QChar(printable(b) ? b : 0x20);
    }
    return text;
}

}  // namespace field
