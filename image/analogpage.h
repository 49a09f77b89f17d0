#pragma once
// The factory window's analog gain page as logic: sixteen gain selectors (list positions) and
// seven 16-bit fine values, from a base address the program's tuning layout gives.
//
// From `base`: selector k of the input lists at base + 2k and of the output lists at
// base + 2k + 1 (k = 0-7), then fine value i big-endian at base + 16 + 2i (i = 0-6).

#include "image/memimage.h"

#include <QString>
#include <QStringList>
#include <array>

constexpr int GainSelectors = 8;  // of each kind
constexpr int FineBoxes = 7;
constexpr int ToneLevelBox = 5;   // the one fine value with the narrower range

struct AnalogValues {
    std::array<int, GainSelectors> input{};   // list positions 0-7
    std::array<int, GainSelectors> output{};
    std::array<QString, FineBoxes> fine;      // the boxes' texts
};

// The items of the input and of the output lists, in code order. The decimal point is always
// ".", whatever the desktop's language.
QStringList gainInputItems();
QStringList gainOutputItems();

// The page from the image: a selector byte of 8 or more shows the first item, and a high byte
// beyond a box's range shows as the range's top high byte with the stored low byte.
AnalogValues RefreshAnalog(const MemImage& m, int base);
// Writes what the page shows. Each box is taken as its commit would leave it: an empty box is 0
// and a number beyond the box's range its maximum.
void ApplyAnalog(MemImage& m, int base, const AnalogValues& v);

// The range top of box i: 2047 for the tone level, 16383 for the others.
int fineMax(int box);
// The most characters box i takes.
int fineLength(int box);
// The number in a box, 0 when empty.
int fineNumber(const QString& text);
// The commit when the box is left: a number beyond the range becomes the range's top; any other
// text stays as it is.
QString commitFineBox(int box, const QString& text);
// The Up (+1) or Down (-1) arrow: the commit, then one step that wraps at the ends.
int stepFineBox(int box, const QString& text, int direction);
