#pragma once
// Channels of the image: record and name addresses, names, and the decode of a channel
// into the texts of its grid row.

#include "image/channel.h"

#include <QString>
#include <array>

// Channel n: 1 .. profile channels (area B of the first program holds 129-256).
int channelRecordAddr(int n);
int channelNameAddr(int n);
int signalCodeAddr(int n);
ChannelRecord channelRecord(int n);

// The 7-character name of channel n; unprintable bytes read as spaces and are written back so.
QString GetChannelName(int n);
// The name GetChannelName gives, with the name bytes left as they are.
QString shownChannelName(int n);
// Stores up to 7 single-byte characters, padded with spaces.
void SetChannelName(int n, const QString& text);

// Grid columns of a channel row.
enum ChannelColumn {
    ColNumber, ColRxFreq, ColTxFreq, ColDecode, ColEncode, ColPower, ColScanAdd, ColWidth,
    ColName, ColBcl, ColPttId, ColVox, ColOption, ColScrambler, ColMore, ChannelColumns
};
using ChannelRow = std::array<QString, ChannelColumns>;

// The texts of channel n's grid row (column 0 is left empty), tidying its record as the
// decode does: an empty channel's record and a missing transmit half become 0xFF.
ChannelRow decodeChannel(int n);

// Header text of each column of the channel grids.
QString channelHeader(int column);
