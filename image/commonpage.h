#pragma once
// The Common Set page of the optional-features window: digit delay, auto reset timer, dead beat
// disable and side tone. Its two boxes keep their own checks and wrapping arrow steps here.

#include "image/fieldrows.h"

// The page's boxes, by index.
enum CommonBox { DigitDelayBox = 0, AutoResetBox = 1 };

struct CommonValues {
    QString digitDelay;  // "100" to "1000" milliseconds
    QString autoReset;   // "Off" (T::Off) or "1" to "15" seconds, as typed ("07" stays)
    int deadBeat = 2;    // Transceiver Inhibit, Transmit Inhibit, Normal
    bool sideTone = false;
};

// The page's fields; the two boxes are rows without a list.
const FieldRows& commonRows();

CommonValues LoadCommonPage(const MemImage& m);
// Each box's check runs before its text is stored, so any text a box can hold stores a value
// the box could have shown.
void SaveCommonPage(MemImage& m, const CommonValues& v);

// The check a box runs when it is left: box 0 comes to a step of 50 within 100-1000, box 1 to
// "Off" or at most 15.
QString checkCommonBox(int box, const QString& text);
// The Up (+1) or Down (-1) arrow: a step from the value shown, wrapping at the ends, then the
// box's check.
QString stepCommonBox(int box, const QString& text, int direction);
// Characters the boxes take.
bool commonBoxAccepts(QChar c);
