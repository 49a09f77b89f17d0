#pragma once
// The 5-tone page of the optional-features window: three remote codes, the respond waiting time,
// the fix digit count and a decode list of eight entries (a standard and a five-digit ID), with
// the tone table the page shows for each standard. Digits are 0-13, "0"-"9" and "A"-"D".

#include "image/memimage.h"
#include "image/pagetexts.h"

#include <QString>
#include <QStringList>
#include <array>

inline constexpr int FiveToneCodeCount = 3;
inline constexpr int FiveToneCodeLength = 7;
inline constexpr int FiveToneIdLength = 5;
inline constexpr int FiveToneEntries = 8;
inline constexpr int ToneStandards = 8;
inline constexpr int ToneDigits = 16;

// The tone of each digit 0-F under each standard, in tenths of a hertz; columns in the order of
// ToneStandardNames.
extern const int FiveToneTable[ToneDigits][ToneStandards];
// The standards by their stored number; the same in both languages.
const QStringList& ToneStandardNames();

struct FiveToneEntry {
    QString standard;  // a name of ToneStandardNames, or empty
    QString id;        // five digits, or empty
    bool operator==(const FiveToneEntry&) const = default;
};

struct FiveToneValues {
    int respondWait = 1;  // item of 5, 10, 15, 20 seconds
    int fixDigits = 0;    // item of "0"-"4"
    // Transceiver inhibit (0x0E70), transmit inhibit (0x0E78), wake-up (0x0E80).
    std::array<QString, FiveToneCodeCount> codes;
    std::array<FiveToneEntry, FiveToneEntries> entries;
    bool operator==(const FiveToneValues&) const = default;
};

// A code whose first byte is itself a digit (no 0x0E mark) loads as eight characters.
FiveToneValues Load5TonePage(const MemImage& m);
// A code is written within its own eight bytes: the mark and at most seven digits. A shorter
// code leaves the bytes behind its digits as they are. Characters that are no 5-tone digit are
// skipped, in codes and IDs alike.
void Save5TonePage(MemImage& m, const FiveToneValues& v);

// Check5ToneCodes' test: the first code holding 1 to 6 characters, or -1 when every code is
// empty or complete.
int shortFiveToneCode(const std::array<QString, FiveToneCodeCount>& codes);
// The message of a short code, in the current language.
QString fiveToneCountMessage();

// The decode list's editors. Choosing a standard for a row without an ID gives it "12345";
// choosing none empties the ID.
FiveToneEntry commitStandard(FiveToneEntry e, const QString& standard);
// An ID left as `oldText` changes nothing. Otherwise 1-4 characters are padded with "A"; a row
// with an ID and no standard gets the first standard, and an emptied ID empties the standard.
FiveToneEntry commitId(FiveToneEntry e, const QString& text, const QString& oldText);
QString padFiveToneId(const QString& id);

// The code boxes and the ID editor take "0"-"9" and "A"-"D", upper-casing "a"-"d".
bool fiveToneAccepts(QChar c);

// Digit d's tone under standard s as the page shows it: hertz with one decimal.
QString fiveToneText(int standard, int digit);
// The digit labels "0"-"9", "A"-"F".
QString toneDigitLabel(int digit);

QStringList respondWaitItems();
QStringList fixDigitItems();

PageTexts fiveToneTexts();
