#pragma once
// The tone list and the conversions between tone text and stored tone code.

#include "image/channel.h"

#include <QStringList>
#include <optional>

// 261 texts: the none text of the current language, 50 CTCSS tones, 105 DCS codes "N", then "I".
QStringList GetToneList();

// The code of a tone-list text; nullopt for a text that is not in the list.
std::optional<ToneCode> toneCode(const QString& text);

// Writes the code of a tone-list text into the current channel's decode tone ("D") or encode
// tone (any other `which`); a text that is not in the list writes nothing.
void SetChannelTone(const QString& text, const QString& which);

// The tone-list text of a stored code; the none text for every code not in the list.
QString ToneToText(uint8_t low, uint8_t high);
