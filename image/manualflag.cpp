/*
 * Reads and writes the Manual bit in the shared state's memory image.
 */
#include "image/manualflag.h"

#include "image/state.h"

bool manualFlag()
{
    return field::get(st().MemData, ManualFlag);
}

void setManualFlag(bool on)
{
    field::set(st().MemData, ManualFlag, on);
}
