/*
 * Holds the image as one flat byte vector, so the row-and-byte view and the address view are the
 * same storage. Every access goes through at(), whose range check is a Q_ASSERT and so applies
 * only in debug builds. An image is sized once, by its constructor. Images compare equal byte for
 * byte.
 */
#pragma once
// The radio memory image: rows of 16 bytes, radio address = row * 16 + byte.

#include <QtGlobal>
#include <QByteArray>
#include <cstdint>
#include <initializer_list>
#include <vector>

class MemImage {
public:
    MemImage() = default;
    // Example: MemImage(1024) holds 16384 bytes, all 0xFF; the default image has no rows at all.
    explicit MemImage(int rows) : bytes_(std::size_t(rows) * 16, 0xFF) {}

    int rows() const { return int(bytes_.size() / 16); }
    int size() const { return int(bytes_.size()); }

    // Example: row 0x83, byte 1 is address 0x83 * 16 + 1 = 0x0831.
    uint8_t& operator()(int row, int byte) { return at(row * 16 + byte); }
    uint8_t operator()(int row, int byte) const { return at(row * 16 + byte); }

    uint8_t& at(int addr)
    {
        Q_ASSERT(addr >= 0 && addr < size());
        return bytes_[std::size_t(addr)];
    }
    uint8_t at(int addr) const
    {
        Q_ASSERT(addr >= 0 && addr < size());
        return bytes_[std::size_t(addr)];
    }

    uint8_t* ptr(int addr) { return &at(addr); }
    const uint8_t* ptr(int addr) const
    {
        // Asserts the address itself is in range, so a pointer one past the last byte cannot be
        // taken this way.
        Q_ASSERT(addr >= 0 && addr < size());
        return bytes_.data() + addr;
    }

    void fill(uint8_t v) { std::fill(bytes_.begin(), bytes_.end(), v); }
    // Writes the given bytes from addr on.
    void set(int addr, std::initializer_list<uint8_t> values)
    {
        for (uint8_t v : values)
            at(addr++) = v;
    }

    QByteArray toByteArray() const
    {
        return QByteArray(reinterpret_cast<const char*>(bytes_.data()), qsizetype(bytes_.size()));
    }
    // Copies size() bytes from data; the caller has checked the length.
    void assign(const char* data)
    {
        std::copy(data, data + bytes_.size(), reinterpret_cast<char*>(bytes_.data()));
    }

    // Compares the whole vectors, so images with different row counts are never equal.
    bool operator==(const MemImage&) const = default;

private:
    std::vector<uint8_t> bytes_;
};
