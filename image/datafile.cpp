/*
 * Builds the plain data-file form: a signature, 0xFF bytes up to a 16-byte header, then the image.
 * Encoding runs that form through the eliminator compressor. Decoding reverses it and accepts only
 * a result whose length and signature fit an image of the requested rows.
 */
#include "image/datafile.h"

#include "image/eliminator.h"

namespace {

constexpr char kSignature[] = "ZORBAV";
constexpr qsizetype kSignatureSize = sizeof(kSignature) - 1;
constexpr qsizetype kHeaderSize = 16;

} // namespace

QByteArray dataFilePlain(const MemImage& image)
{
    QByteArray plain;
    plain.reserve(kHeaderSize + image.size());
    plain.append(kSignature, kSignatureSize);
    // 16 − 6 = 10 padding bytes.
    plain.append(kHeaderSize - kSignatureSize, char(0xFF));
    plain.append(image.toByteArray());
    return plain;
}

std::optional<QByteArray> encodeDataFile(const MemImage& image)
{
    QByteArray data = dataFilePlain(image);
    if (!EncodeEliminator(data))
        return std::nullopt;
    return data;
}

std::optional<MemImage> decodeDataFile(const QByteArray& stored, int imageRows)
{
    // The size is bounded before decompression, and the eliminator also bounds each pass's output.
    if (imageRows < 0 || stored.size() > kMaxDataFileSize)
        return std::nullopt;
    QByteArray plain = stored;
    if (!DecodeEliminator(plain))
        return std::nullopt;
    MemImage image(imageRows);
    // Any other length means the file holds a different number of rows.
    if (plain.size() != kHeaderSize + image.size() || !plain.startsWith(kSignature))
        return std::nullopt;
    image.assign(plain.constData() + kHeaderSize);
    return image;
}
