#pragma once
// The MSK page of the optional-features window: the radio's own MSK ID and a call list of ten
// IDs, each of up to four hexadecimal digits, one digit per byte, 0xFF behind the last.

#include "image/memimage.h"
#include "image/pagetexts.h"

#include <QString>
#include <array>

inline constexpr int MskCallEntries = 10;
inline constexpr int MskIdLength = 4;

struct MskValues {
    QString ownId;
    std::array<QString, MskCallEntries> calls;
    bool operator==(const MskValues&) const = default;
};

// A stored byte of 16 or more (other than 0xFF) shows as two digits: 0x1A reads "1A".
MskValues LoadMskPage(const MemImage& m);
// Each ID is written within its own four bytes, whatever the text's length; characters that are
// no hexadecimal digit are skipped.
void SaveMskPage(MemImage& m, const MskValues& v);

// The grid, its editor and the own-ID box take "0"-"9" and "A"-"F", upper-casing "a"-"f".
bool mskAccepts(QChar c);

PageTexts mskTexts();
