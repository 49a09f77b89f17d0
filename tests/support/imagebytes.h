#pragma once
// Bytes of an image as tests write and compare them.

#include "image/memimage.h"

#include <QByteArray>
#include <QString>

// "0B 45" as bytes.
inline QByteArray hex(const char* s)
{
    return QByteArray::fromHex(QByteArray(s).replace(' ', ""));
}

inline QByteArray hex(const QString& s)
{
    return hex(s.toLatin1().constData());
}

inline QByteArray bytesAt(const MemImage& m, int addr, int n)
{
    return m.toByteArray().mid(addr, n);
}

inline void put(MemImage& m, int addr, const QByteArray& bytes)
{
    for (int i = 0; i < bytes.size(); ++i)
        m.at(addr + i) = uint8_t(bytes[i]);
}
