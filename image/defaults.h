#pragma once

// Fills MemData with a new image of the first program: no channels, default settings, and the
// band limits in force.
void InitMemData();
