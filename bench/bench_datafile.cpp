// Saving and opening a data file: time per encode and decode, and the stored size.

#include "image/areas.h"
#include "image/channels.h"
#include "image/datafile.h"
#include "image/state.h"
#include "model1/quarnelprofile.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// Each timing takes the median of this many calls, and measure() prints the count so the figures
// can be compared.
constexpr int kRuns = 2000;

template <typename F>
double medianMicros(F&& operation)
{
    std::vector<double> times;
    times.reserve(kRuns);
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        operation();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    // nth_element only puts the value at index kRuns / 2 where a full sort would put it. With 2000
    // runs that is the upper of the two middle values, not their mean.
    std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
    return times[kRuns / 2];
}

MemImage newImage()
{
    InitMemData();
    return st().MemData;
}

MemImage fullImage()
{
    InitMemData();
    // A fixed seed gives the same 256 channels on every run, so sizes and times can be compared
    // between runs.
    QRandomGenerator rng(2024);
    const ToneCode tones[] = {{0x70, 0x06}, {0x85, 0x08}, {0x30, 0x12}, {0x23, 0x80}, {0xFF, 0xFF}};
    for (int n = 1; n <= channelCount(); ++n) {
        ChannelRecord r = channelRecord(n);
        // Steps of 125 above 13600000. bounded(30400) gives k from 0 to 30399, so the highest
        // value is 13600000 + 30399 * 125 = 17399875.
        const uint32_t rx = 13600000 + rng.bounded(30400) * 125;
        r.setRxFreq(rx);
        // bounded(3) is 1 or 2 in two cases of three, so those channels transmit on rx. The third
        // transmits 60000 above it.
        r.setTxFreq(rng.bounded(3) ? rx : rx + 60000);
        r.setNewChannelOptions();
        r.setDecodeTone(tones[rng.bounded(5)]);
        r.setEncodeTone(tones[rng.bounded(5)]);
        r.setHighPower(rng.bounded(2));
        r.setNarrow(rng.bounded(2));
        QString name;
        for (int i = 0; i < 7; ++i)
            name += QChar(u'A' + rng.bounded(26));
        SetChannelName(n, name);
    }
    return st().MemData;
}

void measure(const char* what, const MemImage& image)
{
    const QByteArray stored = encodeDataFile(image).value();
    // Nothing is timed unless decoding gives back the same image.
    if (decodeDataFile(stored, image.rows()) != image) {
        std::printf("%s: round trip failed\n", what);
        return;
    }
    // The volatile store keeps each encode and decode result from being discarded as unused.
    volatile qsizetype sink = 0;
    const double encode = medianMicros([&] { sink = encodeDataFile(image)->size(); });
    const double decode = medianMicros([&] { sink = decodeDataFile(stored, image.rows())->size(); });
    std::printf("%-22s plain %6lld B  stored %6lld B  encode %8.1f us  decode %8.1f us\n", what,
                static_cast<long long>(dataFilePlain(image).size()), static_cast<long long>(stored.size()),
                encode, decode);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    resetState(quarnelProfile());
    std::printf("median of %d runs\n", kRuns);
    measure("new image", newImage());
    measure("256 varied channels", fullImage());
    return 0;
}
