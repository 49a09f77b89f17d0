#pragma once
// What differs between the two programs in values rather than in kind.

#include <QString>

struct Profile {
    QString product;          // caption, message titles, settings application name
    QString version;          // caption suffix, " V1.11"
    QString stringTable;      // resource path of the program's string table

    int imageRows = 0;        // 1024 or 512
    int channelAreas = 1;     // 2 or 1, of 128 channels each
    int channelRecordBase = 0;
    int channelNameBase = 0;
    int signalCodeBase = 0;
    int freqLimitPairs = 0;   // 4 (two bands, rx and tx) or 3 (rx, tx, tuning range)

    // Behaviour that differs in kind: band limits and new-image defaults.
    void (*defaultFreqLimits)() = nullptr;
    void (*writeFreqLimits)() = nullptr;
    void (*readFreqLimits)() = nullptr;
    QString (*normalizeFreq)(const QString& text) = nullptr;
    void (*initMemData)() = nullptr;

    int channels() const { return channelAreas * 128; }
    int imageSize() const { return imageRows * 16; }
    int dataFileLength() const { return 16 + imageSize(); }
};

// The first program's profile.
const Profile& quarnelProfile();
