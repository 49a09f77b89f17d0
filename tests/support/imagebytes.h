#pragma once
// Bytes of the running program's image, for tests that compare them with a Part's examples.

#include "image/state.h"

#include <QByteArray>

// "40 00 47 00" as bytes.
inline QByteArray hex(const char* s)
{
    return QByteArray::fromHex(QByteArray(s).replace(' ', ""));
}

inline QByteArray bytesAt(int addr, int n)
{
    return QByteArray(reinterpret_cast<const char*>(st().MemData.ptr(addr)), n);
}

inline void putBytes(int addr, const QByteArray& b)
{
    for (int i = 0; i < b.size(); ++i)
        st().MemData.at(addr + i) = uint8_t(b[i]);
}
