// The factory window's analog gain page and tuning pages as logic, between the image bytes and
// the texts their controls show; the byte map, labels and walks of both programs' pages.

#include "image/analogpage.h"
#include "image/profile.h"
#include "image/state.h"
#include "image/tuningpages.h"
#include "model1/quarnelprofile.h"
#include "model2/w6profile.h"
#include "model2/w6tuning.h"
#include "tests/support/imagebytes.h"
#include "tests/support/testmain.h"
#include "tests/support/tuningtexts.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

namespace {

// Base of the analog gain page in the first program's image. Sixteen selector bytes sit at
// 0x0EE0-0x0EEF. The seven two-byte fine boxes follow big-endian from 0x0EF0, so box i sits at
// 0x0EF0 + 2*i (box 3 at 0x0EF6). The word at 0x0EFE lies past the boxes.
constexpr int Analog = 0x0EE0;

// Every helper and test reads and writes the one image held in the shared state, so each slot's
// init must reset it before the test runs.
MemImage& mem()
{
    return st().MemData;
}

// The layout is rebuilt from the current profile and frequency limits on each call, so it follows
// whichever program the last reset chose.
TuningLayout layout()
{
    return st().profile->tuningLayout(freqLimits());
}

// Returns a copy of the layout's pages; edits to it never reach the state.
std::vector<TuningPage> pages()
{
    return layout().pages;
}

// The address of a cell of page p.
int addressOf(int p, TuningPart part, int row, int col)
{
    // Linear search over the page's cells. The result is -1 when no cell has that part, row and
    // column, so a wrong expectation fails the comparison instead of reading a stray byte. p must
    // index an existing page.
    for (const TuningCell& c : tuningCells(pages()[std::size_t(p)]))
        if (c.part == part && c.row == row && c.col == col)
            return c.addr;
    return -1;
}

// A new image of the program named ("Quarnel" or "W6").
void startProgram(const QString& name)
{
    // Any name other than "W6" selects the first program, and InitMemData then fills the image the
    // reset left.
    resetState(name == QLatin1String("W6") ? w6Profile() : quarnelProfile());
    InitMemData();
}

void randomImage(quint32 seed)
{
    // A fixed seed gives the same noise on every run, so a failing image can be rebuilt. The fill
    // covers size/4 whole 32-bit words before the bytes are copied into the image.
    QRandomGenerator random(seed);
    QByteArray noise(mem().size(), Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    mem().assign(noise.constData());
}

}  // namespace

// These declarations let QTest::addColumn and QFETCH carry the two enum types as data columns.
Q_DECLARE_METATYPE(TuningPart)
Q_DECLARE_METATYPE(WalkStep::Kind)

class TestAnalogPage : public QObject {
    Q_OBJECT

private slots:
    // Each slot starts from a fresh first-program image. Cleanup puts back the C locale because
    // listTexts changes the process-wide default.
    void init()
    {
        resetState(quarnelProfile());
        InitMemData();
    }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void newImage()
    {
        // Reads the page at the base the layout names, not at the constant, so the test also
        // checks where the profile places it. Each frame pairs selectors 2f and 2f+1. The values
        // are indices into the item lists, so an output value of 4 shows "-9.6db".
        const AnalogValues v = RefreshAnalog(mem(), st().profile->tuningLayout(freqLimits()).analogBase);
        QStringList frames;
        for (int f = 0; f < 4; ++f)
            frames << QStringList{gainInputItems()[v.input[2 * f]], gainOutputItems()[v.output[2 * f]],
                                  gainInputItems()[v.input[2 * f + 1]], gainOutputItems()[v.output[2 * f + 1]]}
                          .join(' ');
        QCOMPARE(frames, QStringList({"0db 0db 0db -9.6db", "0db 0db 0db -12.8db", "0db 0db 0db 0db",
                                      "0db -3.2db 0db -3.2db"}));
        QCOMPARE(QStringList(v.fine.begin(), v.fine.end()),
                 QStringList({"0", "0", "0", "11000", "0", "210", "3000"}));
    }

    // The lists are the same under a desktop language that writes a decimal comma.
    void listTexts()
    {
        // German writes a decimal comma, yet the expected items keep a point. The list texts must
        // not depend on the default locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(gainInputItems(),
                 QStringList({"0db", "3.2db", "6.4db", "9.6db", "12.8db", "16.0db", "19.2db", "22.4db"}));
        QCOMPARE(gainOutputItems(),
                 QStringList({"Mute", "-19.2db", "-16.0db", "-12.8db", "-9.6db", "-6.4db", "-3.2db", "0db"}));
    }

    // Both rows all FF show the first items and the boxes' tops; an apply writes back what is shown.
    void allFF()
    {
        // 32 bytes of FF cover all sixteen selectors and every box word. The word at 0x0EFE is
        // then set to 12 34 to show that an apply leaves it alone.
        put(mem(), Analog, QByteArray(32, char(0xFF)));
        put(mem(), 0x0EFE, hex("12 34"));
        AnalogValues v = RefreshAnalog(mem(), Analog);
        // FF is outside the eight items of either list, and every selector shows index 0.
        for (int k = 0; k < GainSelectors; ++k) {
            QCOMPARE(v.input[k], 0);
            QCOMPARE(v.output[k], 0);
        }
        // An FF high byte exceeds each box's top, so it is replaced by the top's high byte with
        // the stored low byte FF. This gives 0x3FFF = 16383, and 0x07FF = 2047 for box 5.
        QCOMPARE(QStringList(v.fine.begin(), v.fine.end()),
                 QStringList({"16383", "16383", "16383", "16383", "16383", "2047", "16383"}));
        // The apply writes back what the refresh showed. Selectors become 0 and the boxes hold
        // their tops, while the word at 0x0EFE keeps 12 34 because only the seven boxes are
        // written.
        ApplyAnalog(mem(), Analog, v);
        QCOMPARE(bytesAt(mem(), Analog, 16), QByteArray(16, 0));
        QCOMPARE(bytesAt(mem(), 0x0EF0, 16), hex("3FFF 3FFF 3FFF 3FFF 3FFF 07FF 3FFF 1234"));
    }

    // A high byte beyond a box's range shows the range's top high byte with the stored low byte.
    void highByte_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        // The high byte 0x40 is past 0x3F, so the shown value is 0x3F12 = 16128 + 18 = 16146.
        // Likewise 08 12 in box 5 becomes 0x0712 = 1810.
        QTest::newRow("40 12") << 0 << hex("40 12") << "16146";
        QTest::newRow("3F FF in range") << 3 << hex("3F FF") << "16383";
        QTest::newRow("tone level 08 12") << 5 << hex("08 12") << "1810";
        QTest::newRow("tone level 07 FF in range") << 5 << hex("07 FF") << "2047";
        QTest::newRow("low byte only") << 6 << hex("00 05") << "5";
    }
    void highByte()
    {
        QFETCH(int, box);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        put(mem(), 0x0EF0 + 2 * box, bytes);
        QCOMPARE(RefreshAnalog(mem(), Analog).fine[box], shown);
    }

    // The commit when a box is left, and the arrows (arrow 0: the commit alone).
    void boxes_data()
    {
        // An arrow of 0 tests the commit alone, 1 one step up and -1 one step down. The commit
        // clamps to the box's top but keeps leading zeros and an empty text.
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<QString>("shown");
        QTest::newRow("20000 clamps") << 0 << "20000" << 0 << "16383";
        QTest::newRow("tone level 3000 clamps") << 5 << "3000" << 0 << "2047";
        QTest::newRow("at the top stays") << 6 << "16383" << 0 << "16383";
        QTest::newRow("leading zeros stay") << 1 << "007" << 0 << "007";
        QTest::newRow("empty stays empty") << 2 << "" << 0 << "";
        // Steps wrap at both ends. An empty text counts as 0, and a text over the top is clamped
        // before the step. For example, 3000 in box 5 becomes 2047 and then wraps to 0; 99999 in
        // box 4 becomes 16383 and then steps to 16382.
        QTest::newRow("up at the top wraps") << 0 << "16383" << 1 << "0";
        QTest::newRow("down at 0 wraps") << 0 << "0" << -1 << "16383";
        QTest::newRow("tone level down at 0 wraps") << 5 << "0" << -1 << "2047";
        QTest::newRow("up clamps first, then wraps") << 5 << "3000" << 1 << "0";
        QTest::newRow("down from above the top") << 4 << "99999" << -1 << "16382";
        QTest::newRow("up from empty") << 3 << "" << 1 << "1";
        QTest::newRow("up in the middle") << 3 << "11000" << 1 << "11001";
    }
    void boxes()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(int, arrow);
        QFETCH(QString, shown);
        // The step returns a number and the commit returns text, so the step's result is turned
        // into text to compare both the same way.
        const QString result = arrow == 0 ? commitFineBox(box, text) : QString::number(stepFineBox(box, text, arrow));
        QCOMPARE(result, shown);
    }

    // Each box writes its number big-endian; what the commit would clamp is clamped.
    void apply_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty is 00 00") << 2 << "" << hex("00 00");
        // 11000 = 0x2AF8, stored high byte first. "0300" parses as 300 = 0x012C, and an empty text
        // writes 00 00.
        QTest::newRow("11000") << 3 << "11000" << hex("2A F8");
        QTest::newRow("leading zeros") << 0 << "0300" << hex("01 2C");
        QTest::newRow("tone level beyond its top") << 5 << "9999" << hex("07 FF");
        QTest::newRow("beyond the top") << 6 << "99999" << hex("3F FF");
    }
    void apply()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        AnalogValues v = RefreshAnalog(mem(), Analog);
        v.fine[box] = text;
        // Selector values are changed too, to trace the byte map. Input k is stored at base + 2k
        // and output k at base + 2k + 1, so input[3] lands at +6 and output[7] at +15.
        v.input[3] = 6;
        v.output[7] = 1;
        // A snapshot of the whole image. After the apply every byte except the two selectors and
        // the edited box must match it; a failure names the address in hex.
        const QByteArray before = mem().toByteArray();
        ApplyAnalog(mem(), Analog, v);
        QCOMPARE(bytesAt(mem(), 0x0EF0 + 2 * box, 2), bytes);
        QCOMPARE(int(mem().at(Analog + 6)), 6);
        QCOMPARE(int(mem().at(Analog + 15)), 1);
        const QByteArray after = mem().toByteArray();
        for (int a = 0; a < after.size(); ++a)
            if (a != Analog + 6 && a != Analog + 15 && a != 0x0EF0 + 2 * box && a != 0x0EF1 + 2 * box)
                QVERIFY2(after[a] == before[a], qPrintable(QString::number(a, 16)));
    }

    // Values in range pass through a refresh and an apply unchanged, at either program's base.
    void roundTrip_data()
    {
        QTest::addColumn<int>("base");
        QTest::newRow("0x0EE0") << 0x0EE0;
        QTest::newRow("0x0F00") << 0x0F00;
    }
    void roundTrip()
    {
        QFETCH(int, base);
        // Noise fills the whole image first, so only the page's own bytes are brought into range.
        // Selectors take 0-7. Each box's high byte is capped at its top's high byte, and with tops
        // of 0x3FFF and 0x07FF any low byte is then in range.
        randomImage(1234);
        QRandomGenerator random(99);
        for (int k = 0; k < 16; ++k)
            mem().at(base + k) = uint8_t(random.bounded(8));
        for (int i = 0; i < FineBoxes; ++i)
            mem().at(base + 16 + 2 * i) = uint8_t(random.bounded((fineMax(i) >> 8) + 1));
        const MemImage before = mem();
        // A refresh followed by an apply of its own values must leave every byte of the image as
        // it was, at either base.
        ApplyAnalog(mem(), base, RefreshAnalog(mem(), base));
        QVERIFY(mem() == before);
    }
};

class TestTuningPages : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        resetState(quarnelProfile());
        InitMemData();
    }

    void segments_data()
    {
        // Headers are "from-to" in MHz. The first segment starts at the low edge, the rest start
        // on multiples of the width, and the last ends one below the high edge. There are at most
        // `most` segments, and the last one absorbs what would not fit: 400-490 with 8 gives
        // 470-489.
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("most");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("headers");
        QTest::newRow("400-490") << 400 << 490 << 9 << 10
                                 << QStringList{"400-409", "410-419", "420-429", "430-439", "440-449",
                                                "450-459", "460-469", "470-479", "480-489"};
        QTest::newRow("136-174") << 136 << 174 << 5 << 10
                                 << QStringList{"136-139", "140-149", "150-159", "160-169", "170-173"};
        // Only four segments are needed here, so fewer than the maximum of 9 appear.
        QTest::newRow("220-260") << 220 << 260 << 9 << 10
                                 << QStringList{"220-229", "230-239", "240-249", "250-259"};
        QTest::newRow("8 of 5 MHz") << 136 << 174 << 8 << 5
                                    << QStringList{"136-139", "140-144", "145-149", "150-154", "155-159",
                                                   "160-164", "165-169", "170-173"};
        QTest::newRow("the last takes the rest") << 400 << 490 << 8 << 10
                                                 << QStringList{"400-409", "410-419", "420-429", "430-439",
                                                                "440-449", "450-459", "460-469", "470-489"};
        QTest::newRow("one segment") << 350 << 360 << 8 << 10 << QStringList{"350-359"};
        // A low edge that is already on a multiple of the width gives full-width segments:
        // 405-409, 410-414, 415-419.
        QTest::newRow("low end on a 5") << 405 << 420 << 8 << 5 << QStringList{"405-409", "410-414", "415-419"};
    }
    void segments()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, most);
        QFETCH(int, width);
        QFETCH(QStringList, headers);
        QCOMPARE(segmentHeaders(low, high, most, width), headers);
    }

    void firstProgramPages()
    {
        const std::vector<TuningPage> p = pages();
        QCOMPARE(int(p.size()), 3);
        QStringList captions, lastSegments;
        for (const TuningPage& page : p) {
            captions << pageCaption(page);
            // Each entry joins the page's last header with its segment count, so one list checks
            // both the end and the number of segments.
            lastSegments << segmentHeaders(page).last() + "/" + QString::number(segmentHeaders(page).size());
        }
        QCOMPARE(captions, QStringList({"400-490", "136-174", "220-260"}));
        QCOMPARE(lastSegments, QStringList({"480-489/9", "170-173/5", "250-259/4"}));
    }

    // The cells and boxes of every page, by where a refresh reads them and an apply writes them.
    void addresses_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("page");
        QTest::addColumn<TuningPart>("part");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("addr");
        // Grid rows and columns count from 1, while box rows are 0 with the column picking the
        // box. Traced from the numbers: in band 0, row 10 column 9 is 0x0F00 + 9*9 + 8 = 0x0F59.
        // In band 1, segment 2 is ten bytes past segment 1.
        const auto row = [](const char* name, const char* program, int page, TuningPart part, int r, int c, int addr) {
            QTest::addRow("%s: %s", program, name) << QString::fromLatin1(program) << page << part << r << c << addr;
        };
        row("band 0 first QT", "Quarnel", 0, TuningPart::DeviationGrid, 1, 1, 0x0F00);
        row("band 0 group 10, segment 9", "Quarnel", 0, TuningPart::DeviationGrid, 10, 9, 0x0F59);
        row("band 0 last DQT", "Quarnel", 0, TuningPart::DeviationGrid, 11, 9, 0x0F62);
        row("band 1 first QT", "Quarnel", 1, TuningPart::DeviationGrid, 1, 1, 0x0F63);
        row("band 1 segment 2", "Quarnel", 1, TuningPart::DeviationGrid, 1, 2, 0x0F6D);
        row("band 2 first QT", "Quarnel", 2, TuningPart::DeviationGrid, 1, 1, 0x0FA9);
        row("band 1 first DQT", "Quarnel", 1, TuningPart::DeviationGrid, 11, 1, 0x0FD1);
        row("band 2 last DQT", "Quarnel", 2, TuningPart::DeviationGrid, 11, 4, 0x0FDB);
        row("band 0 low power, Low", "Quarnel", 0, TuningPart::TuningGrid, 1, 1, 0x0FDC);
        row("band 1 high power, High", "Quarnel", 1, TuningPart::TuningGrid, 2, 3, 0x0FE7);
        row("band 0 SQ, Low", "Quarnel", 0, TuningPart::TuningGrid, 3, 1, 0x0FEE);
        row("band 1 SQ, High", "Quarnel", 1, TuningPart::TuningGrid, 3, 3, 0x0FF3);
        row("band 0 voice wide", "Quarnel", 0, TuningPart::Box, 0, 0, 0x0FF7);
        row("band 2 voice narrow", "Quarnel", 2, TuningPart::Box, 0, 1, 0x0FFC);
        row("QT narrow box", "W6", 1, TuningPart::Box, 0, 0, 0x0FC9);
        row("DQT narrow box", "W6", 1, TuningPart::Box, 0, 1, 0x0FCA);
        row("low power, Low", "W6", 1, TuningPart::TuningGrid, 1, 1, 0x0FD9);
        row("high power, High", "W6", 1, TuningPart::TuningGrid, 2, 3, 0x0FDE);
        row("sensitivity, High", "W6", 1, TuningPart::TuningGrid, 3, 3, 0x0FE1);
        row("deviation, first", "W6", 1, TuningPart::DeviationGrid, 1, 1, 0x0F61);
        // On the second program a segment column holds thirteen rows. Row 11 of segment 3 is
        // therefore 2*13 + 10 bytes past 0x0F61, and row 13 of segment 7 is 6*13 + 12 = 90 bytes
        // past it, at 0x0FBB.
        row("QT tail code, segment 3", "W6", 1, TuningPart::DeviationGrid, 11, 3, 0x0F61 + 26 + 10);
        row("DQT deviation, segment 7", "W6", 1, TuningPart::DeviationGrid, 13, 7, 0x0FBB);
        row("first table, last", "W6", 0, TuningPart::DeviationGrid, 13, 1, 0x0F2C);
        row("first tuning table", "W6", 0, TuningPart::TuningGrid, 3, 3, 0x0FD8);
        row("third table, row 3", "W6", 2, TuningPart::TuningGrid, 3, 1, 0x0FE8);
        row("fourth table, row 3", "W6", 3, TuningPart::TuningGrid, 3, 3, 0x0FF3);
    }
    void addresses()
    {
        QFETCH(QString, program);
        QFETCH(int, page);
        QFETCH(TuningPart, part);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, addr);
        startProgram(program);
        // The address is checked first. Then a patterned image shows that the refresh reads the
        // cell from that byte and the apply writes it back there.
        QCOMPARE(addressOf(page, part, row, col), addr);
        patternTuningArea(mem());
        std::vector<TuningTexts> texts = RefreshTuning(mem(), layout());
        QString& text = textOf(texts, pages(), page, part, row, col);
        QCOMPARE(text, QString::number(mem().at(addr)));
        // 255 - x never equals x for a byte, so the edit always differs from the stored value and
        // the write is visible.
        const int edited = 255 - text.toInt();
        text = QString::number(edited);
        ApplyTuning(mem(), layout(), texts);
        QCOMPARE(int(mem().at(addr)), edited);
    }

    // The three pages own every byte of 0x0F00-0x0FFC once, except the unused runs.
    void pagesCoverTheirRowsOnce()
    {
        // Any address claimed by two cells fails at once, with the address printed in hex.
        QSet<int> seen;
        for (const TuningPage& page : pages())
            for (const TuningCell& c : tuningCells(page)) {
                QVERIFY2(!seen.contains(c.addr), qPrintable(QString::number(c.addr, 16)));
                seen.insert(c.addr);
            }
        QSet<int> expected;
        // Expected coverage is 0x0F00-0x0FFC without 0x0F95-0x0FA8 and 0x0FD6-0x0FD7. Bytes from
        // 0x0FFD up belong to no page.
        for (int a = 0x0F00; a <= 0x0FFC; ++a)
            if (!(a >= 0x0F95 && a <= 0x0FA8) && a != 0x0FD6 && a != 0x0FD7)
                expected.insert(a);
        QCOMPARE(seen, expected);
    }

    // What a refresh shows goes back byte for byte, unused bytes included; on another image the
    // apply writes the pages' own bytes and no other.
    void refreshAndApplyLeaveTheImage()
    {
        QSet<int> owned;
        for (const TuningPage& page : pages())
            for (const TuningCell& c : tuningCells(page))
                owned.insert(c.addr);
        for (quint32 seed : {1u, 2u, 3u}) {
            randomImage(seed);
            // a*7 + seed, cut to a byte, gives each address from 0x0EE0 to 0x0FFF a value that
            // differs from its neighbours. A cell read from the wrong byte then shows up.
            for (int a = 0x0EE0; a <= 0x0FFF; ++a)
                mem().at(a) = uint8_t(a * 7 + seed);
            const MemImage before = mem();
            const std::vector<TuningTexts> texts = RefreshTuning(mem(), layout());
            ApplyTuning(mem(), layout(), texts);
            // Refreshing and applying the same texts must reproduce every byte of the image,
            // including bytes no page owns.
            QVERIFY(mem() == before);

            // Over an image of A5 bytes the apply must write exactly the owned cells from the
            // earlier texts and leave every other byte at A5.
            mem().fill(0xA5);
            ApplyTuning(mem(), layout(), texts);
            for (int a = 0; a < mem().size(); ++a)
                QCOMPARE(mem().at(a), owned.contains(a) ? before.at(a) : uint8_t(0xA5));
        }
    }

    void newImageShows255()
    {
        for (const TuningTexts& t : RefreshTuning(mem(), layout())) {
            // Every cell on every page of a fresh image reads 255, and none of the texts is shown
            // red.
            QCOMPARE(t.count(QStringLiteral("255")), t.size());
            for (const QString& text : t)
                QVERIFY(!tuningRed(text));
        }
    }

    // The deviation grid's rows are the ten tone groups, then `lastRows` past the tenth.
    void labels_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("tuningRows");
        QTest::addColumn<QStringList>("lastRows");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<std::vector<int>>("hiddenRows");
        // Language 0 gives English labels and 1 gives Chinese. Every row uses page 1; on the
        // second program it hides tuning row 3.
        QTest::newRow("Quarnel English") << "Quarnel" << 0 << QStringList{"LowPower", "HighPower", "SQ"}
                                         << QStringList{"DQT Deviation"}
                                         << QStringList{"VoiceSwing(Wide)", "VoiceSwing(Narrow)"} << std::vector<int>{};
        QTest::newRow("Quarnel Chinese") << "Quarnel" << 1 << QStringList{"低功率", "高功率", "SQ"}
                                         << QStringList{"DQT 频偏"}
                                         << QStringList{"话音频偏(宽带)", "话音频偏(窄带)"} << std::vector<int>{};
        // The second program's boxes have only Chinese labels.
        QTest::newRow("W6 English") << "W6" << 0 << QStringList{"LowPower", "HighPower", "Sensitivity"}
                                    << QStringList{"QT tail-Code", "DQT tail-Code", "DQT Deviation"}
                                    << QStringList{"QT窄带频偏：", "DQT窄带频偏："} << std::vector<int>{3};
        QTest::newRow("W6 Chinese") << "W6" << 1 << QStringList{"低功率", "高功率", "灵敏度"}
                                    << QStringList{"QT 尾音码", "DQT 尾音码", "DQT 频偏"}
                                    << QStringList{"QT窄带频偏：", "DQT窄带频偏："} << std::vector<int>{3};
    }
    void labels()
    {
        QFETCH(QString, program);
        QFETCH(int, language);
        QFETCH(QStringList, tuningRows);
        QFETCH(QStringList, lastRows);
        QFETCH(QStringList, boxes);
        QFETCH(std::vector<int>, hiddenRows);
        startProgram(program);
        // The language is set before the page is fetched and its labels are read.
        st().Language = uint8_t(language);
        const TuningPage page = pages()[1];
        QCOMPARE(page.tuningRowLabels(), tuningRows);
        const QStringList dev = page.deviationRowLabels();
        // Ten tone-group rows come first, running from "67.0-77.0" to "229.1-254.1". The program's
        // own rows after the tenth follow them.
        QCOMPARE(dev.size(), 10 + lastRows.size());
        QCOMPARE(dev.first(), QStringLiteral("67.0-77.0"));
        QCOMPARE(dev[9], QStringLiteral("229.1-254.1"));
        QCOMPARE(dev.mid(10), lastRows);
        QCOMPARE(QStringList({page.boxes.at(0).label(), page.boxes.at(1).label()}), boxes);
        QCOMPARE(page.hiddenTuningRows, hiddenRows);
    }

    // The commit of a cell editor and of a box: a box never shows red, and judges the change on
    // the number it shows.
    void commit_data()
    {
        // A cell clamps to 255, turns an empty text into a red 0 and shows any 0 in red. Its
        // change is judged on the text: "007" against "7" counts as a change, but "300" against
        // "255" does not, because the clamp comes first.
        QTest::addColumn<QString>("kind");  // cell, box or kept
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("red");
        QTest::addColumn<bool>("changed");
        QTest::newRow("300 is 255") << "cell" << "300" << "12" << "255" << false << true;
        QTest::newRow("300 over 255 is no change") << "cell" << "300" << "255" << "255" << false << false;
        QTest::newRow("same text") << "cell" << "42" << "42" << "42" << false << false;
        QTest::newRow("empty is a red 0") << "cell" << "" << "255" << "0" << true << true;
        QTest::newRow("emptying a 0 is a change") << "cell" << "" << "0" << "0" << true << true;
        QTest::newRow("0 stays red") << "cell" << "0" << "0" << "0" << true << false;
        QTest::newRow("007 against 7 is a change") << "cell" << "007" << "7" << "7" << false << true;
        QTest::newRow("000 is 0") << "cell" << "000" << "5" << "0" << true << true;
        QTest::newRow("non-zero over a 0") << "cell" << "9" << "0" << "9" << false << true;
        // A box also clamps and fills an empty text with 0, but never shows red. Its change is
        // judged on the number, so "007" over "7" and an empty text over "0" are no change.
        QTest::newRow("box: 300 is 255") << "box" << "300" << "20" << "255" << false << true;
        QTest::newRow("box: empty is 0") << "box" << "" << "20" << "0" << false << true;
        QTest::newRow("box: empty over 0") << "box" << "" << "0" << "0" << false << false;
        QTest::newRow("box: 007 over 7") << "box" << "007" << "7" << "7" << false << false;
        QTest::newRow("box: same") << "box" << "128" << "128" << "128" << false << false;
        // A kept box keeps the typed text, leading zeros included. Its change is judged on that
        // text, so "007" over "7" is a change, while a clamped "256" over "255" is not.
        QTest::newRow("kept: 300 is 255") << "kept" << "300" << "20" << "255" << false << true;
        QTest::newRow("kept: 256 over 255") << "kept" << "256" << "255" << "255" << false << false;
        QTest::newRow("kept: 007 stays") << "kept" << "007" << "7" << "007" << false << true;
        QTest::newRow("kept: empty is 0") << "kept" << "" << "20" << "0" << false << true;
        QTest::newRow("kept: empty over 0") << "kept" << "" << "0" << "0" << false << false;
        QTest::newRow("kept: 0 is no red") << "kept" << "0" << "128" << "0" << false << true;
    }
    void commit()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, old);
        QFETCH(QString, shown);
        QFETCH(bool, red);
        QFETCH(bool, changed);
        // Any kind other than "box" or "kept" uses the cell commit.
        const TuningCommit c = kind == "box"    ? commitTuningBox(text, old)
                             : kind == "kept" ? commitKeptBox(text, old)
                                              : commitTuningCell(text, old);
        QCOMPARE(c.text, shown);
        QCOMPARE(c.red, red);
        QCOMPARE(c.changed, changed);
    }

    // Enter from a grid's own current cell.
    void walk_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("deviation");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<WalkStep::Kind>("kind");
        QTest::addColumn<int>("nextRow");
        QTest::addColumn<int>("nextCol");
        // Enter moves right along a row, then to column 1 of the next row. After a tuning grid's
        // last walked cell the walk goes to the deviation grid, and after the deviation grid's
        // last cell it goes to Apply.
        QTest::newRow("Quarnel: tuning, right") << "Quarnel" << 0 << false << 1 << 1 << WalkStep::Cell << 1 << 2;
        QTest::newRow("Quarnel: tuning, next row") << "Quarnel" << 0 << false << 1 << 3 << WalkStep::Cell << 2 << 1;
        QTest::newRow("Quarnel: tuning, last cell") << "Quarnel" << 2 << false << 3 << 3 << WalkStep::DeviationStart << 1 << 1;
        QTest::newRow("Quarnel: deviation, right") << "Quarnel" << 0 << true << 11 << 8 << WalkStep::Cell << 11 << 9;
        QTest::newRow("Quarnel: deviation, next row") << "Quarnel" << 1 << true << 1 << 5 << WalkStep::Cell << 2 << 1;
        QTest::newRow("Quarnel: deviation, into DQT") << "Quarnel" << 2 << true << 10 << 4 << WalkStep::Cell << 11 << 1;
        QTest::newRow("Quarnel: band 0 last DQT") << "Quarnel" << 0 << true << 11 << 9 << WalkStep::Apply << 0 << 0;
        QTest::newRow("Quarnel: band 1 last DQT") << "Quarnel" << 1 << true << 11 << 5 << WalkStep::Apply << 0 << 0;
        QTest::newRow("Quarnel: band 2 last DQT") << "Quarnel" << 2 << true << 11 << 4 << WalkStep::Apply << 0 << 0;
        // Band 2 has four segments, so column 9 is past its last column. The walk still goes to
        // row 2, column 1, and stays in the grid.
        QTest::newRow("Quarnel: beyond the last column stays in the grid") << "Quarnel" << 2 << true << 1 << 9 << WalkStep::Cell << 2 << 1;
        // The second program walks low and high power, then the deviation grid, then goes to Apply.
        QTest::newRow("W6: tuning, next row") << "W6" << 1 << false << 1 << 3 << WalkStep::Cell << 2 << 1;
        // Tuning row 3 is hidden on the second program's page, so the walk leaves after row 2,
        // column 3 instead of going to row 3.
        QTest::newRow("W6: tuning, past high power") << "W6" << 1 << false << 2 << 3 << WalkStep::DeviationStart << 1 << 1;
        QTest::newRow("W6: deviation, into DQT") << "W6" << 1 << true << 12 << 7 << WalkStep::Cell << 13 << 1;
        QTest::newRow("W6: last DQT") << "W6" << 1 << true << 13 << 7 << WalkStep::Apply << 0 << 0;
    }
    void walk()
    {
        QFETCH(QString, program);
        QFETCH(int, page);
        QFETCH(bool, deviation);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(WalkStep::Kind, kind);
        QFETCH(int, nextRow);
        QFETCH(int, nextCol);
        startProgram(program);
        const TuningPage p = pages()[std::size_t(page)];
        const WalkStep s = deviation ? nextDeviationCell(p, row, col) : nextTuningCell(p, row, col);
        QCOMPARE(s.kind, kind);
        // Apply and DeviationStart carry no cell, so the next row and column are compared only for
        // a Cell step.
        if (kind == WalkStep::Cell) {
            QCOMPARE(s.row, nextRow);
            QCOMPARE(s.col, nextCol);
        }
    }

    // The button a page's walks end on.
    void applyButtons_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::newRow("Quarnel band 0") << "Quarnel" << 0 << 16;
        QTest::newRow("Quarnel band 1") << "Quarnel" << 1 << 18;
        QTest::newRow("Quarnel band 2") << "Quarnel" << 2 << 17;
        // The second program is checked only on the page its tuning index names.
        QTest::newRow("W6 tuning page") << "W6" << w6::TuningPageIndex << 3;
    }
    void applyButtons()
    {
        QFETCH(QString, program);
        QFETCH(int, page);
        QFETCH(int, button);
        startProgram(program);
        QCOMPARE(pages().at(std::size_t(page)).applyButton, button);
    }

    // A page of thirteen rows per segment column, walked over two tuning rows and ending on the
    // Apply button: the layout carries it without new code.
    void thirteenRowPage()
    {
        // A page built by hand, not taken from a profile. With seven segments from 400 to 470 and
        // three tuning rows, it checks that the cell map and the walks follow the page's fields
        // alone.
        TuningPage p;
        p.low = 400;
        p.high = 470;
        p.maxSegments = 8;
        p.tuningRows = {0x0FD9, 0x0FDC, 0x0FDF};
        // Only the first two of the three tuning rows are walked, so Enter after row 2, column 3
        // already reaches the deviation grid.
        p.tuningWalkRows = 2;
        p.deviation = {{1, 13, 0x0F61, 13}};
        p.boxes = {{QStringLiteral("a"), 0x0FC9, {}}, {QStringLiteral("b"), 0x0FCA, {}}};
        const std::vector<TuningCell> cells = tuningCells(p);
        // The starting values lie outside the address range on either side, so the first deviation
        // cell replaces both.
        int lowest = 0xFFFF, highest = 0;
        for (const TuningCell& c : cells)
            if (c.part == TuningPart::DeviationGrid) {
                lowest = std::min(lowest, c.addr);
                highest = std::max(highest, c.addr);
            }
        QCOMPARE(lowest, 0x0F61);
        // 0x0FBB - 0x0F61 = 90, so 91 deviation addresses span thirteen rows over seven segments
        // with no gaps.
        QCOMPARE(highest, 0x0FBB);
        // Three tuning rows of three columns, two boxes and 13 * 7 deviation cells give 102 cells.
        // The hidden walk row still owns its cells.
        QCOMPARE(int(cells.size()), 9 + 2 + 13 * 7);
        QCOMPARE(nextTuningCell(p, 2, 3).kind, WalkStep::DeviationStart);
        QCOMPARE(nextDeviationCell(p, 13, 7).kind, WalkStep::Apply);
        QCOMPARE(nextDeviationCell(p, 12, 7).row, 13);
    }

};

// Both test classes are declared in this .cpp with Q_OBJECT, so the moc output included after this
// line supplies their meta-object code.
QUARNEL_TEST(TestAnalogPage)
QUARNEL_TEST(TestTuningPages)
#include "tst_tuningpages.moc"
