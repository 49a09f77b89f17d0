// The FM presets and the embedded message as logic: the image to what the windows show, the
// frequency editor's commit, and OK.

#include "image/embmsg.h"
#include "image/fmpresets.h"
#include "image/state.h"
#include "model1/quarnelprofile.h"
#include "tests/support/imagebytes.h"
#include "tests/image/imageproperties.h"
#include "tests/support/testmain.h"

#include <QLocale>
#include <QTest>

namespace {

MemImage& mem()
{
    // The image in the shared state that the preset and message functions read and write.
    return st().MemData;
}

int presetAddr(int k)
{
    // k counts from 1; each preset takes four bytes, so preset 25 starts at 0x08B0 and ends at
    // 0x08B3.
    return 0x0850 + 4 * (k - 1);
}

}  // namespace

class TestFmPresets : public QObject {
    Q_OBJECT

private slots:
    // US English for every test, so "." and "," mean the same in every run; commitReadsTheLocale
    // changes it only for a moment.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        resetState(quarnelProfile());
        InitMemData();
    }

    void commit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("warns");
        // The step is in 10 Hz units (250 is 2.5 kHz) and ties round up: 88.10125 lies exactly
        // half a step above 88.100 and gives 88.1025. The warning follows the typed value, so
        // 107.974 rounds to the top without one while 107.9751 clamps and warns. Text that is no
        // number counts as 0 and clamps to 76, and empty stays empty.
        QTest::newRow("88.1") << "88.1" << 250 << "88.10000" << false;
        QTest::newRow("highest") << "107.975" << 250 << "107.97500" << false;
        QTest::newRow("below a half step") << "88.1012" << 250 << "88.10000" << false;
        QTest::newRow("half step up") << "88.10125" << 250 << "88.10250" << false;
        QTest::newRow("half step low in the band") << "76.00625" << 250 << "76.00750" << false;
        QTest::newRow("above a half step") << "88.1013" << 250 << "88.10250" << false;
        QTest::newRow("rounds to the highest") << "107.974" << 250 << "107.97500" << false;
        QTest::newRow("above the highest") << "107.9751" << 250 << "107.97500" << true;
        QTest::newRow("108") << "108" << 250 << "107.97500" << true;
        QTest::newRow("75.9") << "75.9" << 250 << "76.00000" << true;
        QTest::newRow("0") << "0" << 250 << "76.00000" << true;
        QTest::newRow("comma alone") << "," << 250 << "76.00000" << true;
        QTest::newRow("point alone") << "." << 250 << "76.00000" << true;
        QTest::newRow("leading number") << "88.1.5" << 250 << "88.10000" << false;
        QTest::newRow("empty") << "" << 250 << "" << false;
        QTest::newRow("5 kHz half up") << "88.0025" << 500 << "88.00500" << false;
        QTest::newRow("5 kHz below half") << "88.0024" << 500 << "88.00000" << false;
    }
    void commit()
    {
        QFETCH(QString, typed);
        QFETCH(int, step);
        QFETCH(QString, text);
        QFETCH(bool, warns);
        // The typed text and the step in; the shown text and the out-of-range flag out.
        const FmCommit c = commitFmPreset(typed, step);
        QCOMPARE(c.text, text);
        QCOMPARE(c.outOfRange, warns);
    }

    // Without a point the text is read the user's way.
    void commitReadsTheLocale()
    {
        // The default locale at this point, so it can be put back.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // In German the comma is the decimal mark.
        const FmCommit comma = commitFmPreset(QStringLiteral("88,1"), 250);
        // Restored before any check, so a failed check cannot leave the German locale set for
        // later tests.
        QLocale::setDefault(before);
        QCOMPARE(comma.text, QStringLiteral("88.10000"));
        QVERIFY(!comma.outOfRange);
        // Here the comma groups thousands: "88,1" is no number.
        QVERIFY(commitFmPreset(QStringLiteral("88,1"), 250).outOfRange);
    }

    // Stored presets show as stored, damaged ones included, and OK writes back the same digits.
    void loadAndOk_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("saved");
        // Each row: the bytes stored, the text shown and the bytes OK writes back. Out-of-band
        // values show and save unchanged; "zero" and a first nibble above 9 show empty and save as
        // 0xFF; "damaged" shows a text whose save gives other bytes.
        QTest::newRow("empty") << hex("FF FF FF FF") << "" << hex("FF FF FF FF");
        QTest::newRow("88.1") << hex("08 81 00 00") << "88.10000" << hex("08 81 00 00");
        QTest::newRow("107.975") << hex("10 79 75 00") << "107.97500" << hex("10 79 75 00");
        QTest::newRow("out of the band") << hex("43 99 12 34") << "439.91234" << hex("43 99 12 34");
        QTest::newRow("zero") << hex("00 00 00 00") << "" << hex("FF FF FF FF");
        QTest::newRow("damaged") << hex("08 8A 00 00") << "0.00088" << hex("00 00 00 88");
        QTest::newRow("first nibble above 9") << hex("A8 81 00 00") << "" << hex("FF FF FF FF");
    }
    void loadAndOk()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QFETCH(QByteArray, saved);
        // The first, a middle and the last preset.
        for (int k : {1, 13, 25}) {
            put(mem(), presetAddr(k), stored);
            const FmPresets p = loadFmPresets(mem());
            // The list always has FmPresetCount entries, whatever is stored.
            QCOMPARE(p.texts.size(), FmPresetCount);
            QCOMPARE(p.texts[k - 1], shown);
            // Saves what load produced, unchanged, as OK would.
            saveFmPresets(mem(), p);
            QCOMPARE(bytesAt(mem(), presetAddr(k), 4), saved);
        }
    }

    // OK writes the current preset, fills every preset with 0xFF first and leaves the bytes
    // after them alone.
    void okWritesOnlyThePresets()
    {
        put(mem(), presetAddr(2), hex("08 81 00 00"));
        // The four bytes just after preset 25; saving must leave them as they are.
        put(mem(), 0x08B4, hex("08 75 00 12"));
        // 30 is past the last 0-based preset index, and load turns it into 0.
        mem().at(0x0839) = 30;
        FmPresets p = loadFmPresets(mem());
        QCOMPARE(p.current, 0);
        // texts is 0-based: index 1 is preset 2, now cleared, and index 2 is preset 3.
        p.texts[1].clear();
        p.texts[2] = QStringLiteral("88.10000");
        p.texts[24] = QStringLiteral("107.97500");
        saveFmPresets(mem(), p);
        QCOMPARE(int(mem().at(0x0839)), 0);
        // Preset 2 is now empty and preset 3 holds the new digits.
        QCOMPARE(bytesAt(mem(), presetAddr(2), 8), hex("FF FF FF FF 08 81 00 00"));
        // Preset 25's new digits, then the untouched bytes after it.
        QCOMPARE(bytesAt(mem(), presetAddr(25), 8), hex("10 79 75 00 08 75 00 12"));
        p.current = 24;
        saveFmPresets(mem(), p);
        // A current preset in range goes through save and load unchanged.
        QCOMPARE(loadFmPresets(mem()).current, 24);
    }

    void gridCells()
    {
        // Ten presets to a column, each column two grid columns wide: preset 11 goes to row 1,
        // column 2, and preset 25 to row 5, column 4.
        QCOMPARE(fmPresetCell(1), (GridCell{1, 0}));
        QCOMPARE(fmPresetCell(10), (GridCell{10, 0}));
        QCOMPARE(fmPresetCell(11), (GridCell{1, 2}));
        QCOMPARE(fmPresetCell(25), (GridCell{5, 4}));
        for (int k = 1; k <= FmPresetCount; ++k) {
            const GridCell c = fmPresetCell(k);
            // fmPresetAt gives k only in the column after the one fmPresetCell returns, and 0 in
            // that column itself.
            QCOMPARE(fmPresetAt(c.row, c.col + 1), k);
            QCOMPARE(fmPresetAt(c.row, c.col), 0);
        }
        // Past preset 25 and above row 1 there is no preset.
        QCOMPARE(fmPresetAt(6, 5), 0);
        QCOMPARE(fmPresetAt(0, 1), 0);
    }

    void enterMoves_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("toRow");  // 0: the focus leaves the grid
        QTest::addColumn<int>("toCol");
        // Enter moves down; from row 10 it goes to row 1 of the next column of presets. After
        // preset 25, or below it, the focus leaves the grid, and Enter in a number column moves
        // nowhere.
        QTest::newRow("down") << 1 << 1 << 2 << 1;
        QTest::newRow("preset 10 to 11") << 10 << 1 << 1 << 3;
        QTest::newRow("preset 20 to 21") << 10 << 3 << 1 << 5;
        QTest::newRow("preset 24 to 25") << 4 << 5 << 5 << 5;
        QTest::newRow("preset 25 leaves") << 5 << 5 << 0 << 0;
        QTest::newRow("below preset 25 leaves") << 8 << 5 << 0 << 0;
        QTest::newRow("number column stays") << 3 << 2 << 3 << 2;
    }
    void enterMoves()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, toRow);
        QFETCH(int, toCol);
        const auto to = fmPresetEnter(row, col);
        // No cell, meaning the focus leaves, reads as {0, 0} here.
        QCOMPARE(to.value_or(GridCell{}), (GridCell{toRow, toCol}));
    }

    void presetsTouchOnlyTheirOwn()
    {
        // The current-preset byte and the 100 bytes of the 25 presets; an empty string means
        // loading and saving stayed inside them.
        const QString failure = checkLoadAndSave(mem(), {{0x0839, 0x0839}, {0x0850, 0x08B3}}, [](MemImage& m) {
            saveFmPresets(m, loadFmPresets(m));
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

class TestEmbeddedMessage : public QObject {
    Q_OBJECT

private slots:
    // Each test starts from a freshly initialized Quarnel image.
    void init()
    {
        resetState(quarnelProfile());
        InitMemData();
    }

    void loadAndOk_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("saved");
        // Sixteen 0xFF bytes: an empty message.
        const QByteArray none(16, '\xFF');
        QTest::newRow("empty") << none << "" << "" << none;
        // Typed text is stored as one Latin-1 byte per character and padded with 0xFF. A 0xFF
        // inside is dropped on load, so the text closes up; typing past 16 characters keeps only
        // the first 16, case unchanged; "Grüße" stores ü as FC and ß as DF.
        QTest::newRow("HELLO") << none << "" << "HELLO" << hex("48 45 4C 4C 4F") + QByteArray(11, '\xFF');
        QTest::newRow("gap closed") << hex("41 FF 42") + QByteArray(13, '\xFF') << "AB" << "AB"
                                    << hex("41 42") + QByteArray(14, '\xFF');
        QTest::newRow("full") << QByteArray("0123456789ABCDEF") << "0123456789ABCDEF" << "0123456789abcdefXYZW"
                              << QByteArray("0123456789abcdef");
        QTest::newRow("Latin-1") << none << "" << QString::fromUtf8("Grüße") << hex("47 72 FC DF 65") + QByteArray(11, '\xFF');
    }
    void loadAndOk()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QByteArray, saved);
        // The message is the 16 bytes from 0x0D10.
        put(mem(), 0x0D10, stored);
        QCOMPARE(loadEmbeddedMessage(mem()), shown);
        saveEmbeddedMessage(mem(), typed);
        QCOMPARE(bytesAt(mem(), 0x0D10, 16), saved);
    }

    // Every byte but 0xFF, at every position, comes back unchanged.
    void everyByteSurvives()
    {
        // 255 rotations of the values 0 to 0xFE, so each of them sits at every position; (first +
        // i) % 0xFF wraps 0xFE round to 0, and 0xFF, which reads as empty, never appears.
        for (int first = 0; first < 0xFF; ++first) {
            QByteArray message;
            for (int i = 0; i < 16; ++i)
                message += char((first + i) % 0xFF);
            put(mem(), 0x0D10, message);
            saveEmbeddedMessage(mem(), loadEmbeddedMessage(mem()));
            QCOMPARE(bytesAt(mem(), 0x0D10, 16), message);
        }
    }

    void keys()
    {
        // ASCII, é, þ and a control character are accepted.
        for (QChar c : QString::fromUtf8("A ~\u00E9\u00FE\x01"))
            QVERIFY(embeddedMessageAccepts(c));
        // ÿ, whose byte is the one that reads as empty, and characters outside Latin-1 are
        // refused.
        for (QChar c : QString::fromUtf8("\u00FF中\u20AC"))
            QVERIFY(!embeddedMessageAccepts(c));
    }

    void messageTouchesOnlyItsOwn()
    {
        // Only the 16 message bytes, 0x0D10 to 0x0D1F, may change.
        const QString failure = checkLoadAndSave(mem(), {{0x0D10, 0x0D1F}}, [](MemImage& m) {
            saveEmbeddedMessage(m, loadEmbeddedMessage(m));
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QUARNEL_TEST(TestFmPresets)
QUARNEL_TEST(TestEmbeddedMessage)
#include "tst_fmpresets.moc"
