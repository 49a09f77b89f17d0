/*
 * Translates the analog gain page between the memory image and what its controls show.
 * RefreshAnalog reads selector bytes and big-endian fine words from a base address, and
 * ApplyAnalog writes them back. On the way back, each fine box goes through the same commit the
 * page applies when a box is left. The list builders produce items whose positions are the stored
 * selector codes, and fineMax, commitFineBox and stepFineBox share one range rule for the boxes.
 */
#include "image/analogpage.h"

#include "image/field.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>

namespace {

// Offset of the first fine word from base, just past the sixteen selector bytes.
constexpr int FineBase = 16;
constexpr int GainStepTenths = 32;  // 3.2 dB
constexpr int LastGainCode = 7;

// Tenths of a dB as "0.0" text with "db".
QString db(int tenths)
{
    // -192 becomes "-19.2db"; the sign is added apart because for -9 to -1 the quotient a / 10 is
    // 0 and would carry no sign.
    const QString sign = tenths < 0 ? QStringLiteral("-") : QString();
    const int a = std::abs(tenths);
    return sign + QStringLiteral("%1.%2db").arg(a / 10).arg(a % 10);
}

int selectorByte(const MemImage& m, int addr)
{
    const int b = m.at(addr);
    // A code above 7 shows as the first item.
    return b <= LastGainCode ? b : 0;
}

}  // namespace

QStringList gainInputItems()
{
    QStringList items{QStringLiteral("0db")};
    for (int n = 1; n <= LastGainCode; ++n)
        items << db(n * GainStepTenths);
    return items;
}

QStringList gainOutputItems()
{
    QStringList items{QStringLiteral("Mute")};
    for (int n = 1; n < LastGainCode; ++n)
        items << db(n * GainStepTenths - LastGainCode * GainStepTenths);
    items << QStringLiteral("0db");
    return items;
}

AnalogValues RefreshAnalog(const MemImage& m, int base)
{
    AnalogValues v;
    for (int k = 0; k < GainSelectors; ++k) {
        v.input[std::size_t(k)] = selectorByte(m, base + 2 * k);
        v.output[std::size_t(k)] = selectorByte(m, base + 2 * k + 1);
    }
    for (int i = 0; i < FineBoxes; ++i) {
        const int addr = base + FineBase + 2 * i;
        // Capping the high byte keeps the shown number in range: the tone box's top high byte is
        // 2047 >> 8 = 7, so it shows at most 7 * 256 + 255 = 2047.
        const int topHigh = fineMax(i) >> 8;
        const int high = std::min<int>(m.at(addr), topHigh);
        v.fine[std::size_t(i)] = QString::number(high * 256 + m.at(addr + 1));
    }
    return v;
}

void ApplyAnalog(MemImage& m, int base, const AnalogValues& v)
{
    for (int k = 0; k < GainSelectors; ++k) {
        m.at(base + 2 * k) = uint8_t(std::clamp(v.input[std::size_t(k)], 0, LastGainCode));
        m.at(base + 2 * k + 1) = uint8_t(std::clamp(v.output[std::size_t(k)], 0, LastGainCode));
    }
    for (int i = 0; i < FineBoxes; ++i)
        field::setWord(m, base + FineBase + 2 * i, fineNumber(commitFineBox(i, v.fine[std::size_t(i)])));
}

int fineMax(int box)
{
    return box == ToneLevelBox ? 2047 : 16383;
}

int fineLength(int box)
{
    return box == ToneLevelBox ? 4 : 5;
}

int fineNumber(const QString& text)
{
    // The boxes take digits only; a fraction would round halves to even.
    return int(std::nearbyint(std::clamp(platform::val(text), 0.0, 1e6)));
}

QString commitFineBox(int box, const QString& text)
{
    return fineNumber(text) > fineMax(box) ? QString::number(fineMax(box)) : text;
}

int stepFineBox(int box, const QString& text, int direction)
{
    const int v = fineNumber(commitFineBox(box, text));
    const int max = fineMax(box);
    // Wraps at both ends: a tone-level text of "5000" commits to 2047 and steps up to 0, and 0
    // steps down to the top.
    if (direction > 0)
        return v >= max ? 0 : v + 1;
    return v <= 0 ? max : v - 1;
}
