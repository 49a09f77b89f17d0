#pragma once
// The factory window's band-limit page as logic: a grid of limit pairs, row r (from 1) holding
// pair r - 1 of FreqLow/FreqHigh as whole MHz, column 1 the lower and column 2 the upper limit.

#include "image/profile.h"

#include <QString>
#include <utility>
#include <vector>

// The texts of the grid's rows, or of the rows as last refreshed.
struct FreqSetTexts {
    std::vector<QString> min;
    std::vector<QString> max;
};

// A limit text as whole MHz, halves rounded away from zero.
int wholeMhz(const QString& text);

// What the grid shows of FreqLow/FreqHigh, one row per limit row of the profile.
FreqSetTexts freqSetTexts();

// The editor's Validate: the text typed into (row, col) over the cell's old text, with the row's
// other cell. An unchanged or empty text leaves the old text and no change; anything else goes
// by the program's rule.
LimitEdit validateFreqSet(int row, int col, const QString& typed, const QString& old, const QString& other);

// The cell Enter moves on to: MIN to MAX, MAX to the next row's MIN, the last MAX to (1, 1).
std::pair<int, int> nextFreqSetCell(int row, int col, int rows);

// Takes the shown texts into FreqLow/FreqHigh and stores them in the image with the profile's
// writeFreqLimits. Returns whether any text differs from those last refreshed.
bool applyFreqSet(const FreqSetTexts& shown, const FreqSetTexts& refreshed);
