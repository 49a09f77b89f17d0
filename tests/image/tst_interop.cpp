// Data files cross-checked against the independent reader and writer in tests/reference.

#include "image/datafile.h"
#include "tests/support/testmain.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Path of the reference script, joined at compile time from the QUARNEL_SOURCE_DIR string the
// build defines.
const QString script = QStringLiteral(QUARNEL_SOURCE_DIR "/tests/reference/datfile.py");

// Runs the script under python3 and waits at most 120000 ms; a timeout returns false, a nonzero
// exit code also logs the script's standard error, and only a normal exit with code 0 counts as
// success.
bool runReference(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("python3"), QStringList{script} + args);
    if (!p.waitForFinished(120000))
        return false;
    if (p.exitCode() != 0)
        qWarning("%s", p.readAllStandardError().constData());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A file that cannot be opened gives an empty array, which then fails the comparison it feeds
// instead of stopping the test.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opened and the write returned the whole size of data.
bool writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Mostly 0xFF like a real image, with runs of channel-like records and names.
MemImage variedImage(int rows, quint32 seed)
{
    MemImage img(rows);
    // Seeding from the caller makes the image repeatable, so a failing size fails the same way on
    // every run.
    QRandomGenerator rng(seed);
    // Address a lies in 16-byte row a / 16; the % 3 test comes first, so row 15 gets random bytes
    // although 15 % 7 is 1, while row 1 gets characters from 0x20 to 0x7A.
    for (int a = 0; a < img.size(); ++a) {
        const int row = a / 16;
        if (row % 3 == 0)
            img.at(a) = uint8_t(rng.bounded(256));
        else if (row % 7 == 1)
            img.at(a) = uint8_t(0x20 + rng.bounded(0x5B));
    }
    return img;
}

}  // namespace

class TestInterop : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        // Without python3 on the path every test here is skipped rather than failed.
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            QSKIP("python3 is not installed");
    }

    void rows_data()
    {
        QTest::addColumn<int>("rows");
        // Rows are 16 bytes, so these images are 16384 and 8192 bytes, the same figure passed to
        // the script as --size.
        QTest::newRow("first program") << 1024;
        QTest::newRow("second program") << 512;
    }

    // Both directions reuse rows_data, so each runs for both sizes.
    void ourFilesReadThere_data() { rows_data(); }
    void ourFilesReadThere()
    {
        QFETCH(int, rows);
        const MemImage img = variedImage(rows, quint32(rows));
        const QString dat = dir.filePath(QStringLiteral("ours.dat"));
        const QString bin = dir.filePath(QStringLiteral("ours.bin"));
        QVERIFY(writeAll(dat, *encodeDataFile(img)));
        // The script reads our data file back into a raw image of rows * 16 bytes, which must
        // equal the image encoded here.
        QVERIFY(runReference({QStringLiteral("read"), dat, bin, QStringLiteral("--size"),
                              QString::number(rows * 16)}));
        QCOMPARE(readAll(bin), img.toByteArray());
    }

    void theirFilesOpenHere_data() { rows_data(); }
    void theirFilesOpenHere()
    {
        QFETCH(int, rows);
        const QString bin = dir.filePath(QStringLiteral("theirs.bin"));
        const QString dat = dir.filePath(QStringLiteral("theirs.dat"));
        // Here the script makes the sample image with seed 7 and writes its data file, which must
        // decode to the same bytes.
        QVERIFY(runReference({QStringLiteral("sample"), bin, QStringLiteral("--size"),
                              QString::number(rows * 16), QStringLiteral("--seed"), QStringLiteral("7")}));
        QVERIFY(runReference({QStringLiteral("write"), bin, dat}));
        const auto img = decodeDataFile(readAll(dat), rows);
        // The decode must succeed for this row count before its bytes are compared.
        QVERIFY(img);
        QCOMPARE(img->toByteArray(), readAll(bin));
        // Both writers produce the same bytes for the same image.
        QCOMPARE(*encodeDataFile(*img), readAll(dat));
    }
};

QUARNEL_TEST(TestInterop)
#include "tst_interop.moc"
