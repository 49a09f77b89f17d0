// The factory window's band-limit page as logic: the editor's check, the Enter walk, the texts
// shown and the apply.

#include "image/freqsetpage.h"
#include "image/state.h"
#include "model1/quarnelprofile.h"
#include "tests/support/imagebytes.h"
#include "tests/support/testmain.h"

#include <QTest>

class TestFreqSetPage : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, so every row starts from the quarnel profile, the default
    // band limits and a freshly initialised image instead of whatever an earlier row stored
    // through st().
    void init()
    {
        resetState(quarnelProfile());
        DefaultFreqLimits();
        InitMemData();
    }

    // Each row edits one cell: row 1 to 4 picks the band line (1 and 2 UHF, 3 and 4 VHF, as the
    // row names give), col 1 is MIN and col 2 MAX; old is the cell's text before the edit and
    // other the text in the same row's other column, which the order check compares against.
    void validate_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("changed");
        // The first rows pin where out-of-range texts land, and the replacement is not always the
        // bound: UHF RX MIN 219 is shown as 400 while 220 is kept, yet UHF RX MAX 521 becomes 520
        // and VHF RX MIN 135 becomes 136.
        QTest::newRow("UHF RX MIN too low becomes 400") << 1 << 1 << "100" << "410" << "490" << "400" << true;
        QTest::newRow("UHF RX MIN 219 becomes 400") << 1 << 1 << "219" << "410" << "490" << "400" << true;
        QTest::newRow("UHF RX MIN 220 stays") << 1 << 1 << "220" << "400" << "490" << "220" << true;
        QTest::newRow("UHF RX MAX over 520 becomes 520") << 1 << 2 << "521" << "490" << "400" << "520" << true;
        QTest::newRow("UHF TX MAX 999 becomes 490") << 2 << 2 << "999" << "480" << "400" << "490" << true;
        QTest::newRow("VHF RX MAX 300 becomes 174") << 3 << 2 << "300" << "170" << "136" << "174" << true;
        QTest::newRow("VHF RX MAX 260 stays") << 3 << 2 << "260" << "174" << "136" << "260" << true;
        QTest::newRow("VHF RX MIN 135 becomes 136") << 3 << 1 << "135" << "140" << "174" << "136" << true;
        QTest::newRow("VHF TX MIN 175 under 260") << 4 << 1 << "175" << "136" << "260" << "175" << true;
        QTest::newRow("leading zeros are dropped") << 4 << 1 << "0150" << "136" << "174" << "150" << true;
        // From here the edit is refused and the old text is shown again with changed false: a MIN
        // not below the row's MAX, a MAX not above its MIN, or a MAX still below MIN 420 after its
        // own range check, as typed 100 is in the last of these rows.
        QTest::newRow("VHF RX MIN 200 over MAX 174") << 3 << 1 << "200" << "136" << "174" << "136" << false;
        QTest::newRow("MIN equal to MAX") << 2 << 1 << "490" << "400" << "490" << "400" << false;
        QTest::newRow("MAX below MIN") << 1 << 2 << "410" << "490" << "420" << "490" << false;
        QTest::newRow("MAX equal to MIN") << 1 << 2 << "420" << "490" << "420" << "490" << false;
        QTest::newRow("clamped into disorder") << 1 << 2 << "100" << "490" << "420" << "490" << false;
        // Retyping the old text or clearing the cell is no change either, and the old text stays.
        QTest::newRow("same text") << 1 << 1 << "400" << "400" << "490" << "400" << false;
        QTest::newRow("empty text") << 1 << 1 << "" << "400" << "490" << "400" << false;
    }
    void validate()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, old);
        QFETCH(QString, other);
        QFETCH(QString, shown);
        QFETCH(bool, changed);
        const LimitEdit e = validateFreqSet(row, col, typed, old, other);
        QCOMPARE(e.text, shown);
        QCOMPARE(e.changed, changed);
        // The check fills otherText for none of these rows, so an edit here does not rewrite the
        // neighbouring cell.
        QVERIFY(e.otherText.isEmpty());
    }

    // Enter moves from MIN to MAX in the same row, from MAX to the next row's MIN, and from the
    // last MAX back to row 1 MIN; enterWalk passes 4, matching rows 1 to 4 used throughout.
    void enterWalk_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("nextRow");
        QTest::addColumn<int>("nextCol");
        QTest::newRow("MIN to MAX") << 1 << 1 << 1 << 2;
        QTest::newRow("MAX to the next MIN") << 1 << 2 << 2 << 1;
        QTest::newRow("last MIN to last MAX") << 4 << 1 << 4 << 2;
        QTest::newRow("last MAX back to the first") << 4 << 2 << 1 << 1;
    }
    void enterWalk()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, nextRow);
        QFETCH(int, nextCol);
        QCOMPARE(nextFreqSetCell(row, col, 4), std::make_pair(nextRow, nextCol));
    }

    void textsShowTheLimits()
    {
        // Only FreqLow is replaced; the maxima still come from DefaultFreqLimits in init, so the
        // texts mix the new minima with the default maxima.
        st().FreqLow = {420, 400, 136, 140};
        const FreqSetTexts t = freqSetTexts();
        QCOMPARE(t.min, (std::vector<QString>{"420", "400", "136", "140"}));
        QCOMPARE(t.max, (std::vector<QString>{"490", "490", "174", "174"}));
    }

    // The default limits as shown: the limit row and both VFO records, and no change to report.
    void applyStoresLimitsAndRebuildsVfo()
    {
        // The limit row at 0x0D00 and the 16-byte records at 0x0810 and 0x0820 are zeroed first,
        // so every expected byte below can only have been written by applyFreqSet.
        for (int a : {0x0D00, 0x0810, 0x0820})
            std::fill_n(st().MemData.ptr(a), 16, uint8_t(0));
        const FreqSetTexts shown = freqSetTexts();
        // Passing the same texts as shown and as refreshed reports no change, yet the limit row
        // and both records are still written.
        QVERIFY(!applyFreqSet(shown, shown));
        QCOMPARE(bytesAt(st().MemData, 0x0D00, 16), hex("40 00 49 00 40 00 49 00 13 60 17 40 13 60 17 40"));
        QCOMPARE(bytesAt(st().MemData, 0x0810, 16), hex("40 00 00 00 40 00 00 00 FF FF FF FF 04 00 46 00"));
        QCOMPARE(bytesAt(st().MemData, 0x0820, 16), hex("13 60 00 00 13 60 00 00 FF FF FF FF 04 00 46 00"));
    }

    // A text that differs from the last refresh, in either column, is a change; a text put back
    // as it was is none, whatever the limits held in between.
    void applyReportsTextsChangedSinceRefresh_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("changed");
        QTest::newRow("UHF RX MIN") << 1 << 1 << "420" << true;
        QTest::newRow("VHF TX MAX") << 4 << 2 << "170" << true;
        QTest::newRow("as refreshed") << 2 << 1 << "400" << false;
    }
    void applyReportsTextsChangedSinceRefresh()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(bool, changed);
        const FreqSetTexts refreshed = freqSetTexts();
        // The held limit of row 2 is moved to 410 after the refresh; applyFreqSet compares shown
        // against refreshed, not against the held limits, and still stores the shown 400, as the
        // check after the call proves.
        st().FreqLow[1] = 410;
        FreqSetTexts shown = refreshed;
        (col == 1 ? shown.min : shown.max)[std::size_t(row - 1)] = text;
        QCOMPARE(applyFreqSet(shown, refreshed), changed);
        QCOMPARE(st().FreqLow[1], int16_t(400));
        // Whatever the row, the edited cell's limit must now hold the number in its text, e.g. 170
        // in FreqHigh[3] for the VHF TX MAX row.
        const int16_t held = (col == 1 ? st().FreqLow : st().FreqHigh)[std::size_t(row - 1)];
        QCOMPARE(held, int16_t(text.toInt()));
        // The image is checked only for a change in row 1, where the first two bytes of the limit
        // row at 0x0D00 must read 42 00 instead of the 40 00 the default limits give.
        if (row == 1 && changed)
            QCOMPARE(bytesAt(st().MemData, 0x0D00, 2), hex("42 00"));
    }
};

QUARNEL_TEST(TestFreqSetPage)
#include "tst_freqsetpage.moc"
