#pragma once
// The DTMF page of the optional-features window: the fast-call list, the DTMF signalling
// options and the two inhibit codes. Digits are DTMF digit bytes: 0-9, "A"-"D" 10-13, "*" 14,
// "#" 15; a byte of 16 or more is no digit and is skipped, so the digits behind it close up.

#include "image/field.h"
#include "image/memimage.h"
#include "image/pagetexts.h"

#include <QString>
#include <QStringList>
#include <array>

inline constexpr int FastCallEntries = 10;
inline constexpr int FastCallLength = 16;
inline constexpr int InhibitCodeLength = 10;
// DTMF signalling: set for selective call, clear for code squelch.
inline constexpr field::Bits DtmfSelectiveCall = field::bitAt(0x0833, 2);

// The options are list entries; an editable list left with no entry chosen (-1) keeps what
// the image holds.
struct DtmfValues {
    std::array<QString, FastCallEntries> fastCalls;
    int signalling = 0;    // 0 code squelch, 1 selective call
    int intermediate = 0;  // the entry is the digit, 0-15
    int group = 0;         // 0 off, 1-6 for "A"-"D", "*", "#"
    // The transmit inhibit code (0x0E50), then the transceiver inhibit code (0x0E5B).
    std::array<QString, 2> inhibit;
    bool operator==(const DtmfValues&) const = default;
};

DtmfValues LoadDtmfPage(const MemImage& m);
// Writes the page's bytes: at most 16 digits per fast-call entry and 10 per inhibit code, with
// each inhibit code's digit count. Characters that are no DTMF digit are skipped. The re-arm of
// the panel's ID-code box that follows is the window's.
void SaveDtmfPage(MemImage& m, const DtmfValues& v);

// What the grid, its editor and the inhibit boxes take: "0"-"9", "A"-"D", "*" and "#"; the
// boxes upper-case "a"-"d" first.
bool dtmfAccepts(QChar c);

QStringList dtmfSignallingItems();
QStringList intermediateCodeItems();
QStringList groupCodeItems();

// Labels, frames and grid headers.
PageTexts dtmfTexts();
