// The data file: plain form, stored form, and what opening refuses.

#include "image/channels.h"
#include "image/datafile.h"
#include "image/eliminator.h"
#include "image/state.h"
#include "model1/quarnelprofile.h"
#include "tests/support/imagebytes.h"
#include "tests/support/testmain.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// EncodeEliminator rewrites its argument with the stored form, which is why plain is taken by
// value and returned.
QByteArray compressed(QByteArray plain)
{
    const bool ok = EncodeEliminator(plain);
    Q_ASSERT(ok);
    return plain;
}

// This is the 16-byte header of the plain form: a six-byte signature followed by ten FF bytes.
const QByteArray kHeader = QByteArray("ZORBAV") + QByteArray(10, char(0xFF));

// A new image of the first program with every channel in use.
MemImage fullImage()
{
    resetState(quarnelProfile());
    InitMemData();
    // A fixed seed gives the same 256 channels on every run, so a failing case can be reproduced.
    QRandomGenerator rng(42);
    const ToneCode tones[] = {{0x70, 0x06}, {0x85, 0x08}, {0x30, 0x12}, {0x23, 0x80}, {0xFF, 0xFF}};
    for (int n = 1; n <= 256; ++n) {
        ChannelRecord r = channelRecord(n);
        // rx ranges from 13600000 to 13600000 + 3799 × 625 / 2 = 14787187, that is 136.00000 to
        // 147.87187. The integer division drops the half step for odd draws.
        const uint32_t rx = 13600000 + rng.bounded(3800) * 625 / 2;
        r.setRxFreq(rx);
        // Three draws in four keep tx equal to rx; the fourth puts it 60000 higher.
        r.setTxFreq(rng.bounded(4) ? rx : rx + 60000);
        r.setNewChannelOptions();
        r.setDecodeTone(tones[rng.bounded(5)]);
        r.setEncodeTone(tones[rng.bounded(5)]);
        r.setHighPower(rng.bounded(2));
        // Names such as CH256Z are at most six characters, so they fit the seven-byte slot.
        SetChannelName(n, QStringLiteral("CH%1%2").arg(n).arg(QChar(u'A' + rng.bounded(26))));
    }
    return st().MemData;
}

MemImage newImage()
{
    resetState(quarnelProfile());
    InitMemData();
    return st().MemData;
}

}  // namespace

class TestDataFile : public QObject {
    Q_OBJECT

private slots:
    void plainForm()
    {
        // 512 rows of 16 bytes make 8192 bytes. Both ends are marked, so a shift or a cut in the
        // plain form would show.
        MemImage image(512);
        image.at(0) = 0x12;
        image.at(image.size() - 1) = 0x34;
        const QByteArray plain = dataFilePlain(image);
        QCOMPARE(plain.size(), 16 + 8192);
        QCOMPARE(plain.first(16), kHeader);
        QVERIFY(plain.sliced(16) == image.toByteArray());
        // 1024 rows give 16 + 16384 = 16400 bytes.
        QCOMPARE(dataFilePlain(MemImage(1024)).size(), 16400);
    }

    // A blank image's file, byte for byte, as any other writer of the format makes it.
    void storedBlankImage()
    {
        // The stored form ends with its pass count. Opening must give back a blank 1024-row image
        // from exactly these bytes.
        const QByteArray golden =
            hex("00 00 09 00 00 00 0B 66 81 50 24 11 0C 7F 2F 08 1F 7F 7F 7F 7F 7F 7E 35 01 4F "
                "08 3F 7E 01 54 09 25 81 60 09 2B FF 40 0A 01 7E 5A 4F 52 42 41 56 05");
        QCOMPARE(encodeDataFile(MemImage(1024)).value().toHex(' '), golden.toHex(' '));
        QCOMPARE(decodeDataFile(golden, 1024), MemImage(1024));
    }

    void roundTrip_data()
    {
        QTest::addColumn<MemImage>("image");
        QTest::newRow("blank, 1024 rows") << MemImage(1024);
        QTest::newRow("new image") << newImage();
        QTest::newRow("256 channels") << fullImage();
        MemImage small(512);
        for (int i = 0; i < small.size(); i += 3)
            small.at(i) = uint8_t(i * 7);
        QTest::newRow("512 rows") << small;
    }
    void roundTrip()
    {
        QFETCH(MemImage, image);
        const QByteArray stored = encodeDataFile(image).value();
        // Every case must compress, so its stored form is smaller than the plain one.
        QVERIFY(stored.size() < dataFilePlain(image).size());
        QCOMPARE(decodeDataFile(stored, image.rows()), image);
    }

    // What another writer may produce and opening must accept.
    void accepted_data()
    {
        QTest::addColumn<QByteArray>("plain");
        MemImage image = newImage();
        const QByteArray plain = dataFilePlain(image);
        QByteArray otherFill = plain;
        // Bytes 6 to 15 follow the six-byte signature, and opening must not check them.
        otherFill.replace(6, 10, "0123456789");
        QTest::newRow("bytes 6-15 not FF") << otherFill;
        QByteArray zeros = plain;
        zeros.replace(6, 10, QByteArray(10, '\0'));
        QTest::newRow("bytes 6-15 zero") << zeros;
    }
    void accepted()
    {
        QFETCH(QByteArray, plain);
        const MemImage image = newImage();
        QCOMPARE(decodeDataFile(compressed(plain), 1024), image);
        // No pass at all: the plain form and a count of 0.
        QCOMPARE(decodeDataFile(plain + hex("00"), 1024), image);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("rows");
        const QByteArray plain = dataFilePlain(fullImage());
        const QByteArray stored = compressed(plain);

        QTest::newRow("empty") << QByteArray() << 1024;
        QTest::newRow("one byte") << hex("00") << 1024;
        QTest::newRow("random") << QByteArray::fromRawData("\x3c\x91\x07\xee\x52\x18\x60\x02", 8) << 1024;
        QRandomGenerator rng(7);
        QByteArray noise(5000, Qt::Uninitialized);
        for (char& c : noise)
            c = char(rng.bounded(256));
        QTest::newRow("random 5000") << noise << 1024;
        // A plain form one byte too short or too long is refused, even though its compression is
        // valid.
        QTest::newRow("one byte short") << compressed(plain.chopped(1)) << 1024;
        QTest::newRow("one byte long") << compressed(plain + hex("FF")) << 1024;
        // A 1024-row file opened with 512 rows expected is refused because of its length.
        QTest::newRow("other program's length") << stored << 512;
        QTest::newRow("wrong signature") << compressed("ZORBAW" + plain.sliced(6)) << 1024;
        // The signature check is case-sensitive.
        QTest::newRow("lower-case signature") << compressed("zorbav" + plain.sliced(6)) << 1024;
        QTest::newRow("no compression, wrong length") << plain.chopped(1) + hex("00") << 1024;
        // Blocks whose header points past the data, or whose count is FFFFFF, must be refused
        // before any output is built.
        QTest::newRow("C past the end") << hex("00 FF FF FF 00 00 01 40 01") << 1024;
        QTest::newRow("n = FFFFFF, one pass")
            << hex("00 00 05 FF FF FF FF 7F") + QByteArray(100, 'x') + hex("01") << 1024;
        // Adding one to the last byte asks for one pass more than the file holds.
        QTest::newRow("too many passes") << stored.chopped(1) + char(stored.back() + 1) << 1024;
        // 4 MiB of zeros compresses to a small file, and opening must refuse it because of the
        // size it would expand to.
        QTest::newRow("expansion bomb") << compressed(QByteArray(4 << 20, '\0')) << 1024;
        // The input is plain.size() + (2^20 − plain.size() + 1) = 2^20 + 1 bytes and ends in 00,
        // so it reads as a zero-pass form just over 1 MiB.
        QTest::newRow("over 1 MiB") << plain + QByteArray((1 << 20) - plain.size() + 1, '\0') << 1024;
    }
    void refused()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, rows);
        // decodeDataFile must leave the caller's bytes as they were when it refuses.
        const QByteArray before = stored;
        QVERIFY(!decodeDataFile(stored, rows).has_value());
        QVERIFY(stored == before);
    }

    void everyTruncationRefused()
    {
        for (const MemImage& image : {newImage(), fullImage()}) {
            const QByteArray stored = encodeDataFile(image).value();
            QVERIFY(decodeDataFile(stored, 1024).has_value());
            // Every proper prefix, from the empty one up, must be refused, so no cut-off file can
            // open as a shorter image.
            for (qsizetype size = 0; size < stored.size(); ++size) {
                if (decodeDataFile(stored.first(size), 1024))
                    QFAIL(qPrintable(QStringLiteral("prefix of %1 bytes accepted").arg(size)));
            }
        }
    }
};

QUARNEL_TEST(TestDataFile)
#include "tst_datafile.moc"
