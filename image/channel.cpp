/*
 * Reads and writes packed BCD frequencies, and clears or presets fixed byte ranges of a 16-byte
 * channel record in place.
 */
#include "image/channel.h"

#include "platform/numtext.h"

#include <cmath>

namespace bcd {

uint32_t value(const uint8_t* p, int digits)
{
    uint32_t v = 0;
    for (int i = 0; i < digits; ++i) {
        // Even digit indexes take the high nibble: bytes 14 65 20 00 read 14652000, which freqText
        // shows as "146.52000".
        const int nibble = (i % 2 == 0) ? p[i / 2] >> 4 : p[i / 2] & 0x0F;
        if (nibble > 9)
            break;
        v = v * 10 + uint32_t(nibble);
    }
    return v;
}

void store(uint8_t* p, uint32_t value, int digits)
{
    // Fills from the last byte back, two digits per byte, so 14652000 stores 14 65 20 00.
    for (int i = digits / 2 - 1; i >= 0; --i) {
        const uint32_t lo = value % 10;
        value /= 10;
        const uint32_t hi = value % 10;
        value /= 10;
        p[i] = uint8_t(hi << 4 | lo);
    }
}

QString freqText(uint32_t value)
{
    return QStringLiteral("%1.%2").arg(value / 100000).arg(value % 100000, 5, 10, QLatin1Char('0'));
}

uint32_t freqValue(const QString& text)
{
    const double mhz = platform::val(text);
    // Values at or above 1000 MHz would need a ninth digit, so they read as 0 like a text that is
    // no number.
    if (!(mhz > 0) || mhz >= 1000)
        return 0;
    return uint32_t(platform::roundHalfAway(mhz * 100000));
}

}  // namespace bcd

void ChannelRecord::clear()
{
    std::fill(p_, p_ + 16, uint8_t(0xFF));
}

void ChannelRecord::clearTransmit()
{
    std::fill(p_ + 4, p_ + 8, uint8_t(0xFF));
    p_[10] = p_[11] = 0xFF;
}

void ChannelRecord::setNewChannelOptions()
{
    // 0x04 sets only the high-power bit of byte 12, and 0x46 in byte 14 holds scramble field 6,
    // shown as group 7, plus the scan-add bit.
    p_[12] = 0x04;
    p_[13] = 0x00;
    p_[14] = 0x46;
    p_[15] = 0x00;
}
