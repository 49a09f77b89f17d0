#pragma once
// Band limits of the first program: two bands, each with a receive and a transmit range, in
// whole MHz (low inclusive, high exclusive), kept in the image's limit row at 0x0D00.

#include <QString>
#include <cstdint>

inline constexpr int FreqLimitAddr = 0x0D00;

void DefaultFreqLimits();
void WriteFreqLimits();
void ResetVfo();
void ReadFreqLimits();
// The frequency to store for a typed text: in band, rounded to the nearer of the 2.5 kHz and
// 6.25 kHz grids; otherwise the band-1 lower limit of the direction FreqKind.
QString NormalizeFreq(const QString& text);

// Shared by both programs' limit rows: four BCD digits of the limit in tenths of a MHz.
void storeLimit(uint8_t* p, int mhz);
int readLimit(const uint8_t* p);
