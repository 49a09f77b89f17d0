#pragma once
// Properties of a page's load and save over random images: they change only the bytes and bits
// the page owns, and a second load and save changes nothing.

#include "image/memimage.h"

#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <functional>
#include <vector>

// Bits `mask` of the bytes first to last.
struct OwnedBytes {
    int first;
    int last;
    uint8_t mask = 0xFF;
};

// Runs `loadAndSave` over a few hundred random images (a fixed seed); `shape` may first write
// values of the shapes the page itself writes, within the owned bytes. `excused` names the
// addresses of the shaped image that a second load and save may still change. Returns what went
// wrong, or nothing.
inline QString checkLoadAndSave(MemImage& m, const std::vector<OwnedBytes>& owned,
                                const std::function<void(MemImage&)>& loadAndSave,
                                const std::function<void(MemImage&, int round)>& shape = {},
                                const std::function<QSet<int>(const MemImage&)>& excused = {})
{
    auto ownedMask = [&owned](int addr) {
        for (const OwnedBytes& o : owned)
            if (addr >= o.first && addr <= o.last)
                return o.mask;
        return uint8_t(0);
    };
    auto at = [](int round, int addr) {
        return QStringLiteral("round %1 changed 0x%2").arg(round).arg(addr, 4, 16, QLatin1Char('0'));
    };
    QRandomGenerator random(20131230);
    for (int round = 0; round < 300; ++round) {
        QByteArray noise(m.size(), Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
        m.assign(noise.constData());
        if (shape)
            shape(m, round);
        const QByteArray before = m.toByteArray();
        const QSet<int> mayChange = excused ? excused(m) : QSet<int>();
        loadAndSave(m);
        const QByteArray after = m.toByteArray();
        for (int a = 0; a < m.size(); ++a) {
            if (uint8_t((after[a] ^ before[a]) | (after[a] ^ noise[a])) & ~ownedMask(a))
                return at(round, a);
        }
        loadAndSave(m);
        const QByteArray twice = m.toByteArray();
        for (int a = 0; a < m.size(); ++a) {
            if (twice[a] != after[a] && !mayChange.contains(a))
                return QStringLiteral("round %1: a second load and save changed 0x%2")
                    .arg(round)
                    .arg(a, 4, 16, QLatin1Char('0'));
        }
    }
    return {};
}
