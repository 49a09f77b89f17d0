// The clone step machine driven directly: packets out, replies in, next step, progress and log.

#include "image/state.h"
#include "link/clonemachine.h"
#include "link/transferwindow.h"
#include "model1/quarnelprofile.h"
#include "model2/w6profile.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/testmain.h"

#include <QTest>
#include <memory>
#include <set>

// Registers LinkProfile and std::set<int> with Qt's meta-type system, which QTest::addColumn and
// QFETCH need for the data-driven tests below.
Q_DECLARE_METATYPE(LinkProfile)
Q_DECLARE_METATYPE(std::set<int>)

using platform::Answer;
using Verdict = CloneMachine::Verdict;
using EndAction = CloneMachine::EndAction;

namespace {

// Line ending of the transfer log; readLog builds its expected text with it.
const QString CrLf = QStringLiteral("\r\n");

// A well-behaved radio's reply to a packet, from its own memory.
QByteArray radioReply(const QByteArray& packet, const QByteArray& memory, char mode = '0')
{
    // Either handshake string is acknowledged with 0x06 followed by the mode byte, so a test picks
    // the mode the radio reports through the mode argument (readLog passes '1' and then finds it
    // in SignalMode).
    if (packet == "PROIDW6" || packet == "VBE8428")
        return QByteArray("\x06") + mode;
    switch (packet[0]) {
    // The ident request 0x02 is answered with the 16-byte row at 0x0D00 of the given memory; when
    // that memory is the image itself, as in packetBytes, the limits match and no band question is
    // put.
    case 0x02: return memory.mid(0x0D00, 16);
    case 0x06: return QByteArray("\x06");
    case 'R': {
        // Address is big-endian in bytes 1 and 2, length in byte 3: "R" 00 40 40 reads 64 bytes
        // from 0x0040 and gets back "W" 00 40 40 followed by those 64 bytes.
        const int a = uint8_t(packet[1]) * 256 + uint8_t(packet[2]);
        return 'W' + packet.mid(1, 3) + memory.mid(a, uint8_t(packet[3]));
    }
    // A write block is only acknowledged, nothing is stored; write tests look at the packets sent
    // instead.
    case 'W': return QByteArray("\x06");
    // Anything else, the end packet "E" included, gets an empty reply.
    default: return {};
    }
}

// The questions as the windows ask them.
CloneQuestionBoxes boxes;

// A machine on the running program's image and modes, as the transfer windows bind theirs.
CloneMachine onState(CloneJob job)
{
    CloneMachine m(std::move(job));
    // Binds the shared image, SignalMode and DebugMode, so a read through this machine writes into
    // st().MemData and stores the radio's mode in st().SignalMode.
    m.bind(st().MemData, st().SignalMode, st().DebugMode, boxes);
    return m;
}

// Answers the checks' questions and records which were put.
struct QuestionDouble : CloneQuestions {
    QStringList asked;
    // The one answer every question gets; as checksAskTheirQuestions shows, true makes modelEnds
    // stop the transfer but makes identGoesOn let it continue.
    bool answer = false;
    // A refusal offers no choice, so it is only recorded.
    void modelRefused(const CloneJob&) override { asked << QStringLiteral("model refused"); }
    bool modelEnds(const CloneJob&) override
    {
        asked << QStringLiteral("model");
        return answer;
    }
    bool identGoesOn(const CloneJob&) override
    {
        asked << QStringLiteral("ident");
        return answer;
    }
};

// Runs a whole transfer against radioReply; returns the packets sent.
QList<QByteArray> runTransfer(CloneMachine& m, const QByteArray& memory, char mode = '0')
{
    QList<QByteArray> sent;
    m.start();
    // Each round sends first and stops once that send leaves the machine at StepEnd, so "E" is the
    // last entry; a Bad verdict also stops it. The first model's read gives 3 + 192 + 1 = 196
    // packets; the guard only bounds a machine that never ends.
    for (int guard = 0; guard < 2000; ++guard) {
        sent << m.send();
        if (m.CloneStep == StepEnd)
            break;
        if (m.reply(radioReply(sent.last(), memory, mode)) == Verdict::Bad)
            break;
    }
    return sent;
}

QByteArray pattern(int size)
{
    QByteArray b(size, 0);
    for (int i = 0; i < size; ++i)
        b[i] = char(i * 5 + i / 512);
    return b;
}

// The second program's link values: the same engine must run them as a plan of their own.
std::set<int> rowsMoved(const QList<QByteArray>& packets)
{
    std::set<int> rows;
    for (const QByteArray& p : packets) {
        // Only block packets count: short ones and those not starting with 'R' or 'W' (the
        // handshake, 0x02, 0x06 and "E") are skipped.
        if (p.size() < 4 || (p[0] != 'R' && p[0] != 'W'))
            continue;
        // Start row is the address over 16 and the row count the length over 16: "W" 0D 10 30
        // covers rows 209, 210 and 211.
        const int row = (uint8_t(p[1]) * 256 + uint8_t(p[2])) / 16;
        for (int r = 0; r < uint8_t(p[3]) / 16; ++r)
            rows.insert(row + r);
    }
    return rows;
}

std::set<int> rowRange(std::initializer_list<std::pair<int, int>> ranges)
{
    std::set<int> s;
    // Each pair is an inclusive range, merged into one set; {{0, 207}, {209, 238}} holds 238 rows.
    for (auto [a, b] : ranges)
        for (int r = a; r <= b; ++r)
            s.insert(r);
    return s;
}

}  // namespace

// Drives CloneMachine by hand, with no port: each test calls start, send, reply and end itself and
// feeds replies from radioReply or written out in hex.
class TestCloneMachine : public QObject {
    Q_OBJECT

    // Questions are answered with their default button unless a test scripts otherwise.
    std::unique_ptr<ScriptedPrompts> prompts;

private slots:
    void init()
    {
        // Each test starts from the first model's profile, a freshly initialised image and new
        // prompts that answer with default buttons.
        resetState(quarnelProfile());
        InitMemData();
        prompts = std::make_unique<ScriptedPrompts>();
    }
    void cleanup() { prompts.reset(); }

    void plans_data()
    {
        QTest::addColumn<LinkProfile>("link");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<std::set<int>>("rows");
        QTest::addColumn<int>("finalProgress");
        const LinkProfile first = quarnelProfile().link;
        const LinkProfile second = w6Profile().link;
        // The read moves 192 blocks of 64 bytes, 192 × 4 = 768 rows, and its progress ends at 198,
        // above the block count; the write skips row 208 and rows 239-255 and ends at its block
        // count.
        QTest::newRow("read") << first << 0 << 192 << rowRange({{0, 767}}) << 198;
        QTest::newRow("write") << first << 1 << 188 << rowRange({{0, 207}, {209, 238}, {256, 767}}) << 188;
        // The second model reads 96 blocks over 384 rows, skipping row 256; its write skips 208
        // and 240-256.
        QTest::newRow("second model read") << second << 0 << 96 << rowRange({{0, 255}, {257, 384}}) << 96;
        QTest::newRow("second model write") << second << 1 << 92 << rowRange({{0, 207}, {209, 239}, {257, 384}}) << 92;
    }
    void plans()
    {
        QFETCH(LinkProfile, link);
        QFETCH(int, direction);
        QFETCH(int, blocks);
        QFETCH(std::set<int>, rows);
        QFETCH(int, finalProgress);
        // The row check below reads 1024 rows of 16 bytes, 0x4000 bytes in all; rows a read does
        // not move must stay 0xFF.
        st().MemData = MemImage(1024);
        CloneMachine m = onState(cloneJob(link, direction));
        QCOMPARE(m.blockCount(), blocks);
        const auto sent = runTransfer(m, pattern(0x4000));
        // Every plan opens with the link's handshake, the ident request 0x02 and the acknowledge
        // 0x06, and closes with "E", hence 3 + blocks + 1 packets.
        QCOMPARE(sent.value(0), link.handshake);
        QCOMPARE(sent.mid(1, 2), QList<QByteArray>({"\x02", "\x06"}));
        QCOMPARE(sent.last(), QByteArray("E"));
        QCOMPARE(int(sent.size()), 3 + blocks + 1);
        QCOMPARE(rowsMoved(sent), rows);
        QVERIFY(m.succeeded());
        QCOMPARE(m.progressValue(), finalProgress);
        if (direction == 0) {
            const QByteArray radio = pattern(0x4000);
            for (int r = 0; r < 1024; ++r) {
                const QByteArray row(reinterpret_cast<const char*>(st().MemData.ptr(r * 16)), 16);
                QCOMPARE(row, rows.count(r) ? radio.mid(r * 16, 16) : QByteArray(16, char(0xFF)));
            }
        }
    }

    // The first read packets, byte for byte, and the write packet of the first short block.
    void packetBytes()
    {
        CloneMachine read = onState(cloneJob(quarnelProfile().link, 0));
        auto sent = runTransfer(read, pattern(0x4000));
        // A read request is 'R' (0x52), address high, address low, length: the first two ask 64
        // bytes at 0x0000 and 0x0040, the 192nd asks at 0x2FC0, row 764.
        QCOMPARE(sent[3], QByteArray::fromHex("52000040"));
        QCOMPARE(sent[4], QByteArray::fromHex("52004040"));
        QCOMPARE(sent[3 + 191], QByteArray::fromHex("522FC040"));

        // Marks rows 209-211 (0x0D10 to 0x0D3F) with 0xA0 upward so the short block's payload can
        // be checked byte for byte.
        for (int k = 0; k < 48; ++k)
            st().MemData.at(0x0D10 + k) = uint8_t(0xA0 + k);
        CloneMachine write = onState(cloneJob(quarnelProfile().link, 1));
        // The write runs against the image itself as radio memory, so the ident reply equals the
        // image and no question is put, as the next check confirms.
        sent = runTransfer(write, st().MemData.toByteArray());
        QVERIFY(prompts->messages.isEmpty());
        QByteArray shortBlock = QByteArray::fromHex("570D1030");
        for (int k = 0; k < 48; ++k)
            shortBlock += char(0xA0 + k);
        // Index 3 + 52 is the 53rd block: 52 full blocks cover rows 0-207, row 208 is skipped, and
        // this one writes 48 bytes at 0x0D10.
        QCOMPARE(sent[3 + 52], shortBlock);
        // Its neighbours: 0x0CC0 is row 204, the last full block before the gap, and 0x0D40 is row
        // 212.
        QCOMPARE(sent[3 + 51].left(4), QByteArray::fromHex("570CC040"));
        QCOMPARE(sent[3 + 53].left(4), QByteArray::fromHex("570D4040"));
        // The second short block writes 48 bytes at 0x0EC0, rows 236-238; the next jumps to
        // 0x1000, row 256, leaving rows 239-255 unwritten.
        QCOMPARE(sent[3 + 59].left(4), QByteArray::fromHex("570EC030"));
        QCOMPARE(sent[3 + 60].left(4), QByteArray::fromHex("57100040"));
    }

    void percentRule_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("shown");
        // The shown value is value/max as a percent, rounded half to even, then cut down to the
        // tens: 19/198 is 9.6, rounds to 10, shows 10; 192/198 is 97.0, shows 90; 92/93 is 98.9,
        // shows 90.
        QTest::newRow("first block") << 1 << 198 << 0;
        QTest::newRow("19 of 198 is 9.6") << 19 << 198 << 10;
        QTest::newRow("last read block") << 192 << 198 << 90;
        QTest::newRow("end packet") << 198 << 198 << 100;
        QTest::newRow("write end") << 188 << 188 << 100;
        QTest::newRow("second model write end") << 92 << 93 << 90;
        QTest::newRow("half to even, down") << 1 << 8 << 10;    // 12.5 -> 12
        QTest::newRow("half to even, up") << 3 << 8 << 30;      // 37.5 -> 38
        // 139/200 is 69.5 and rounds to the even 70; 137/200 is 68.5 and rounds to the even 68,
        // shown as 60.
        QTest::newRow("69.5 rounds to 70") << 139 << 200 << 70;
        QTest::newRow("68.5 rounds to 68") << 137 << 200 << 60;
    }
    void percentRule()
    {
        QFETCH(int, value);
        QFETCH(int, max);
        QFETCH(int, shown);
        QCOMPARE(percentStep(value, max), shown);
    }

    void readLog()
    {
        CloneMachine m = onState(cloneJob(quarnelProfile().link, 0));
        // The radio reports mode '1' in its handshake reply; the read stores it in the bound
        // SignalMode.
        runTransfer(m, pattern(0x4000), '1');
        QCOMPARE(st().SignalMode, '1');
        QCOMPARE(m.end(), EndAction::Finish);
        QString log = QStringLiteral("Opening Port...") + CrLf + QStringLiteral("Transfering data blocks...") + CrLf;
        // One line per tens step, 0 to 100, eleven in all for 192 blocks, so each step is logged
        // once however many blocks fall in it.
        for (int p = 0; p <= 100; p += 10)
            log += QStringLiteral("Completion percentage%1%").arg(p) + CrLf;
        log += QStringLiteral("Reading completed!") + CrLf + QStringLiteral("Port Closed.") + CrLf;
        QCOMPARE(m.TransferLog, log);
        // The caption carries the last percentage without the '%' the log uses.
        QCOMPARE(m.percentCaption(), QStringLiteral("Completion percentage100"));
        QCOMPARE(m.panelText(), QStringLiteral("Complete."));
    }

    void debugHexLog()
    {
        // With DebugMode on, each packet and reply is logged as &H hex bytes, each followed by two
        // spaces.
        st().DebugMode = true;
        CloneMachine m = onState(cloneJob(quarnelProfile().link, 0));
        m.start();
        m.send();
        m.reply(QByteArray("\x06\x30"));
        m.send();
        QCOMPARE(m.TransferLog, QStringLiteral("Opening Port...\r\nTransfering data blocks...\r\n"
                                               "PC       : &H50  &H52  &H4F  &H49  &H44  &H57  &H36  \r\n"
                                               "RADIO: &H06  &H30  \r\n"
                                               "PC       : &H02  \r\n"));
        // Three bytes where the ident request expects 16 are taken as a failure.
        m.reply(QByteArray(3, 0));  // short: a failure
        // The first value passed to end is what the log reports as ComPort.inputlen; with resends
        // left the verdict is Resend, and the log still closes with the error and "Port Closed.".
        QCOMPARE(m.end({5, 0, 2, false}), EndAction::Resend);
        QVERIFY(m.TransferLog.endsWith(QStringLiteral("           Error!! \r\nComPort.inputlen= 5\r\n\r\n"
                                                      "ERROR:Timeout while waiting for data blocks.\r\nPort Closed.\r\n")));
    }

    // A bad reply or a timeout sends the same packet again, seven times over the window's life;
    // then the question. A factory transfer counts afresh at every start.
    void resends_data()
    {
        QTest::addColumn<bool>("factory");
        QTest::newRow("clone") << false;
        QTest::newRow("factory") << true;
    }
    void resends()
    {
        QFETCH(bool, factory);
        const LinkProfile& l = quarnelProfile().link;
        CloneMachine m = onState(factory ? factoryJob(l, 0) : cloneJob(l, 0));
        m.start();
        // Seven negative replies (0x15) each come back Bad, use up the reply so expectsReply is
        // false, and end in Resend with the step still at the handshake and TransferError unset.
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(m.send(), QByteArray("PROIDW6"));
            QCOMPARE(m.reply(QByteArray("\x15\x30")), Verdict::Bad);
            QVERIFY(!m.expectsReply());
            QCOMPARE(m.end(), EndAction::Resend);
            QVERIFY(!m.TransferError);
            QCOMPARE(m.CloneStep, int16_t(StepHandshake));
        }
        // The eighth failure is a timeout, end with no reply taken; the resends are used up, so
        // the question is put.
        m.send();
        QCOMPARE(m.end(), EndAction::Ask);  // a timeout this time
        m.start();                           // Retry
        m.send();
        // After start, as Retry calls it, a clone job's count carries on and asks at once, while a
        // factory job counts afresh and resends.
        QCOMPARE(m.end(), factory ? EndAction::Resend : EndAction::Ask);
    }

    void modelCheck_data()
    {
        QTest::addColumn<bool>("asks");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("first program refuses") << false << int(Answer::Ok) << false;
        QTest::newRow("second program, OK ends") << true << int(Answer::Ok) << false;
        QTest::newRow("second program, Cancel goes on") << true << int(Answer::Cancel) << true;
    }
    void modelCheck()
    {
        QFETCH(bool, asks);
        QFETCH(int, answer);
        QFETCH(bool, goesOn);
        // Queues the answer to the model question, the only message expected since no transfer
        // command runs here.
        prompts->answers << Answer(answer);
        LinkProfile l = quarnelProfile().link;
        l.modelCheckAsks = asks;
        st().SignalMode = '0';
        CloneMachine m = onState(cloneJob(l, 1));
        m.start();
        m.send();
        // Mode '2' from the radio against SignalMode '0' is another model: a refusal or OK yields
        // Bad, Cancel yields Next.
        QCOMPARE(m.reply(QByteArray("\x06\x32")), goesOn ? Verdict::Next : Verdict::Bad);
        QCOMPARE(prompts->texts(), QStringList{QStringLiteral("Model type is wrong.")});
        QCOMPARE(prompts->messages[0].buttons, asks ? platform::Buttons::OkCancel : platform::Buttons::Ok);
        // A write leaves SignalMode as it was, whatever the radio reports.
        QCOMPARE(st().SignalMode, '0');
        if (!goesOn) {
            // An ended check marks the transfer done, so end finishes without a resend and the
            // panel reads "Error!".
            QVERIFY(m.TransferDone);
            QCOMPARE(m.end(), EndAction::Finish);
            QCOMPARE(m.panelText(), QStringLiteral("Error!"));
        }
    }

    // A question open over a reply must not let the same reply be taken twice.
    void replyIsTakenOnce()
    {
        CloneMachine m = onState(cloneJob(quarnelProfile().link, 1));
        m.start();
        m.send();
        QVERIFY(m.expectsReply());
        // Taking a reply clears expectsReply, so the same bytes arriving again while a question is
        // open meet no expected reply; only the next send sets it again.
        m.reply(QByteArray("\x06\x30"));
        QVERIFY(!m.expectsReply());
        m.send();
        QVERIFY(m.expectsReply());
    }

    // A block reply must begin as the radio's write of the block asked for; anything else would
    // put its data in the wrong place. The image stays as it was and the block is asked again.
    void readReplyHead_data()
    {
        QTest::addColumn<bool>("factory");  // the factory read of row 238 (one row), else the clone read of row 4
        QTest::addColumn<QString>("head");  // hex, ahead of the data
        QTest::addColumn<bool>("taken");
        // The clone read of row 4 asks "R" 00 40 40, so only "W" 00 40 40 is its echo; a shifted
        // head, the previous block's address, another length or 'R' for 'W' are refused.
        QTest::newRow("echo") << false << "57 00 40 40" << true;
        QTest::newRow("stray byte ahead") << false << "13 57 00 40" << false;
        QTest::newRow("reply of the block before") << false << "57 00 00 40" << false;
        QTest::newRow("other length") << false << "57 00 40 30" << false;
        QTest::newRow("request echoed as is") << false << "52 00 40 40" << false;
        QTest::newRow("factory echo") << true << "57 0E E0 10" << true;
        QTest::newRow("factory stray bytes") << true << "55 AA 57 0E" << false;
    }
    void readReplyHead()
    {
        QFETCH(bool, factory);
        QFETCH(QString, head);
        QFETCH(bool, taken);
        const LinkProfile& l = quarnelProfile().link;
        CloneMachine m = onState(factory ? factoryJob(l, 2) : cloneJob(l, 0));
        m.start();
        const QByteArray mem = pattern(0x4000);
        const int row = factory ? 238 : 4;
        // CloneStep holds the row about to be requested, so good replies are fed until the next
        // send asks for the chosen row.
        while (m.CloneStep != row) {
            const QByteArray p = m.send();
            QCOMPARE(m.reply(radioReply(p, mem)), Verdict::Next);
        }
        const QByteArray before = st().MemData.toByteArray();
        const QByteArray request = m.send();
        QVERIFY(m.clearsInputBeforeSend());
        // ReplyLength is the size the machine expects, so head plus 0x5A filler makes a reply of
        // the right size.
        const QByteArray reply = QByteArray::fromHex(head.toLatin1()) + QByteArray(m.ReplyLength - 4, char(0x5A));
        QCOMPARE(m.reply(reply), taken ? Verdict::Next : Verdict::Bad);
        if (taken) {
            // A taken reply stores exactly the requested length of filler at the row's address.
            QCOMPARE(st().MemData.toByteArray().mid(row * 16, uint8_t(request[3])),
                     QByteArray(uint8_t(request[3]), char(0x5A)));
            return;
        }
        // A refused reply leaves the image byte for byte as before, and end then sends the same
        // request again.
        QCOMPARE(st().MemData.toByteArray(), before);
        QCOMPARE(m.end(), EndAction::Resend);
        QCOMPARE(m.send(), request);
    }

    // The input is emptied before every packet, so nothing an earlier packet brought is taken
    // for the reply of the next; a plan may leave it alone before the handshake only.
    void inputEmptiedBeforeEachPacket()
    {
        // For both settings the flag governs only the first send; after any reply the machine asks
        // for the input to be emptied before every send up to the end.
        for (bool beforeHandshake : {true, false}) {
            LinkProfile l = quarnelProfile().link;
            l.clearInputBeforeHandshake = beforeHandshake;
            CloneMachine m = onState(cloneJob(l, 0));
            m.start();
            const QByteArray mem = pattern(0x4000);
            QCOMPARE(m.clearsInputBeforeSend(), beforeHandshake);
            for (int guard = 0; guard < 300; ++guard) {
                const QByteArray p = m.send();
                if (m.CloneStep == StepEnd)
                    break;
                m.reply(radioReply(p, mem));
                QVERIFY(m.clearsInputBeforeSend());
            }
            QVERIFY(m.succeeded());
        }
    }

    void factorySteps_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("steps");
        // CloneStep as recorded before each send: statuses 0 and 2 put a -9 step after every row
        // and 1 and 3 do not, 2 and 3 cover rows 238-255 one by one, and each list closes with
        // 999, the step whose send ends the loop.
        QTest::newRow("0") << 0 << QStringList{"-2", "-1", "-9", "208", "-9", "129", "-9", "130", "-9", "999"};
        QTest::newRow("1") << 1 << QStringList{"-2", "-1", "-9", "208", "129", "130", "999"};
        QStringList read{"-2", "-1", "-9"}, write{"-2", "-1", "-9"};
        for (int r = 238; r <= 255; ++r) {
            read << QString::number(r) << "-9";
            write << QString::number(r);
        }
        QTest::newRow("2") << 2 << (read << "999");
        QTest::newRow("3") << 3 << (write << "999");
    }
    void factorySteps()
    {
        QFETCH(int, status);
        QFETCH(QStringList, steps);
        CloneMachine m = onState(factoryJob(quarnelProfile().link, status));
        QStringList seen;
        m.start();
        const QByteArray mem = pattern(0x4000);
        for (int guard = 0; guard < 100; ++guard) {
            seen << QString::number(m.CloneStep);
            const QByteArray p = m.send();
            if (m.CloneStep == StepEnd)
                break;
            QCOMPARE(m.reply(radioReply(p, mem)), Verdict::Next);
        }
        QCOMPARE(seen, steps);
        QCOMPARE(m.progressValue(), 0);
        QVERIFY(m.TransferLog.isEmpty());  // the factory transfer logs nothing outside debug mode
    }

    // The engine on an image and modes of its own, its questions answered by a double: the
    // checks ask, the answer decides, and the shared state and the prompts stay out of it.
    void checksAskTheirQuestions_data()
    {
        QTest::addColumn<bool>("asks");
        QTest::addColumn<char>("radioMode");
        QTest::addColumn<bool>("identDiffers");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("written");
        QTest::newRow("same model and limits") << false << '0' << false << false << QStringList{} << true;
        QTest::newRow("other model refused") << false << '1' << false << true << QStringList{"model refused"} << false;
        QTest::newRow("other model, OK ends") << true << '1' << false << true << QStringList{"model"} << false;
        QTest::newRow("other model, Cancel goes on") << true << '1' << false << false << QStringList{"model"} << true;
        QTest::newRow("other limits, OK goes on") << false << '0' << true << true << QStringList{"ident"} << true;
        QTest::newRow("other limits, Cancel ends") << false << '0' << true << false << QStringList{"ident"} << false;
    }
    void checksAskTheirQuestions()
    {
        QFETCH(bool, asks);
        QFETCH(char, radioMode);
        QFETCH(bool, identDiffers);
        QFETCH(bool, answer);
        QFETCH(QStringList, asked);
        QFETCH(bool, written);
        // Snapshot of the shared image, compared at the end to show this machine never touched it.
        const QByteArray shared = st().MemData.toByteArray();
        MemImage image(1024);
        // Fills the machine's own image with a*7+3 so the first write block can be matched against
        // it.
        for (int a = 0; a < image.size(); ++a)
            image.at(a) = uint8_t(a * 7 + 3);
        char mode = '0';
        const bool debug = false;
        QuestionDouble questions;
        questions.answer = answer;
        LinkProfile l = quarnelProfile().link;
        l.modelCheckAsks = asks;
        CloneMachine m(cloneJob(l, 1));
        m.bind(image, mode, debug, questions);

        // Radio memory is 0x11 except the ident row, copied from the image so the limits match;
        // identDiffers inverts byte 0x0D02 to bring on the ident question.
        QByteArray radio(0x4000, char(0x11));
        radio.replace(0x0D00, 16, image.toByteArray().mid(0x0D00, 16));
        if (identDiffers)
            radio[0x0D02] = char(~radio[0x0D02]);
        const auto sent = runTransfer(m, radio, radioMode);

        QCOMPARE(questions.asked, asked);
        QCOMPARE(m.succeeded(), written);
        QList<QByteArray> blocks;
        for (const QByteArray& p : sent)
            if (p.startsWith('W'))
                blocks << p;
        // A write that goes on sends exactly blockCount 'W' packets; one that ends sends none.
        QCOMPARE(int(blocks.size()), written ? m.blockCount() : 0);
        if (written) {
            QCOMPARE(blocks[0], QByteArray::fromHex("57000040") + image.toByteArray().left(0x40));
        } else {
            QVERIFY(m.TransferDone);
            QCOMPARE(m.end(), EndAction::Finish);
        }
        // The bound mode stays '0': a write does not store the radio's mode.
        QCOMPARE(mode, '0');
        QVERIFY(prompts->messages.isEmpty());
        QCOMPARE(st().MemData.toByteArray(), shared);
    }

    // A read fills the image it is bound to and stores the radio's mode in the mode it is bound
    // to; the debug flag it is bound to decides the packet log.
    void readFillsItsOwnImage()
    {
        const QByteArray shared = st().MemData.toByteArray();
        MemImage image(1024);
        char mode = '0';
        const bool debug = true;
        QuestionDouble questions;
        CloneMachine m(cloneJob(quarnelProfile().link, 0));
        m.bind(image, mode, debug, questions);

        const QByteArray radio = pattern(0x4000);
        runTransfer(m, radio, '2');

        QVERIFY(m.succeeded());
        // The first 0x3000 bytes come from the radio; the unread 0x1000 keep the 0xFF of the new
        // image.
        QCOMPARE(image.toByteArray(), radio.left(0x3000) + QByteArray(0x1000, char(0xFF)));
        QCOMPARE(mode, '2');
        // Debug is on through the bound flag, so the first read request appears in the log in hex.
        QVERIFY(m.TransferLog.contains(QStringLiteral("PC       : &H52  &H00  &H00  &H40  \r\n")));
        QVERIFY(questions.asked.isEmpty());
        QCOMPARE(st().SignalMode, '0');
        QCOMPARE(st().MemData.toByteArray(), shared);
    }
};

QUARNEL_TEST(TestCloneMachine)
#include "tst_clonemachine.moc"
