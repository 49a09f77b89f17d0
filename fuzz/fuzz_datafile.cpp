// Opening a data file takes bytes from anywhere: whatever decodes must survive a save and reopen.

#include "image/datafile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray stored = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    for (int rows : {1024, 512}) {
        const std::optional<MemImage> image = decodeDataFile(stored, rows);
        if (!image)
            continue;
        const std::optional<QByteArray> again = encodeDataFile(*image);
        if (!again)
            std::abort();
        const std::optional<MemImage> reopened = decodeDataFile(*again, rows);
        if (!reopened || !(*reopened == *image))
            std::abort();
    }
    return 0;
}
