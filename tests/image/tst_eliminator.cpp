// The data files' compressor: golden passes, round trips and hostile stored forms.

#include "image/eliminator.h"
#include "tests/support/imagebytes.h"
#include "tests/support/testmain.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

QByteArray repeated(const char* hexBytes, int times)
{
    return hex(hexBytes).repeated(times);
}

// Every value from `first` on, once each.
QByteArray ascending(int count, int first = 0)
{
    QByteArray a;
    for (int i = 0; i < count; ++i)
        a.append(char(first + i));
    return a;
}

// `values` limits each byte to 0 to values − 1, so a small value gives data with few distinct
// bytes.
QByteArray randomBytes(int size, quint32 seed, int values = 256)
{
    QRandomGenerator rng(seed);
    QByteArray a(size, Qt::Uninitialized);
    for (char& c : a)
        c = char(rng.bounded(values));
    return a;
}

// Mostly 0xFF with sparse settings, like the plain form of a new image.
QByteArray mostlyFF(int size, quint32 seed)
{
    QRandomGenerator rng(seed);
    QByteArray a(size, char(0xFF));
    // About one byte in forty is set to a value from 0 to 7; positions may repeat.
    for (int i = 0; i < size / 40; ++i)
        a[rng.bounded(size)] = char(rng.bounded(8));
    return a;
}

// A one-pass stored form: the block, then pass count 1.
QByteArray onePass(const QByteArray& block)
{
    return block + hex("01");
}

}  // namespace

class TestEliminator : public QObject {
    Q_OBJECT

private slots:
    void storedForm_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("stored");
        // A block holds a three-byte length C, the eliminated value, a three-byte count n of its
        // occurrences, and then the control bytes. The literals start 3 + C bytes in, here 3 + 8 =
        // 11. All 16 FF bytes are removed, and 77 (0111 0111) stands for three FF, the literal 41,
        // then three FF.
        QTest::newRow("worked example")
            << hex("FF FF FF 41 FF FF FF FF FF FF FF FF FF FF 11 12 13 14 15 16 17 18 FF 42 FF FF")
            << hex("00 00 08 FF 00 00 10 77 7F 81 30 41 11 12 13 14 15 16 17 18 42 01");
        // When no pass pays, the stored form is the plain bytes followed by a pass count of 0.
        QTest::newRow("no pass pays") << hex("61 62 63") << hex("61 62 63 00");
        QTest::newRow("sixteen FF") << repeated("FF", 16) << hex("00 00 07 FF 00 00 10 7F 7F 60 01");
        // No value repeats, so there is nothing to eliminate.
        QTest::newRow("every value once") << ascending(256) << ascending(256) + hex("00");
        QTest::newRow("one byte") << hex("5A") << hex("5A 00");
    }
    void storedForm()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, stored);
        QByteArray data = plain;
        QVERIFY(EncodeEliminator(data));
        QCOMPARE(data.toHex(' '), stored.toHex(' '));
        QVERIFY(DecodeEliminator(data));
        QCOMPARE(data, plain);
    }

    // One pass: the block it makes, or an empty block when the pass does not pay.
    void pass_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("block");
        // Without the top bit, a control byte's seven bits run from high to low: a set bit is an
        // occurrence and a clear bit is a literal. Bits after the last occurrence stay clear, and
        // 7F 7F 7E covers 7 + 7 + 6 = 20 bytes, with C = 4 + 3.
        QTest::newRow("twenty equal bytes: 7F 7F 7E")
            << repeated("41", 20) << hex("00 00 07 41 00 00 14 7F 7F 7E");
        // With the top bit set, 80 + k stands for 7 + k literals followed by one occurrence, from
        // 80 for 7 literals up to FE for 133.
        QTest::newRow("occurrence at position 7: 80")
            << hex("01 02 03 04 05 06 07") + repeated("AA", 15)
            << hex("00 00 07 AA 00 00 0F 80 7F 7F 01 02 03 04 05 06 07");
        QTest::newRow("occurrence at position 133: FE")
            << ascending(133) + repeated("AA", 15)
            << hex("00 00 07 AA 00 00 0F FE 7F 7F") + ascending(133);
        // FF stands for 134 literals with no occurrence, so the next control byte starts a new
        // group. Here 7F 7F 40 then places 7 + 7 + 1 = 15 AA.
        QTest::newRow("134 literals: FF, then a new group")
            << ascending(134) + repeated("AA", 15)
            << hex("00 00 08 AA 00 00 0F FF 7F 7F 40") + ascending(134);
        // After FF, 3F (0011 1111) takes the 135th literal and then six occurrences, and 7F 60
        // adds the other nine.
        QTest::newRow("135 literals: FF, literal, occurrence")
            << ascending(135) + repeated("AA", 15)
            << hex("00 00 08 AA 00 00 0F FF 3F 7F 60") + ascending(135);
        // Both values occur 8 times, and the higher one, 02, is eliminated even though it comes
        // last. 81 gives 8 literals and then an occurrence, and 7F gives the other 7.
        QTest::newRow("tie: higher value, wherever it stands")
            << repeated("01", 8) + repeated("02", 8)
            << hex("00 00 06 02 00 00 08 81 7F") + repeated("01", 8);
        QTest::newRow("tie: higher value, first")
            << repeated("02", 8) + repeated("01", 8)
            << hex("00 00 06 02 00 00 08 7F 40") + repeated("01", 8);
        // 8 bytes go in and a 9-byte block comes out: a block one byte longer is kept, but two
        // bytes longer is refused.
        QTest::newRow("one byte longer: accepted")
            << repeated("AA", 7) + hex("01") << hex("00 00 05 AA 00 00 07 7F 01");
        QTest::newRow("two bytes longer: refused")
            << repeated("AA", 6) + hex("01") << QByteArray();
        // 8 × 1099 = 8792 bytes against a block of 7 + 1099 + 7693 = 8799 bytes is refused. With
        // 1100 removed the block is also 7 bytes longer, yet it is accepted.
        QTest::newRow("longer, 1099 removed: refused")
            << repeated("01 02 03 04 05 06 07 AA", 1099) << QByteArray();
        QTest::newRow("longer, 1100 removed: accepted")
            << repeated("01 02 03 04 05 06 07 AA", 1100)
            << hex("00 04 50 AA 00 04 4C") + repeated("80", 1100) + repeated("01 02 03 04 05 06 07", 1100);
    }
    void pass()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, block);
        QByteArray data = input;
        // EliminatePass reports whether it kept its block, and it leaves the input as it was when
        // it did not.
        QCOMPARE(EliminatePass(data), !block.isEmpty());
        QCOMPARE(data, block.isEmpty() ? input : block);
        if (block.isEmpty())
            return;
        QVERIFY(RestorePass(data));
        QCOMPARE(data, input);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("random 7") << randomBytes(7, 1);
        QTest::newRow("random 1000") << randomBytes(1000, 2);
        QTest::newRow("random 16400") << randomBytes(16400, 3);
        QTest::newRow("random 16400, 4 values") << randomBytes(16400, 4, 4);
        QTest::newRow("all equal, 16400") << QByteArray(16400, char(0xFF));
        QTest::newRow("all equal, 200000") << QByteArray(200000, '\0');
        QTest::newRow("mostly FF, 16400") << mostlyFF(16400, 5);
        QTest::newRow("mostly FF, 8208") << mostlyFF(8208, 6);
        // Each AA stands alone after ten literals, so each needs its own 83 control byte. The 1500
        // removed are over 1100, so the pass is kept even though the block grows.
        QTest::newRow("isolated occurrences")
            << repeated("01 02 03 04 05 06 07 08 09 0A AA", 1500);
    }
    void roundTrip()
    {
        QFETCH(QByteArray, plain);
        QByteArray data = plain;
        QVERIFY(EncodeEliminator(data));
        QVERIFY(DecodeEliminator(data));
        QCOMPARE(data.size(), plain.size());
        QVERIFY(data == plain);
    }

    void encodeRefused_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("empty") << QByteArray();
        // Every pass removes over 1100 bytes and adds a control byte for most of them.
        QTest::newRow("more than 255 passes") << randomBytes(300000, 7);
    }
    void encodeRefused()
    {
        QFETCH(QByteArray, plain);
        QByteArray data = plain;
        // A refused encode must leave the data as it was.
        QVERIFY(!EncodeEliminator(data));
        QVERIFY(data == plain);
    }

    void decodeRefused_data()
    {
        QTest::addColumn<QByteArray>("stored");
        const QByteArray example =
            hex("00 00 08 FF 00 00 10 77 7F 81 30 41 11 12 13 14 15 16 17 18 42 01");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one byte, no pass") << hex("00");
        QTest::newRow("one byte, one pass") << hex("01");
        QTest::newRow("block shorter than its header") << hex("00 00 04 FF 00 00 01");
        // C must cover at least the value and n, which take 4 bytes.
        QTest::newRow("C below 4") << onePass(hex("00 00 03 FF 00 00 00"));
        QTest::newRow("C past the end") << onePass(hex("00 00 05 FF 00 00 00"));
        QTest::newRow("C = FFFFFF") << onePass(hex("FF FF FF FF 00 00 01 40"));
        // n = 1 is given, but no control byte follows to place that occurrence.
        QTest::newRow("n without control bytes") << onePass(hex("00 00 04 FF 00 00 01 41"));
        QTest::newRow("control bytes run past C")
            << onePass(hex("00 00 05 FF 00 00 08 7F"));
        // 7F 7F would place 14 occurrences where n is only 7.
        QTest::newRow("control bytes left over")
            << onePass(hex("00 00 06 FF 00 00 07 7F 7F"));
        // 20 (0010 0000) asks for a literal before its occurrence, but no literal follows.
        QTest::newRow("mask short of literals") << onePass(hex("00 00 05 FF 00 00 01 20"));
        // 80 needs seven literals, and only six are present.
        QTest::newRow("80 short of literals")
            << onePass(hex("00 00 05 FF 00 00 01 80 11 12 13 14 15 16"));
        // FF needs 134 literals, and only 133 are present.
        QTest::newRow("FF short of literals")
            << onePass(hex("00 00 06 FF 00 00 01 FF 40") + ascending(133));
        QTest::newRow("n = FFFFFF")
            << onePass(hex("00 00 05 00 FF FF FF 7F") + QByteArray(100, '\1'));
        // The example holds one block, so a pass count of 2, or of 255, is refused.
        QTest::newRow("too many passes") << example.first(21) + hex("02");
        QTest::newRow("255 passes") << example.first(21) + hex("FF");
        // Cut after 11 bytes, the block has no literals left.
        QTest::newRow("truncated block") << example.first(11) + hex("01");
    }
    void decodeRefused()
    {
        QFETCH(QByteArray, stored);
        QByteArray data = stored;
        QVERIFY(!DecodeEliminator(data));
        // A refused decode must leave the data as it was.
        QCOMPARE(data, stored);
    }

    // Valid stored forms whose output passes the cap: refused before the memory is taken.
    void decodeCapped()
    {
        // 2 MiB of zeros passes the default cap, so decoding is refused even though the stored
        // form is valid. An explicit cap is inclusive: size − 1 refuses and size accepts.
        QByteArray zeros(2 << 20, '\0');
        QByteArray bomb = zeros;
        QVERIFY(EncodeEliminator(bomb));
        QVERIFY(bomb.size() < 1000);
        QByteArray data = bomb;
        QVERIFY(!DecodeEliminator(data));
        QCOMPARE(data, bomb);
        QVERIFY(!DecodeEliminator(data, zeros.size() - 1));
        QCOMPARE(data, bomb);
        QVERIFY(DecodeEliminator(data, zeros.size()));
        QVERIFY(data == zeros);

        // The input itself counts too.
        QByteArray plain = randomBytes(1000, 8) + hex("00");
        // 1001 bytes ending in 00 form a zero-pass form with 1000 bytes of output, so a cap of 999
        // refuses it even though there is no pass to undo.
        QVERIFY(!DecodeEliminator(plain, 999));
        QVERIFY(DecodeEliminator(plain, 1000));
    }

    // Whatever the bytes, the decoder ends cleanly (the sanitizer builds watch for the rest).
    void decodeArbitrary()
    {
        QRandomGenerator rng(9);
        for (int i = 0; i < 3000; ++i) {
            // Sizes run from 2 to 301 with 1 to 256 distinct values. A first byte of 0 and a last
            // byte of 1 to 3 make each input start and end like a stored form, so the decoder gets
            // past its first checks.
            QByteArray stored = randomBytes(2 + rng.bounded(300), rng.generate(), 1 + rng.bounded(256));
            stored[0] = '\0';
            stored.back() = char(1 + rng.bounded(3));
            QByteArray data = stored;
            // Only a refused decode is checked here, and it must leave the input unchanged.
            if (!DecodeEliminator(data))
                QCOMPARE(data, stored);
        }
    }
};

QUARNEL_TEST(TestEliminator)
#include "tst_eliminator.moc"
