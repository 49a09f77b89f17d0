#pragma once
// The first program's band limits and new image: two bands, each with a receive and a
// transmit pair (pairs 0, 1 band 1 and pairs 2, 3 band 2), and its default bytes.

#include "image/bandlimits.h"

#include <QString>

namespace quarnel {

FreqLimits DefaultFreqLimits();
void WriteFreqLimits(MemImage& image, const FreqLimits& limits);
void ReadFreqLimits(const MemImage& image, FreqLimits& limits);
// The frequency to store for a typed text: in either band of the direction kind, rounded
// to the nearer of the 2.5 kHz and 6.25 kHz grids; otherwise that direction's band-1 lower limit.
QString NormalizeFreq(const QString& text, FreqKind kind, const FreqLimits& limits);
void InitMemData(MemImage& image, const FreqLimits& limits);

}  // namespace quarnel
