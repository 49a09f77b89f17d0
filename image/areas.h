#pragma once
// Channel areas: the grids of 128 channels a program shows, as many as its profile has. Every
// conversion between an area's row and a channel number goes through here.

#include <QString>
#include <array>
#include <cstdint>

inline constexpr int AreaChannels = 128;

// Areas of the running program, and its channels (areas × 128).
int areaCount();
int channelCount();

// Channel of row `row` (1-128) of area `area` (0 A, 1 B), and back.
int channelOf(int area, int row);
int areaOfChannel(int n);
int rowOfChannel(int n);

// The letter an area's row labels and the channel selector carry: "A", "B"; none when the
// program has one area.
QString areaLetter(int area);

// The current row and column of an area, and its visible-column choice (CurRow, CurCol,
// ColVisible of area A; CurRowB, CurColB, ColVisibleB of area B).
int16_t& areaRow(int area);
int16_t& areaCol(int area);
std::array<bool, 15>& areaColVisible(int area);
// The area shown (CurArea), clamped to the program's areas.
int shownArea();
