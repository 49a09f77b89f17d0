#pragma once
// Character sets the editors take; the pages' load and save hold their texts to the same sets.

#include <QChar>

namespace platform {

bool isFreqChar(QChar c);     // digits, "." and ","
bool isNameChar(QChar c);     // codes 32 to 122
bool isDigitChar(QChar c);    // "0"-"9"
bool isHexChar(QChar c);      // "0"-"9", "A"-"F", "a"-"f"
// "a"-"z" as "A"-"Z"; every other character, other letters too, as it is.
QChar upperAscii(QChar c);

}  // namespace platform
