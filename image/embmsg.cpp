/*
 * Reads, writes and filters the 16-byte embedded message at 0x0D10 as a text run padded with 0xFF.
 */
#include "image/embmsg.h"

#include "image/field.h"

namespace {
constexpr field::TextRun message{0x0D10, EmbeddedMessageLength};
}

QString loadEmbeddedMessage(const MemImage& m)
{
    return field::get(m, message);
}

void saveEmbeddedMessage(MemImage& m, const QString& text)
{
    field::set(m, message, text);
}

bool embeddedMessageAccepts(QChar c)
{
    return field::holds(message, c);
}
