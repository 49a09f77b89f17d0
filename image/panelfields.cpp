/*
 * Converts channel records and the DTMF settings into what the single-channel panel shows, and
 * turns the selector or channel-box text back into a channel number. Reads go through the shared
 * state: the current grid row and the memory image. Commits write through the record of the
 * current row and do nothing when that row is not a channel row.
 */
#include "image/panelfields.h"

#include "image/areas.h"
#include "image/channeledit.h"
#include "image/channels.h"
#include "image/dtmfpage.h"
#include "image/state.h"
#include "platform/numtext.h"

#include <algorithm>

namespace {

constexpr int SignalCodeDigits = 10;
constexpr int SelectorLength = 4;

// The record of the current row, or nullopt when no channel row is current.
std::optional<ChannelRecord> currentRecord()
{
    // Row 0 is the grid's header row, so it and any row past AreaChannels give no record.
    const int r = currentRow();
    if (r < 1 || r > AreaChannels)
        return std::nullopt;
    return channelRecord(channelOfRow(r));
}

bool isAreaLetter(QChar c)
{
    return c == QLatin1Char('A') || c == QLatin1Char('B');
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace

PanelChoices panelChoices(const ChannelRecord& rec)
{
    PanelChoices c;
    c.busyLock = rec.busyLock() == 3 ? 0 : rec.busyLock();
    c.vox = rec.vox() ? 1 : 0;
    c.pttId = rec.pttId();
    c.option = rec.option() == 3 ? 0 : rec.option();
    // Given as text so the list can select its "1"-"8" item by value.
    c.scrambleGroup = QString::number(rec.scrambleGroup());
    c.autoReply = rec.autoReply() ? 1 : 0;
    c.decodeGroup = rec.decodeGroup();
    c.signalType = rec.signalType();
    return c;
}

QStringList signalTypeItems(char signalMode)
{
    // Example: mode '2' gives None, MSK, 2-tone, 5-tone; mode '0' or any other character gives
    // only None and MSK.
    QStringList items{Txt(T::None), QStringLiteral("MSK")};
    if (signalMode == '1')
        items << QStringLiteral("DTMF");
    else if (signalMode == '2')
        items << Txt(T::TwoTone) << Txt(T::FiveTone);
    return items;
}

QString signalTypeText(int type)
{
    switch (type) {
    case SignalMsk: return QStringLiteral("MSK");
    case SignalDtmf: return QStringLiteral("DTMF");
    case SignalTwoTone: return Txt(T::TwoTone);
    case SignalFiveTone: return Txt(T::FiveTone);
    default: return Txt(T::None);
    }
}

std::optional<int> signalTypeValue(const QString& text)
{
    for (int type : {SignalNone, SignalMsk, SignalDtmf, SignalTwoTone, SignalFiveTone}) {
        // An empty combo text is never a type, so nothing selected gives nullopt rather than a
        // type whose text happens to match.
        if (!text.isEmpty() && text == signalTypeText(type))
            return type;
    }
    return std::nullopt;
}

SignalControls signalControls(std::optional<int> type)
{
    if (!type)
        return {};
    // Fields are decode group, auto reply, ID code: 5-tone shows the first two, 2-tone only decode
    // group, DTMF only the ID code, and None or MSK shows none.
    switch (*type) {
    case SignalDtmf: return {false, false, true};
    case SignalTwoTone: return {true, false, false};
    case SignalFiveTone: return {true, true, false};
    default: return {};
    }
}

void commitSignalType(int type)
{
    if (auto rec = currentRecord())
        rec->setSignalType(type);
}

void commitAutoReply(bool on)
{
    if (auto rec = currentRecord())
        rec->setAutoReply(on);
}

void commitDecodeGroup(int group)
{
    if (auto rec = currentRecord())
        rec->setDecodeGroup(group);
}

bool selectiveCall()
{
    return field::get(st().MemData, DtmfSelectiveCall);
}

int signalCodeMaxLength()
{
    return selectiveCall() ? 3 : SignalCodeDigits;
}

std::optional<QString> shownSignalCode(int n)
{
    // The record holds up to ten digit bytes, with the count at byte 10. The count is capped at
    // 10, so at that count the extra byte read is the count byte itself, 0x0A, which is no digit.
    const uint8_t* rec = st().MemData.ptr(signalCodeAddr(n));
    const int count = std::min<int>(rec[10], SignalCodeDigits);
    // One byte beyond the count is read too, so a digit standing there makes the code disagree
    // with its count.
    QString code;
    for (int i = 0; i <= count; ++i) {
        // Only the low nibble counts, and nibbles 10-15 add nothing. Example: count 4 with bytes
        // 1,2,3,4,0xFF gives "1234", which is shown; the same bytes with 5 instead of 0xFF give
        // "12345", which disagrees with the count.
        const int v = rec[i] % 16;
        if (v <= 9)
            code += QChar('0' + v);
    }
    // A code of one or two digits never shows, even when its count agrees.
    const bool shown = selectiveCall() ? (code.size() == 3 && count == 3)
                                       : (code.size() >= 3 && code.size() == count);
    if (!shown)
        return std::nullopt;
    return code;
}

QString selectorText(int m)
{
    // Clamped first, so 0 shows as channel 1 and anything past channelCount() as the last channel.
    m = std::clamp(m, 1, channelCount());
    return areaLetter(areaOfChannel(m)) + QString::number(rowOfChannel(m));
}

bool selectorAccepts(QChar c, const QString& text, bool wholeTextSelected)
{
    // Example: "A12" still takes one digit, "A128" none, and an empty box or "12" takes no digit.
    if (isDigit(c))
        return !text.isEmpty() && isAreaLetter(text[0]) && text.size() < SelectorLength;
    // The letter is upper-cased only for the test; placing it at the start is all that is allowed.
    if (isAreaLetter(c.toUpper()))
        return wholeTextSelected || text.isEmpty();
    return false;
}

QString selectorClean(const QString& text)
{
    QString out;
    for (QChar c : text) {
        const QChar u = c.toUpper();
        // A letter is kept only as the first character and digits anywhere. Example: "b1x2" gives
        // "B12", "A12345" gives "A123", and "12" stays "12" with no letter.
        if ((out.isEmpty() && isAreaLetter(u)) || isDigit(c))
            out += isDigit(c) ? c : u;
    }
    out.truncate(SelectorLength);
    return out;
}

std::optional<int> selectorChannel(const QString& text)
{
    if (text.size() < 2)
        return std::nullopt;
    // Clamped while still a double: a long run of digits must not overflow the integer.
    const double v = platform::val(text.mid(1, 3));
    // Only up to three digits after the letter are read. Example: "A7" gives 7, "A0" gives 1,
    // "B999" gives AreaChannels.
    const int k = int(platform::roundHalfAway(std::clamp(v, 1.0, double(AreaChannels))));
    const int area = text[0] == QLatin1Char('A') ? 0 : 1;
    // When areaCount() is 1, the min makes the area 0, so a "B" text still picks from the first
    // area.
    return channelOf(std::min(area, areaCount() - 1), k);
}

int channelBoxStep(const QString& text, int direction)
{
    // Example with 256 channels: "256" up gives 1, "" down gives 256, "300" up gives 1, and "300"
    // down is clamped to 256.
    const double last = channelCount();
    const double v = platform::val(text) + direction;
    if (direction > 0 && v > last)
        return 1;
    if (direction < 0 && v < 1)
        return int(last);
    return int(std::clamp(v, 1.0, last));
}

std::optional<int> channelBoxChannel(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    // Clamped while still a double, so no run of digits can overflow the integer.
    return int(platform::roundHalfAway(std::clamp(platform::val(text), 1.0, double(channelCount()))));
}
