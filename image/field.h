#pragma once
// One typed accessor for the image's fields, so no window or page writes `at(addr) & mask`
// itself: a bit range of a byte (a whole byte is a range of 8), a 16-bit word, a run of BCD
// digits, a run of digit codes and a run of single-byte text, each by address. Every write
// changes its own bytes and bits and nothing else.

#include "image/memimage.h"

#include <QString>
#include <cstdint>

namespace field {

// `width` bits of the byte at `addr`, from bit `shift` up. For a view over a record, `addr` is
// the byte's offset in the record.
struct Bits {
    int addr = 0;
    int shift = 0;
    int width = 8;
};
constexpr Bits byteAt(int addr)
{
    return {addr, 0, 8};
}
constexpr Bits bitAt(int addr, int bit)
{
    return {addr, bit, 1};
}
// Bits high down to low, as the layouts write them ("bits 7-6").
constexpr Bits bitsAt(int addr, int high, int low)
{
    return {addr, low, high - low + 1};
}

inline int bits(uint8_t byte, int shift, int width)
{
    return (byte >> shift) & ((1 << width) - 1);
}
// `byte` with the field replaced by the low `width` bits of v.
inline uint8_t withBits(uint8_t byte, int shift, int width, int v)
{
    const int mask = ((1 << width) - 1) << shift;
    return uint8_t((byte & ~mask) | ((v << shift) & mask));
}

int get(const MemImage& m, Bits f);
void set(MemImage& m, Bits f, int v);
int get(const uint8_t* record, Bits f);
void set(uint8_t* record, Bits f, int v);

// Two bytes, the high byte at the lower address.
int word(const MemImage& m, int addr);
void setWord(MemImage& m, int addr, int v);

// `bytes` (1-4) bytes of packed BCD digits, the most significant first. The value is that of the
// leading decimal digits: a nibble above 9 ends it, so all FF reads as 0.
struct BcdRun {
    int addr = 0;
    int bytes = 4;
};
uint32_t get(const MemImage& m, BcdRun f);
// Stores value as 2 × bytes zero-padded digits (higher digits are dropped).
void set(MemImage& m, BcdRun f, uint32_t value);

// How a run holds its digits, one per byte.
enum class DigitSet {
    Decimal,  // the byte's value: 0-9
    Hex,      // the byte's value: 0-15, "A"-"F" for 10-15
    Dtmf,     // as Hex, with "*" 14 and "#" 15
    Selcall,  // 0-13, "A"-"D" for 10-13: the digits of a 5-tone code
};

// Up to `length` digit bytes; a byte of `skipFrom` or more is no digit, and any other byte
// reads as its value written in the set's way: a byte above the set's digits reads as two or
// three characters, as the radio's own software shows it.
struct DigitRun {
    int addr = 0;
    int length = 0;
    DigitSet set = DigitSet::Hex;
    int skipFrom = 0xFF;
};
QString get(const MemImage& m, DigitRun f);
// Writes the digits of `text`, at most `length` of them, and 0xFF over the rest of the run. A
// character that is no digit of the set is skipped. Returns the number of digits written.
int set(MemImage& m, DigitRun f, const QString& text);
// The digit value of a character in a set, or -1. Letters count in either case.
int digitValue(DigitSet set, QChar c);

// Up to `length` single-byte characters (byte value = code point).
struct TextRun {
    int addr = 0;
    int length = 0;
    uint8_t pad = 0xFF;  // what follows the text; a pad byte of 0xFF reads as no character
};
// The characters of the run; with a pad of 0xFF its 0xFF bytes are left out.
QString get(const MemImage& m, TextRun f);
// Whether the run can hold a character: its code is at most 255 and is not the pad 0xFF.
bool holds(TextRun f, QChar c);
// Writes the characters of `text`, at most `length`, and the pad over the rest. A character the
// run cannot hold is skipped. Returns the number of
// characters written.
int set(MemImage& m, TextRun f, const QString& text);
// Shown texts the radio keeps printable: bytes outside 32-122 are first written back as
// spaces, so the run then reads as exactly `length` characters.
QString getPrintable(MemImage& m, TextRun f);
// The text getPrintable gives, with the run left as it is.
QString shownPrintable(const MemImage& m, TextRun f);

}  // namespace field
