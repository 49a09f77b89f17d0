/*
 * Maps a 1-based channel number to the addresses of its 16-byte record, its 7-byte name and its
 * 16-byte signal-code slot, each counted from a base in the active profile. It also turns a
 * channel's record into the texts of its grid row. Every access goes through the memory image held
 * in the shared state. Decoding a channel can write to the image: an empty record, a missing
 * transmit half and unprintable name bytes are all cleared or rewritten as it reads.
 */
#include "image/channels.h"

#include "image/state.h"
#include "image/tones.h"

namespace {

MemImage& mem()
{
    return st().MemData;
}

QString pick(std::initializer_list<int> ids, int index)
{
    // The index must lie within the list; every list passed below has four entries.
    return Txt(*(ids.begin() + index));
}

}  // namespace

int channelRecordAddr(int n)
{
    // Records lie 16 bytes apart, so channel 1 is at the base and channel 3 is at base + 32.
    return st().profile->channelRecordBase + (n - 1) * 16;
}

int channelNameAddr(int n)
{
    // Names lie 7 bytes apart, so channel 3's name starts at base + 14.
    return st().profile->channelNameBase + (n - 1) * 7;
}

int signalCodeAddr(int n)
{
    return st().profile->signalCodeBase + (n - 1) * 16;
}

ChannelRecord channelRecord(int n)
{
    return ChannelRecord(mem().ptr(channelRecordAddr(n)));
}

QString GetChannelName(int n)
{
    return field::getPrintable(mem(), {channelNameAddr(n), 7, 0x20});
}

QString shownChannelName(int n)
{
    return field::shownPrintable(mem(), {channelNameAddr(n), 7, 0x20});
}

void SetChannelName(int n, const QString& text)
{
    const int base = channelNameAddr(n);
    for (int i = 0; i < 7; ++i) {
        // A shorter text is padded with spaces through all 7 bytes, so no tail of an older name
        // stays behind: "AB" stores A, B and five spaces.
        const ushort c = i < text.size() ? text[i].unicode() : ushort(' ');
        // Single-byte code page: a character outside it cannot be stored and becomes a space.
        mem().at(base + i) = c <= 0xFF ? uint8_t(c) : uint8_t(0x20);
    }
}

ChannelRow decodeChannel(int n)
{
    ChannelRow row;
    ChannelRecord rec = channelRecord(n);
    const uint32_t rx = rec.rxFreq();
    // A receive frequency of 0 marks an empty channel; its record is cleared and every column of
    // the row stays empty.
    if (rx == 0) {
        rec.clear();
        return row;
    }
    // Bytes 8-9 are the decode tone pair and bytes 10-11 are the encode tone pair.
    const uint8_t* b = rec.bytes();
    row[ColRxFreq] = bcd::freqText(rx);
    row[ColDecode] = ToneToText(b[8], b[9]);
    const uint32_t tx = rec.txFreq();
    if (tx != 0) {
        row[ColTxFreq] = bcd::freqText(tx);
        row[ColEncode] = ToneToText(b[10], b[11]);
    } else {
        // With no transmit frequency, the transmit half is cleared and the TX frequency and encode
        // columns stay empty.
        rec.clearTransmit();
    }
    row[ColPower] = Txt(rec.highPower() ? T::High1108 : T::Low1109);
    row[ColScanAdd] = Txt(rec.scanAdd() ? T::Add1322 : T::Del);
    row[ColWidth] = Txt(rec.narrow() ? T::Narrow : T::Wide);
    // A busy-lock value of 2 shows "QT/DQT" directly, 1 shows carrier, and 0 or 3 show off.
    row[ColBcl] = rec.busyLock() == 2 ? QStringLiteral("QT/DQT") : pick({T::Off, T::Carrier, T::Off, T::Off}, rec.busyLock());
    row[ColPttId] = pick({T::Off, T::BOT, T::EOT, T::Both}, rec.pttId());
    row[ColVox] = Txt(rec.vox() ? T::On : T::Off);
    row[ColOption] = pick({T::Off, T::Compand, T::Scramble, T::Off}, rec.option());
    row[ColScrambler] = QString::number(rec.scrambleGroup());
    // This read can write unprintable name bytes back as spaces.
    row[ColName] = GetChannelName(n);
    row[ColMore] = QStringLiteral(">>");
    return row;
}

QString channelHeader(int column)
{
    static constexpr std::array<int, ChannelColumns> ids = {
        T::CH, T::RXFreq, T::TXFreq, T::Decode, T::Encode, T::TXPower, T::ScanAdd, T::WN,
        T::CHName, T::BCL, 0, T::VOX, T::Option, T::Scrambler, T::More};
    // The PTT ID column's slot in ids is 0 and is never read, because its header is the literal
    // text.
    return column == ColPttId ? QStringLiteral("PTT ID") : Txt(ids[std::size_t(column)]);
}
