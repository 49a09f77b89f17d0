#pragma once
// The program state that every window shares by name, in one home per program.

#include "image/memimage.h"
#include "image/profile.h"
#include "strings/textids.h"

#include <QString>
#include <array>
#include <cstdint>

struct State {
    const Profile* profile = nullptr;

    MemImage MemData;
    MemImage MemDataBak;

    std::array<int16_t, 4> FreqLow{};
    std::array<int16_t, 4> FreqHigh{};

    uint8_t CurArea = 0;
    int16_t CurRow = 1;
    int16_t CurCol = 1;
    int16_t CurRowB = 1;
    int16_t CurColB = 1;

    char SignalMode = '0';
    uint8_t Language = 0;
    uint8_t ComPortNo = 1;
    bool DebugMode = false;
    // 0 whenever a password window opens, -1 after its right password; nothing reads it.
    int16_t LoginFlag = 0;
    uint8_t TransferDir = 0;
    QString DataFileName = QStringLiteral("Untitled");
    bool SingleClickEdit = true;
    std::array<bool, 15> ColVisible{};
    std::array<bool, 15> ColVisibleB{};
};

// The running program's state.
State& st();

// Makes a fresh state for the program of `profile` and loads its string table; start-up and tests.
void resetState(const Profile& profile);

// Text N of the string table in the current language.
QString Txt(int n);

// FreqLow and FreqHigh as one value, and back.
FreqLimits freqLimits();
void setFreqLimits(const FreqLimits& limits);

// The profile's band-limit and new-image rules on MemData and FreqLow/FreqHigh, as the windows
// run them. InitMemData also sets SignalMode to '0'.
void DefaultFreqLimits();
void WriteFreqLimits();
void ReadFreqLimits();
void InitMemData();

// Snapshot of the image, and whether the image differs from it.
void BackupMemData();
bool MemDataChanged();

// Channel n (1 .. channels) of the current area's row: the channel the editors work on.
int currentChannel();
