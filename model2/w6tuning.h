#pragma once
// The second program's gain and tuning pages: the analog rows at 0x0F00 and one tuning page for
// the tuning range, cut into segments by that range, with two narrow-deviation boxes. Three
// pages without a tree node hold the other tuning tables, whose bytes every apply writes back.

#include "image/bandlimits.h"
#include "image/tuningpages.h"

namespace w6 {

// The page of the tuning range, between the pages without a node.
inline constexpr int TuningPageIndex = 1;

// The layout for the tuning range of limits: 10 MHz segments from the low end's ten when the top
// of the range is above 299 MHz, else 5 MHz segments from its five; at most 8.
TuningLayout tuningLayout(const FreqLimits& limits);

}  // namespace w6
