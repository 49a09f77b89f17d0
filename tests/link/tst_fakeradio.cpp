// The fake radio itself: what the program under test reads from it must be what a radio on a
// cable would send, or a test fails for the radio's sake, not the program's.

#include "tests/link/linkfixture.h"
#include "tests/support/testmain.h"

#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A program that asks for `blocks` blocks before it reads anything, as a slow machine may: the
// requests, and the replies of the first `answered` of them.
struct SlowReader {
    FakeRadio& radio;
    int fd = -1;
    QByteArray requests;
    QByteArray expected;

    SlowReader(FakeRadio& r, int blocks, int answered) : radio(r)
    {
        fd = ::open(QFile::encodeName(radio.devicePath()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        requests = QByteArray("PROIDW6") + '\x02' + '\x06';
        expected = QByteArray("\x06") + '0' + radio.memory().mid(0x0D00, 16) + '\x06';
        for (int i = 0; i < blocks; ++i) {
            const int row = (i * 4) % 768;
            requests += blockRequest('R', row, 0x40);
            if (i < answered)
                expected += blockRequest('W', row, 0x40) + radio.memory().mid(row * 16, 64);
        }
    }
    ~SlowReader()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // Writes every request, then waits until `done` holds.
    bool ask(const std::function<bool()>& done)
    {
        qsizetype written = 0;
        return waitFor([&] {
            const ssize_t n = ::write(fd, requests.constData() + written, size_t(requests.size() - written));
            if (n > 0)
                written += n;
            return written == requests.size() && done();
        });
    }
    // Reads until `done` holds, then whatever is left a moment later.
    QByteArray read(const std::function<bool(const QByteArray&)>& done)
    {
        QByteArray got;
        const auto drain = [&] {
            char buf[4096];
            for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
                got.append(buf, n);
        };
        waitFor([&] {
            drain();
            return done(got);
        }, 10000);
        QTest::qWait(50);
        drain();
        return got;
    }
};

}  // namespace

class TestFakeRadio : public QObject {
    Q_OBJECT

private slots:
    // A program that is slow to read (a loaded machine) fills the terminal: the radio waits
    // for room and sends the rest, and counts a block as answered only once it is all out.
    void slowReaderGetsEveryByte()
    {
        FakeRadio radio;
        radio.memory() = patternMemory(16384, 5);
        QVERIFY(radio.open());
        // Far more replies than a terminal holds, asked for before any is read.
        const int blocks = 3000;
        SlowReader program(radio, blocks, blocks);
        QVERIFY(program.fd >= 0);

        QVERIFY(program.ask([&] { return radio.packets().size() == blocks + 3; }));
        QTest::qWait(50);
        QVERIFY2(radio.bytesOut() < program.expected.size(), "the terminal never filled up");
        QVERIFY(radio.blocksAnswered() < blocks);

        const QByteArray got = program.read([&](const QByteArray& g) { return g.size() >= program.expected.size(); });
        QVERIFY(got == program.expected);
        QCOMPARE(radio.bytesOut(), qint64(program.expected.size()));
        QCOMPARE(radio.blocksAnswered(), blocks);
    }

    // A radio told to fall silent or to vanish after N blocks answers exactly N, also to a
    // program that asks for many before it reads any: requests that come while the replies
    // still wait for the terminal are past the limit.
    void limitHoldsForSlowReader_data()
    {
        QTest::addColumn<bool>("vanish");
        QTest::addColumn<int>("limit");
        QTest::newRow("stop after 300") << false << 300;
        QTest::newRow("close after 300") << true << 300;
        // All five replies fit in the terminal: the device must not go before they are read.
        QTest::newRow("close after 5") << true << 5;
    }
    void limitHoldsForSlowReader()
    {
        QFETCH(bool, vanish);
        QFETCH(int, limit);
        FakeRadioOptions o;
        (vanish ? o.closeAfterBlocks : o.stopAfterBlocks) = limit;
        FakeRadio radio(o);
        radio.memory() = patternMemory(16384, 8);
        QVERIFY(radio.open());
        SlowReader program(radio, 1000, limit);
        QVERIFY(program.fd >= 0);

        QVERIFY(program.ask([&] { return radio.packets().size() == 1003; }));
        if (limit == 300)
            QVERIFY2(radio.blocksAnswered() < limit, "the terminal never filled up");
        QTest::qWait(200);  // the program reads late

        const QByteArray got = program.read([&](const QByteArray& g) {
            return g.size() >= program.expected.size() && (!vanish || !radio.isOpen());
        });
        QCOMPARE(got.size(), program.expected.size());
        QVERIFY(got == program.expected);
        QCOMPARE(radio.blocksAnswered(), limit);
        QCOMPARE(radio.isOpen(), !vanish);
    }
};

QUARNEL_TEST(TestFakeRadio)
#include "tst_fakeradio.moc"
