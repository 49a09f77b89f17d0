// The 2-tone page as logic: stored tones to grid texts and back, the editor's check, where the
// editor opens and where Enter goes.

#include "image/state.h"
#include "image/twotonepage.h"
#include "model1/quarnelprofile.h"
#include "tests/support/imagebytes.h"
#include "tests/image/imageproperties.h"
#include "tests/support/testmain.h"

#include <QLocale>
#include <QTest>

namespace {

// The image lives in the shared program state, so these helpers and every Load2TonePage and
// Save2TonePage call read and write the same bytes; init() rebuilds it before each test row.
MemImage& mem()
{
    return st().MemData;
}

// Encode entries are 5 bytes from 0x0C50 (tone A, tone B, gap byte) and decode entries are 6 bytes
// from 0x0CB0 (A, B, group call); any grid other than EncodeGrid gets the decode layout. For
// example, encode entry 3 starts at 0x0C5F, so its bytes run on into the next 16-byte row.
int entryAddr(int grid, int entry)
{
    return grid == EncodeGrid ? 0x0C50 + 5 * entry : 0x0CB0 + 6 * entry;
}

// Grid rows and columns count from 1, so memory entry n is row n + 1 and its three texts are
// columns 1 to 3.
QStringList rowOf(const ToneGrid& g, int row)
{
    return {g.cell(row, 1), g.cell(row, 2), g.cell(row, 3)};
}

// texts must hold at least three items; item 0 goes to column 1.
void setRow(ToneGrid& g, int row, const QStringList& texts)
{
    for (int col = 1; col <= 3; ++col)
        g.cell(row, col) = texts[col - 1];
}

// Sets a locale for one test and puts the previous one back.
class LocaleScope {
public:
    // before_ is built from the default locale before this body runs, so it holds the locale in
    // force until now, and the destructor can put that back.
    explicit LocaleScope(const QLocale& l) { QLocale::setDefault(l); }
    ~LocaleScope() { QLocale::setDefault(before_); }

private:
    QLocale before_;
};

// The expected texts in the tables use a point for decimals and a comma for grouping, which holds
// only under this locale; initTestCase sets it for the whole run.
const QLocale english(QLocale::English, QLocale::UnitedStates);

}  // namespace

// Each slot calls the page's load, save, check and navigation functions on plain TwoToneValues,
// with no widget. Rows named "enc" pass grid 0 and rows named "dec" pass grid 1.
class TestTwoTone : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(english); }

    void init()
    {
        // Each row starts from fresh state and a newly initialised image, so bytes put by an
        // earlier row cannot appear in a later load.
        resetState(quarnelProfile());
        InitMemData();
    }

    // What an entry's bytes show, and what the next Save stores from what was shown.
    void load_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QByteArray>("saved");
        // Tones are two bytes, high byte first, in tenths: 0B 45 is 2885 and shows as 288.5, and
        // 0B B8 is 3000 and shows as 300.0. Where saved differs from stored, the load changed the
        // value, and the save writes what was shown.
        QTest::newRow("encode as typed") << 0 << 4 << hex("0B 45 0B B8 64") << QStringList{"288.5", "300.0", "100"}
                                         << hex("0B 45 0B B8 64");
        QTest::newRow("encode 7D FF is 3000") << 0 << 1 << hex("7D FF 0B B8 0A") << QStringList{"3000", "300.0", "10"}
                                              << hex("75 30 0B B8 0A");
        QTest::newRow("encode 7E 00 is none") << 0 << 1 << hex("0B 45 7E 00 0A") << QStringList{"288.5", "", ""}
                                              << hex("0B 45 FF FF FF");
        // In the encode grid, A of 00 00 and B of 01 00 (256) both lie below the lowest tone, so
        // both show and save as 288.5 (0B 45); a gap byte of 00 shows as "0" and stays.
        QTest::newRow("encode 00 00 is the lowest") << 0 << 9 << hex("00 00 01 00 00") << QStringList{"288.5", "288.5", "0"}
                                                    << hex("0B 45 0B 45 00");
        QTest::newRow("encode B without A") << 0 << 0 << hex("FF FF 0B B8 64") << QStringList{"", "300.0", ""}
                                            << hex("FF FF 0B B8 FF");
        QTest::newRow("encode entry 3 crosses a row") << 0 << 3 << hex("03 E8 27 10 C8")
                                                      << QStringList{"288.5", "1000.0", "200"}
                                                      << hex("0B 45 27 10 C8");
        // In the decode grid, 00 00 shows as a dash instead of the lowest tone, and FF FF shows
        // empty; both survive the save unchanged.
        QTest::newRow("decode 00 00 and FF FF") << 1 << 0 << hex("00 00 FF FF 00 00") << QStringList{"-", "", "-"}
                                                << hex("00 00 FF FF 00 00");
        // 80 00 is raised to 288.5, and 7D 00 (32000) is capped to 3000, which saves as 75 30.
        QTest::newRow("decode limited") << 1 << 7 << hex("80 00 7D 00 0B B9") << QStringList{"288.5", "3000", "300.1"}
                                        << hex("0B 45 75 30 0B B9");
        // A group call with A and B at FF FF shows dashes, and the save writes those dashes as 00
        // 00. The next row shows that the same FF FF stays when there is no group call.
        QTest::newRow("decode group call without A") << 1 << 2 << hex("FF FF FF FF 0B B8") << QStringList{"-", "-", "300.0"}
                                                     << hex("00 00 00 00 0B B8");
        QTest::newRow("decode dash group call keeps empty A") << 1 << 2 << hex("FF FF FF FF 00 00")
                                                              << QStringList{"", "", "-"} << hex("FF FF FF FF 00 00");
    }
    void load()
    {
        QFETCH(int, grid);
        QFETCH(int, entry);
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, shown);
        QFETCH(QByteArray, saved);
        // Only this entry's own bytes are compared after the save; loadAndSaveTouchOnlyTheirOwn
        // covers the rest of the page.
        const int addr = entryAddr(grid, entry);
        put(mem(), addr, stored);
        TwoToneValues v = Load2TonePage(mem());
        QCOMPARE(rowOf(v.grid(grid), entry + 1), shown);
        Save2TonePage(mem(), v);
        QCOMPARE(bytesAt(mem(), addr, int(saved.size())), saved);
    }

    // The editor's check: the row before, the typed text and the cell's text when the editor
    // opened, then the row after.
    void check_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("col");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QStringList>("after");
        const QStringList empty{"", "", ""};
        const QStringList full{"300.0", "400.0", "50"};
        // 250 is raised to the lowest tone, 288.5, and 3500 is cut to 3000.0; an accepted tone is
        // shown with one decimal.
        QTest::newRow("enc 250 is the lowest") << 0 << 1 << empty << "250" << "" << QStringList{"288.5", "", ""};
        QTest::newRow("enc 3500 is the highest") << 0 << 1 << empty << "3500" << "" << QStringList{"3000.0", "", ""};
        QTest::newRow("enc 3000 shown with a decimal") << 0 << 1 << QStringList{"3000", "", ""} << "3000" << "300"
                                                       << QStringList{"3000.0", "", ""};
        QTest::newRow("enc A and B give gap 100") << 0 << 2 << QStringList{"288.5", "", ""} << "300" << ""
                                                  << QStringList{"288.5", "300.0", "100"};
        // An emptied gap in a row with both tones falls back to 100, as the unreadable "1,2,3"
        // does below; a row without B keeps its gap empty.
        QTest::newRow("enc emptied gap is 100") << 0 << 3 << full << "" << "50" << QStringList{"300.0", "400.0", "100"};
        // A gap above 254 is cut to 254, so no typed gap becomes FF, the byte an empty gap saves
        // as.
        QTest::newRow("enc gap 300 is 254") << 0 << 3 << full << "300" << "50" << QStringList{"300.0", "400.0", "254"};
        QTest::newRow("enc gap 255 is 254") << 0 << 3 << full << "255" << "50" << QStringList{"300.0", "400.0", "254"};
        QTest::newRow("enc gap 007 is 7") << 0 << 3 << full << "007" << "50" << QStringList{"300.0", "400.0", "7"};
        QTest::newRow("enc gap without B") << 0 << 3 << QStringList{"300.0", "", ""} << "" << "" << QStringList{"300.0", "", ""};
        QTest::newRow("enc clearing A clears the row") << 0 << 1 << full << "" << "300.0" << empty;
        QTest::newRow("enc clearing B clears the gap") << 0 << 2 << full << "" << "400.0" << QStringList{"300.0", "", ""};
        QTest::newRow("enc unchanged text") << 0 << 3 << QStringList{"300.0", "400.0", ""} << "" << ""
                                            << QStringList{"300.0", "400.0", ""};
        QTest::newRow("enc dot alone") << 0 << 1 << full << "." << "300.0" << empty;
        QTest::newRow("enc unreadable B") << 0 << 2 << full << "1.2.3" << "400.0" << QStringList{"300.0", "", ""};
        QTest::newRow("enc unreadable gap keeps 100") << 0 << 3 << full << "1,2,3" << "50"
                                                      << QStringList{"300.0", "400.0", "100"};
        // Under English grouping "288,5" has its comma in the wrong place, so B is unreadable and
        // cleared, which also clears the gap. "2,885" is read as 2885, and the gap of 50 stays.
        QTest::newRow("enc misplaced group") << 0 << 2 << full << "288,5" << "400.0" << QStringList{"300.0", "", ""};
        QTest::newRow("enc group separator read") << 0 << 2 << full << "2,885" << "400.0"
                                                  << QStringList{"300.0", "2885.0", "50"};
        // Setting A in the decode grid copies it into B when B is empty or a dash, and leaves a B
        // that is set alone.
        QTest::newRow("dec A copied into B") << 1 << 1 << empty << "300" << "" << QStringList{"300.0", "300.0", ""};
        QTest::newRow("dec A copied over dash B") << 1 << 1 << QStringList{"-", "-", "1000.0"} << "300" << "-"
                                                  << QStringList{"300.0", "300.0", "1000.0"};
        QTest::newRow("dec A keeps B") << 1 << 1 << full << "500" << "300.0" << QStringList{"500.0", "400.0", "50"};
        // A group call typed with neither tone set fills A and B with dashes; B typed with no A,
        // or with a dash A, is refused and the row kept.
        QTest::newRow("dec group call without A") << 1 << 3 << empty << "1000" << "" << QStringList{"-", "-", "1000.0"};
        QTest::newRow("dec B needs A") << 1 << 2 << empty << "500" << "" << empty;
        QTest::newRow("dec B needs more than a dash") << 1 << 2 << QStringList{"-", "-", "1000.0"} << "500" << "-"
                                                      << QStringList{"-", "-", "1000.0"};
        // 10 is below the lowest tone, so B becomes 288.5.
        QTest::newRow("dec below the lowest") << 1 << 2 << QStringList{"300.0", "300.0", ""} << "10" << "300.0"
                                              << QStringList{"300.0", "288.5", ""};
        // Clearing A leaves dashes when a group call is set and empties the row when not; clearing
        // B alone changes nothing.
        QTest::newRow("dec clearing A with a group call") << 1 << 1 << QStringList{"300.0", "300.0", "1000.0"} << ""
                                                          << "300.0" << QStringList{"-", "-", "1000.0"};
        QTest::newRow("dec clearing A") << 1 << 1 << QStringList{"300.0", "300.0", ""} << "" << "300.0" << empty;
        QTest::newRow("dec B cannot be cleared") << 1 << 2 << QStringList{"300.0", "400.0", ""} << "" << "400.0"
                                                 << QStringList{"300.0", "400.0", ""};
        QTest::newRow("dec clearing the group call of dashes") << 1 << 3 << QStringList{"-", "-", "1000.0"} << ""
                                                               << "1000.0" << empty;
        QTest::newRow("dec dash left empty stays") << 1 << 1 << QStringList{"-", "-", "1000.0"} << "" << "-"
                                                   << QStringList{"-", "-", "1000.0"};
        QTest::newRow("dec dot alone") << 1 << 2 << QStringList{"300.0", "400.0", "1000.0"} << "." << "400.0"
                                       << QStringList{"300.0", "400.0", "1000.0"};
        // An unreadable group call clears the group call: no gap of 100 in the decode grid.
        QTest::newRow("dec unreadable group call") << 1 << 3 << QStringList{"300.0", "400.0", "1000.0"} << "1.2.3"
                                                   << "1000.0" << QStringList{"300.0", "400.0", ""};
        // A lone dot in an empty group call leaves the row as it was.
        QTest::newRow("dec dot group call") << 1 << 3 << QStringList{"300.0", "400.0", ""} << "." << ""
                                            << QStringList{"300.0", "400.0", ""};
        // An unreadable A counts as a cleared A, so with a group call set the row turns to dashes.
        QTest::newRow("dec unreadable A") << 1 << 1 << QStringList{"300.0", "400.0", "1000.0"} << ".." << "300.0"
                                          << QStringList{"-", "-", "1000.0"};
    }
    void check()
    {
        QFETCH(int, grid);
        QFETCH(int, col);
        QFETCH(QStringList, before);
        QFETCH(QString, typed);
        QFETCH(QString, oldText);
        QFETCH(QStringList, after);
        TwoToneValues v;
        // The encode check runs on row EncodeEntries and the decode check on row 3; untouched is
        // copied after before is set, so it is the baseline for anything the check changes.
        const int row = grid == EncodeGrid ? EncodeEntries : 3;
        setRow(v.grid(grid), row, before);
        const TwoToneValues untouched = v;
        check2ToneEdit(v.grid(grid), grid, row, col, typed, oldText);
        QCOMPARE(rowOf(v.grid(grid), row), after);
        // Only the edited row changes.
        setRow(v.grid(grid), row, before);
        // With before written back into the edited row, the grids equal their copies only when
        // check2ToneEdit changed nothing outside that row.
        QVERIFY(v.encode == untouched.encode && v.decode == untouched.decode);
    }

    // A text that is no number in a full decode row is an emptied cell: B stays while A is set,
    // clearing A keeps the group call behind dashes, and nothing else of the row goes.
    void slipInADecodeRow_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QByteArray>("saved");
        struct Outcome {
            const char* cell;
            QStringList after;
            QByteArray saved;
        };
        // saved is the 6 bytes of decode entry 0: dashes save as 00 00, an empty group call as FF
        // FF, and 2000.0 as 4E 20.
        const Outcome outcomes[] = {{"A", {"-", "-", "2000.0"}, hex("00 00 00 00 4E 20")},
                                    {"B", {"1000.0", "1200.0", "2000.0"}, hex("27 10 2E E0 4E 20")},
                                    {"group call", {"1000.0", "1200.0", ""}, hex("27 10 2E E0 FF FF")}};
        // Four texts times three columns give twelve rows, each named after the text and the cell,
        // as in ". in A"; the outcome depends only on the column.
        for (const char* typed : {".", "1000,5", "1.2.3", ",,"}) {
            for (int col = 1; col <= 3; ++col) {
                const Outcome& o = outcomes[col - 1];
                QTest::addRow("%s in %s", typed, o.cell) << col << QString::fromLatin1(typed) << o.after << o.saved;
            }
        }
    }
    void slipInADecodeRow()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QStringList, after);
        QFETCH(QByteArray, saved);
        const QStringList full{"1000.0", "1200.0", "2000.0"};
        TwoToneValues v;
        setRow(v.decode, 1, full);
        // The old text is the cell's own text in the full row, as if the editor had opened on that
        // cell and the user typed over it.
        check2ToneEdit(v.decode, DecodeGrid, 1, col, typed, full[col - 1]);
        QCOMPARE(rowOf(v.decode, 1), after);
        Save2TonePage(mem(), v);
        QCOMPARE(bytesAt(mem(), entryAddr(DecodeGrid, 0), 6), saved);
    }

    // Every text the check leaves saves, and the save never stores a tone below 288.5 Hz or a
    // gap that reads back as none.
    void saveStoresWhatIsShown_data()
    {
        QTest::addColumn<QString>("gap");
        QTest::addColumn<int>("byte");
        // The texts go straight into the grid, not through the check, to show that the save clamps
        // on its own: -5 to 0, 999 and 255 to 254, and 12.7 rounded to 13; only an empty gap
        // stores FF.
        QTest::newRow("none") << "" << 0xFF;
        QTest::newRow("whole") << "100" << 100;
        QTest::newRow("negative") << "-5" << 0;
        QTest::newRow("too big") << "999" << 254;
        QTest::newRow("255 is not none") << "255" << 254;
        QTest::newRow("decimal") << "12.7" << 13;
    }
    void saveStoresWhatIsShown()
    {
        QFETCH(QString, gap);
        QFETCH(int, byte);
        TwoToneValues v;
        setRow(v.encode, 4, {"300.0", "400.0", gap});
        Save2TonePage(mem(), v);
        // Row 4 is encode entry 3 at 0x0C5F; 300.0 and 400.0 store as 0B B8 and 0F A0, and the
        // fifth byte is the gap.
        QCOMPARE(bytesAt(mem(), entryAddr(EncodeGrid, 3), 5), hex("0B B8 0F A0") + char(byte));
    }

    // The column the editor opens on, from the one clicked.
    void editorColumn_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("opens");
        // The editor opens on the first cell that must be filled first: a B or gap without A opens
        // A, and a gap without B opens B.
        QTest::newRow("enc B without A") << 0 << QStringList{"", "", ""} << 2 << 1;
        QTest::newRow("enc gap without A") << 0 << QStringList{"", "300.0", ""} << 3 << 1;
        QTest::newRow("enc gap without B") << 0 << QStringList{"300.0", "", ""} << 3 << 2;
        QTest::newRow("enc gap of a full entry") << 0 << QStringList{"300.0", "400.0", "100"} << 3 << 3;
        QTest::newRow("enc B with A") << 0 << QStringList{"300.0", "", ""} << 2 << 2;
        QTest::newRow("dec B without A") << 1 << QStringList{"", "", ""} << 2 << 1;
        // In the decode grid a dash A counts as no A for B, but the group call opens as clicked
        // even with no A.
        QTest::newRow("dec B with dash A") << 1 << QStringList{"-", "-", "300.0"} << 2 << 1;
        QTest::newRow("dec group call without A") << 1 << QStringList{"", "", ""} << 3 << 3;
        QTest::newRow("dec B with A") << 1 << QStringList{"300.0", "300.0", ""} << 2 << 2;
    }
    void editorColumn()
    {
        QFETCH(int, grid);
        QFETCH(QStringList, row);
        QFETCH(int, clicked);
        QFETCH(int, opens);
        TwoToneValues v;
        setRow(v.grid(grid), 2, row);
        QCOMPARE(twoToneEditorColumn(v.grid(grid), grid, 2, clicked), opens);
    }

    void enterMoves_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<bool>("inEditor");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("toCol");
        // Outside the editor, Enter steps to the next column and from column 3 to column 1 of the
        // next row, and stops on the grid's last cell, encode row 10. Inside the editor the last
        // gap returns to A of the same row.
        QTest::newRow("next column") << 0 << false << 1 << 1 << 1 << 2;
        QTest::newRow("next row") << 1 << false << 1 << 3 << 2 << 1;
        QTest::newRow("grid's last encode cell stays") << 0 << false << 10 << 3 << 10 << 3;
        QTest::newRow("editor's last gap goes back to A") << 0 << true << 10 << 3 << 10 << 1;
        QTest::newRow("editor's gap to the next row") << 0 << true << 4 << 3 << 5 << 1;
        QTest::newRow("editor's last decode cell stays") << 1 << true << 8 << 3 << 8 << 3;
        QTest::newRow("editor's decode B") << 1 << true << 8 << 2 << 8 << 3;
    }
    void enterMoves()
    {
        QFETCH(int, grid);
        QFETCH(bool, inEditor);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, toRow);
        QFETCH(int, toCol);
        // The braces sit in parentheses so the macro does not split its arguments at the comma.
        QCOMPARE(twoToneEnter(grid, row, col, inEditor), (GridCell{toRow, toCol}));
    }

    void editorKeys()
    {
        for (int grid : {EncodeGrid, DecodeGrid}) {
            for (int col = 1; col <= 3; ++col) {
                // Only the encode gap differs: 3 characters and digits only. Tones take 6
                // characters and a point or comma; a minus or an exponent is refused everywhere,
                // so decode dashes come only from the check, never from typing.
                const bool gap = grid == EncodeGrid && col == 3;
                QCOMPARE(twoToneEditorLength(grid, col), gap ? 3 : 6);
                QVERIFY(twoToneEditorAccepts(grid, col, QLatin1Char('7')));
                QCOMPARE(twoToneEditorAccepts(grid, col, QLatin1Char('.')), !gap);
                QCOMPARE(twoToneEditorAccepts(grid, col, QLatin1Char(',')), !gap);
                QVERIFY(!twoToneEditorAccepts(grid, col, QLatin1Char('-')));
                QVERIFY(!twoToneEditorAccepts(grid, col, QLatin1Char('e')));
            }
        }
    }

    // Where the comma is the decimal sign, tones show and read with it, and save the same bytes.
    void decimalComma()
    {
        // german puts the English default back when the test ends, so later tests keep point
        // decimals.
        LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
        put(mem(), 0x0C50, hex("0B 45 75 30 64"));
        put(mem(), 0x0CB0, hex("0B 45 FF FF 0B B9"));
        TwoToneValues v = Load2TonePage(mem());
        // The load formats with the locale's decimal sign, so 75 30 now shows as 3000,0.
        QCOMPARE(rowOf(v.encode, 1), (QStringList{"288,5", "3000,0", "100"}));
        QCOMPARE(rowOf(v.decode, 1), (QStringList{"288,5", "", "300,1"}));
        check2ToneEdit(v.encode, EncodeGrid, 2, 1, QStringLiteral("1234,5"), QString());
        QCOMPARE(v.encode.cell(2, 1), QStringLiteral("1234,5"));
        // A point groups thousands here, so "288.5" is no number.
        check2ToneEdit(v.encode, EncodeGrid, 2, 1, QStringLiteral("288.5"), QStringLiteral("1234,5"));
        QCOMPARE(v.encode.cell(2, 1), QString());
        // "1.234,5" is read with the point as a group separator and is shown without it.
        check2ToneEdit(v.encode, EncodeGrid, 2, 1, QStringLiteral("1.234,5"), QString());
        QCOMPARE(v.encode.cell(2, 1), QStringLiteral("1234,5"));
        Save2TonePage(mem(), v);
        // Row 2 is encode entry 1 at 0x0C55: 1234,5 saves as 30 39, and the empty B and gap as FF.
        // The decode entry saves back the bytes it was loaded from.
        QCOMPARE(bytesAt(mem(), 0x0C50, 10), hex("0B 45 75 30 64 30 39 FF FF FF"));
        QCOMPARE(bytesAt(mem(), 0x0CB0, 6), hex("0B 45 FF FF 0B B9"));
    }

    void loadAndSaveTouchOnlyTheirOwn()
    {
        // Each range spans one grid: 0x0C50 through 0x0C81 is 50 bytes, ten 5-byte encode entries,
        // and 0x0CB0 through 0x0CDF is 48 bytes, eight 6-byte decode entries. An empty result
        // passes; any other text is reported as the failure.
        const QString failure = checkLoadAndSave(mem(), {{0x0C50, 0x0C81}, {0x0CB0, 0x0CDF}}, [](MemImage& m) {
            Save2TonePage(m, Load2TonePage(m));
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QUARNEL_TEST(TestTwoTone)
#include "tst_twotone.moc"
