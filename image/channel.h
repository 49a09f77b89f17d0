#pragma once
// Value codecs of the image: BCD frequencies and the 16-byte channel record.

#include "image/field.h"

#include <QString>
#include <cstdint>

// A frequency in units of 10 Hz: 8 packed BCD digits, most significant first.
namespace bcd {

// The value of the leading decimal digits of `digits` nibbles; a nibble above 9 ends the
// number, so all FF, all 00 and any code that starts with a nibble above 9 read as 0 (no
// frequency).
uint32_t value(const uint8_t* p, int digits = 8);
// Packs value as `digits` (even) zero-padded digits; higher digits are dropped.
void store(uint8_t* p, uint32_t value, int digits = 8);

// "146.52000": value / 100,000 with five decimals.
QString freqText(uint32_t value);
// The value of a frequency text in MHz, rounded to 10 Hz; 0 when it is no number.
uint32_t freqValue(const QString& text);

}  // namespace bcd

struct ToneCode {
    uint8_t low = 0xFF;
    uint8_t high = 0xFF;
    bool operator==(const ToneCode&) const = default;
};

// A view over one channel record (also the VFO records): 16 bytes in the image.
class ChannelRecord {
public:
    explicit ChannelRecord(uint8_t* p) : p_(p) {}

    uint8_t* bytes() const { return p_; }

    uint32_t rxFreq() const { return bcd::value(p_); }
    uint32_t txFreq() const { return bcd::value(p_ + 4); }
    void setRxFreq(uint32_t v) { bcd::store(p_, v); }
    void setTxFreq(uint32_t v) { bcd::store(p_ + 4, v); }
    bool isEmpty() const { return rxFreq() == 0; }

    void setDecodeTone(ToneCode t) { p_[9] = t.high, p_[8] = t.low; }
    void setEncodeTone(ToneCode t) { p_[11] = t.high, p_[10] = t.low; }

    int option() const { return field::get(p_, {12, 0, 2}); }  // 0 off, 1 compander, 2 scrambler, 3 off
    bool highPower() const { return field::get(p_, {12, 2, 1}); }
    int pttId() const { return field::get(p_, {12, 4, 2}); }  // 0 off, 1 BOT, 2 EOT, 3 both
    int busyLock() const { return field::get(p_, {13, 0, 2}); }  // 0 off, 1 carrier, 2 QT/DQT, 3 off
    bool vox() const { return field::get(p_, {13, 2, 1}); }
    bool narrow() const { return field::get(p_, {13, 3, 1}); }
    int signalType() const { return field::get(p_, {13, 4, 4}); }  // 0, 1 MSK, 2 DTMF, 4 2-tone, 8 5-tone
    int scrambleGroup() const { return field::get(p_, {14, 0, 3}) + 1; }  // 1-8
    int decodeGroup() const { return field::get(p_, {14, 3, 3}); }
    bool scanAdd() const { return field::get(p_, {14, 6, 1}); }
    bool autoReply() const { return field::get(p_, {14, 7, 1}); }

    void setOption(int v) { field::set(p_, {12, 0, 2}, v); }
    void setHighPower(bool v) { field::set(p_, {12, 2, 1}, v); }
    void setPttId(int v) { field::set(p_, {12, 4, 2}, v); }
    void setBusyLock(int v) { field::set(p_, {13, 0, 2}, v); }
    void setVox(bool v) { field::set(p_, {13, 2, 1}, v); }
    void setNarrow(bool v) { field::set(p_, {13, 3, 1}, v); }
    void setSignalType(int v) { field::set(p_, {13, 4, 4}, v); }
    void setScrambleGroup(int group) { field::set(p_, {14, 0, 3}, group - 1); }
    void setDecodeGroup(int v) { field::set(p_, {14, 3, 3}, v); }
    void setScanAdd(bool v) { field::set(p_, {14, 6, 1}, v); }
    void setAutoReply(bool v) { field::set(p_, {14, 7, 1}, v); }

    // Every byte 0xFF: an empty channel.
    void clear();
    // No transmit frequency: bytes 4-7 and the encode tone 0xFF.
    void clearTransmit();
    // Bytes 12-15 of a newly made channel: high power, wide, scan add, scramble group 7.
    void setNewChannelOptions();

private:
    uint8_t* p_;
};
