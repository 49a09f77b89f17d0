// Reading and writing the radio end to end: transfer commands, frmClone, the serial layer and
// a fake radio on a pseudo-terminal.

#include "link/transfercommands.h"
#include "tests/link/linkfixture.h"
#include "tests/support/testmain.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryFile>
#include <QTest>
#include <optional>

Q_DECLARE_METATYPE(FakeRadioOptions)

using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The write plan, spelled out block by block: first row and length.
QList<QPair<int, int>> writeBlocks()
{
    QList<QPair<int, int>> b;
    for (int r = 0; r <= 204; r += 4)
        b << qMakePair(r, 64);
    b << qMakePair(209, 48);
    for (int r = 212; r <= 232; r += 4)
        b << qMakePair(r, 64);
    b << qMakePair(236, 48);
    for (int r = 256; r <= 764; r += 4)
        b << qMakePair(r, 64);
    return b;
}

QString readRequest(int row)
{
    return hexOf(blockRequest('R', row, 0x40));
}

int countOf(const QStringList& list, const QString& item)
{
    return int(list.count(item));
}

}  // namespace

class TestCloneTransfer : public QObject {
    Q_OBJECT

private slots:
    void fullReadMovesRows0To767()
    {
        LinkFixture f;
        f.radio->memory() = patternMemory(16384, 3);
        f.radio->options().mode = '2';
        st().MemData.fill(0x5A);
        BackupMemData();

        mnuTransfer_Read_Click();
        QVERIFY(!f.host.enabled);
        QVERIFY(waitFor([&] { return f.radio->blocksAnswered() >= 10; }));
        QCOMPARE(f.host.comStatus, QStringLiteral("Transfering...\t"));
        WAIT_FOR_END(f.host);

        QCOMPARE(imageBytes(0, 0x3000), f.radio->memory().left(0x3000));
        QCOMPARE(imageBytes(0x3000, 0x1000), QByteArray(0x1000, 0x5A));
        QCOMPARE(st().SignalMode, '2');
        QCOMPARE(st().TransferDir, uint8_t(0));

        QStringList expected{hexOf("PROIDW6"), "02", "06"};
        for (int r = 0; r <= 764; r += 4)
            expected << readRequest(r);
        expected << "45" << "45";  // the end packet, and the one sent as the window unloads
        QCOMPARE(packetHex(*f.radio), expected);

        QString log = Txt(T::OpeningPort) + CrLf + Txt(T::TransferingDataBlocks) + CrLf;
        for (int p = 0; p <= 100; p += 10)
            log += QStringLiteral("Completion percentage%1%").arg(p) + CrLf;
        log += QStringLiteral("Reading completed!") + CrLf + QStringLiteral("Port Closed.") + CrLf;
        QCOMPARE(f.host.status, log);
        QCOMPARE(f.host.comStatus, QStringLiteral("Complete."));

        // Confirmation; the image read whole counts as saved; the caption.
        QCOMPARE(f.prompts.messages.size(), 1);
        const auto& box = f.prompts.messages[0];
        QCOMPARE(box.text, QStringLiteral("Read data from radio\r\nDo you wish to continue?"));
        QCOMPARE(box.buttons, Buttons::OkCancel);
        QCOMPARE(box.icon, Icon::Question);
        QCOMPARE(box.title, QStringLiteral("Quarnel"));
        QVERIFY(!MemDataChanged());
        QCOMPARE(f.host.caption, BuildCaption());
        QCOMPARE(f.host.calls, QStringList({"commit", "refresh"}));
        QCOMPARE(f.host.disabledTimes, 1);
    }

    void fullWriteSendsThePlan()
    {
        LinkFixture f;
        fillImage([](int a) { return uint8_t((a * 13 + 5) & 0xFF); });
        // Same band limits in image and radio, so the band check passes.
        const QByteArray radioLimits = f.radio->memory().mid(0x0D00, 16);
        for (int k = 0; k < 16; ++k)
            st().MemData.at(0x0D00 + k) = uint8_t(radioLimits[k]);
        const QByteArray radioBefore = f.radio->memory();
        BackupMemData();

        mnuTransfer_Write_Click();
        WAIT_FOR_END(f.host);

        QStringList expected{hexOf("PROIDW6"), "02", "06"};
        for (const auto& [row, len] : writeBlocks())
            expected << hexOf(blockRequest('W', row, len) + imageBytes(row * 16, len));
        expected << "45" << "45";
        QCOMPARE(packetHex(*f.radio), expected);
        QCOMPARE(expected.size(), 3 + 188 + 2);

        // The two short blocks, and the rows a write never sends.
        const auto& packets = f.radio->packets();
        QCOMPARE(hexOf(packets[3 + 52].bytes.left(4)), QStringLiteral("57 0D 10 30"));
        QCOMPARE(packets[3 + 52].bytes.size(), 52);
        QCOMPARE(hexOf(packets[3 + 59].bytes.left(4)), QStringLiteral("57 0E C0 30"));
        QCOMPARE(f.radio->memory().mid(0x0D00, 16), radioBefore.mid(0x0D00, 16));
        QCOMPARE(f.radio->memory().mid(0x0EF0, 0x110), radioBefore.mid(0x0EF0, 0x110));
        QCOMPARE(f.radio->memory().mid(0x3000), radioBefore.mid(0x3000));
        QCOMPARE(f.radio->memory().mid(0, 0x0D00), imageBytes(0, 0x0D00));
        QCOMPARE(f.radio->memory().mid(0x0D10, 0x1E0), imageBytes(0x0D10, 0x1E0));
        QCOMPARE(f.radio->memory().mid(0x1000, 0x2000), imageBytes(0x1000, 0x2000));

        QVERIFY(f.host.status.endsWith(QStringLiteral("Completion percentage100%\r\nWriting completed!\r\nPort Closed.\r\n")));
        QCOMPARE(f.host.comStatus, QStringLiteral("Complete."));
        QCOMPARE(f.host.calls, QStringList({"focusStatus", "commit", "names"}));
        QCOMPARE(f.prompts.messages[0].text, QStringLiteral("Write data to radio\r\nDo you wish to continue?"));
        QVERIFY(!MemDataChanged());
    }

    void writeToAnotherModelIsRefused()
    {
        LinkFixture f;
        f.radio->options().mode = '1';
        st().SignalMode = '0';
        const QByteArray radioBefore = f.radio->memory();

        mnuTransfer_Write_Click();
        WAIT_FOR_END(f.host);

        QCOMPARE(packetHex(*f.radio), QStringList({hexOf("PROIDW6"), "45"}));
        QCOMPARE(f.radio->memory(), radioBefore);
        QCOMPARE(f.prompts.messages.size(), 2);  // the confirmation, then the refusal; no Retry
        const auto& box = f.prompts.messages[1];
        QCOMPARE(box.text, QStringLiteral("Model type is wrong."));
        QCOMPARE(box.buttons, Buttons::Ok);
        QCOMPARE(box.icon, Icon::Critical);
        QCOMPARE(box.title, QStringLiteral("Warning"));
        QCOMPARE(f.host.comStatus, QStringLiteral("Error!"));
        QVERIFY(f.host.status.contains(QStringLiteral("ERROR:Timeout while waiting for data blocks.")));
    }

    void bandCheck_data()
    {
        QTest::addColumn<QList<int>>("differing");  // ident bytes (0-based) unlike the image
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("written");
        QTest::newRow("byte 3 and 6 differ, OK") << QList<int>{2, 5} << int(Answer::Ok) << true << true;
        QTest::newRow("byte 3 differs, Cancel") << QList<int>{2} << int(Answer::Cancel) << true << false;
        QTest::newRow("only bytes 9-16 differ") << QList<int>{8, 12, 15} << int(Answer::Cancel) << false << true;
    }
    void bandCheck()
    {
        QFETCH(QList<int>, differing);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, written);
        LinkFixture f({}, shortPlans(quarnelProfile()));
        QByteArray ident = imageBytes(0x0D00, 16);
        for (int k : differing)
            ident[k] = char(~uint8_t(ident[k]));
        f.radio->options().ident = ident;
        f.prompts.answers << Answer::Ok << Answer(answer);

        mnuTransfer_Write_Click();
        WAIT_FOR_END(f.host);

        const QStringList questions = f.prompts.texts().mid(1);
        if (asked) {
            QCOMPARE(questions, QStringList{QStringLiteral("FrequencyRange has been changed!Go on?")});
            const auto& box = f.prompts.messages[1];
            QCOMPARE(box.buttons, Buttons::OkCancel);
            QCOMPARE(box.icon, Icon::Critical);
            QCOMPARE(box.title, QStringLiteral("Warning"));
            QCOMPARE(box.defaultButton, 0);
        } else {
            QVERIFY(questions.isEmpty());
        }
        int blocks = 0;
        for (const auto& p : f.radio->packets())
            blocks += p.bytes.startsWith('W');
        QCOMPARE(blocks, written ? int(planBlocks(st().profile->link.cloneWrite).size()) : 0);
        QCOMPARE(f.host.comStatus, written ? QStringLiteral("Complete.") : QStringLiteral("Error!"));
        QVERIFY(!f.host.calls.contains("refresh"));
    }

    // A radio that stops mid-read: seven resends, the question, and Cancel keeps what came.
    void radioStopsMidRead()
    {
        LinkFixture f(stoppingAfter(10));
        f.radio->memory() = patternMemory(16384, 9);
        st().MemData.fill(0x33);
        f.prompts.answers << Answer::Ok << Answer::Cancel;

        mnuTransfer_Read_Click();
        WAIT_FOR_END(f.host);

        const QStringList sent = packetHex(*f.radio);
        QCOMPARE(countOf(sent, readRequest(40)), 8);
        QCOMPARE(sent.last(), QStringLiteral("45"));
        QCOMPARE(f.prompts.messages.size(), 2);
        const auto& box = f.prompts.messages[1];
        QCOMPARE(box.text, QStringLiteral("Check Connection. Retry or Cancel?\t"));
        QCOMPARE(box.buttons, Buttons::RetryCancel);
        QCOMPARE(box.icon, Icon::Critical);
        QCOMPARE(box.title, QStringLiteral("Error"));

        QCOMPARE(imageBytes(0, 40 * 16), f.radio->memory().left(40 * 16));
        QCOMPARE(imageBytes(40 * 16, 0x4000 - 40 * 16), QByteArray(0x4000 - 40 * 16, 0x33));
        QCOMPARE(f.host.comStatus, QStringLiteral("Error!"));
        QCOMPARE(int(f.host.status.count(QStringLiteral("ERROR:Timeout while waiting for data blocks."))), 8);
        QCOMPARE(int(f.host.status.count(QStringLiteral("Port Closed."))), 8);
        QVERIFY(f.host.calls.contains("refresh"));
        // The band limits were decoded from the partly read image (its limit row was not read).
        QCOMPARE(st().FreqLow[0], int16_t(400));
    }

    // Retry starts again at the handshake, with an emptied log; the resend count is the
    // window's, so a further failure asks at once.
    void retryRestartsAtHandshake_data()
    {
        QTest::addColumn<bool>("radioBack");
        QTest::newRow("radio still silent") << false;
        QTest::newRow("radio answers again") << true;
    }
    void retryRestartsAtHandshake()
    {
        QFETCH(bool, radioBack);
        LinkFixture f(stoppingAfter(5));
        f.radio->memory() = patternMemory(16384, 1);
        int questions = 0;
        int packetsAtRetry = 0;
        f.prompts.onMessage = [&](const platform::MessageBox& box) {
            if (box.buttons != Buttons::RetryCancel)
                return;
            if (++questions == 1) {
                packetsAtRetry = int(f.radio->packets().size());
                if (radioBack)
                    f.radio->resume();
            }
        };
        f.prompts.answers << Answer::Ok << Answer::Retry << Answer::Cancel;

        mnuTransfer_Read_Click();
        WAIT_FOR_END(f.host);

        const QStringList after = packetHex(*f.radio).mid(packetsAtRetry);
        QCOMPARE(after.value(0), hexOf("PROIDW6"));
        if (radioBack) {
            QCOMPARE(questions, 1);
            QCOMPARE(imageBytes(0, 0x3000), f.radio->memory().left(0x3000));
            QCOMPARE(f.host.comStatus, QStringLiteral("Complete."));
            QVERIFY(f.host.status.startsWith(QStringLiteral("Opening Port...\r\nTransfering data blocks...\r\nCompletion percentage0%")));
            QVERIFY(!f.host.status.contains(QStringLiteral("ERROR")));
        } else {
            QCOMPARE(questions, 2);
            QCOMPARE(after, QStringList({hexOf("PROIDW6"), "45"}));
            QCOMPARE(int(f.host.status.count(QStringLiteral("ERROR:Timeout"))), 1);
            QCOMPARE(f.host.comStatus, QStringLiteral("Error!"));
        }
    }

    // The cable is pulled mid-read: the transfer ends promptly and the main window comes back.
    void deviceVanishes_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Cancel") << int(Answer::Cancel);
        QTest::newRow("Retry") << int(Answer::Retry);
    }
    void deviceVanishes()
    {
        QFETCH(int, answer);
        LinkFixture f(closingAfter(20));
        f.radio->memory() = patternMemory(16384, 5);
        f.prompts.answers << Answer::Ok << Answer(answer);
        QElapsedTimer clock;
        clock.start();

        mnuTransfer_Read_Click();
        WAIT_FOR_END(f.host);

        QVERIFY2(clock.elapsed() < 5000, "a vanished device must not wait out every timeout");
        QVERIFY(!f.radio->isOpen());
        QCOMPARE(imageBytes(0, 80 * 16), f.radio->memory().left(80 * 16));
        QCOMPARE(f.prompts.messages[1].text, QStringLiteral("Check Connection. Retry or Cancel?\t"));
        if (Answer(answer) == Answer::Retry) {
            // The port no longer opens: its error is shown and the window unloads. The read was
            // cut short by Retry, not ended, so nothing is decoded or redrawn.
            QCOMPARE(f.prompts.messages.size(), 3);
            QCOMPARE(f.prompts.messages[2].icon, Icon::Exclamation);
            QCOMPARE(f.prompts.messages[2].title, QString());
            QVERIFY(!f.prompts.messages[2].text.isEmpty());
            QVERIFY(!f.host.calls.contains("refresh"));
        } else {
            QCOMPARE(f.prompts.messages.size(), 2);
            QVERIFY(f.host.calls.contains("refresh"));
        }
        QCOMPARE(f.host.comStatus, QStringLiteral("Error!"));
    }

    // A write that fails midway: the radio falls silent (the same block seven times more, then
    // the question) or the device goes away (no wait for timeouts). Cancel ends it with the main
    // window enabled and nothing decoded or redrawn.
    void writeFailsMidway_data()
    {
        QTest::addColumn<FakeRadioOptions>("options");
        QTest::newRow("radio falls silent") << stoppingAfter(10);
        QTest::newRow("device vanishes") << closingAfter(10);
    }
    void writeFailsMidway()
    {
        QFETCH(FakeRadioOptions, options);
        LinkFixture f(options);
        const bool silent = options.stopAfterBlocks >= 0;
        // Eight timeouts to wait out, each well over the 71 ms a block takes on the wire.
        if (silent)
            cloneTiming().replyTimeout = 300;
        fillImage([](int a) { return uint8_t((a * 5 + 1) & 0xFF); });
        f.radio->options().ident = imageBytes(0x0D00, 16);
        const QByteArray radioBefore = f.radio->memory();
        f.prompts.answers << Answer::Ok << Answer::Cancel;
        QElapsedTimer clock;
        clock.start();

        mnuTransfer_Write_Click();
        WAIT_FOR_END(f.host);

        if (!silent)
            QVERIFY2(clock.elapsed() < 3000, "a vanished device must not wait out every timeout");
        QCOMPARE(f.prompts.texts().mid(1), QStringList{QStringLiteral("Check Connection. Retry or Cancel?\t")});
        QCOMPARE(f.host.comStatus, QStringLiteral("Error!"));
        QVERIFY(!f.host.calls.contains("refresh"));
        // The ten blocks answered are in the radio, the eleventh (row 40) is not.
        QCOMPARE(f.radio->memory().left(40 * 16), imageBytes(0, 40 * 16));
        QCOMPARE(f.radio->memory().mid(40 * 16), radioBefore.mid(40 * 16));
        if (silent) {
            const QString block40 = hexOf(QByteArray("W\x02\x80\x40", 4) + imageBytes(40 * 16, 64));
            const QStringList sent = packetHex(*f.radio);
            QCOMPARE(sent.mid(sent.indexOf(block40)), QStringList(8, block40) << "45");
        }
    }

    // While the Retry/Cancel question is open nothing moves the transfer: not the reply given up
    // on, should it come after all, nor the port failing meanwhile. The answer alone decides.
    void questionHoldsTheTransfer_data()
    {
        QTest::addColumn<bool>("portLost");  // otherwise the radio answers late
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("panel");
        QTest::newRow("late reply, Cancel") << false << int(Answer::Cancel) << "Error!";
        QTest::newRow("late reply, Retry") << false << int(Answer::Retry) << "Complete.";
        QTest::newRow("port lost, Cancel") << true << int(Answer::Cancel) << "Error!";
        QTest::newRow("port lost, Retry") << true << int(Answer::Retry) << "Error!";
    }
    void questionHoldsTheTransfer()
    {
        QFETCH(bool, portLost);
        QFETCH(int, answer);
        QFETCH(QString, panel);
        LinkFixture f(stoppingAfter(5));
        cloneTiming().replyTimeout = 60;
        f.radio->memory() = patternMemory(16384, 4);
        f.prompts.openMs = 120;
        f.prompts.answers << Answer::Ok << Answer(answer);
        int questions = 0;
        int packetsAsked = -1;
        f.prompts.onMessage = [&](const platform::MessageBox& box) {
            if (box.buttons != Buttons::RetryCancel || ++questions > 1)
                return;
            packetsAsked = int(f.radio->packets().size());
            // The resends are used up: a retried read must not time out on a slow machine.
            cloneTiming().replyTimeout = CloneTiming{}.replyTimeout;
            if (portLost) {
                f.radio->closeDevice();
            } else {
                f.radio->resume();
                f.radio->answerLastPacket();
            }
        };

        mnuTransfer_Read_Click();
        WAIT_FOR_END(f.host);

        QCOMPARE(questions, 1);
        QCOMPARE(f.prompts.mostOpen, 1);
        QCOMPARE(f.host.comStatus, panel);
        const QStringList after = packetHex(*f.radio).mid(packetsAsked);
        if (portLost) {
            QVERIFY(after.isEmpty());
            if (Answer(answer) == Answer::Retry)
                QCOMPARE(f.prompts.messages.last().icon, Icon::Exclamation);  // the port error
            else
                QVERIFY(f.host.calls.contains("refresh"));
        } else if (Answer(answer) == Answer::Cancel) {
            QCOMPARE(after, QStringList{"45"});
            QCOMPARE(int(f.host.calls.count("refresh")), 1);
        } else {
            QCOMPARE(after.value(0), hexOf("PROIDW6"));
            QCOMPARE(imageBytes(0, 0x3000), f.radio->memory().left(0x3000));
        }
    }

    // Edits made before a read stay unsaved unless the read brings the whole image: a read
    // that fails, is cancelled or never starts leaves the snapshot alone, so closing still asks.
    void readSnapshot_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("changed");
        QTest::newRow("complete") << "complete" << false;
        QTest::newRow("port does not open") << "no port" << true;
        QTest::newRow("radio never answers, Cancel") << "silent" << true;
        QTest::newRow("radio stops mid-read, Cancel") << "stops" << true;
        QTest::newRow("radio stops mid-read, Retry, then complete") << "retry" << false;
    }
    void readSnapshot()
    {
        QFETCH(QString, how);
        QFETCH(bool, changed);
        LinkFixture f(how == "silent" ? stoppingAfter(0) : how == "stops" || how == "retry" ? stoppingAfter(20)
                                                                                            : FakeRadioOptions{});
        cloneTiming().replyTimeout = 100;
        f.radio->memory() = patternMemory(16384, 6);
        st().MemData.at(0x1000) = 0x14;  // an edit since the snapshot
        QVERIFY(MemDataChanged());
        if (how == "no port") {
            platform::setComPortOverride(7, QStringLiteral("/nonexistent/ttyUSB9"));
            st().ComPortNo = 7;
        }
        f.prompts.answers << Answer::Ok << (how == "retry" ? Answer::Retry : Answer::Cancel);
        if (how == "retry") {
            f.prompts.onMessage = [&](const platform::MessageBox& box) {
                if (box.buttons == Buttons::RetryCancel)
                    f.radio->resume();
            };
        }

        mnuTransfer_Read_Click();
        WAIT_FOR_END(f.host);

        QCOMPARE(f.host.comStatus, changed ? (how == "no port" ? QString() : QStringLiteral("Error!"))
                                           : QStringLiteral("Complete."));
        QCOMPARE(MemDataChanged(), changed);
        platform::setComPortOverride(7, QString());
    }

    void portDoesNotOpen_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "/nonexistent/ttyUSB9" << "/nonexistent/ttyUSB9 not found";
        QTest::newRow("not a device") << "FILE" << "is not a serial device";
    }
    void portDoesNotOpen()
    {
        QFETCH(QString, device);
        QFETCH(QString, reason);
        LinkFixture f;
        QTemporaryFile file;
        QVERIFY(file.open());
        platform::setComPortOverride(7, device == "FILE" ? file.fileName() : device);
        st().ComPortNo = 7;

        mnuTransfer_Read_Click();
        QVERIFY(transferOver(f.host));
        QCOMPARE(f.host.disabledTimes, 1);
        QCOMPARE(f.prompts.messages.size(), 2);
        const auto& box = f.prompts.messages[1];
        QCOMPARE(box.icon, Icon::Exclamation);
        QCOMPARE(box.buttons, Buttons::Ok);
        QCOMPARE(box.title, QString());
        QVERIFY(box.text.contains(QStringLiteral("COM7")));
        QVERIFY(box.text.contains(reason));
        QVERIFY(file.readAll().isEmpty());
        QVERIFY(f.radio->packets().isEmpty());
        platform::setComPortOverride(7, QString());
    }

    void cancelledCommandsChangeNothing()
    {
        LinkFixture f;
        st().TransferDir = 1;
        f.prompts.answers << Answer::Cancel << Answer::Cancel;
        mnuTransfer_Read_Click();
        mnuTransfer_Write_Click();
        QTest::qWait(50);
        QCOMPARE(st().TransferDir, uint8_t(1));
        QVERIFY(f.host.caption.isEmpty());
        QVERIFY(!MemDataChanged());
        QCOMPARE(f.host.calls, QStringList({"commit", "focusStatus", "commit", "names"}));
        QVERIFY(f.radio->packets().isEmpty());
        QVERIFY(!frmClone::loaded());
    }

    // Line noise, a lost packet and a damaged reply each cost one resend; the read completes.
    void faultsAreResent_data()
    {
        QTest::addColumn<FakeRadioOptions>("options");
        QTest::addColumn<QString>("repeated");
        FakeRadioOptions lost, damaged, noise;
        lost.ignorePacket = 3;
        damaged.corruptPacket = 1;
        noise.garbagePacket = 3;
        QTest::newRow("acknowledge lost") << lost << "06";
        QTest::newRow("handshake reply damaged") << damaged << hexOf("PROIDW6");
        QTest::newRow("noise before a reply") << noise << "06";
    }
    void faultsAreResent()
    {
        QFETCH(FakeRadioOptions, options);
        QFETCH(QString, repeated);
        LinkFixture f(options);
        f.radio->memory() = patternMemory(16384, 7);

        mnuTransfer_Read_Click();
        WAIT_FOR_END(f.host);

        const QStringList sent = packetHex(*f.radio);
        QCOMPARE(countOf(sent, repeated), 2);
        QCOMPARE(imageBytes(0, 0x3000), f.radio->memory().left(0x3000));
        QCOMPARE(f.host.comStatus, QStringLiteral("Complete."));
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(int(f.host.status.count(QStringLiteral("ERROR:Timeout"))), 1);
    }

    // A reply that is lost, comes late, comes twice or has stray bytes ahead of it, at the first,
    // a middle and the last block (of plans cut short): the block is asked again where needed,
    // and the transfer completes with every byte where it belongs.
    void faultyBlockReplies_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("block");  // 1-based
        QTest::addColumn<bool>("paced");
        const LinkProfile& link = shortPlans(quarnelProfile()).link;
        for (bool write : {false, true}) {
            const int last = int(planBlocks(write ? link.cloneWrite : link.cloneRead).size());
            for (const char* fault : {"ignore", "late", "repeat", "garbage"}) {
                for (int block : {1, (last + 1) / 2, last}) {
                    QTest::addRow("%s, %s, block %d", write ? "write" : "read", fault, block)
                        << write << QString::fromLatin1(fault) << block << false;
                }
            }
        }
        // At cable speed the rest of a doubled or noisy reply is still coming in when the program
        // has judged its start; a packet sent into it has every later reply read from its middle.
        for (bool write : {false, true}) {
            for (const char* fault : {"repeat", "garbage"}) {
                QTest::addRow("%s at cable speed, %s, block 2", write ? "write" : "read", fault)
                    << write << QString::fromLatin1(fault) << 2 << true;
            }
        }
    }
    void faultyBlockReplies()
    {
        QFETCH(bool, write);
        QFETCH(QString, fault);
        QFETCH(int, block);
        QFETCH(bool, paced);
        FakeRadioOptions o;
        const int packet = 3 + block;  // after the handshake, the ident and the acknowledge
        injectFault(o, fault, packet);
        o.paced = paced;
        LinkFixture f(o, shortPlans(quarnelProfile()));
        cloneTiming().endTimeout = 30;  // nothing is awaited after the end packet
        if (paced)
            cloneTiming().replyWait = CloneTiming{}.replyWait;  // as the programs run
        f.radio->memory() = patternMemory(16384, 11);
        fillImage([](int a) { return uint8_t((a * 3 + 7) & 0xFF); });
        f.radio->options().ident = imageBytes(0x0D00, 16);
        const QByteArray image = st().MemData.toByteArray();
        const LinkProfile& link = st().profile->link;
        QByteArray expected = write ? f.radio->memory() : image;
        const QByteArray& source = write ? image : f.radio->memory();
        for (const auto& [row, len] : planBlocks(write ? link.cloneWrite : link.cloneRead))
            expected.replace(row * 16, len, source.mid(row * 16, len));
        std::optional<RadioThread> own;
        if (paced)
            own.emplace(*f.radio);

        write ? mnuTransfer_Write_Click() : mnuTransfer_Read_Click();
        WAIT_FOR_END(f.host);
        own.reset();

        QCOMPARE(f.host.comStatus, QStringLiteral("Complete."));
        QCOMPARE(f.prompts.messages.size(), 1);  // the confirmation only
        QCOMPARE(rowsDiffer(write ? f.radio->memory() : st().MemData.toByteArray(), expected), QString());
        QCOMPARE(outOfStep(*f.radio, "PROIDW6"), QString());
        // A reply lost, late or spoilt costs the block one resend.
        const int sent = countOf(packetHex(*f.radio), packetHex(*f.radio).value(packet - 1));
        if (fault != "repeat")
            QCOMPARE(sent, 2);
        // At cable speed a doubled reply is seen whole before the next packet goes: it costs
        // a wait for a quiet line, not a resend.
        if (paced)
            QCOMPARE(int(f.host.status.count(QStringLiteral("ERROR:Timeout"))), fault == "repeat" ? 0 : 1);
    }

    // Debug mode: the window shows the packet log and stays open, the main window disabled,
    // until it is closed, by any way of closing it.
    void debugModeKeepsWindowOpen_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("close()") << "close()";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("close box") << "close box";
    }
    void debugModeKeepsWindowOpen()
    {
        QFETCH(QString, way);
        LinkFixture f;
        st().DebugMode = true;

        mnuTransfer_Read_Click();
        QVERIFY(waitFor([&] { return f.host.comStatus == QStringLiteral("Complete."); }));
        QTest::qWait(50);
        frmClone* w = frmClone::loaded();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(!f.host.enabled);
        const QString shown = w->Text1->toPlainText();
        QVERIFY(shown.contains(QStringLiteral("PC       : &H50  &H52  &H4F  &H49  &H44  &H57  &H36  \n")));
        QVERIFY(shown.contains(QStringLiteral("RADIO: &H06  &H30  \n")));
        QVERIFY(shown.contains(QStringLiteral("PC       : &H52  &H2F  &HC0  &H40  \n")));
        // The box shows the log as it stood after the debug lines; the main window's status box
        // has the rest.
        QVERIFY(shown.endsWith(QStringLiteral("           Complete!! \n\n\n")));
        QVERIFY(f.host.status.endsWith(QStringLiteral("Reading completed!\r\nPort Closed.\r\n")));
        QCOMPARE(packetHex(*f.radio).last(), QStringLiteral("45"));
        const int before = int(f.radio->packets().size());

        if (way == "Esc") {
            QTest::keyClick(w->Text1, Qt::Key_Escape);
        } else if (way == "close box") {
            QCloseEvent event;
            QCoreApplication::sendEvent(w->windowHandle(), &event);
        } else {
            w->close();
        }
        QVERIFY(f.host.enabled);
        QTRY_VERIFY(!frmClone::loaded());
        QTRY_COMPARE(int(f.radio->packets().size()), before + 1);
        QTest::qWait(20);
        QCOMPARE(int(f.radio->packets().size()), before + 1);  // one unload, one "E"
    }

    // Closing the debug window mid-read ends the transfer: the radio is told, the grid shows
    // the rows that came, and the main window is enabled again.
    void closingDebugWindowMidRead()
    {
        LinkFixture f(stoppingAfter(6));
        f.radio->memory() = patternMemory(16384, 2);
        st().MemData.fill(0x77);
        st().DebugMode = true;

        mnuTransfer_Read_Click();
        QVERIFY(waitFor([&] { return f.radio->blocksAnswered() == 6; }));
        QTest::qWait(20);
        frmClone::loaded()->close();
        QVERIFY(f.host.enabled);
        QTest::qWait(20);

        QVERIFY(f.host.calls.contains("refresh"));
        QCOMPARE(imageBytes(0, 24 * 16), f.radio->memory().left(24 * 16));
        QCOMPARE(imageBytes(24 * 16, 16), QByteArray(16, 0x77));
        QCOMPARE(packetHex(*f.radio).last(), QStringLiteral("45"));
        QTest::qWait(700);  // no timer of the closed window may still fire
        QVERIFY(f.prompts.messages.size() == 1);
    }
};

QUARNEL_TEST(TestCloneTransfer)
#include "tst_clonetransfer.moc"
