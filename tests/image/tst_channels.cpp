// New-image defaults, channel names and the decode of a channel into its grid row.

#include "image/channels.h"
#include "image/state.h"
#include "model1/quarnelprofile.h"
#include "tests/support/imagebytes.h"
#include "tests/support/testmain.h"

#include <QTest>

class TestChannels : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function, so each one starts from the profile's reset state and a
    // freshly built new image, and changes to st() cannot leak into the next test.
    void init()
    {
        resetState(quarnelProfile());
        InitMemData();
    }

    void newImage()
    {
        QCOMPARE(st().SignalMode, '0');
        QCOMPARE(bytesAt(st().MemData, 0x0830, 16), hex("00 17 81 38 05 00 03 00 00 00 FF 04 05 12 50 00"));
        QCOMPARE(bytesAt(st().MemData, 0x0847, 9), hex("FF FF FF FF 04 05 12 50 00"));
        QCOMPARE(bytesAt(st().MemData, 0x08B4, 4), hex("08 75 00 00"));
        QCOMPARE(bytesAt(st().MemData, 0x0D20, 8), hex("0A 1E 01 00 00 00 00 02"));
        QCOMPARE(bytesAt(st().MemData, 0x0E90, 16), hex("64 AE 46 AE 46 AE 28 AE 21 AE 46 AE 46 AE 46 AE"));
        QCOMPARE(bytesAt(st().MemData, 0x0EE0, 16), hex("00 07 00 04 00 07 00 03 00 07 00 07 00 06 00 06"));
        QCOMPARE(bytesAt(st().MemData, 0x0EF0, 16), hex("00 00 00 00 00 00 2A F8 00 00 00 D2 0B B8 FF FF"));
        // Everything else, channels, names and the data-file-only area included, is 0xFF.
        int nonFF = 0;
        for (int a = 0; a < st().MemData.size(); ++a)
            nonFF += st().MemData.at(a) != 0xFF;
        // The first seven terms are the non-FF bytes in the seven ranges above: 15 in the first,
        // which holds one FF, and 14 in the last, which ends FF FF. The last two terms, 16 and 24,
        // count non-FF bytes outside those ranges, giving 118 in all.
        QCOMPARE(nonFF, 15 + 5 + 4 + 8 + 16 + 16 + 14 + 16 + 24);
    }

    // A new image keeps the limits last in force, not the defaults.
    void newImageKeepsLimits()
    {
        // FreqLow is set after init() has already built an image, so the second InitMemData must
        // take the limits in force at that moment. Here 410 shows up as 41 00 and 140 as 14 00.
        st().FreqLow = {410, 410, 140, 140};
        InitMemData();
        QCOMPARE(bytesAt(st().MemData, 0x0D00, 2), hex("41 00"));
        QCOMPARE(bytesAt(st().MemData, 0x0820, 2), hex("14 00"));
    }

    void names()
    {
        // Bytes 7B and 00 are not kept as text. The read turns each into a space and, as the next
        // check shows, writes the spaces back into the image, so reading a name can change the
        // image.
        put(st().MemData, channelNameAddr(1), hex("41 42 43 7B 00 20 20"));
        QCOMPARE(GetChannelName(1), QStringLiteral("ABC    "));
        QCOMPARE(bytesAt(st().MemData, channelNameAddr(1), 7), hex("41 42 43 20 20 20 20"));
        // Channel 256's name sits at 0x0709. Name slots are seven bytes each, counted from 0x0390
        // for channel 129: 127 × 7 = 889 = 0x379.
        SetChannelName(256, QStringLiteral("X"));
        QCOMPARE(bytesAt(st().MemData, 0x0709, 7), hex("58 20 20 20 20 20 20"));
        // An empty text still fills all seven bytes, with spaces.
        SetChannelName(256, QString());
        QCOMPARE(bytesAt(st().MemData, 0x0709, 7), hex("20 20 20 20 20 20 20"));
        // Stored unfiltered; the next read shows a space.
        SetChannelName(2, QStringLiteral("a~"));
        QCOMPARE(bytesAt(st().MemData, channelNameAddr(2), 2), hex("61 7E"));
        QCOMPARE(GetChannelName(2), QStringLiteral("a      "));
        // Longer texts never spill into the next channel's name.
        SetChannelName(3, QStringLiteral("ABCDEFGHIJ"));
        // Only seven bytes are written, so the first byte of channel 4's name keeps the new
        // image's FF.
        QCOMPARE(bytesAt(st().MemData, channelNameAddr(4), 1), hex("FF"));
    }

    void decodeRow()
    {
        // This is channel 1's record at 0x1000. Receive bytes 14 65 20 00 read as 146.52000 and
        // the all-FF transmit half gives empty text. Tone bytes 70 06 and FF FF give 67.0 and an
        // empty column.
        put(st().MemData, 0x1000, hex("14 65 20 00 FF FF FF FF 70 06 FF FF 04 00 46 00"));
        SetChannelName(1, QStringLiteral("HOME"));
        const ChannelRow row = decodeChannel(1);
        const QStringList expected = {"", "146.52000", "", "67.0", "", "High", "Add", "Wide", "HOME   ",
                                      "Off", "Off", "Off", "Off", "7", ">>"};
        QCOMPARE(QStringList(row.begin(), row.end()), expected);
        // Decoding leaves the stored tone bytes as they were, and an all-FF half is not rewritten.
        QCOMPARE(bytesAt(st().MemData, 0x1008, 4), hex("70 06 FF FF"));
    }

    void decodeBits_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QStringList>("texts");  // power, scan, width, BCL, PTT ID, VOX, option, scrambler
        QTest::newRow("both, off option") << hex("33 03 00 00") << QStringList{"Low", "Del", "Wide", "Off", "Both", "Off", "Off", "1"};
        QTest::newRow("QT/DQT") << hex("01 0E 47 00") << QStringList{"Low", "Add", "Narrow", "QT/DQT", "Off", "On", "Compand", "8"};
        QTest::newRow("carrier EOT scramble") << hex("26 01 02 00") << QStringList{"High", "Del", "Wide", "Carrier", "EOT", "Off", "Scramble", "3"};
        QTest::newRow("BOT") << hex("10 00 00 00") << QStringList{"Low", "Del", "Wide", "Off", "BOT", "Off", "Off", "1"};
    }
    void decodeBits()
    {
        QFETCH(QByteArray, options);
        QFETCH(QStringList, texts);
        // This is channel 2's record at 0x1010, with 446.00 on both halves and no tones, so only
        // the four option bytes differ between rows.
        put(st().MemData, 0x1010, hex("44 60 00 00 44 60 00 00 FF FF FF FF") + options);
        const ChannelRow row = decodeChannel(2);
        // The columns are read by name, so the check does not depend on their order in the row.
        const QStringList got = {row[ColPower], row[ColScanAdd], row[ColWidth], row[ColBcl],
                                 row[ColPttId], row[ColVox], row[ColOption], row[ColScrambler]};
        QCOMPARE(got, texts);
    }

    void decodeTidiesImage_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QByteArray>("after");
        // A receive half of 00 00 00 00 marks the channel empty, and the whole record becomes FF.
        // A transmit half of zeros clears the transmit frequency and the encode tone. A full
        // record stays as stored.
        QTest::newRow("rx 00 is empty") << hex("00 00 00 00 14 65 20 00 70 06 70 06 04 00 46 00")
                                        << hex("FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
        QTest::newRow("no tx clears tx half") << hex("14 65 20 00 00 00 00 00 70 06 70 06 04 00 46 00")
                                              << hex("14 65 20 00 FF FF FF FF 70 06 FF FF 04 00 46 00");
        QTest::newRow("full record untouched") << hex("14 65 20 00 14 60 00 00 70 06 23 80 04 00 46 00")
                                               << hex("14 65 20 00 14 60 00 00 70 06 23 80 04 00 46 00");
    }
    void decodeTidiesImage()
    {
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, after);
        put(st().MemData, 0x1800, record);                 // channel 129, B1
        // Bytes 00 and FF in a name read as spaces, which gives "A B C  ".
        put(st().MemData, channelNameAddr(129), hex("41 00 42 FF 43 20 20"));
        const ChannelRow row = decodeChannel(129);
        QCOMPARE(bytesAt(st().MemData, 0x1800, 16), after);
        // For an empty channel the name is not read, so its raw bytes, 00 and FF included, stay in
        // the image.
        if (after.startsWith(hex("FF"))) {
            QVERIFY(row[ColRxFreq].isEmpty() && row[ColName].isEmpty());
            QCOMPARE(bytesAt(st().MemData, channelNameAddr(129), 7), hex("41 00 42 FF 43 20 20"));  // names stay
        } else {
            QCOMPARE(row[ColName], QStringLiteral("A B C  "));
        }
    }

    void newImageDecodeChangesNothing()
    {
        const MemImage before = st().MemData;
        // Every receive half is FF in a new image, so all 256 channels decode as empty and none of
        // them may write to the image.
        for (int n = 1; n <= 256; ++n)
            QVERIFY(decodeChannel(n)[ColRxFreq].isEmpty());
        QVERIFY(st().MemData == before);
    }

    void chineseTexts()
    {
        // With Language 1 the missing decode tone reads as 无, while QT/DQT is shown the same in
        // both languages.
        st().Language = 1;
        put(st().MemData, 0x1000, hex("14 65 20 00 FF FF FF FF FF FF FF FF 04 0A 46 00"));
        const ChannelRow row = decodeChannel(1);
        QCOMPARE(row[ColDecode], QStringLiteral("无"));
        QCOMPARE(row[ColBcl], QStringLiteral("QT/DQT"));
    }
};

QUARNEL_TEST(TestChannels)
#include "tst_channels.moc"
