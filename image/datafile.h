#pragma once
// The data file (.dat): "ZORBAV", ten 0xFF and the memory image, stored through the eliminator.

#include "image/memimage.h"

#include <QByteArray>
#include <optional>

// Longest stored file we are willing to decode.
inline constexpr qsizetype kMaxDataFileSize = 1 << 20;

// The plain form: signature, ten 0xFF, then the image in address order.
QByteArray dataFilePlain(const MemImage& image);

// The bytes to write to disk; nullopt when the compressor overflows.
std::optional<QByteArray> encodeDataFile(const MemImage& image);

// The image held by a stored file, or nullopt when the file is not one of ours for an image of
// imageRows rows. Bytes 6-15 of the plain form are not examined.
std::optional<MemImage> decodeDataFile(const QByteArray& stored, int imageRows);
