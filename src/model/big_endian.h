#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace glimora {

// The unsigned big-endian integer a byte run spells out: each byte shifts the
// value left by 8 bits and is added. Four bytes give at most 4,294,967,295.
inline quint64 bigEndianInteger(QByteArrayView bytes)
{
    quint64 value = 0;
    for (char byte : bytes)
        value = (value << 8) + quint8(byte);
    return value;
}

} // namespace glimora
