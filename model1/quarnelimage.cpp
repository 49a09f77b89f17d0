/*
 * Stores frequency limits and builds a fresh memory image for this model. Limits are kept as four
 * pairs at FreqLimitAddr, and every write also rebuilds both VFO blocks from them. Reading falls
 * back to DefaultFreqLimits when the stored pairs do not read. InitMemData fills the image with
 * 0xFF, then lays down the default blocks and the given limits.
 */
#include "model1/quarnelimage.h"

#include "image/bandlimits.h"
#include "image/channel.h"
#include "image/defaults.h"
#include "platform/numtext.h"

namespace quarnel {

namespace {

constexpr int Pairs = 4;
constexpr int VfoBand1 = 0x0810;
constexpr int VfoBand2 = 0x0820;

void ResetVfo(MemImage& image)
{
    const uint8_t* rec = image.ptr(FreqLimitAddr);
    rebuildVfo(image, VfoBand1, rec);
    // The second VFO block is built from the limit record 8 bytes further on.
    rebuildVfo(image, VfoBand2, rec + 8);
}

}  // namespace

FreqLimits DefaultFreqLimits()
{
    return {{400, 400, 136, 136}, {490, 490, 174, 174}};
}

void WriteFreqLimits(MemImage& image, const FreqLimits& limits)
{
    storeLimitPairs(image, limits, Pairs);
    ResetVfo(image);
}

void ReadFreqLimits(const MemImage& image, FreqLimits& limits)
{
    if (!readLimitPairs(image, limits, Pairs))
        limits = DefaultFreqLimits();
}

QString NormalizeFreq(const QString& text, FreqKind kind, const FreqLimits& limits)
{
    // Transmit uses index 1 of the limits and anything else index 0.
    const int k = kind == FreqKind::Transmit ? 1 : 0;
    const QString fallback = platform::formatFixed(limits.low[std::size_t(k)], 5);
    const auto f = typedFreq(text);
    // Unreadable or out-of-band text gives that band's low limit with five decimals: 400.00000
    // with the default limits.
    if (!f || !inBand(limits, *f, kind))
        return fallback;
    // The typed frequency is scaled by 100000 and snapped through nearestOnRasters with 250 and
    // 625.
    return bcd::freqText(nearestOnRasters(*f * 100000, 250, 625));
}

void InitMemData(MemImage& m, const FreqLimits& limits)
{
    m.fill(0xFF);
    initSettingDefaults(m);
    initGainDefaults(m, 0x0EE0);
    m.set(0x0D20, {0x0A, 0x1E, 0x01, 0x00, 0x00, 0x00, 0x00, 0x02});
    WriteFreqLimits(m, limits);
    initPresetTail(m);
    initFiveToneLengths(m);
}

}  // namespace quarnel
