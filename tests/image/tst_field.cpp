// The typed field accessor and the row tables that pages load and save through.

#include "image/field.h"
#include "image/fieldrows.h"
#include "tests/support/imagebytes.h"
#include "tests/support/testmain.h"

#include <QTest>

namespace {

// Offset where every test places its bytes; the bit tests also check At - 1 and At + 1, so a write
// that leaks past its field shows up there.
constexpr int At = 0x0100;

// Fills the whole image with fill, then puts bytes at At. The default 0xFF matches the value the
// readers skip as "no digit". The write tests pass 0x00 instead, so that 0xFF padding written by a
// save stands apart from untouched bytes.
MemImage imageWith(const QByteArray& bytes, uint8_t fill = 0xFF)
{
    MemImage m(32);
    m.fill(fill);
    put(m, At, bytes);
    return m;
}

}  // namespace

// Each slot builds its own image through imageWith, so no row depends on what an earlier row
// wrote.
class TestField : public QObject {
    Q_OBJECT

private slots:
    // A bit range reads its own bits and writes them alone; a value wider than the range is cut.
    void bits_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("read");
        QTest::addColumn<int>("write");
        QTest::addColumn<int>("after");
        QTest::newRow("whole byte") << 0x5A << 7 << 0 << 0x5A << 0x12 << 0x12;
        // Bits 7-6 of 0xFF read 3; writing 1 puts 01 there and keeps the low six bits, giving 0x40
        // | 0x3F = 0x7F.
        QTest::newRow("top two of FF") << 0xFF << 7 << 6 << 3 << 1 << 0x7F;
        QTest::newRow("top two of 00") << 0x00 << 7 << 6 << 0 << 2 << 0x80;
        QTest::newRow("one bit set") << 0x00 << 4 << 4 << 0 << 1 << 0x10;
        QTest::newRow("one bit cleared") << 0xFF << 5 << 5 << 1 << 0 << 0xDF;
        QTest::newRow("low nibble") << 0x49 << 3 << 0 << 9 << 5 << 0x45;
        QTest::newRow("high nibble") << 0x49 << 7 << 4 << 4 << 1 << 0x19;
        // Only the low two bits of 7 fit into bits 1-0, so 0xF0 becomes 0xF3 and the upper nibble
        // is kept.
        QTest::newRow("too wide is cut") << 0xF0 << 1 << 0 << 0 << 7 << 0xF3;
    }
    void bits()
    {
        QFETCH(int, before);
        QFETCH(int, high);
        QFETCH(int, low);
        QFETCH(int, read);
        QFETCH(int, write);
        QFETCH(int, after);
        MemImage m = imageWith(QByteArray(1, char(before)));
        const field::Bits f = field::bitsAt(At, high, low);
        QCOMPARE(field::get(m, f), read);
        field::set(m, f, write);
        QCOMPARE(int(m.at(At)), after);
        // Both neighbours still hold the 0xFF fill, so the set touched only its own byte.
        QCOMPARE(int(m.at(At - 1)), 0xFF);
        QCOMPARE(int(m.at(At + 1)), 0xFF);
    }

    void word()
    {
        MemImage m = imageWith(hex("2A F8"));
        // 2A F8 reads as 0x2AF8 = 11000, high byte first; 3000 = 0x0BB8 is written the same way,
        // and the third byte stays 0xFF.
        QCOMPARE(field::word(m, At), 11000);
        field::setWord(m, At, 3000);
        QCOMPARE(bytesAt(m, At, 3), hex("0B B8 FF"));
    }

    void bcdRun_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<uint>("value");
        // Each nibble is one decimal digit, so 08 75 00 00 reads 8750000. An all-0xFF run reads 0.
        // In 4A 00 the nibble A is no decimal digit and ends the run after the 4.
        QTest::newRow("frequency") << 4 << hex("08 75 00 00") << 8750000u;
        QTest::newRow("two bytes") << 2 << hex("13 60") << 1360u;
        QTest::newRow("empty") << 2 << hex("FF FF") << 0u;
        QTest::newRow("nibble ends it") << 2 << hex("4A 00") << 4u;
    }
    void bcdRun()
    {
        QFETCH(int, bytes);
        QFETCH(QByteArray, stored);
        QFETCH(uint, value);
        MemImage m = imageWith(stored);
        QCOMPARE(field::get(m, field::BcdRun{At, bytes}), value);
        MemImage w = imageWith({});
        field::set(w, field::BcdRun{At, bytes}, value);
        QCOMPARE(field::get(w, field::BcdRun{At, bytes}), value);
        // The written value reads back unchanged, and the byte just past the run keeps its 0xFF.
        QCOMPARE(int(w.at(At + bytes)), 0xFF);
    }

    // Loading: 0xFF (or anything from skipFrom) is no digit and the digits behind it close up;
    // a byte above the set's digits reads as its value in the set's radix.
    void digitsRead_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("skipFrom");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("text");
        const int dec = int(field::DigitSet::Decimal), hx = int(field::DigitSet::Hex),
                  dtmf = int(field::DigitSet::Dtmf);
        // In the DTMF set, 0A to 0D are A to D, 0E is * and 0F is #.
        QTest::newRow("dtmf star hash") << dtmf << 0xFF << hex("01 0A 0E 0F FF FF FF") << "1A*#";
        QTest::newRow("dtmf gap closes") << dtmf << 0xFF << hex("01 FF 02 FF FF FF FF") << "12";
        QTest::newRow("dtmf big byte") << dtmf << 0xFF << hex("1F FF FF FF FF FF FF") << "1F";
        // With skipFrom 16, the byte 1F counts as no digit, so only the 3 behind it is read.
        QTest::newRow("dtmf skips from 16") << dtmf << 16 << hex("1F 03 FF FF FF FF FF") << "3";
        // 0C is 12 in decimal and then 01 adds a 1, giving "121"; FE likewise reads as "254".
        QTest::newRow("decimal big byte") << dec << 0xFF << hex("0C 01 FF FF") << "121";
        QTest::newRow("decimal FE") << dec << 0xFF << hex("FE FF FF FF") << "254";
        QTest::newRow("hex big byte") << hx << 0xFF << hex("1A 0F FF FF") << "1AF";
        QTest::newRow("empty") << hx << 0xFF << hex("FF FF FF FF") << "";
        // With skipFrom 14, both 0E and 0F are skipped; 0D shows as D and 03 as 3.
        QTest::newRow("selcall skips from 14") << int(field::DigitSet::Selcall) << 14 << hex("0E 0D 0F 03") << "D3";
    }
    void digitsRead()
    {
        QFETCH(int, set);
        QFETCH(int, skipFrom);
        QFETCH(QByteArray, stored);
        QFETCH(QString, text);
        const MemImage m = imageWith(stored);
        // The run length is the size of the stored bytes, so each row covers its whole run.
        QCOMPARE(field::get(m, field::DigitRun{At, int(stored.size()), field::DigitSet(set), skipFrom}), text);
    }

    // Saving: no digit is written past the run, characters that are no digit are skipped, and
    // the rest of the run becomes 0xFF.
    void digitsWrite_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");  // the run and one byte behind it
        QTest::addColumn<int>("written");
        const int dec = int(field::DigitSet::Decimal), dtmf = int(field::DigitSet::Dtmf),
                  selcall = int(field::DigitSet::Selcall);
        QTest::newRow("dtmf") << dtmf << 7 << "1A*#" << hex("01 0A 0E 0F FF FF FF 00") << 4;
        // Lower-case letters are upper-cased before the lookup, so "ad" stores 0A 0D.
        QTest::newRow("dtmf lower case") << dtmf << 7 << "ad" << hex("0A 0D FF FF FF FF FF 00") << 2;
        QTest::newRow("dtmf capped") << dtmf << 7 << "123456789" << hex("01 02 03 04 05 06 07 00") << 7;
        QTest::newRow("dtmf skips others") << dtmf << 7 << "1x-2" << hex("01 02 FF FF FF FF FF 00") << 2;
        QTest::newRow("decimal refuses hex") << dec << 4 << "1A2" << hex("01 02 FF FF 00") << 2;
        QTest::newRow("decimal capped") << dec << 4 << "121254" << hex("01 02 01 02 00") << 4;
        QTest::newRow("empty") << dec << 4 << "" << hex("FF FF FF FF 00") << 0;
        // 1, D and 2 are written, for a count of 3. E and F are skipped, and the run is padded
        // with 0xFF.
        QTest::newRow("selcall stops at D") << selcall << 5 << "1DEF2" << hex("01 0D 02 FF FF 00") << 3;
    }
    void digitsWrite()
    {
        QFETCH(int, set);
        QFETCH(int, length);
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        QFETCH(int, written);
        // The 0x00 fill keeps the byte behind the run visibly untouched, while the unused part of
        // the run turns 0xFF.
        MemImage m = imageWith({}, 0x00);
        // set returns the number of digits it wrote.
        QCOMPARE(field::set(m, field::DigitRun{At, length, field::DigitSet(set)}, text), written);
        QCOMPARE(bytesAt(m, At, length + 1), stored);
    }

    void text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");  // the run of 6 and one byte behind it
        QTest::addColumn<QString>("readBack");
        QTest::newRow("short") << "AB-1" << hex("41 42 2D 31 FF FF 00") << "AB-1";
        // é fits Latin-1 and is stored as the single byte E9.
        QTest::newRow("latin-1") << QString::fromUtf8("é") << hex("E9 FF FF FF FF FF 00") << QString::fromUtf8("é");
        QTest::newRow("too long") << "ABCDEFGH" << hex("41 42 43 44 45 46 00") << "ABCDEF";
        // 中 has no Latin-1 byte, and 0xFF would read as padding, so both are dropped; A and B
        // close up.
        QTest::newRow("wide and FF skipped") << QString::fromUtf8("A中\u00FFB") << hex("41 42 FF FF FF FF 00") << "AB";
    }
    void text()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        QFETCH(QString, readBack);
        MemImage m = imageWith({}, 0x00);
        const field::TextRun run{At, 6, 0xFF};
        field::set(m, run, text);
        QCOMPARE(bytesAt(m, At, 7), stored);
        QCOMPARE(field::get(m, run), readBack);
    }

    // A printable run reads as all its characters; bytes outside 32-122 become spaces in the image.
    void printableText()
    {
        // The run covers six bytes; the seventh, 42, lies outside it and must survive the read.
        MemImage m = imageWith(hex("41 7B 1F FF 7A 20 42"));
        QCOMPARE(field::getPrintable(m, {At, 6, 0x20}), QStringLiteral("A   z "));
        // 7B, 1F and FF fall outside 32-122, so the read rewrites each of them as 0x20 in the
        // image itself.
        QCOMPARE(bytesAt(m, At, 7), hex("41 20 20 20 7A 20 42"));
        field::set(m, field::TextRun{At, 6, 0x20}, QStringLiteral("AB"));
        // The save pads the rest of the run with the run's pad byte, here a space.
        QCOMPARE(bytesAt(m, At, 7), hex("41 42 20 20 20 20 42"));
    }

    // A row shows the item of a stored value, its replacement for a value without an item, and
    // stores an item back into its own bits.
    void rows_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("bad");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("storedBack");
        // The cases fit a load of item = stored / scale - offset, rounded down, with an item
        // outside 0..count-1 showing bad. The save writes (item + offset) * scale. For example, 94
        // / 5 = 18 is saved as 90, while 95 / 5 = 19 is out of range, shows item 6 and saves 30.
        QTest::newRow("plain") << 1 << 0 << 10 << 5 << 9 << 9 << 9;
        QTest::newRow("plain bad") << 1 << 0 << 10 << 5 << 12 << 5 << 5;
        QTest::newRow("scaled between items") << 85 << 1 << 3 << 2 << 100 << 0 << 85;
        QTest::newRow("scaled below first") << 85 << 1 << 3 << 2 << 84 << 2 << 255;
        QTest::newRow("scaled top") << 85 << 1 << 3 << 2 << 255 << 2 << 255;
        QTest::newRow("step of five") << 5 << 0 << 19 << 6 << 94 << 18 << 90;
        QTest::newRow("step of five bad") << 5 << 0 << 19 << 6 << 95 << 6 << 30;
    }
    void rows()
    {
        QFETCH(int, scale);
        QFETCH(int, offset);
        QFETCH(int, count);
        QFETCH(int, bad);
        QFETCH(int, stored);
        QFETCH(int, item);
        QFETCH(int, storedBack);
        FieldRow row;
        row.control = QStringLiteral("box");
        row.field = field::byteAt(At);
        row.scale = scale;
        row.offset = offset;
        row.count = count;
        row.badShows = bad;
        const FieldRows rows{row};
        MemImage m = imageWith(QByteArray(1, char(stored)));
        const FieldValues values = loadRows(m, rows);
        QCOMPARE(values.value(QStringLiteral("box")), item);
        // The byte is cleared first, so the compare proves saveRows wrote the value.
        m.at(At) = 0;
        saveRows(m, rows, values);
        QCOMPARE(int(m.at(At)), storedBack);
    }

    // Items come from the list; a check box is one bit; a save without a row's value leaves it.
    void rowsOfListsAndChecks()
    {
        // List in bits 7-6, with 0 shown for a value that has no item; check in bit 2; other in
        // bit 0.
        FieldRow list{QStringLiteral("list"), {}, [] { return QStringList{"a", "b", "c"}; },
                      field::bitsAt(At, 7, 6), 0};
        FieldRow check{QStringLiteral("check"), {}, {}, field::bitAt(At, 2)};
        FieldRow other{QStringLiteral("other"), {}, {}, field::bitAt(At, 0)};
        const FieldRows rows{list, check, other};
        // In C5, bits 7-6 hold 3, which has no item among a, b and c, and bit 2 is set.
        MemImage m = imageWith(hex("C5"));
        FieldValues v = loadRows(m, rows);
        QCOMPARE(v.value(QStringLiteral("list")), 0);  // 3 has no item
        QCOMPARE(v.value(QStringLiteral("check")), 1);
        v[QStringLiteral("list")] = -1;  // no selection stores as the last item
        v[QStringLiteral("check")] = 0;
        v.remove(QStringLiteral("other"));
        m.at(At) = 0x3F;
        saveRows(m, rows, v);
        // From 0x3F, the list's -1 becomes item 2, which writes 10 into bits 7-6 (0xBF). The check
        // clears bit 2 (0xBB), and bit 0 keeps its 1 because "other" has no value.
        QCOMPARE(int(m.at(At)), 0xBB);
        // findRow returns a pointer into the given rows and null for a name it lacks.
        QVERIFY(findRow(rows, QStringLiteral("check")) == &rows[1]);
        QVERIFY(!findRow(rows, QStringLiteral("none")));
    }
};

QUARNEL_TEST(TestField)
#include "tst_field.moc"
