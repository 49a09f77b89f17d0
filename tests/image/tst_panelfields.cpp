// The single-channel panel's rules as logic: record values shown, signalling type and its
// controls, the ID-code display rule and the channel selector's texts.

#include "image/channeledit.h"
#include "image/channels.h"
#include "image/panelfields.h"
#include "image/state.h"
#include "model1/quarnelprofile.h"
#include "model2/w6profile.h"
#include "tests/support/imagebytes.h"
#include "tests/support/testmain.h"

#include <QTest>

// Registers std::optional<int> with the meta-type system so QTest can hold it as a data column, as
// controlsByType_data, selectorPick_data and channelBox_data do.
Q_DECLARE_METATYPE(std::optional<int>)

class TestPanelFields : public QObject {
    Q_OBJECT

private slots:
    // Each test function starts from the quarnel profile and a freshly initialised image;
    // channelBox switches profile itself.
    void init()
    {
        resetState(quarnelProfile());
        InitMemData();
    }

    void choicesFromRecord_data()
    {
        QTest::addColumn<QByteArray>("tail");  // bytes 12-14
        QTest::addColumn<QList<int>>("items");  // BCL, VOX, PTT ID, option, auto reply, decode group, type
        QTest::addColumn<QString>("group");
        // Only bytes 12-14 of channel 1's record, which starts at 0x1000, are set per row; the
        // bytes of a new channel give all seven choices 0 and scramble group 7.
        QTest::newRow("new channel") << hex("04 00 46") << QList<int>{0, 0, 0, 0, 0, 0, 0} << "7";
        // The bytes 03 03 00 show that a 3 in the busy lockout or option field reads as item 0,
        // with scramble group 1.
        QTest::newRow("busy lockout 3 and option 3 show off")
            << hex("03 03 00") << QList<int>{0, 0, 0, 0, 0, 0, 0} << "1";
        QTest::newRow("every field set")
            << hex("32 26 FF") << QList<int>{2, 1, 3, 2, 1, 7, 2} << "8";
        QTest::newRow("carrier, BOT, compand, 5-tone")
            << hex("11 81 9A") << QList<int>{1, 0, 1, 1, 1, 3, 8} << "3";
    }
    void choicesFromRecord()
    {
        QFETCH(QByteArray, tail);
        QFETCH(QList<int>, items);
        QFETCH(QString, group);
        put(st().MemData, 0x1000 + 12, tail);
        // panelChoices works on a record, so the record is read with channelRecord only after the
        // bytes are put.
        const PanelChoices c = panelChoices(channelRecord(1));
        QCOMPARE((QList<int>{c.busyLock, c.vox, c.pttId, c.option, c.autoReply, c.decodeGroup, c.signalType}),
                 items);
        QCOMPARE(c.scrambleGroup, group);
    }

    void signalTypes_data()
    {
        QTest::addColumn<uint8_t>("language");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        // Type values are 0, 1, 2, 4 and 8, not consecutive; Language 0 gives the English texts
        // and 1 the Chinese ones.
        QTest::newRow("none") << uint8_t(0) << 0 << "None";
        QTest::newRow("MSK") << uint8_t(0) << 1 << "MSK";
        QTest::newRow("DTMF") << uint8_t(0) << 2 << "DTMF";
        QTest::newRow("2-tone") << uint8_t(0) << 4 << "2-Tone";
        QTest::newRow("5-tone") << uint8_t(0) << 8 << "5-Tone";
        QTest::newRow("Chinese none") << uint8_t(1) << 0 << "无";
        QTest::newRow("Chinese 5-tone") << uint8_t(1) << 8 << "五音";
    }
    void signalTypes()
    {
        QFETCH(uint8_t, language);
        QFETCH(int, type);
        QFETCH(QString, text);
        st().Language = language;
        QCOMPARE(signalTypeText(type), text);
        // signalTypeValue must turn each text back into its type in the same language.
        QCOMPARE(signalTypeValue(text), std::optional<int>(type));
    }

    void unknownTypes()
    {
        // Values that name no type read as none; texts of another language or none at all are no type.
        for (int v : {3, 5, 7, 15})
            QCOMPARE(signalTypeText(v), QStringLiteral("None"));
        QVERIFY(!signalTypeValue(QString()));
        QVERIFY(!signalTypeValue(QStringLiteral("无")));
    }

    // The list depends on the mode character: '0' offers None and MSK, '1' adds DTMF, and '2'
    // offers 2-Tone and 5-Tone in place of DTMF.
    void typeListByMode()
    {
        QCOMPARE(signalTypeItems('0'), QStringList({"None", "MSK"}));
        QCOMPARE(signalTypeItems('1'), QStringList({"None", "MSK", "DTMF"}));
        QCOMPARE(signalTypeItems('2'), QStringList({"None", "MSK", "2-Tone", "5-Tone"}));
    }

    void controlsByType_data()
    {
        QTest::addColumn<std::optional<int>>("type");
        QTest::addColumn<bool>("decodeGroup");
        QTest::addColumn<bool>("autoReply");
        QTest::addColumn<bool>("idCode");
        // No selection, None and MSK enable none of the three controls; DTMF enables only the ID
        // code, 2-Tone the decode group, and 5-Tone the decode group and auto reply.
        QTest::newRow("nothing selected") << std::optional<int>() << false << false << false;
        QTest::newRow("none") << std::optional<int>(0) << false << false << false;
        QTest::newRow("MSK") << std::optional<int>(1) << false << false << false;
        QTest::newRow("DTMF") << std::optional<int>(2) << false << false << true;
        QTest::newRow("2-tone") << std::optional<int>(4) << true << false << false;
        QTest::newRow("5-tone") << std::optional<int>(8) << true << true << false;
    }
    void controlsByType()
    {
        QFETCH(std::optional<int>, type);
        // signalControls takes the optional type straight from the row, so an empty optional is a
        // valid input.
        const SignalControls c = signalControls(type);
        QTEST(c.decodeGroup, "decodeGroup");
        QTEST(c.autoReply, "autoReply");
        QTEST(c.idCode, "idCode");
    }

    void signallingCommitsKeepOtherBits()
    {
        // With area 1 and row 3 of it current, the commits write the record at 0x1820, whose bytes
        // 13 and 14 start as 0B and 46.
        st().CurArea = 1;
        st().CurRowB = 3;
        put(st().MemData, 0x1820 + 13, hex("0B 46"));
        commitSignalType(8);
        commitAutoReply(true);
        commitDecodeGroup(5);
        // 0x0B becomes 0x8B, so setting type 8 changed only bit 7 of byte 13, and auto reply with
        // decode group 5 turned byte 14 into 0xEE.
        QCOMPARE(int(st().MemData.at(0x1820 + 13)), 0x8B);
        QCOMPARE(int(st().MemData.at(0x1820 + 14)), 0xEE);
        commitAutoReply(false);
        commitDecodeGroup(0);
        // Clearing auto reply and setting group 0 brings byte 14 back to 0x46, so those two
        // commits touch only their own bits.
        QCOMPARE(int(st().MemData.at(0x1820 + 14)), 0x46);
    }

    void signallingCommitsNeedACurrentRow()
    {
        // Row 0 would be the record before the channel area.
        const QByteArray before = st().MemData.toByteArray();
        // With CurRow 0 none of the three commits may write; the whole image is compared with the
        // copy taken before.
        st().CurRow = 0;
        commitSignalType(2);
        commitAutoReply(true);
        commitDecodeGroup(7);
        QCOMPARE(st().MemData.toByteArray(), before);
    }

    void shownCode_data()
    {
        QTest::addColumn<QByteArray>("record");  // bytes 0-10
        QTest::addColumn<bool>("selCall");
        QTest::addColumn<QString>("shown");     // empty: not shown, "000" stored instead
        QTest::addColumn<int>("maxLength");
        // Bytes 0-9 hold one digit each in their low nibble and byte 10 the count; a code is shown
        // only when the count equals the run of leading digit bytes and fits the maximum length,
        // and counts of 0 and 2 show nothing.
        QTest::newRow("blank record") << hex("FF FF FF FF FF FF FF FF FF FF FF") << false << "" << 10;
        QTest::newRow("three digits") << hex("01 02 03 FF FF FF FF FF FF FF 03") << false << "123" << 10;
        QTest::newRow("ten digits") << hex("01 02 03 04 05 06 07 08 09 00 0A") << false << "1234567890" << 10;
        QTest::newRow("five digits") << hex("01 02 03 04 05 FF FF FF FF FF 05") << false << "12345" << 10;
        // Bit 2 of 0x0833 selects selective call, which lowers the maximum length from 10 to 3, so
        // the five digits that show as 12345 without it show nothing with it.
        QTest::newRow("five digits, selective call")
            << hex("01 02 03 04 05 FF FF FF FF FF 05") << true << "" << 3;
        QTest::newRow("three digits, selective call")
            << hex("09 08 07 FF FF FF FF FF FF FF 03") << true << "987" << 3;
        QTest::newRow("count 4, digits in bytes 0-4")
            << hex("01 02 03 04 05 FF FF FF FF FF 04") << false << "" << 10;
        QTest::newRow("count 0 after emptying") << hex("FF FF FF FF FF FF FF FF FF FF 00") << false << "" << 10;
        QTest::newRow("two digits") << hex("01 02 FF FF FF FF FF FF FF FF 02") << false << "" << 10;
        // A count above ten is read as ten, and the high nibble of a digit byte is ignored, so 11
        // 22 F3 shows 123.
        QTest::newRow("count above ten read as ten")
            << hex("01 02 03 04 05 06 07 08 09 00 1F") << false << "1234567890" << 10;
        QTest::newRow("high nibble ignored") << hex("11 22 F3 FF FF FF FF FF FF FF 03") << false << "123" << 10;
        QTest::newRow("gap in digits") << hex("01 FF 03 04 FF FF FF FF FF FF 04") << false << "" << 10;
    }
    void shownCode()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, selCall);
        QFETCH(QString, shown);
        QFETCH(int, maxLength);
        put(st().MemData, signalCodeAddr(200), record);
        // Bit 2 of 0x0833 is set or cleared by hand for each row, leaving the other bits of that
        // byte as InitMemData left them.
        uint8_t& flags = st().MemData.at(0x0833);
        flags = selCall ? (flags | 0x04) : (flags & ~0x04);
        QCOMPARE(selectiveCall(), selCall);
        QCOMPARE(signalCodeMaxLength(), maxLength);
        const auto code = shownSignalCode(200);
        // An absent code is compared as an empty string, which is what the not-shown rows expect.
        QCOMPARE(code.value_or(QString()), shown);
    }

    void selectorTexts_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("text");
        // Channels 1-128 are area A and 129-256 area B, numbered from 1 again, so 129 shows as B1;
        // values outside 1-256 clamp to the nearer end.
        QTest::newRow("A1") << 1 << "A1";
        QTest::newRow("A128") << 128 << "A128";
        QTest::newRow("B1") << 129 << "B1";
        QTest::newRow("B128") << 256 << "B128";
        QTest::newRow("below clamps") << 0 << "A1";
        QTest::newRow("above clamps") << 400 << "B128";
    }
    void selectorTexts()
    {
        QFETCH(int, channel);
        QTEST(selectorText(channel), "text");
    }

    void selectorTyping_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("accepted");
        // whole means the box's whole text is selected: a letter A or B of either case is taken
        // only into an empty box or over a whole selection, and c is refused.
        QTest::newRow("letter over selected text") << "a" << "A12" << true << true;
        QTest::newRow("letter into empty box") << "B" << "" << false << true;
        QTest::newRow("letter not over whole text") << "b" << "A12" << false << false;
        QTest::newRow("digit after letter") << "7" << "A" << false << true;
        // A digit needs a letter first and is taken while the text has fewer than four characters,
        // so 8 after A12 is accepted but not after A128, selected or not; 5 after 12 is refused.
        QTest::newRow("fourth character") << "8" << "A12" << false << true;
        QTest::newRow("fifth character") << "8" << "A128" << false << false;
        QTest::newRow("fifth over a selection") << "8" << "A128" << true << false;
        QTest::newRow("digit without letter") << "5" << "" << false << false;
        QTest::newRow("digit after a lone number") << "5" << "12" << false << false;
        QTest::newRow("other letter") << "c" << "" << false << false;
        QTest::newRow("sign") << "-" << "A" << false << false;
    }
    void selectorTyping()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QTEST(selectorAccepts(key[0], text, whole), "accepted");
    }

    void selectorPaste_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("clean");
        // Pasted text keeps one leading letter, upper-cased, and up to three digits after it;
        // later letters, blanks, signs and an exponent e are dropped, so A1e9 becomes A19 and 12A
        // becomes 12.
        QTest::newRow("lower-case letter") << "b12" << "B12";
        QTest::newRow("blanks and signs") << " a-5 " << "A5";
        QTest::newRow("letter after digits") << "12A" << "12";
        QTest::newRow("second letter") << "AB7" << "A7";
        QTest::newRow("long number") << "A1234567" << "A123";
        QTest::newRow("exponent") << "A1e9" << "A19";
        QTest::newRow("nothing usable") << "xyz" << "";
    }
    void selectorPaste()
    {
        QFETCH(QString, pasted);
        QTEST(selectorClean(pasted), "clean");
    }

    void selectorPick_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<int>>("channel");
        // A text gives its number clamped into 1-128, and B adds 128, so B5 is 133 and B200 is
        // 256; only characters 2-4 are read, so A12345 is 123.
        QTest::newRow("A7") << "A7" << std::optional<int>(7);
        QTest::newRow("A0 gives A1") << "A0" << std::optional<int>(1);
        QTest::newRow("A300 gives A128") << "A300" << std::optional<int>(128);
        QTest::newRow("A999 gives A128") << "A999" << std::optional<int>(128);
        QTest::newRow("B5") << "B5" << std::optional<int>(133);
        QTest::newRow("B0 gives B1") << "B0" << std::optional<int>(129);
        QTest::newRow("B200 gives B128") << "B200" << std::optional<int>(256);
        QTest::newRow("lone B") << "B" << std::optional<int>();
        QTest::newRow("empty") << "" << std::optional<int>();
        // Without a letter the text counts as area B and still only characters 2-4 are read, so 12
        // gives 130, channel B2; a lone letter or an empty text picks no channel, and a minus sign
        // reads as below 1.
        QTest::newRow("no letter is area B") << "12" << std::optional<int>(130);
        QTest::newRow("only characters 2-4 count") << "A12345" << std::optional<int>(123);
        QTest::newRow("huge number") << "A99999999999999999999" << std::optional<int>(128);
        QTest::newRow("sign clamps") << "A-5" << std::optional<int>(1);
    }
    void selectorPick()
    {
        QFETCH(QString, text);
        QTEST(selectorChannel(text), "channel");
    }

    // The second program's channel box: Up and Down from its text, and the channel picked as
    // it is left, always within 1-128.
    void channelBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");  // "up", "down" or "leave"
        QTest::addColumn<std::optional<int>>("channel");
        // Row names combine key and text, such as up on '5'.
        const auto row = [](const char* text, const char* key, std::optional<int> channel) {
            QTest::addRow("%s on '%s'", key, text) << text << key << channel;
        };
        // Up wraps 128 to 1 and Down wraps 1 to 128; an empty text or one above 128 steps to 1 on
        // Up, and an empty text, 0 or anything above 128 steps to 128 on Down.
        row("5", "up", 6);
        row("128", "up", 1);
        row("127", "up", 128);
        row("", "up", 1);
        row("500", "up", 1);
        row("5", "down", 4);
        row("1", "down", 128);
        row("", "down", 128);
        row("0", "down", 128);
        row("500", "down", 128);
        row("130", "down", 128);
        row("129", "down", 128);
        // Leaving clamps the number into 1-128 and drops leading zeros; only the empty text picks
        // no channel.
        row("64", "leave", 64);
        row("0", "leave", 1);
        row("200", "leave", 128);
        row("999", "leave", 128);
        row("", "leave", std::nullopt);
        row("007", "leave", 7);
    }
    void channelBox()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(std::optional<int>, channel);
        // Each row switches to w6Profile after init has set the quarnel one; the expected channels
        // assume that profile.
        resetState(w6Profile());
        if (key == QLatin1String("leave"))
            QCOMPARE(channelBoxChannel(text), channel);
        else
            QCOMPARE(std::optional<int>(channelBoxStep(text, key == QLatin1String("up") ? 1 : -1)), channel);
    }
};

QUARNEL_TEST(TestPanelFields)
#include "tst_panelfields.moc"
