#include "platform/numtext.h"

#include <cmath>

namespace platform {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Length of the longest prefix of s (from i) that forms a number; 0 when there is none.
qsizetype numberPrefix(const QString& s, qsizetype i)
{
    const qsizetype start = i;
    const qsizetype n = s.size();
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < n && s[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    // A sign or point without digits is no number: "-." gives 0.
    if (digits == 0)
        return 0;
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E') || s[i] == QLatin1Char('d')
                  || s[i] == QLatin1Char('D'))) {
        qsizetype j = i + 1;
        if (j < n && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-')))
            ++j;
        // The exponent counts only with digits after it, so "1e" and "2E+" end before the marker
        // and read as 1 and 2.
        if (j < n && isDigit(s[j])) {
            while (j < n && isDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i - start;
}

double parsePrefix(const QString& s, qsizetype start, qsizetype len)
{
    QString t = s.mid(start, len);
    t.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    // An overflow such as "1e999" is infinite and reads as 0.
    return ok && std::isfinite(v) ? v : 0.0;
}

// v nudged away from zero by a relative epsilon, so a decimal half stored just below .5 still
// rounds away.
double nudgedHalf(double v)
{
    return v + (v >= 0 ? 1 : -1) * std::abs(v) * 1e-12;
}

}  // namespace

double val(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype len = numberPrefix(text, i);
    return len ? parsePrefix(text, i, len) : 0.0;
}

std::optional<double> toNumber(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype len = numberPrefix(t, 0);
    // Trailing text fails: "12abc" gives nullopt, while " 12 " gives 12.
    if (len == 0 || len != t.size())
        return std::nullopt;
    bool ok = false;
    QString u = t;
    u.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    const double v = u.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

long long roundHalfAway(double v)
{
    return std::llround(v);
}

long long roundDecimalHalfAway(double v)
{
    return std::llround(nudgedHalf(v));
}

QString formatFixed(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // For 1.005 at 2 decimals, 1.005 × 100 is 100.49999999999999; the nudge lifts it past 100.5,
    // so the result prints as "1.01".
    const double r = std::round(nudgedHalf(v * scale)) / scale;
    // A tiny negative that rounds to -0.0 prints as "0.00", not "-0.00".
    return QString::number(r == 0 ? 0.0 : r, 'f', decimals);
}

}  // namespace platform
