// Reading and writing a radio of the second model end to end: the transfer commands, frmClone
// and the W6 link profile against the fake radio in its second-model mode.

#include "link/transfercommands.h"
#include "model2/w6profile.h"
#include "tests/link/linkfixture.h"
#include "tests/support/testmain.h"

#include <QTest>

using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

const QString CrLf = QStringLiteral("\r\n");

// A W6 state with a new image, and a second-model radio behind COM1; the plans cut short
// where a test is not about them.
struct W6Fixture : LinkFixture {
    explicit W6Fixture(FakeRadioOptions options = FakeRadioOptions::forModel(2), bool fullPlans = true)
        : LinkFixture(options, fullPlans ? w6Profile() : shortPlans(w6Profile()))
    {
    }
};

int writeBlocks()
{
    return int(planBlocks(st().profile->link.cloneWrite).size());
}

QString request(char kind, int row, int length)
{
    return hexOf(blockRequest(kind, row, length));
}

QStringList blockHeads(const FakeRadio& radio)
{
    QStringList heads;
    for (const auto& p : radio.packets())
        if (p.bytes.startsWith('R') || p.bytes.startsWith('W'))
            heads << hexOf(p.bytes.left(4));
    return heads;
}

}  // namespace

class TestW6Link : public QObject {
    Q_OBJECT

private slots:
    void read()
    {
        W6Fixture f;
        f.radio->memory() = patternMemory(8192, 3);
        f.radio->options().mode = '2';
        st().MemData.fill(0x5A);
        BackupMemData();

        mnuTransfer_Read_Click();
        QVERIFY(waitFor([&] { return f.radio->blocksAnswered() >= 10; }));
        // This program's panel text has no trailing tab.
        QCOMPARE(f.host.comStatus, QStringLiteral("Transfering..."));
        WAIT_FOR_END(f.host);

        QStringList expected{hexOf("VBE8428"), "02", "06"};
        for (int r = 0; r <= 252; r += 4)
            expected << request('R', r, 0x40);
        for (int r = 257; r <= 381; r += 4)
            expected << request('R', r, 0x40);
        expected << "45" << "45";
        QCOMPARE(packetHex(*f.radio), expected);
        QVERIFY(!expected.contains(request('R', 256, 0x40)));
        QCOMPARE(expected.value(3 + 63), QStringLiteral("52 0F C0 40"));
        QCOMPARE(expected.value(3 + 64), QStringLiteral("52 10 10 40"));
        QCOMPARE(expected.value(3 + 95), QStringLiteral("52 17 D0 40"));

        const QByteArray radio = f.radio->memory();
        QCOMPARE(imageBytes(0, 0x1000), radio.left(0x1000));
        QCOMPARE(imageBytes(0x1000, 16), QByteArray(16, 0x5A));
        QCOMPARE(imageBytes(0x1010, 0x800), radio.mid(0x1010, 0x800));
        QCOMPARE(imageBytes(0x1810, 0x7F0), QByteArray(0x7F0, 0x5A));
        QCOMPARE(st().SignalMode, '2');

        QString log = QStringLiteral("Opening Port...") + CrLf + QStringLiteral("Transfering data blocks...") + CrLf;
        for (int p = 0; p <= 100; p += 10)
            log += QStringLiteral("Completion percentage%1%").arg(p) + CrLf;
        log += QStringLiteral("Reading completed!") + CrLf + QStringLiteral("Port Closed.") + CrLf;
        QCOMPARE(f.host.status, log);
        // The end step leaves the caret where setting the text puts it.
        QVERIFY(!f.host.caretToEnd);
        QCOMPARE(f.host.comStatus, QStringLiteral("Complete."));
        const auto& box = f.prompts.messages.value(0);
        QCOMPARE(box.text, QStringLiteral("Read data from radio\r\nDo you wish to continue?"));
        QCOMPARE(box.title, QStringLiteral("W6"));
        QCOMPARE(f.prompts.messages.size(), 1);
        QVERIFY(!MemDataChanged());
        QCOMPARE(f.host.caption, QStringLiteral("W6 [File Name: Untitled]"));
        QCOMPARE(f.host.calls, QStringList({"commit", "refresh"}));
    }

    void write()
    {
        W6Fixture f;
        fillImage([](int a) { return uint8_t((a * 13 + 5) & 0xFF); });
        f.radio->options().ident = imageBytes(0x0D00, 16);
        const QByteArray radioBefore = f.radio->memory();
        const QByteArray namesBefore = imageBytes(0x08C0, 0x380);

        mnuTransfer_Write_Click();
        WAIT_FOR_END(f.host);

        QStringList heads = blockHeads(*f.radio);
        QCOMPARE(heads.size(), 92);
        const int afterCC0 = int(heads.indexOf(request('W', 0xCC, 0x40))) + 1;
        QCOMPARE(heads.value(afterCC0), QStringLiteral("57 0D 10 30"));
        const int afterEC0 = int(heads.indexOf(request('W', 0xEC, 0x40))) + 1;
        QCOMPARE(heads.value(afterEC0), QStringLiteral("57 10 10 40"));
        QCOMPARE(heads.last(), QStringLiteral("57 17 D0 40"));
        QCOMPARE(packetHex(*f.radio).first(), hexOf("VBE8428"));
        QCOMPARE(packetHex(*f.radio).mid(packetHex(*f.radio).size() - 2), QStringList({"45", "45"}));

        // The radio holds the image over the rows the write moves, and its own bytes elsewhere.
        const QByteArray radio = f.radio->memory();
        for (const auto& [from, to] : {std::pair{0, 207}, std::pair{209, 239}, std::pair{257, 384}})
            QCOMPARE(radio.mid(from * 16, (to - from + 1) * 16), imageBytes(from * 16, (to - from + 1) * 16));
        for (const auto& [from, to] : {std::pair{208, 208}, std::pair{240, 256}, std::pair{385, 511}})
            QCOMPARE(radio.mid(from * 16, (to - from + 1) * 16), radioBefore.mid(from * 16, (to - from + 1) * 16));

        // The bar stops at 92 of 93: the last percentage line is 90.
        QVERIFY(f.host.status.endsWith(QStringLiteral("Completion percentage90%\r\nWriting completed!\r\nPort Closed.\r\n")));
        QVERIFY(!f.host.status.contains(QStringLiteral("percentage100")));
        QCOMPARE(f.host.comStatus, QStringLiteral("Complete."));
        QCOMPARE(f.prompts.messages.value(0).text, QStringLiteral("Write data to radio.\r\nDo you wish to continue?"));
        QCOMPARE(f.prompts.messages.value(0).title, QStringLiteral("W6"));
        // No names are copied from the grid before a write.
        QCOMPARE(imageBytes(0x08C0, 0x380), namesBefore);
    }

    // A radio of another signalling mode: the question, then OK ends the write without a
    // retry and Cancel writes on.
    void modelCheck_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<QString>("panel");
        QTest::newRow("OK ends the write") << int(Answer::Ok) << 0 << "Error!";
        QTest::newRow("Cancel writes on") << int(Answer::Cancel) << -1 << "Complete.";
    }
    void modelCheck()
    {
        QFETCH(int, answer);
        QFETCH(int, blocks);
        QFETCH(QString, panel);
        W6Fixture f(FakeRadioOptions::forModel(2), false);
        if (blocks < 0)
            blocks = writeBlocks();
        f.radio->options().mode = '1';
        f.radio->options().ident = imageBytes(0x0D00, 16);
        st().SignalMode = '0';
        f.prompts.answers << Answer::Ok << Answer(answer);

        mnuTransfer_Write_Click();
        WAIT_FOR_END(f.host);

        QCOMPARE(f.prompts.messages.size(), 2);
        const auto& box = f.prompts.messages[1];
        QCOMPARE(box.text, QStringLiteral("Model type is wrong."));
        QCOMPARE(box.buttons, Buttons::OkCancel);
        QCOMPARE(box.icon, Icon::Critical);
        QCOMPARE(box.title, QStringLiteral("Warning"));
        QCOMPARE(int(blockHeads(*f.radio).size()), blocks);
        QCOMPARE(f.host.comStatus, panel);
        if (blocks == 0) {
            QCOMPARE(packetHex(*f.radio), QStringList({hexOf("VBE8428"), "45"}));
            QVERIFY(f.host.status.contains(QStringLiteral("ERROR:Timeout while waiting for data blocks.")));
        }
    }

    // Bytes 4 and 8 of the ident reply differ: one band box, whose OK stops the comparing and
    // writes on. Its title is the fixed "Warning" in Chinese too.
    void bandBoxOnce()
    {
        W6Fixture f(FakeRadioOptions::forModel(2), false);
        st().Language = 1;
        QByteArray ident = imageBytes(0x0D00, 16);
        ident[7] = char(0x99);
        ident[3] = char(0x99);
        f.radio->options().ident = ident;
        f.prompts.answers << Answer::Ok << Answer::Ok;

        mnuTransfer_Write_Click();
        WAIT_FOR_END(f.host);

        QCOMPARE(f.prompts.messages.size(), 2);
        QCOMPARE(f.prompts.messages[1].text, QStringLiteral("频率范围已更改！是否继续？"));
        QCOMPARE(f.prompts.messages[1].title, QStringLiteral("Warning"));
        QCOMPARE(blockHeads(*f.radio).size(), writeBlocks());
    }

    // The band check compares with row 208 as it stands, even when the limits in force fell
    // back to the defaults without rewriting it.
    void bandCheckUsesTheRowAsItStands()
    {
        W6Fixture f(FakeRadioOptions::forModel(2), false);
        const QByteArray reversed = QByteArray::fromHex("1360174047004000145017401450FFFF");
        for (int k = 0; k < 16; ++k)
            st().MemData.at(0x0D00 + k) = uint8_t(reversed[k]);
        ReadFreqLimits();
        QCOMPARE(st().FreqLow[0], int16_t(400));
        f.radio->options().ident = reversed;

        mnuTransfer_Write_Click();
        WAIT_FOR_END(f.host);

        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.host.comStatus, QStringLiteral("Complete."));
    }

    // After seven resends the question, without the first program's trailing tab.
    void retryQuestion()
    {
        W6Fixture f(stoppingAfter(10, 2));
        cloneTiming().replyTimeout = 60;
        f.prompts.answers << Answer::Ok << Answer::Cancel;

        mnuTransfer_Read_Click();
        WAIT_FOR_END(f.host);

        QCOMPARE(f.prompts.messages.size(), 2);
        QCOMPARE(f.prompts.messages[1].text, QStringLiteral("Check Connection. Retry or Cancel?"));
        QCOMPARE(f.prompts.messages[1].title, QStringLiteral("Error"));
        QCOMPARE(int(blockHeads(*f.radio).count(request('R', 40, 0x40))), 8);
        QCOMPARE(f.host.comStatus, QStringLiteral("Error!"));
        // A read that failed still decodes what came.
        QVERIFY(f.host.calls.contains("refresh"));
    }

    // A reply that comes late, while the question is open, does not move the transfer on:
    // Cancel ends it.
    void questionHoldsTheTransfer()
    {
        W6Fixture f(stoppingAfter(5, 2));
        cloneTiming().replyTimeout = 60;
        f.prompts.openMs = 120;
        f.prompts.answers << Answer::Ok << Answer::Cancel;
        int questions = 0;
        int packetsAsked = -1;
        f.prompts.onMessage = [&](const platform::MessageBox& box) {
            if (box.buttons != Buttons::RetryCancel || ++questions > 1)
                return;
            packetsAsked = int(f.radio->packets().size());
            f.radio->resume();
            f.radio->answerLastPacket();
        };

        mnuTransfer_Read_Click();
        WAIT_FOR_END(f.host);

        QCOMPARE(questions, 1);
        QCOMPARE(f.prompts.mostOpen, 1);
        QCOMPARE(packetHex(*f.radio).mid(packetsAsked), QStringList{"45"});
        QCOMPARE(f.host.comStatus, QStringLiteral("Error!"));
    }

    // At cable speed a doubled, late or noisy reply is still coming in when the program has
    // judged its start: the block is asked again once the line is quiet, and the read completes
    // with every byte where it belongs.
    void faultyReplyAtCableSpeed_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("mostResends");
        QTest::newRow("doubled") << "repeat" << 1;
        // Given up on first; it then spoils a later reply, unless it comes before the block is
        // asked again.
        QTest::newRow("late") << "late" << 2;
        QTest::newRow("noise ahead") << "garbage" << 1;
    }
    void faultyReplyAtCableSpeed()
    {
        QFETCH(QString, fault);
        QFETCH(int, mostResends);
        FakeRadioOptions o = FakeRadioOptions::forModel(2);
        injectFault(o, fault, 3 + 48);  // the 48th of 96 blocks
        o.paced = true;
        W6Fixture f(o);
        cloneTiming().endTimeout = 30;  // nothing is awaited after the end packet
        f.radio->memory() = patternMemory(8192, 9);
        st().MemData.fill(0x5A);

        mnuTransfer_Read_Click();
        WAIT_FOR_END(f.host);

        QCOMPARE(f.host.comStatus, QStringLiteral("Complete."));
        QCOMPARE(f.prompts.messages.size(), 1);  // the confirmation only
        const QByteArray radio = f.radio->memory();
        QCOMPARE(imageBytes(0, 0x1000), radio.left(0x1000));
        QCOMPARE(imageBytes(0x1010, 0x800), radio.mid(0x1010, 0x800));
        const int resends = int(f.host.status.count(QStringLiteral("ERROR:Timeout")));
        QVERIFY2(resends >= 1 && resends <= mostResends, qPrintable(QString::number(resends)));
    }

    // The read takes the snapshot only when the whole image came.
    void readSnapshot_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("changed");
        QTest::newRow("complete") << "complete" << false;
        QTest::newRow("port does not open") << "no port" << true;
        QTest::newRow("radio stops mid-read, Cancel") << "stops" << true;
    }
    void readSnapshot()
    {
        QFETCH(QString, how);
        QFETCH(bool, changed);
        W6Fixture f(stoppingAfter(how == "stops" ? 20 : -1, 2));
        cloneTiming().replyTimeout = 60;
        f.radio->memory() = patternMemory(8192, 6);
        st().MemData.at(0x0010) = 0x14;  // an edit since the snapshot
        QVERIFY(MemDataChanged());
        if (how == "no port") {
            platform::setComPortOverride(3, QStringLiteral("/nonexistent/ttyUSB9"));
            st().ComPortNo = 3;
        }
        f.prompts.answers << Answer::Ok << Answer::Cancel;

        mnuTransfer_Read_Click();
        WAIT_FOR_END(f.host);

        QCOMPARE(MemDataChanged(), changed);
        platform::setComPortOverride(3, QString());
    }
};

QUARNEL_TEST(TestW6Link)
#include "tst_w6link.moc"
