#pragma once
// The radio's Manual setting: bit 4 of settings byte 0x0831, mirrored by Setup > Manual.

inline constexpr int ManualFlagAddr = 0x0831;
inline constexpr int ManualFlagBit = 0x10;

bool manualFlag();
// Sets or clears the bit; the byte's other bits stay as they are.
void setManualFlag(bool on);
