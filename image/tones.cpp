#include "image/tones.h"

#include "image/channels.h"
#include "image/state.h"
#include "platform/numtext.h"

#include <array>

namespace {

constexpr std::array<uint16_t, 50> ctcssTenths = {
    670, 693, 719, 744, 770, 797, 825, 854, 885, 915, 948, 974, 1000, 1035, 1072, 1109, 1148,
    1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567, 1598, 1622, 1655, 1679, 1713, 1738,
    1773, 1799, 1835, 1862, 1899, 1928, 1966, 1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336,
    2418, 2503, 2541};

constexpr std::array<uint16_t, 105> dcsCodes = {
    023, 025, 026, 031, 032, 036, 043, 047, 051, 053, 054, 065, 071, 072, 073, 074, 0114, 0115,
    0116, 0122, 0125, 0131, 0132, 0134, 0143, 0145, 0152, 0155, 0156, 0162, 0165, 0172, 0174,
    0205, 0212, 0223, 0225, 0226, 0243, 0244, 0245, 0246, 0251, 0252, 0255, 0261, 0263, 0265,
    0266, 0271, 0274, 0306, 0311, 0315, 0325, 0331, 0332, 0343, 0346, 0351, 0356, 0364, 0365,
    0371, 0411, 0412, 0413, 0423, 0431, 0432, 0445, 0446, 0452, 0454, 0455, 0462, 0464, 0465,
    0466, 0503, 0506, 0516, 0523, 0526, 0532, 0546, 0565, 0606, 0612, 0624, 0627, 0631, 0632,
    0645, 0654, 0662, 0664, 0703, 0712, 0723, 0731, 0732, 0734, 0743, 0754};

QString dcsText(uint16_t code, QChar polarity)
{
    // The code is written in octal, three digits padded with zeros, so the octal literal 023 gives
    // "D023", followed by N or I.
    return QStringLiteral("D%1").arg(code, 3, 8, QLatin1Char('0')) + polarity;
}

// Entries 1-260, which do not depend on the language.
const QStringList& toneTexts()
{
    static const QStringList texts = [] {
        QStringList t;
        for (uint16_t tenths : ctcssTenths)
            t << platform::formatFixed(tenths / 10.0, 1);
        for (uint16_t code : dcsCodes)
            t << dcsText(code, QLatin1Char('N'));
        for (uint16_t code : dcsCodes)
            t << dcsText(code, QLatin1Char('I'));
        return t;
    }();
    return texts;
}

bool isNoneText(const QString& text)
{
    return text.startsWith(QLatin1Char('N')) || text.startsWith(QStringLiteral("无"));
}

int digit(QChar c)
{
    return c.unicode() - '0';
}

}  // namespace

QStringList GetToneList()
{
    return QStringList{Txt(T::None)} + toneTexts();
}

std::optional<ToneCode> toneCode(const QString& text)
{
    // Only the exact none texts give the code FF FF; any other text starting with N gives nothing.
    if (isNoneText(text))
        return text == QStringLiteral("None") || text == QStringLiteral("无")
                   ? std::optional<ToneCode>(ToneCode{0xFF, 0xFF})
                   : std::nullopt;
    if (!toneTexts().contains(text))
        return std::nullopt;
    if (text.startsWith(QLatin1Char('D'))) {
        const int base = text.endsWith(QLatin1Char('N')) ? 0x80 : 0xC0;
        return ToneCode{uint8_t(digit(text[2]) * 16 + digit(text[3])), uint8_t(base + digit(text[1]))};
    }
    // A four-character "67.0" becomes "067.0", so t[0..2] are the whole digits and t[4] is the
    // tenth: low 0x70, high 0x06.
    const QString t = text.size() == 4 ? QLatin1Char('0') + text : text;
    return ToneCode{uint8_t(digit(t[2]) * 16 + digit(t[4])), uint8_t(digit(t[0]) * 16 + digit(t[1]))};
}

void SetChannelTone(const QString& text, const QString& which)
{
    const auto code = toneCode(text);
    if (!code)
        return;
    ChannelRecord rec = channelRecord(currentChannel());
    if (which == QLatin1String("D"))
        rec.setDecodeTone(*code);
    else
        rec.setEncodeTone(*code);
}

QString ToneToText(uint8_t low, uint8_t high)
{
    const QString none = Txt(T::None);
    if (high == 0xFF)
        return none;
    QString candidate;
    // The top two bits of high pick the kind: 0 means CTCSS digits, 2 DCS N and 3 DCS I, while 1
    // falls through to the none text.
    switch (high >> 6) {
    case 0: {
        int v = 0;
        // The nibbles are read as decimal digits, high byte first, and a nibble above 9 stops the
        // number early; high 0x06 with low 0x70 gives 670, shown as 67.0.
        for (int nibble : {high >> 4, high & 0xF, low >> 4, low & 0xF}) {
            if (nibble > 9)
                break;
            v = v * 10 + nibble;
        }
        candidate = platform::formatFixed(v / 10.0, 1);
        break;
    }
    case 2:
    case 3: {
        const auto c = [](int n) { return QChar(0x30 + n); };
        candidate = QStringLiteral("D") + c(high & 0xF) + c(low >> 4) + c(low & 0xF)
                    + QLatin1Char(high >> 6 == 2 ? 'N' : 'I');
        break;
    }
    default:
        break;
    }
    // Only a text that is exactly in the list survives, so cut-short digits or an octal digit
    // above 7 end as the none text.
    return toneTexts().contains(candidate) ? candidate : none;
}
