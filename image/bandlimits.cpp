#include "image/bandlimits.h"

#include "platform/numtext.h"

#include <QLocale>
#include <cmath>

namespace {

int hexAsDecimal(uint8_t b)
{
    const int hi = b >> 4;
    const int lo = b & 0xF;
    if (hi == 0)
        return lo <= 9 ? lo : 0;
    if (hi > 9)
        return 0;
    return lo <= 9 ? hi * 10 + lo : hi;
}

}  // namespace

void storeLimit(uint8_t* p, int mhz)
{
    p[0] = uint8_t((mhz / 100) * 16 + (mhz / 10) % 10);
    p[1] = uint8_t((mhz % 10) * 16);
}

void rebuildVfo(MemImage& image, int addr, const uint8_t* limit)
{
    image.set(addr, {limit[0], limit[1], 0x00, 0x00, limit[0], limit[1], 0x00, 0x00,
                     0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x00, 0x46, 0x00});
}

int readLimit(const uint8_t* p)
{
    return 10 * hexAsDecimal(p[0]) + hexAsDecimal(p[1]) / 10;
}

void storeLimitPairs(MemImage& image, const FreqLimits& limits, int pairs)
{
    uint8_t* rec = image.ptr(FreqLimitAddr);
    for (int k = 0; k < pairs; ++k) {
        storeLimit(rec + k * 4, limits.low[std::size_t(k)]);
        storeLimit(rec + k * 4 + 2, limits.high[std::size_t(k)]);
    }
}

bool readLimitPairs(const MemImage& image, FreqLimits& limits, int pairs)
{
    const uint8_t* rec = image.ptr(FreqLimitAddr);
    for (int k = 0; k < pairs; ++k) {
        limits.low[std::size_t(k)] = int16_t(readLimit(rec + k * 4));
        limits.high[std::size_t(k)] = int16_t(readLimit(rec + k * 4 + 2));
    }
    for (int k = 0; k < pairs; ++k) {
        const int lo = limits.low[std::size_t(k)];
        const int hi = limits.high[std::size_t(k)];
        if (!(lo < hi && lo >= 50 && hi <= 530))
            return false;
    }
    return true;
}

bool inLimitPair(const FreqLimits& limits, double f, int k)
{
    return limits.low[std::size_t(k)] <= f && f < limits.high[std::size_t(k)];
}

bool inBand(const FreqLimits& limits, double f, FreqKind kind)
{
    // Mapped, not cast, so a stray value still picks a pair that exists.
    const int k = kind == FreqKind::Transmit ? 1 : 0;
    return inLimitPair(limits, f, k) || inLimitPair(limits, f, k + 2);
}

std::optional<double> typedFreq(const QString& text)
{
    if (text.isEmpty())
        return 0.0;
    if (text.contains(QLatin1Char('.')))
        return platform::val(text);
    // Without a point the text is read as a whole, the user's way: "146,52" is 146.52 where
    // the comma is the decimal sign.
    bool ok = false;
    const double f = QLocale().toDouble(text.trimmed(), &ok);
    if (ok)
        return f;
    return platform::toNumber(text);
}

uint32_t nearestOnRasters(double b, int first, int second)
{
    // b comes from a typed decimal, so a half may sit a hair below .5 in floating point.
    const long long a = first * platform::roundDecimalHalfAway(b / first);
    const long long c = second * platform::roundDecimalHalfAway(b / second);
    return uint32_t(std::abs(b - double(c)) < std::abs(b - double(a)) ? c : a);
}
