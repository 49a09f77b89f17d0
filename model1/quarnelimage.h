#pragma once
// The first program's band limits and new image: two bands, each with a receive and a
// transmit pair (pairs 0, 1 band 1 and pairs 2, 3 band 2), and its default bytes.

#include <QString>

namespace quarnel {

void DefaultFreqLimits();
void WriteFreqLimits();
void ResetVfo();
void ReadFreqLimits();
// The frequency to store for a typed text: in either band of the direction FreqKind, rounded
// to the nearer of the 2.5 kHz and 6.25 kHz grids; otherwise the band-1 lower limit.
QString NormalizeFreq(const QString& text);
void InitMemData();

}  // namespace quarnel
