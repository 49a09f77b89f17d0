#pragma once
// The PTT ID codes: begin (BOT) and end (EOT) of transmission, kept apart for each PTT ID type.
// Only the codes of the type selected are loaded and saved; the other type's bytes stay.

#include "image/memimage.h"

#include <QString>

enum PttIdType { PttIdMsk = 0, PttIdDtmf = 1 };

struct PttCodes {
    QString bot;
    QString eot;
    bool operator==(const PttCodes&) const = default;
};

PttCodes loadPttCodes(const MemImage& m, int type);
// Never writes past a code's own bytes, whatever the texts hold; characters a code cannot hold
// are skipped. An MSK BOT of 1-3 digits also clears the three bytes behind it.
void savePttCodes(MemImage& m, int type, const PttCodes& codes);

// The boxes' lengths and the characters they take, for the type selected. Letters are
// upper-cased (a-z only) before the test.
int pttBotLength(int type);
int pttEotLength(int type);
bool pttBotAccepts(int type, QChar c);
bool pttEotAccepts(int type, QChar c);
