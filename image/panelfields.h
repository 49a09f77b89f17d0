#pragma once
// The single-channel panel's rules that need no widget: what the panel shows of a record
// beyond the grid's columns, the signalling type and its controls, the ID-code display rule
// and the channel selector's text rules. The field commits themselves are channeledit's.

#include "image/channel.h"

#include <QString>
#include <QStringList>
#include <optional>

// Item indexes of the panel lists filled from the record rather than from the grid row.
// An "off" value the lists do not offer (busy lockout 3, option 3) shows as item 0.
struct PanelChoices {
    int busyLock = 0;     // Off, Carrier, QT/DQT
    int vox = 0;          // Off, On
    int pttId = 0;        // Off, BOT, EOT, Both
    int option = 0;       // Off, Compand, Scramble
    QString scrambleGroup;  // "1"-"8"
    int autoReply = 0;    // Off, On
    int decodeGroup = 0;  // "0"-"7"
    int signalType = 0;   // as stored, byte 13 bits 4-7
};
PanelChoices panelChoices(const ChannelRecord& rec);

// Signalling types as stored in byte 13 bits 4-7.
enum SignalType { SignalNone = 0, SignalMsk = 1, SignalDtmf = 2, SignalTwoTone = 4, SignalFiveTone = 8 };

// The type list of a signalling mode ('0', '1' or '2'), in the current language.
QStringList signalTypeItems(char signalMode);
// The list text of a stored type; a value that names no type reads as "None".
QString signalTypeText(int type);
// The stored value of a type-list text; nullopt when the text is no type (nothing selected).
std::optional<int> signalTypeValue(const QString& text);

// Which signalling controls a type shows; nullopt is "no type selected".
struct SignalControls {
    bool decodeGroup = false;
    bool autoReply = false;
    bool idCode = false;
};
SignalControls signalControls(std::optional<int> type);

// Writes into the current channel of the area shown; nothing when there is no current row.
void commitSignalType(int type);
void commitAutoReply(bool on);
void commitDecodeGroup(int group);

// DTMF selective call (bit 2 of 0x0833): the ID code then has exactly 3 digits.
bool selectiveCall();
// The ID-code box's length limit: 3 with selective call, else 10.
int signalCodeMaxLength();
// The ID code the panel shows for channel n, or nullopt when the stored code is not one it
// shows (a count that disagrees with the digits, too few digits, or not 3 with selective call).
std::optional<QString> shownSignalCode(int n);

// The channel selector: "A" or "B" and the number within the area.
// Channel m (1-256, clamped) as the selector shows it.
QString selectorText(int m);
// Whether a typed character is taken: a digit after the area letter up to 4 characters; an
// area letter (either case) only over the whole text or into an empty box.
bool selectorAccepts(QChar c, const QString& text, bool wholeTextSelected);
// Text that arrives other than by typing (a paste), reduced to what typing could give: an
// upper-case area letter first, digits, at most 4 characters.
QString selectorClean(const QString& text);
// The channel number (1-256) a finished selector text picks: the letter's area (anything but
// "A" is area B) and the number after it clamped to 1-128; nullopt for fewer than 2 characters.
std::optional<int> selectorChannel(const QString& text);

// The channel box of a program that picks its channel by number, 1 to the last channel.
// Up (+1) and Down (-1) from the box's text, where an empty text counts as 0: one on, the first
// after the last; one back, the last before the first. A number typed beyond the last steps to
// the last or, upwards, round to the first.
int channelBoxStep(const QString& text, int direction);
// The channel the box picks as it is left: its number brought within 1 to the last channel, or
// nullopt for an empty box, which picks nothing.
std::optional<int> channelBoxChannel(const QString& text);
