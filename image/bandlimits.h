#pragma once
// What both programs' band limits share: pairs of limits in whole MHz (low inclusive, high
// exclusive), kept in the image's limit row, pair k's low limit in bytes 4k and 4k + 1 and its
// high limit in bytes 4k + 2 and 4k + 3. Each program's profile brings its own defaults, layout
// extras and frequency check.

#include "image/memimage.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

inline constexpr int FreqLimitAddr = 0x0D00;

// Which limits a frequency check applies: pair 0 (and 2) or pair 1 (and 3).
enum class FreqKind : uint8_t { Receive = 0, Transmit = 1 };

// The limit pairs, which the windows keep as FreqLow and FreqHigh.
struct FreqLimits {
    std::array<int16_t, 4> low{};
    std::array<int16_t, 4> high{};
};

// A VFO record at addr from the two bytes of a receive lower limit.
void rebuildVfo(MemImage& image, int addr, const uint8_t* limit);

// A limit in 2 bytes: four BCD digits of the limit in tenths of a MHz.
void storeLimit(uint8_t* p, int mhz);
// The stored limit read back, each byte's hex digits read as a decimal number up to the first
// digit above 9: 0x47 reads 47, 0x4A reads 4, 0xFF reads 0.
int readLimit(const uint8_t* p);

// The first `pairs` pairs of the limits into the image's limit row, and back. The read returns
// whether every pair it read is plausible (50 <= low < high <= 530).
void storeLimitPairs(MemImage& image, const FreqLimits& limits, int pairs);
bool readLimitPairs(const MemImage& image, FreqLimits& limits, int pairs);

// Whether f lies in pair k.
bool inLimitPair(const FreqLimits& limits, double f, int k);
// Whether f lies in either pair of kind: pair 0 or 2 to receive, pair 1 or 3 to transmit.
bool inBand(const FreqLimits& limits, double f, FreqKind kind);

// A frequency as typed: an empty text is 0; a text with a "." is read by its leading number;
// any other must be a number as a whole, read the user's way ("146,52" where the comma is the
// decimal sign). nullopt for a text that is no number.
std::optional<double> typedFreq(const QString& text);

// b (units of 10 Hz) on the nearer of two rasters (in the same units), halves rounded up on
// each; a tie goes to the first.
uint32_t nearestOnRasters(double b, int first, int second);
