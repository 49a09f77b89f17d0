/*
 * Character tests for the editors, made on raw code points. Locale digits and letters outside
 * ASCII never pass, and for names neither do codes above 122, such as '{' or '~'.
 */
#include "platform/charsets.h"

namespace platform {

bool isFreqChar(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char(',');
}

bool isNameChar(QChar c)
{
    return c.unicode() >= 32 && c.unicode() <= 122;
}

bool isDigitChar(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isHexChar(QChar c)
{
    return isDigitChar(c) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
           || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

QChar upperAscii(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 'a' + 'A') : c;
}

}  // namespace platform
