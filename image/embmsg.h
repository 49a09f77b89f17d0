#pragma once
// The embedded message: up to 16 single-byte characters, 0xFF where there is none.

#include "image/memimage.h"

#include <QString>

inline constexpr int EmbeddedMessageLength = 16;

// A 0xFF byte adds nothing and does not end the text.
QString loadEmbeddedMessage(const MemImage& m);
// The first 16 characters, then 0xFF over the rest; a gap the load closed stays closed.
void saveEmbeddedMessage(MemImage& m, const QString& text);

// Characters the message box takes, typed or pasted: those with a byte of their own. 0xFF is
// the no-character byte, so it would vanish at the next load.
bool embeddedMessageAccepts(QChar c);
