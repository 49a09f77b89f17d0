// BCD frequencies, the channel record view, tone codes and the tone list.

#include "image/channels.h"
#include "image/state.h"
#include "image/tones.h"
#include "model1/quarnelprofile.h"
#include "tests/support/imagebytes.h"
#include "tests/support/testmain.h"

#include <QTest>

class TestCodecs : public QObject {
    Q_OBJECT

private slots:
    // Same per-test reset as in the channel tests: the profile's state and a new image before
    // every test function.
    void init()
    {
        resetState(quarnelProfile());
        InitMemData();
    }

    void bcdValue_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<uint>("value");
        // The four bytes are eight decimal digits, read high nibble first, so 14 65 20 00 gives
        // 14652000, shown as 146.52000.
        QTest::newRow("146.52") << hex("14 65 20 00") << 14652000u;
        QTest::newRow("400") << hex("40 00 00 00") << 40000000u;
        QTest::newRow("all FF") << hex("FF FF FF FF") << 0u;
        QTest::newRow("all 00") << hex("00 00 00 00") << 0u;
        // A first nibble above 9 gives 0. A later one stops the number with the digits read so
        // far, so 1, 4, 6 give 146, not 14600000.
        QTest::newRow("first nibble above 9") << hex("A4 00 00 00") << 0u;
        QTest::newRow("nibble ends number") << hex("14 6F 00 00") << 146u;
        QTest::newRow("below 100 MHz") << hex("08 75 00 00") << 8750000u;
    }
    void bcdValue()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(uint, value);
        QCOMPARE(bcd::value(reinterpret_cast<const uint8_t*>(bytes.constData())), value);
    }

    void bcdStore_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // 44600625 is stored as 44 60 06 25 and printed with five decimals as 446.00625. freqValue
        // must parse that text back to the same number.
        QTest::newRow("146.52") << 14652000u << hex("14 65 20 00") << "146.52000";
        QTest::newRow("446.00625") << 44600625u << hex("44 60 06 25") << "446.00625";
        // Below 100 MHz the digits are zero-padded, never shifted.
        QTest::newRow("87.5") << 8750000u << hex("08 75 00 00") << "87.50000";
        // 500000 becomes 00 50 00 00 and "5.00000": the leading zero digits stay in the bytes but
        // drop out of the text.
        QTest::newRow("5 MHz") << 500000u << hex("00 50 00 00") << "5.00000";
    }
    void bcdStore()
    {
        QFETCH(uint, value);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        uint8_t out[4];
        bcd::store(out, value);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(out), 4), bytes);
        QCOMPARE(bcd::freqText(value), text);
        QCOMPARE(bcd::freqValue(text), value);
    }

    void recordFields()
    {
        QByteArray raw = hex("14 65 20 00 FF FF FF FF 70 06 FF FF 04 00 46 00");
        // ChannelRecord works on the buffer it is given, so the setters below change raw itself,
        // as the check of raw.mid(12) shows.
        ChannelRecord r(reinterpret_cast<uint8_t*>(raw.data()));
        QVERIFY(r.highPower());
        QVERIFY(r.scanAdd());
        QCOMPARE(r.scrambleGroup(), 7);
        QCOMPARE(r.decodeGroup(), 0);
        QCOMPARE(r.option(), 0);
        // An all-FF transmit half reads as 0, the same as in bcd::value.
        QCOMPARE(r.txFreq(), 0u);
        r.setPttId(3);
        r.setBusyLock(2);
        r.setNarrow(true);
        r.setSignalType(8);
        r.setAutoReply(true);
        r.setScrambleGroup(1);
        r.setDecodeGroup(5);
        // Starting from 04 00 46 00, the setters leave the option bytes at 34 8A E8 00, and each
        // getter reads its own value back.
        QCOMPARE(raw.mid(12), hex("34 8A E8 00"));
        QCOMPARE(r.pttId(), 3);
        QCOMPARE(r.signalType(), 8);
        QVERIFY(r.autoReply());
        QCOMPARE(r.decodeGroup(), 5);
        QCOMPARE(r.scrambleGroup(), 1);
    }

    void toneList()
    {
        const QStringList list = GetToneList();
        // 261 = one "None" entry, 50 CTCSS tones (entries 1 to 50), 105 normal DCS codes (51 to
        // 155) and the same 105 inverted (156 to 260).
        QCOMPARE(list.size(), 261);
        QCOMPARE(list[0], QStringLiteral("None"));
        QCOMPARE(list[1], QStringLiteral("67.0"));
        QCOMPARE(list[13], QStringLiteral("100.0"));
        QCOMPARE(list[50], QStringLiteral("254.1"));
        QCOMPARE(list[51], QStringLiteral("D023N"));
        QCOMPARE(list[155], QStringLiteral("D754N"));
        QCOMPARE(list[156], QStringLiteral("D023I"));
        QCOMPARE(list[260], QStringLiteral("D754I"));
        st().Language = 1;
        QCOMPARE(GetToneList()[0], QStringLiteral("无"));
    }

    void toneToText_data()
    {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QString>("text");
        // The rows show the high byte's top two bits picking the kind: 00 for a CTCSS tone, 80 for
        // a normal DCS code and C0 for an inverted one, while kind 01 reads as None. The remaining
        // nibbles give the digits, so 70 06 reads as 0670, which is 67.0.
        QTest::newRow("FF FF") << 0xFF << 0xFF << "None";
        QTest::newRow("high FF") << 0x00 << 0xFF << "None";
        QTest::newRow("0.0 not listed") << 0x00 << 0x00 << "None";
        QTest::newRow("67.0") << 0x70 << 0x06 << "67.0";
        QTest::newRow("254.1") << 0x41 << 0x25 << "254.1";
        QTest::newRow("100.0") << 0x00 << 0x10 << "100.0";
        QTest::newRow("D023N") << 0x23 << 0x80 << "D023N";
        QTest::newRow("D754I") << 0x54 << 0xC7 << "D754I";
        // Codes of the right form with no list entry read as None: D024N, 0.0 and a CTCSS tone
        // with a hex digit.
        QTest::newRow("D024N not listed") << 0x24 << 0x80 << "None";
        QTest::newRow("kind 01") << 0x23 << 0x40 << "None";
        QTest::newRow("CTCSS with hex nibble") << 0x7A << 0x06 << "None";
    }
    void toneToText()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QString, text);
        QCOMPARE(ToneToText(uint8_t(low), uint8_t(high)), text);
    }

    // Every list entry encodes and decodes back to itself.
    void toneRoundTrip()
    {
        // toneCode must give a code for every entry, None included, and ToneToText must map that
        // code back to the same text.
        for (const QString& t : GetToneList()) {
            const auto code = toneCode(t);
            QVERIFY2(code, qPrintable(t));
            QCOMPARE(ToneToText(code->low, code->high), t);
        }
    }

    void setChannelTone_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("addr");
        QTest::addColumn<QByteArray>("bytes");
        // The decode tone ("D") goes at record offset 8 and the encode tone ("E") at offset 10.
        // Area 1 moves the record from 0x1000 to 0x1800. None and its Chinese form both write FF
        // FF.
        QTest::newRow("None decode") << "None" << "D" << 0 << 0x1008 << hex("FF FF");
        QTest::newRow("Chinese none encode") << "无" << "E" << 0 << 0x100A << hex("FF FF");
        QTest::newRow("100.0 encode") << "100.0" << "E" << 0 << 0x100A << hex("00 10");
        QTest::newRow("67.0 decode") << "67.0" << "D" << 0 << 0x1008 << hex("70 06");
        QTest::newRow("D023I decode") << "D023I" << "D" << 0 << 0x1008 << hex("23 C0");
        QTest::newRow("area B channel 129") << "D754I" << "E" << 1 << 0x180A << hex("54 C7");
    }
    void setChannelTone()
    {
        QFETCH(QString, text);
        QFETCH(QString, which);
        QFETCH(int, area);
        QFETCH(int, addr);
        QFETCH(QByteArray, bytes);
        // Pre-filling 12 34 makes a missing write visible, since FF FF would already match the
        // None rows.
        st().MemData.set(addr, {0x12, 0x34});
        st().CurArea = uint8_t(area);
        SetChannelTone(text, which);
        QCOMPARE(char(st().MemData.at(addr)), bytes[0]);
        QCOMPARE(char(st().MemData.at(addr + 1)), bytes[1]);
    }

    // A text that is no list entry must not write anything.
    void setChannelToneIgnoresUnknownText()
    {
        const MemImage before = st().MemData;
        // Empty, partial ("67", "D0") and unlisted ("D024N", "999.9") texts must all leave the
        // image unchanged.
        for (const char* t : {"", "Nonsense", "D024N", "67", "999.9", "D0"})
            SetChannelTone(QString::fromUtf8(t), QStringLiteral("D"));
        QVERIFY(st().MemData == before);
    }

    void snapshot()
    {
        // MemDataChanged behaves as a comparison of contents with the backup. Putting the last
        // byte of the 16384-byte image back to FF makes it unchanged again.
        BackupMemData();
        QVERIFY(!MemDataChanged());
        st().MemData.at(0x3FFF) = 0x00;
        QVERIFY(MemDataChanged());
        st().MemData.at(0x3FFF) = 0xFF;
        QVERIFY(!MemDataChanged());
    }

    void channelAddresses()
    {
        // Records are 16 bytes, so channel 129 is 128 × 16 = 0x800 past channel 1. Names are 7
        // bytes, so channel 256 is 127 × 7 past channel 129's 0x0390.
        QCOMPARE(channelRecordAddr(1), 0x1000);
        QCOMPARE(channelRecordAddr(129), 0x1800);
        QCOMPARE(channelNameAddr(129), 0x0390);
        QCOMPARE(signalCodeAddr(129), 0x2800);
        QCOMPARE(channelNameAddr(256), 0x0709);
    }
};

QUARNEL_TEST(TestCodecs)
#include "tst_codecs.moc"
