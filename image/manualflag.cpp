#include "image/manualflag.h"

#include "image/state.h"

bool manualFlag()
{
    return st().MemData.at(ManualFlagAddr) & ManualFlagBit;
}

void setManualFlag(bool on)
{
    uint8_t& b = st().MemData.at(ManualFlagAddr);
    b = on ? uint8_t(b | ManualFlagBit) : uint8_t(b & ~ManualFlagBit);
}
