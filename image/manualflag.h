#pragma once
// The radio's Manual setting: bit 4 of settings byte 0x0831, mirrored by Setup > Manual.

#include "image/field.h"

inline constexpr int ManualFlagAddr = 0x0831;
inline constexpr field::Bits ManualFlag = field::bitAt(ManualFlagAddr, 4);

bool manualFlag();
// Sets or clears the bit; the byte's other bits stay as they are.
void setManualFlag(bool on);
