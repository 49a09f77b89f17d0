/*
 * Implements a multi-pass lossless compressor. Each pass finds the most frequent byte value b and
 * removes every occurrence of it. The pass writes a block made of a 7-byte header (control length
 * C, b and count n), control bytes that say where b stood among the literals, then the remaining
 * literals. Encoding repeats passes until one is rejected and then appends the pass count.
 * Decoding reads that count and restores one block per pass, checking every length against the
 * input and maxSize.
 */
#include "image/eliminator.h"

#include <array>
#include <cstring>
#include <vector>

namespace {

// A block starts with C (3 bytes), b (1) and n (3); its control bytes follow.
constexpr qsizetype kHeader = 7;
constexpr qsizetype kMax24 = 0xFFFFFF;
constexpr int kMaxPasses = 255;
// A pass removing this many bytes is kept even when the block comes out longer.
constexpr qsizetype kAlwaysKeep = 1100;
// Literals that 0xFF stands for; 0x80 + j stands for j + 7 of them and one b.
constexpr int kLongestRun = 134;

enum class Pass { Rejected, Accepted, Overflow };

const uchar* bytes(const QByteArray& a) { return reinterpret_cast<const uchar*>(a.constData()); }

void put24(uchar* p, qsizetype v)
{
    p[0] = uchar(v >> 16);
    p[1] = uchar(v >> 8);
    p[2] = uchar(v);
}

qsizetype get24(const uchar* p) { return qsizetype(p[0]) << 16 | qsizetype(p[1]) << 8 | p[2]; }

Pass eliminate(const QByteArray& in, QByteArray& out, std::vector<uchar>& ctrl)
{
    const uchar* y = bytes(in);
    const qsizetype size = in.size();

    std::array<qsizetype, 256> counts{};
    for (qsizetype i = 0; i < size; ++i)
        ++counts[y[i]];
    int b = 255;
    // On a tie the highest byte value wins, because the scan runs downward and only a strictly
    // larger count replaces b.
    for (int v = 254; v >= 0; --v) {
        if (counts[v] > counts[b])
            b = v;
    }
    const qsizetype n = counts[b];

    ctrl.clear();
    qsizetype i = 0;
    qsizetype consumed = 0;
    int g = 0;
    uchar mask = 0;
    // g counts the slots of the current group. Below 7 slots, a b sets a mask bit; when seven
    // literals pass with no b, the group becomes a run of literals. The loop stops at the last b,
    // and the literals after it are not coded.
    for (; consumed < n; ++i) {
        if (y[i] == b) {
            ++consumed;
            if (g >= 7) {
                // A run of g literals ended by b: for example, 10 literals and then b give 0x83.
                // Here g is at most 133, so the code is at most 0xFE.
                ctrl.push_back(uchar(0x80 + g - 7));
                g = 0;
                continue;
            }
            mask |= uchar(0x40 >> g);
        }
        // A full group of 7 slots with at least one b goes out as a mask; bit 6 is slot 0.
        if (g == 6 && mask) {
            ctrl.push_back(mask);
            mask = 0;
            g = 0;
        } else if (g == kLongestRun - 1) {
            // 134 literals with no b; decoding reads 0xFF as 0xFF − 0x80 + 7 = 134 literals and
            // adds no b.
            ctrl.push_back(0xFF);
            g = 0;
        } else {
            ++g;
        }
    }
    // A last, partial group is kept; decoding stops reading its bits once n bytes of b have been
    // written.
    if (mask)
        ctrl.push_back(mask);

    // C counts the b byte, the 3 bytes of n and the control bytes, so the header plus control is 3
    // + C bytes.
    const qsizetype c = 4 + qsizetype(ctrl.size());
    const qsizetype blockSize = 3 + c + size - n;
    // A pass is rejected when its block is more than one byte longer than its input, unless it
    // removes at least 1100 bytes. For example, 1000 bytes with n = 100 and 120 control bytes give
    // 3 + 124 + 900 = 1027, which is more than 1001, so the pass is rejected. Empty input always
    // gives 7 bytes and is rejected.
    if (blockSize > size + 1 && n < kAlwaysKeep)
        return Pass::Rejected;
    if (c > kMax24 || n > kMax24)
        return Pass::Overflow;

    out.resize(blockSize);
    auto* o = reinterpret_cast<uchar*>(out.data());
    put24(o, c);
    o[3] = uchar(b);
    put24(o + 4, n);
    o += kHeader;
    if (!ctrl.empty())
        std::memcpy(o, ctrl.data(), ctrl.size());
    o += ctrl.size();
    // The literals before i are copied with b removed; everything from i on holds no b and is
    // copied unchanged.
    for (qsizetype j = 0; j < i; ++j) {
        if (y[j] != b)
            *o++ = y[j];
    }
    if (size > i)
        std::memcpy(o, y + i, size_t(size - i));
    return Pass::Accepted;
}

// Everything in a block is checked before it is used: stored files come from anywhere.
bool restore(const QByteArray& in, QByteArray& out, qsizetype maxSize)
{
    const uchar* p = bytes(in);
    const qsizetype len = in.size();
    if (len < kHeader)
        return false;
    const qsizetype c = get24(p);
    const uchar b = p[3];
    const qsizetype n = get24(p + 4);
    const qsizetype ctrlEnd = 3 + c;
    // C below 4 leaves no room for b and n; the control bytes must fit inside the block.
    if (c < 4 || ctrlEnd > len)
        return false;
    // The output is the literals plus the n restored bytes of b, and it is bounded before any
    // memory is allocated.
    const qsizetype size = len - ctrlEnd + n;
    if (size > maxSize)
        return false;

    out.resize(size);
    auto* o = reinterpret_cast<uchar*>(out.data());
    qsizetype ctl = kHeader;
    qsizetype lit = ctrlEnd;
    auto copyLiterals = [&](qsizetype count) {
        if (count > len - lit)
            return false;
        std::memcpy(o, p + lit, size_t(count));
        o += count;
        lit += count;
        return true;
    };

    qsizetype written = 0;
    while (written < n) {
        // Control bytes ran out before all n bytes of b were placed.
        if (ctl == ctrlEnd)
            return false;
        const uchar code = p[ctl++];
        if (code >= 0x80) {
            if (!copyLiterals(code - 0x80 + 7))
                return false;
            if (code != 0xFF) {
                *o++ = b;
                ++written;
            }
            continue;
        }
        for (int bit = 6; bit >= 0 && written < n; --bit) {
            if (code >> bit & 1) {
                *o++ = b;
                ++written;
            } else if (!copyLiterals(1)) {
                return false;
            }
        }
    }
    // Control bytes left over mean C and n disagree.
    if (ctl != ctrlEnd)
        return false;
    // The remaining literals are the uncoded tail after the last b, and they fill the output
    // exactly.
    return copyLiterals(len - lit);
}

} // namespace

bool EliminatePass(QByteArray& data)
{
    QByteArray block;
    std::vector<uchar> ctrl;
    if (eliminate(data, block, ctrl) != Pass::Accepted)
        return false;
    data = std::move(block);
    return true;
}

bool EncodeEliminator(QByteArray& data)
{
    if (data.isEmpty())
        return false;
    QByteArray current = data;
    QByteArray next;
    std::vector<uchar> ctrl;
    // Each mask control byte covers seven input bytes, which sizes the reservation.
    ctrl.reserve(size_t(data.size() / 7 + 16));
    int passes = 0;
    for (;;) {
        const Pass result = eliminate(current, next, ctrl);
        if (result == Pass::Overflow)
            return false;
        if (result == Pass::Rejected)
            break;
        // The pass count must fit in the single trailing byte.
        if (++passes > kMaxPasses)
            return false;
        current.swap(next);
    }
    // A pass count of 0 is possible, when the first pass is rejected; the stored form is then the
    // data plus a 0 byte.
    current.append(char(passes));
    data = std::move(current);
    return true;
}

bool RestorePass(QByteArray& data, qsizetype maxSize)
{
    QByteArray out;
    if (!restore(data, out, maxSize))
        return false;
    data = std::move(out);
    return true;
}

bool DecodeEliminator(QByteArray& data, qsizetype maxSize)
{
    // One byte is a pass count with nothing to decode.
    if (data.size() < 2 || data.size() - 1 > maxSize)
        return false;
    const int passes = uchar(data.back());
    // The trailing count byte is dropped. The last block written is the outermost, so each restore
    // unwinds one pass in reverse order.
    QByteArray current = data.first(data.size() - 1);
    QByteArray next;
    for (int k = 0; k < passes; ++k) {
        if (!restore(current, next, maxSize))
            return false;
        current.swap(next);
    }
    data = std::move(current);
    return true;
}
