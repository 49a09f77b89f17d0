#pragma once
// The second program's band limits and new image: three limit pairs (0 receive, 1 transmit,
// 2 the tuning range TuningRange), both VFO records from the receive low limit, and its own
// default bytes with the tuning table at 0x0F00.

#include "image/bandlimits.h"

#include <QString>

namespace w6 {

inline constexpr int TuningRange = 2;

FreqLimits DefaultFreqLimits();
void WriteFreqLimits(MemImage& image, const FreqLimits& limits);
void ReadFreqLimits(const MemImage& image, FreqLimits& limits);
// The frequency to store for a typed text against the pair of kind only: inside, the nearer of
// the 5 kHz and 6.25 kHz steps; at or above the high limit just below it; else the low limit.
QString NormalizeFreq(const QString& text, FreqKind kind, const FreqLimits& limits);
void InitMemData(MemImage& image, const FreqLimits& limits);

}  // namespace w6
