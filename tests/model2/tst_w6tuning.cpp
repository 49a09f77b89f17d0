// The second program's factory pages as logic: the band-limit check, the tuning page's segments
// by the tuning range, and what a refresh and an apply do to the tuning area.

#include "image/analogpage.h"
#include "image/freqsetpage.h"
#include "image/state.h"
#include "image/tuningpages.h"
#include "model2/w6image.h"
#include "model2/w6profile.h"
#include "model2/w6tuning.h"
#include "tests/support/imagebytes.h"
#include "tests/support/testmain.h"
#include "tests/support/tuningtexts.h"

#include <QSet>
#include <QTest>

namespace {

// Writes the pair into the shared state's FreqLow and FreqHigh slots at w6::TuningRange, narrowed
// to int16_t. segments and refreshThenApply call it before building the layout, because the layout
// is built from freqLimits() each time it is asked for.
void setTuningRange(int low, int high)
{
    st().FreqLow[w6::TuningRange] = int16_t(low);
    st().FreqHigh[w6::TuningRange] = int16_t(high);
}

// Builds the whole layout afresh from the current limits on every call and keeps only the page at
// w6::TuningPageIndex, so the page follows the last setTuningRange.
TuningPage tuningPage()
{
    return w6::tuningLayout(freqLimits()).pages.at(w6::TuningPageIndex);
}

}  // namespace

// Checks three things on the band-limit page, each against state reset to the second program's
// profile: the per-cell validation, the apply into the state and the image, and the Enter walk
// between cells.
class TestW6Limits : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init before every test function and every data row, so no row sees state
    // changed by another row.
    void init() { resetState(w6Profile()); }

    // Column 1 is MIN, column 2 MAX; `other` is the row's other cell. No case shows a message.
    void validate_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("otherText");  // empty: the other cell stays
        // The floor is 50. A MIN under it is raised to 50, and the MAX of 470 is left alone
        // because it is still above.
        QTest::newRow("MIN 45 is 50") << 1 << "45" << "400" << "470" << "50" << true << "";
        // 600 is cut to 529, one under the 530 ceiling. The MAX of 470 would then sit below the
        // MIN, so the other cell is pushed to 530.
        QTest::newRow("MIN 600 is 529, MAX 470 is 530") << 1 << "600" << "400" << "470" << "529" << true << "530";
        QTest::newRow("MIN 600, MAX 529 is 530") << 1 << "600" << "400" << "529" << "529" << true << "530";
        // The other cell already holds 530, which is above 529, so otherText stays empty.
        QTest::newRow("MIN 600, MAX 530 stays") << 1 << "600" << "400" << "530" << "529" << true << "";
        QTest::newRow("MIN 530 is 529") << 1 << "530" << "400" << "470" << "529" << true << "530";
        // A MIN equal to its MAX pushes the MAX to MIN + 1, here 471.
        QTest::newRow("MIN at MAX pushes MAX up") << 1 << "470" << "400" << "470" << "470" << true << "471";
        // A text whose value is in range is kept as typed, leading zero included. "000" in the
        // next row is out of range and becomes 50.
        QTest::newRow("MIN 050 stays as typed") << 1 << "050" << "400" << "470" << "050" << true << "";
        QTest::newRow("MIN 000 is 50") << 1 << "000" << "400" << "470" << "50" << true << "";
        QTest::newRow("MAX 600 is 530") << 2 << "600" << "470" << "400" << "530" << true << "";
        // A MAX edit never moves the MIN. A MAX that is not above the other cell is refused, and
        // the text falls back to the old value.
        QTest::newRow("MAX equal to MIN is refused") << 2 << "400" << "470" << "400" << "470" << false << "";
        QTest::newRow("MAX below MIN is refused") << 2 << "136" << "470" << "400" << "470" << false << "";
        // 600 would be cut to 530, which is not above a MIN of 530, so the edit is refused rather
        // than clamped.
        QTest::newRow("MAX 600 over MIN 530 is refused") << 2 << "600" << "470" << "530" << "470" << false << "";
        QTest::newRow("MAX 174 over MIN 136") << 2 << "174" << "470" << "136" << "174" << true << "";
        // An emptied cell and an unchanged text both report no change and show the old text.
        QTest::newRow("emptied cell") << 1 << "" << "400" << "470" << "400" << false << "";
        QTest::newRow("same text") << 2 << "470" << "470" << "400" << "470" << false << "";
    }
    void validate()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, old);
        QFETCH(QString, other);
        QFETCH(QString, text);
        QFETCH(bool, changed);
        QFETCH(QString, otherText);
        // All three limit rows must give the same outcome for the same cell texts, so every check
        // runs once per row.
        for (int row = 1; row <= 3; ++row) {
            const LimitEdit e = validateFreqSet(row, col, typed, old, other);
            QCOMPARE(e.text, text);
            QCOMPARE(e.changed, changed);
            QCOMPARE(e.otherText, otherText);
        }
    }

    // A text kept as typed applies as its number; the three pairs go to the limit row.
    void applyTypedTexts()
    {
        // The first list holds each row's MIN text and the second its MAX, so the pairs are
        // 050-530, 136-174 and 400-470.
        const FreqSetTexts shown{{"050", "136", "400"}, {"530", "174", "470"}};
        QVERIFY(applyFreqSet(shown, freqSetTexts()));
        // The text "050", kept as typed, is stored as the number 50.
        QCOMPARE(st().FreqLow[0], int16_t(50));
        QCOMPARE(st().FreqHigh[2], int16_t(470));
        QCOMPARE(bytesAt(st().MemData, 0x0D00, 16), hex("05 00 53 00 13 60 17 40 40 00 47 00 40 00 FF FF"));
    }

    void enterWalk()
    {
        // Enter on a MAX cell goes to the next row's MIN. From the third of three rows it wraps
        // back to row 1.
        QCOMPARE(nextFreqSetCell(1, 2, 3), std::make_pair(2, 1));
        QCOMPARE(nextFreqSetCell(3, 2, 3), std::make_pair(1, 1));
    }
};

// Checks how the tuning layout cuts the tuning range into segments, and which parts of the image a
// refresh followed by an apply rewrites.
class TestW6Tuning : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        resetState(w6Profile());
        // newImage reads the values this fills in, so the image is initialised after the reset,
        // not before.
        InitMemData();
    }

    void segments_data()
    {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QStringList>("headers");
        // A 70 MHz range splits into 10 MHz segments. The last one ends at 469, one below the high
        // edge.
        QTest::newRow("400-470") << 400 << 470
                                 << QStringList{"400-409", "410-419", "420-429", "430-439", "440-449", "450-459", "460-469"};
        // This 38 MHz range uses 5 MHz steps. The first segment runs from the low edge 136 up to
        // one below the next multiple of 5, which is 139.
        QTest::newRow("136-174, 5 MHz") << 136 << 174
                                        << QStringList{"136-139", "140-144", "145-149", "150-154", "155-159",
                                                       "160-164", "165-169", "170-173"};
        // Ten-MHz steps would give nine segments, but at most eight are made, so the eighth
        // stretches to 489.
        QTest::newRow("400-490, the eighth takes the rest")
            << 400 << 490
            << QStringList{"400-409", "410-419", "420-429", "430-439", "440-449", "450-459", "460-469", "470-489"};
        QTest::newRow("350-360, one") << 350 << 360 << QStringList{"350-359"};
        // Five-MHz steps would make ten segments here, so the eighth covers 285-299.
        QTest::newRow("250-300, top 299 is 5 MHz")
            << 250 << 300
            << QStringList{"250-254", "255-259", "260-264", "265-269", "270-274", "275-279", "280-284", "285-299"};
        QTest::newRow("50-530") << 50 << 530
                                << QStringList{"50-59", "60-69", "70-79", "80-89", "90-99", "100-109", "110-119", "120-529"};
        QTest::newRow("145-174 from its five") << 145 << 174
                                               << QStringList{"145-149", "150-154", "155-159", "160-164", "165-169", "170-173"};
        // A low edge off the step grid gives a short first segment, 405-409, and the grid resumes
        // after it.
        QTest::newRow("405-470 from its ten") << 405 << 470
                                              << QStringList{"405-409", "410-419", "420-429", "430-439", "440-449", "450-459", "460-469"};
    }
    void segments()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QStringList, headers);
        setTuningRange(low, high);
        const TuningPage p = tuningPage();
        QCOMPARE(segmentHeaders(p), headers);
        // The caption shows the range's own high edge, not the last segment's end, so 400-470 is
        // captioned 470 while its last segment stops at 469.
        QCOMPARE(pageCaption(p), QStringLiteral("%1-%2").arg(low).arg(high));
    }

    // Refresh then apply with no edit: 0x0F2D-0x0F60 and the bytes past the last segment up to
    // 0x0F8F become 0xFF; every other byte of the image keeps its value, the rows of the hidden
    // tables that are never written and the unused bytes included.
    void refreshThenApply_data()
    {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // Segments take 13 bytes each from 0x0F61. With one segment that gives 0x0F6E, so
        // 0x0F6E-0x0F8F are expected to be cleared.
        QTest::addColumn<int>("pastLast");  // first byte after the page's last segment
        QTest::newRow("400-470, 7 segments") << 400 << 470 << 0x0F61 + 7 * 13;
        QTest::newRow("136-174, 8 segments") << 136 << 174 << 0x0F61 + 8 * 13;
        QTest::newRow("350-360, 1 segment") << 350 << 360 << 0x0F61 + 13;
    }
    void refreshThenApply()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, pastLast);
        setTuningRange(low, high);
        // The snapshot is taken after the area is patterned, and every byte that should not be
        // cleared is compared against it.
        patternTuningArea(st().MemData);
        const MemImage before = st().MemData;
        const TuningLayout layout = w6::tuningLayout(freqLimits());
        // The texts the refresh reads go straight to the apply, so any byte that changes comes
        // from the apply's own writing, not from an edit.
        ApplyTuning(st().MemData, layout, RefreshTuning(st().MemData, layout));
        for (int a = 0; a < st().MemData.size(); ++a) {
            const bool cleared = (a >= 0x0F2D && a <= 0x0F60) || (a >= pastLast && a <= 0x0F8F);
            QCOMPARE(int(st().MemData.at(a)), cleared ? 0xFF : int(before.at(a)));
        }
    }

    // Rows 1 and 2 of the third and fourth tables are shown but never written: an edit there
    // stays out of the image.
    void hiddenRowsNeverWritten()
    {
        patternTuningArea(st().MemData);
        const MemImage before = st().MemData;
        // tuningLayout is rebuilt on every call from unchanged limits, so textOf and ApplyTuning
        // see the same pages.
        std::vector<TuningTexts> texts = RefreshTuning(st().MemData, w6::tuningLayout(freqLimits()));
        // Pages 2 and 3 are the third and fourth tables. These edited cells lie in their rows 1
        // and 2.
        textOf(texts, w6::tuningLayout(freqLimits()).pages, 2, TuningPart::TuningGrid, 1, 1) = QStringLiteral("9");
        textOf(texts, w6::tuningLayout(freqLimits()).pages, 3, TuningPart::TuningGrid, 2, 3) = QStringLiteral("9");
        ApplyTuning(st().MemData, w6::tuningLayout(freqLimits()), texts);
        // Both addresses must keep their patterned values despite the edits.
        QCOMPARE(st().MemData.at(0x0FE2), before.at(0x0FE2));
        QCOMPARE(st().MemData.at(0x0FF0), before.at(0x0FF0));
    }

    // A new image: the tuning page's values and the analog page's, none of them a red 0.
    void newImage()
    {
        const std::vector<TuningTexts> texts = RefreshTuning(st().MemData, w6::tuningLayout(freqLimits()));
        const TuningTexts& page = texts.at(w6::TuningPageIndex);
        // A fresh image shows these defaults in the first nine cells and 128 in the next two.
        QCOMPARE(page.mid(0, 9), QStringList({"80", "75", "85", "210", "210", "210", "52", "82", "118"}));
        QCOMPARE(page.mid(9, 2), QStringList({"128", "128"}));
        for (const QString& t : page)
            QVERIFY(!tuningRed(t));
        // The analog page's values are read from the same image, starting at 0x0F00.
        const AnalogValues a = RefreshAnalog(st().MemData, 0x0F00);
        QCOMPARE(QStringList(a.fine.begin(), a.fine.end()),
                 QStringList({"0", "0", "0", "11000", "0", "210", "3000"}));
        QCOMPARE(a.output[1], 4);
    }
};

// Each macro registers one class with the test runner. The moc include is needed because the
// Q_OBJECT classes are declared in this .cpp file.
QUARNEL_TEST(TestW6Limits)
QUARNEL_TEST(TestW6Tuning)
#include "tst_w6tuning.moc"
