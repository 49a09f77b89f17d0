// The fake radio itself: what the program under test reads from it must be what a radio on a
// cable would send, or a test fails for the radio's sake, not the program's.

#include "tests/link/linkfixture.h"
#include "tests/support/testmain.h"

#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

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
        const int fd = ::open(QFile::encodeName(radio.devicePath()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(fd >= 0);

        // Far more replies than a terminal holds, asked for before any is read.
        const int blocks = 3000;
        QByteArray requests = QByteArray("PROIDW6") + '\x02' + '\x06';
        QByteArray expected = QByteArray("\x06") + '0' + radio.memory().mid(0x0D00, 16) + '\x06';
        for (int i = 0; i < blocks; ++i) {
            const int row = (i * 4) % 768;
            requests += blockRequest('R', row, 0x40);
            expected += blockRequest('W', row, 0x40) + radio.memory().mid(row * 16, 64);
        }
        qsizetype written = 0;
        QVERIFY(waitFor([&] {
            const ssize_t n = ::write(fd, requests.constData() + written, size_t(requests.size() - written));
            if (n > 0)
                written += n;
            return written == requests.size() && radio.packets().size() == blocks + 3;
        }));
        QTest::qWait(50);
        QVERIFY2(radio.bytesOut() < expected.size(), "the terminal never filled up");
        QVERIFY(radio.blocksAnswered() < blocks);

        QByteArray got;
        QVERIFY(waitFor([&] {
            char buf[4096];
            ssize_t n;
            while ((n = ::read(fd, buf, sizeof buf)) > 0)
                got.append(buf, n);
            return got.size() >= expected.size();
        }, 10000));
        QTest::qWait(50);
        char extra[16];
        QCOMPARE(::read(fd, extra, sizeof extra), ssize_t(-1));
        ::close(fd);
        QVERIFY(got == expected);
        QCOMPARE(radio.bytesOut(), qint64(expected.size()));
        QCOMPARE(radio.blocksAnswered(), blocks);
    }

    // A radio told to fall silent or to vanish after N blocks answers exactly N, also to a
    // program that asks for many before it reads any: requests that come while the replies
    // still wait for the terminal are past the limit.
    void limitHoldsForSlowReader_data()
    {
        QTest::addColumn<bool>("vanish");
        QTest::newRow("stop after 300") << false;
        QTest::newRow("close after 300") << true;
    }
    void limitHoldsForSlowReader()
    {
        QFETCH(bool, vanish);
        FakeRadioOptions o;
        (vanish ? o.closeAfterBlocks : o.stopAfterBlocks) = 300;
        FakeRadio radio(o);
        radio.memory() = patternMemory(16384, 8);
        QVERIFY(radio.open());
        const int fd = ::open(QFile::encodeName(radio.devicePath()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(fd >= 0);

        QByteArray requests = QByteArray("PROIDW6") + '\x02' + '\x06';
        QByteArray expected = QByteArray("\x06") + '0' + radio.memory().mid(0x0D00, 16) + '\x06';
        for (int i = 0; i < 1000; ++i) {
            const int row = (i * 4) % 768;
            requests += blockRequest('R', row, 0x40);
            if (i < 300)
                expected += blockRequest('W', row, 0x40) + radio.memory().mid(row * 16, 64);
        }
        qsizetype written = 0;
        QVERIFY(waitFor([&] {
            const ssize_t n = ::write(fd, requests.constData() + written, size_t(requests.size() - written));
            if (n > 0)
                written += n;
            return written == requests.size() && (vanish ? !radio.isOpen() || radio.packets().size() > 303
                                                           : radio.packets().size() == 1003);
        }));
        QVERIFY(radio.blocksAnswered() < 300 || vanish);

        QByteArray got;
        QVERIFY(waitFor([&] {
            char buf[4096];
            ssize_t n;
            while ((n = ::read(fd, buf, sizeof buf)) > 0)
                got.append(buf, n);
            return got.size() >= expected.size() && (!vanish || !radio.isOpen());
        }, 10000));
        QTest::qWait(50);
        char rest[4096];
        for (ssize_t n; (n = ::read(fd, rest, sizeof rest)) > 0;)
            got.append(rest, n);
        ::close(fd);
        QCOMPARE(got.size(), expected.size());
        QVERIFY(got == expected);
        QCOMPARE(radio.blocksAnswered(), 300);
        QCOMPARE(radio.isOpen(), !vanish);
    }
};

QUARNEL_TEST(TestFakeRadio)
#include "tst_fakeradio.moc"
