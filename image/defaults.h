#pragma once
// Bytes that a new image of either model holds; each profile's InitMemData writes them in its
// own order among its own defaults.

#include "image/memimage.h"

// 0x0830-0x083F, the settings row, and 0x084B-0x084F.
void initSettingDefaults(MemImage& m);
// 0x08B4-0x08B7.
void initPresetTail(MemImage& m);
// The gain selectors and fine values of the analog page, two rows from addr.
void initGainDefaults(MemImage& m, int addr);
// 0x0E90-0x0E9F, the 5-tone lengths.
void initFiveToneLengths(MemImage& m);
