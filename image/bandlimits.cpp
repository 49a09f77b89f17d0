#include "image/bandlimits.h"

#include "image/channel.h"
#include "image/state.h"
#include "platform/numtext.h"

#include <QLocale>
#include <cmath>

namespace {

constexpr int VfoBand1 = 0x0810;
constexpr int VfoBand2 = 0x0820;

// A byte written as upper-case hex and read back as a decimal number: 0x47 is 47, 0x4A is 4,
// 0xA5 is 0.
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

void rebuildVfo(int addr, const uint8_t* limit)
{
    MemImage& m = st().MemData;
    m.set(addr, {limit[0], limit[1], 0x00, 0x00, limit[0], limit[1], 0x00, 0x00,
                 0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x00, 0x46, 0x00});
}

bool inRange(double f, int i)
{
    return st().FreqLow[i] <= f && f < st().FreqHigh[i];
}

}  // namespace

void storeLimit(uint8_t* p, int mhz)
{
    p[0] = uint8_t((mhz / 100) * 16 + (mhz / 10) % 10);
    p[1] = uint8_t((mhz % 10) * 16);
}

int readLimit(const uint8_t* p)
{
    return 10 * hexAsDecimal(p[0]) + hexAsDecimal(p[1]) / 10;
}

void DefaultFreqLimits()
{
    st().FreqLow = {400, 400, 136, 136};
    st().FreqHigh = {490, 490, 174, 174};
}

void WriteFreqLimits()
{
    uint8_t* rec = st().MemData.ptr(FreqLimitAddr);
    for (int i = 0; i < 4; ++i) {
        storeLimit(rec + i * 4, st().FreqLow[i]);
        storeLimit(rec + i * 4 + 2, st().FreqHigh[i]);
    }
    ResetVfo();
}

void ResetVfo()
{
    const uint8_t* rec = st().MemData.ptr(FreqLimitAddr);
    rebuildVfo(VfoBand1, rec);
    rebuildVfo(VfoBand2, rec + 8);
}

void ReadFreqLimits()
{
    const uint8_t* rec = st().MemData.ptr(FreqLimitAddr);
    for (int i = 0; i < 4; ++i) {
        st().FreqLow[i] = int16_t(readLimit(rec + i * 4));
        st().FreqHigh[i] = int16_t(readLimit(rec + i * 4 + 2));
    }
    for (int i = 0; i < 4; ++i) {
        const int lo = st().FreqLow[i];
        const int hi = st().FreqHigh[i];
        if (!(lo < hi && lo >= 50 && hi <= 530)) {
            DefaultFreqLimits();
            return;
        }
    }
}

QString NormalizeFreq(const QString& text)
{
    const int k = st().FreqKind ? 1 : 0;
    const QString fallback = platform::formatFixed(st().FreqLow[k], 5);

    double f = 0;
    if (text.isEmpty()) {
        f = 0;
    } else if (text.contains(QLatin1Char('.'))) {
        f = platform::val(text);
    } else {
        // Without a point the text is read as a whole, the user's way: "146,52" is 146.52 where
        // the comma is the decimal sign.
        bool ok = false;
        f = QLocale().toDouble(text.trimmed(), &ok);
        if (!ok) {
            const auto n = platform::toNumber(text);
            if (!n)
                return fallback;
            f = *n;
        }
    }
    if (!(inRange(f, k) || inRange(f, k + 2)))
        return fallback;

    const double b = f * 100000;
    const long long a = 250 * platform::roundHalfAway(b / 250);
    const long long c = 625 * platform::roundHalfAway(b / 625);
    const long long m = std::abs(b - double(c)) < std::abs(b - double(a)) ? c : a;
    return bcd::freqText(uint32_t(m));
}
