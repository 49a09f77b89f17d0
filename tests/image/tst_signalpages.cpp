// The DTMF, MSK and 5-tone pages as logic: what each shows of the image, what it stores, the
// editors' rules, and that no code is written past its own bytes.

#include "image/dtmfpage.h"
#include "image/fivetonepage.h"
#include "image/mskpage.h"
#include "image/state.h"
#include "model1/quarnelprofile.h"
#include "tests/support/imagebytes.h"
#include "tests/support/testmain.h"

#include <QTest>

namespace {

// Shorthand for the shared image in st() that every page here loads from and saves into.
MemImage& mem()
{
    return st().MemData;
}

// Builds a byte array from plain ints, each cut to a char, for rows whose bytes come from int
// columns rather than hex text.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b += char(v);
    return b;
}

// n bytes of 0xFF, the filler that saved codes carry after their last digit in the expected values
// below.
QByteArray ff(int n)
{
    return QByteArray(n, char(0xFF));
}

const QString Ccir1 = QStringLiteral("CCIR1");

}  // namespace

class TestSignalPages : public QObject {
    Q_OBJECT

private slots:
    // Each test function starts from the quarnel profile and a freshly initialised image.
    void init()
    {
        resetState(quarnelProfile());
        InitMemData();
    }

    // DTMF digit bytes of a fast-call entry, shown and stored back.
    void dtmfFastCallLoad_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("saved");
        // Fast-call entries are 16 bytes each from 0x0DB0, so entry 4 starts at 0x0DF0; any byte
        // of 16 or more, 0xFF included, is dropped on load, and save packs the remaining digits to
        // the front with 0xFF after them.
        QTest::newRow("a byte of 16 or more is skipped") << hex("01 FF 02") + ff(13) << "12" << hex("01 02") + ff(14);
        // So 10 03 80 0D shows 3D and saves as 03 0D; digit bytes 0x0A-0x0D show as A-D, 0x0E as *
        // and 0x0F as #, as the next two rows give.
        QTest::newRow("16 and 0x80 too") << hex("10 03 80 0D") + ff(12) << "3D" << hex("03 0D") + ff(14);
        QTest::newRow("star and hash") << hex("0E 0F 0A") + ff(13) << "*#A" << hex("0E 0F 0A") + ff(13);
        QTest::newRow("16 digits") << hex("00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F") << "0123456789ABCD*#"
                                   << hex("00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F");
        QTest::newRow("empty") << ff(16) << "" << ff(16);
    }
    void dtmfFastCallLoad()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QFETCH(QByteArray, saved);
        put(mem(), 0x0DB0 + 16 * 4, stored);
        const DtmfValues v = LoadDtmfPage(mem());
        QCOMPARE(v.fastCalls[4], shown);
        // Saving what was loaded is the round trip under test; the entry's 16 bytes are compared
        // whole, padding included.
        SaveDtmfPage(mem(), v);
        QCOMPARE(bytesAt(mem(), 0x0DB0 + 16 * 4, 16), saved);
    }

    // Text that reached an entry or an inhibit box by a paste: at most 16 or 10 digits are
    // stored, within the code's own bytes; what is no DTMF key is skipped.
    void dtmfSaveStaysInItsBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("entry9");
        // Twenty digits keep only the first 16; in the second row E, F, the blank, x and - are
        // dropped while a lower-case a is stored as 0A.
        QTest::newRow("20 characters") << "12345678901234567890" << hex("01 02 03 04 05 06 07 08 09 00 01 02 03 04 05 06");
        QTest::newRow("no DTMF keys skipped") << "1E2F 3x-a#" << hex("01 02 03 0A 0F") + ff(11);
        QTest::newRow("nothing convertible") << "EFG " << ff(16);
    }
    void dtmfSaveStaysInItsBytes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, entry9);
        // Entry 9 runs from 0x0E40 to 0x0E4F, right before the inhibit codes at 0x0E50; those 0x16
        // bytes get known values so that any save running past entry 9 would change them.
        put(mem(), 0x0E50, hex("01 02 03 FF FF FF FF FF FF FF 03 0A 0B 0C 0D 0E 0F 00 01 02 03 0A"));
        DtmfValues v = LoadDtmfPage(mem());
        const QByteArray inhibitBefore = bytesAt(mem(), 0x0E50, 0x16);
        v.fastCalls[9] = text;
        SaveDtmfPage(mem(), v);
        QCOMPARE(bytesAt(mem(), 0x0DB0 + 16 * 9, 16), entry9);
        // The inhibit bytes must match their copy taken after loading, so save neither overflows
        // entry 9 nor alters the inhibit codes it loaded.
        QCOMPARE(bytesAt(mem(), 0x0E50, 0x16), inhibitBefore);
    }

    void dtmfOptions_data()
    {
        QTest::addColumn<int>("byte833");
        QTest::addColumn<int>("intermediateByte");
        QTest::addColumn<int>("groupByte");
        QTest::addColumn<int>("signalling");
        QTest::addColumn<int>("intermediate");
        QTest::addColumn<int>("group");
        QTest::addColumn<QByteArray>("savedD24");  // 0x0D24-0x0D25 after saving what loaded
        // Signalling follows bit 2 of 0x0833 alone, so 0xFB reads 0 and 0x04 reads 1; an
        // intermediate byte of 0xFF or 16 reads 0 and is saved as 00.
        QTest::newRow("intermediate FF shows 0") << 0x00 << 0xFF << 0 << 0 << 0 << 0 << hex("00 00");
        // Group bytes 10 to 15 read as items 1 to 6 of Off, A, B, C, D, *, # (10 is A, 15 is #),
        // while 9 and 16 read as Off, which saves as 00.
        QTest::newRow("group 9 shows Off") << 0xFB << 15 << 9 << 0 << 15 << 0 << hex("0F 00");
        QTest::newRow("group 16 shows Off") << 0x04 << 16 << 16 << 1 << 0 << 0 << hex("00 00");
        QTest::newRow("group A") << 0xFF << 3 << 10 << 1 << 3 << 1 << hex("03 0A");
        QTest::newRow("group #") << 0x04 << 14 << 15 << 1 << 14 << 6 << hex("0E 0F");
    }
    void dtmfOptions()
    {
        QFETCH(int, byte833);
        QFETCH(int, intermediateByte);
        QFETCH(int, groupByte);
        QFETCH(int, signalling);
        QFETCH(int, intermediate);
        QFETCH(int, group);
        QFETCH(QByteArray, savedD24);
        put(mem(), 0x0D24, bytes({intermediateByte, groupByte}));
        mem().at(0x0833) = uint8_t(byte833);
        const DtmfValues v = LoadDtmfPage(mem());
        QCOMPARE(v.signalling, signalling);
        QCOMPARE(v.intermediate, intermediate);
        QCOMPARE(v.group, group);
        SaveDtmfPage(mem(), v);
        QCOMPARE(bytesAt(mem(), 0x0D24, 2), savedD24);
        // Saving the loaded values must leave 0x0833 as it was, all bits besides bit 2 included.
        QCOMPARE(int(mem().at(0x0833)), byte833);
    }

    // Selective call is bit 2 of 0x0833 alone; a list left with no entry keeps its byte or bit.
    void dtmfOptionsSaved()
    {
        mem().at(0x0833) = 0xC3;
        put(mem(), 0x0D24, hex("07 0C"));
        DtmfValues v = LoadDtmfPage(mem());
        // Signalling 1 sets only bit 2, so 0xC3 becomes 0xC7; intermediate 2 and group Off are
        // then stored as 02 00.
        v.signalling = 1;
        v.intermediate = 2;
        v.group = 0;
        SaveDtmfPage(mem(), v);
        QCOMPARE(int(mem().at(0x0833)), 0xC7);
        QCOMPARE(bytesAt(mem(), 0x0D24, 2), hex("02 00"));
        v.signalling = -1;
        v.intermediate = -1;
        v.group = -1;
        // 0x0D24 is put back to 07 0C first, so finding it unchanged shows the -1 values wrote
        // nothing there.
        put(mem(), 0x0D24, hex("07 0C"));
        SaveDtmfPage(mem(), v);
        QCOMPARE(int(mem().at(0x0833)), 0xC7);
        QCOMPARE(bytesAt(mem(), 0x0D24, 2), hex("07 0C"));
        // Signalling 0 clears bit 2 again, 0xC7 back to 0xC3, so the bit moves in both directions.
        v.signalling = 0;
        SaveDtmfPage(mem(), v);
        QCOMPARE(int(mem().at(0x0833)), 0xC3);
    }

    // Each inhibit code with its count byte; the count is written and never read.
    void dtmfInhibitCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");  // the ten digits and the count
        // The two inhibit codes take 11 bytes each, at 0x0E50 and 0x0E5B: ten digit bytes padded
        // with 0xFF and a count of the digits stored, e.g. A*#D stores count 04.
        QTest::newRow("empty") << "" << ff(10) + hex("00");
        QTest::newRow("ten digits") << "0123456789" << hex("00 01 02 03 04 05 06 07 08 09 0A");
        QTest::newRow("keys") << "A*#D" << hex("0A 0E 0F 0D") + ff(6) + hex("04");
        // Twelve digits keep the first ten and store count 0A.
        QTest::newRow("a paste of twelve") << "123456789012" << hex("01 02 03 04 05 06 07 08 09 00 0A");
        QTest::newRow("E and F skipped") << "1EF2" << hex("01 02") + ff(8) + hex("02");
    }
    void dtmfInhibitCodes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        // 0x0E66 follows the second code's count at 0x0E65 and holds 0x55 as a marker that neither
        // save may touch.
        put(mem(), 0x0E66, hex("55"));
        for (int i = 0; i < 2; ++i) {
            DtmfValues v = LoadDtmfPage(mem());
            v.inhibit[std::size_t(i)] = text;
            SaveDtmfPage(mem(), v);
            QCOMPARE(bytesAt(mem(), i == 0 ? 0x0E50 : 0x0E5B, 11), stored);
            // The count is set to 3 before loading, yet the expected text is the typed one with E
            // and F removed and cut to ten characters, e.g. 123456789012 loads as 1234567890.
            mem().at(i == 0 ? 0x0E5A : 0x0E65) = 0x03;
            QCOMPARE(LoadDtmfPage(mem()).inhibit[std::size_t(i)], QString(text).remove('E').remove('F').left(10));
        }
        QCOMPARE(int(mem().at(0x0E66)), 0x55);
    }

    void dtmfKeys()
    {
        // These sixteen characters are DTMF keys; lower-case letters, E, F and the others below
        // are refused, although a pasted lower-case a is still saved as A, as
        // dtmfSaveStaysInItsBytes shows.
        for (QChar c : QStringLiteral("0123456789ABCD*#"))
            QVERIFY2(dtmfAccepts(c), qPrintable(QString(c)));
        for (QChar c : QStringLiteral("EFGabcd -+.\u00FF中"))
            QVERIFY2(!dtmfAccepts(c), qPrintable(QString(c)));
    }

    void mskLoadAndSave_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("saved");
        // The own ID at 0x0D30 and each call take four bytes; a byte below 0x10 shows one
        // hexadecimal digit, 0xFF shows nothing, and a byte such as 0x1A shows two digits.
        QTest::newRow("four digits") << hex("01 02 03 04") << "1234" << hex("01 02 03 04");
        QTest::newRow("one digit") << hex("0A FF FF FF") << "A" << hex("0A FF FF FF");
        QTest::newRow("two") << hex("01 02 FF FF") << "12" << hex("01 02 FF FF");
        QTest::newRow("F is a digit") << hex("0F FF 0E FF") << "FE" << hex("0F 0E FF FF");
        // Save writes one digit per byte and keeps four, so 1A FF FF FF saves as 01 0A FF FF and
        // 1A 1B 1C 1D as 01 0A 01 0B; 0F FF 0E FF also closes its gap, saving as 0F 0E FF FF.
        QTest::newRow("0x1A shows two digits") << hex("1A FF FF FF") << "1A" << hex("01 0A FF FF");
        QTest::newRow("four such bytes") << hex("1A 1B 1C 1D") << "1A1B1C1D" << hex("01 0A 01 0B");
        QTest::newRow("empty") << ff(4) << "" << ff(4);
    }
    void mskLoadAndSave()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QFETCH(QByteArray, saved);
        put(mem(), 0x0D30, stored);
        // Call 3 starts at 0x0D38 + 12; it and the own ID get the same bytes, so both fields are
        // held to the same rules.
        put(mem(), 0x0D38 + 4 * 3, stored);
        const MskValues v = LoadMskPage(mem());
        QCOMPARE(v.ownId, shown);
        QCOMPARE(v.calls[3], shown);
        SaveMskPage(mem(), v);
        QCOMPARE(bytesAt(mem(), 0x0D30, 4), saved);
        QCOMPARE(bytesAt(mem(), 0x0D38 + 4 * 3, 4), saved);
    }

    // Entry 9 lies at 0x0D5C; no code reaches past its four bytes, nor 0x0D34-0x0D37.
    void mskStaysInItsBytes()
    {
        // Guard bytes sit at 0x0D34-0x0D37, between the own ID and call 0, and at 0x0D60, just
        // after call 9.
        put(mem(), 0x0D34, hex("11 22 33 44"));
        put(mem(), 0x0D60, hex("55 66 77 88"));
        put(mem(), 0x0D30, hex("1A 1B 1C 1D"));
        put(mem(), 0x0D5C, hex("1A 1B 1C 1D"));
        MskValues v = LoadMskPage(mem());
        QCOMPARE(v.calls[9], QStringLiteral("1A1B1C1D"));
        SaveMskPage(mem(), v);
        // The own ID keeps its first four digits, the guard stays, and call 0 at 0x0D38 comes out
        // as four 0xFF bytes.
        QCOMPARE(bytesAt(mem(), 0x0D30, 12), hex("01 0A 01 0B 11 22 33 44 FF FF FF FF"));
        QCOMPARE(bytesAt(mem(), 0x0D5C, 8), hex("01 0A 01 0B 55 66 77 88"));
        // A pasted text: what is no hexadecimal digit is skipped.
        v.calls[9] = QStringLiteral("G1-f2");
        v.ownId = QStringLiteral("xyz");
        // From G1-f2 only 1, f (stored as 0F) and 2 remain, and xyz keeps no digit, so the own ID
        // saves as four 0xFF; both guards still hold.
        SaveMskPage(mem(), v);
        QCOMPARE(bytesAt(mem(), 0x0D5C, 8), hex("01 0F 02 FF 55 66 77 88"));
        QCOMPARE(bytesAt(mem(), 0x0D30, 8), hex("FF FF FF FF 11 22 33 44"));
    }

    void mskKeys()
    {
        // MSK keys are hexadecimal digits of either case; G, a blank, * and # are refused, unlike
        // on the DTMF page.
        for (QChar c : QStringLiteral("0129ABCDEFabcdef"))
            QVERIFY2(mskAccepts(c), qPrintable(QString(c)));
        for (QChar c : QStringLiteral("Gg *#-\u00FF"))
            QVERIFY2(!mskAccepts(c), qPrintable(QString(c)));
    }

    // An image whose 5-tone bytes are all 0xFF, and bytes outside the lists.
    void fiveToneLoad_data()
    {
        QTest::addColumn<QByteArray>("d22");
        QTest::addColumn<int>("respondWait");
        QTest::addColumn<int>("fixDigits");
        // Respond wait takes 0 to 3 and fix digits 0 to 4, one per item of respondWaitItems and
        // fixDigitItems; a byte past either range loads as 1 or 0 respectively, which save then
        // writes, so 04 05 saves as 01 00.
        QTest::newRow("all FF") << hex("FF FF") << 1 << 0;
        QTest::newRow("new image") << hex("01 00") << 1 << 0;
        QTest::newRow("highest") << hex("03 04") << 3 << 4;
        QTest::newRow("one above") << hex("04 05") << 1 << 0;
        QTest::newRow("lowest") << hex("00 00") << 0 << 0;
    }
    void fiveToneLoad()
    {
        QFETCH(QByteArray, d22);
        QFETCH(int, respondWait);
        QFETCH(int, fixDigits);
        // The whole image is filled with 0xFF so every code and decode entry loads empty, and only
        // the two bytes at 0x0D22 are set per row.
        mem().fill(0xFF);
        put(mem(), 0x0D22, d22);
        FiveToneValues v = Load5TonePage(mem());
        QCOMPARE(v.respondWait, respondWait);
        QCOMPARE(v.fixDigits, fixDigits);
        QCOMPARE(v.codes, (std::array<QString, 3>{}));
        QCOMPARE(v.entries, (std::array<FiveToneEntry, 8>{}));
        Save5TonePage(mem(), v);
        QCOMPARE(bytesAt(mem(), 0x0D22, 2), bytes({respondWait, fixDigits}));
        // Saving empty codes and entries keeps all 0x60 bytes from 0x0E70 at 0xFF, from the first
        // code through the end of the eighth decode entry at 0x0ECF.
        QCOMPARE(bytesAt(mem(), 0x0E70, 0x60), ff(0x60));
    }

    // Each code: what a text stores, and what loads back.
    void fiveToneCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("loaded");
        // The three codes take eight bytes each from 0x0E70: 0E and then the seven digits, so
        // ABCD012 stores 0E 0A 0B 0C 0D 00 01 02; an empty or wholly unconvertible text stores
        // eight 0xFF.
        QTest::newRow("1234567") << "1234567" << hex("0E 01 02 03 04 05 06 07") << "1234567";
        QTest::newRow("ABCD012") << "ABCD012" << hex("0E 0A 0B 0C 0D 00 01 02") << "ABCD012";
        QTest::newRow("empty") << "" << ff(8) << "";
        // In a paste G, E and F are dropped, leaving 1234567; lower-case letters store as upper
        // case and load back that way.
        QTest::newRow("a paste: G, E and F skipped") << "1G2EF34567" << hex("0E 01 02 03 04 05 06 07") << "1234567";
        QTest::newRow("lower case") << "abcd012" << hex("0E 0A 0B 0C 0D 00 01 02") << "ABCD012";
        QTest::newRow("nothing convertible") << "GG" << ff(8) << "";
    }
    void fiveToneCodes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        QFETCH(QString, loaded);
        for (int i = 0; i < 3; ++i) {
            // The 0x18 bytes of all three codes are refilled with 0x55 on each pass, and 0x0E88,
            // just past the third code, holds 0x66 as a marker that no save may reach.
            put(mem(), 0x0E70, QByteArray(0x18, char(0x55)));
            mem().at(0x0E88) = 0x66;
            FiveToneValues v;
            // Only code i is set; the other two of this new FiveToneValues are empty and saved as
            // such.
            v.codes[std::size_t(i)] = text;
            Save5TonePage(mem(), v);
            QCOMPARE(bytesAt(mem(), 0x0E70 + 8 * i, 8), stored);
            QCOMPARE(Load5TonePage(mem()).codes[std::size_t(i)], loaded);
            QCOMPARE(int(mem().at(0x0E88)), 0x66);
        }
    }

    // Codes from a damaged image: bytes that are no digit are skipped; a first byte that is a
    // digit makes eight characters, of which seven are stored; a short code keeps the bytes
    // behind its digits.
    void fiveToneOddCodes_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QByteArray>("saved");
        // A code of eight digits saves as 0E and its first seven; in 'bytes skipped' FF, 0F, 80
        // and the final 0E are dropped, and save writes 0E 01 02 0D over bytes 0-3 while bytes 4-7
        // keep 02 80 0D 0E.
        QTest::newRow("first byte a digit") << hex("01 02 03 04 05 06 07 08") << "12345678"
                                            << hex("0E 01 02 03 04 05 06 07");
        QTest::newRow("bytes skipped") << hex("0E 01 FF 0F 02 80 0D 0E") << "12D" << hex("0E 01 02 0D 02 80 0D 0E");
        QTest::newRow("short code") << hex("0E 05 06 FF FF FF FF FF") << "56" << hex("0E 05 06 FF FF FF FF FF");
    }
    void fiveToneOddCodes()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, loaded);
        QFETCH(QByteArray, saved);
        mem().at(0x0E88) = 0x66;
        // The third code at 0x0E80 is used, so the marker at 0x0E88 directly after it shows that
        // save writes no further.
        put(mem(), 0x0E80, stored);
        const FiveToneValues v = Load5TonePage(mem());
        QCOMPARE(v.codes[2], loaded);
        Save5TonePage(mem(), v);
        QCOMPARE(bytesAt(mem(), 0x0E80, 8), saved);
        QCOMPARE(int(mem().at(0x0E88)), 0x66);
    }

    // Decode entries as stored, shown and saved back.
    void fiveToneDecodeEntries_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("an ID ends at FF") << hex("03 01 02 FF 03 04") << "EEA" << "" << hex("03 FF FF FF FF FF");
        // A decode entry is a standard byte indexing ToneStandardNames, e.g. 07 for ZVEI2, then
        // five ID digits; a standard byte above 7 loads as CCIR1 and saves as 00.
        QTest::newRow("standard above 7") << hex("09 01 02 03 04 05") << Ccir1 << "12345" << hex("00 01 02 03 04 05");
        QTest::newRow("ZVEI2") << hex("07 0A 0B 0C 0D 00") << "ZVEI2" << "ABCD0" << hex("07 0A 0B 0C 0D 00");
        // In a short ID the bytes 0E, 80 and 0F are dropped and the remaining 1 and 2 are padded
        // with A to five, saving as 01 02 0A 0A 0A.
        QTest::newRow("short ID padded") << hex("01 01 0E 02 80 0F") << "CCIR2" << "12AAA" << hex("01 01 02 0A 0A 0A");
        // 0xFF as the standard byte is no standard and is kept beside an ID; a standard with no ID
        // digits saves its byte with five 0xFF.
        QTest::newRow("ID without standard") << hex("FF 01 02 03 04 05") << "" << "12345" << hex("FF 01 02 03 04 05");
        QTest::newRow("standard without ID") << hex("05 0E 0E 0E 0E 0E") << "NATEL" << "" << hex("05 FF FF FF FF FF");
        QTest::newRow("empty") << ff(6) << "" << "" << ff(6);
    }
    void fiveToneDecodeEntries()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, standard);
        QFETCH(QString, id);
        QFETCH(QByteArray, saved);
        // Entries 3 and 6 cross a row; 1 and 8 are the ends of the list.
        for (int n : {1, 3, 6, 8}) {
            // Entries take six bytes each from 0x0EA0, so entry 3 spans 0x0EAC-0x0EB1 across
            // 0x0EB0, and entry 6 spans 0x0EBE-0x0EC3 across 0x0EC0.
            const int addr = 0x0EA0 + 6 * (n - 1);
            put(mem(), addr, stored);
            const FiveToneValues v = Load5TonePage(mem());
            // Each pass leaves the entries of earlier passes in place; only entry n is compared.
            QCOMPARE(v.entries[std::size_t(n - 1)], (FiveToneEntry{standard, id}));
            Save5TonePage(mem(), v);
            QCOMPARE(bytesAt(mem(), addr, 6), saved);
        }
    }

    // Entries 3 and 6 round trip beside full neighbours.
    void fiveToneEntriesAcrossRows()
    {
        FiveToneValues v;
        for (int n = 0; n < 8; ++n)
            v.entries[std::size_t(n)] = {ToneStandardNames()[7 - n], QStringLiteral("0123D").replace('0', QChar('0' + n))};
        Save5TonePage(mem(), v);
        // Entry 3 at 0x0EAC is thus 05 02 01 02 03 0D, and entry 6 (n = 5) at 0x0EBE is 02 05 01
        // 02 03 0D.
        QCOMPARE(bytesAt(mem(), 0x0EAC, 6), hex("05 02 01 02 03 0D"));
        QCOMPARE(bytesAt(mem(), 0x0EBE, 6), hex("02 05 01 02 03 0D"));
        // Loading all eight back must give every entry exactly as set, neighbours included.
        QCOMPARE(Load5TonePage(mem()).entries, v.entries);
    }

    // The decode list's editors, and what the entry then stores.
    void fiveToneEditors_data()
    {
        QTest::addColumn<QString>("standardBefore");
        QTest::addColumn<QString>("idBefore");
        QTest::addColumn<QString>("editor");  // "standard" or "id"
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("saved");
        // Typing an ID into a row without a standard also sets CCIR1 and pads the ID with A to
        // five, so 12 becomes 12AAA, saved as 00 01 02 0A 0A 0A.
        QTest::newRow("12 typed in an empty row") << "" << "" << "id" << "12" << "" << Ccir1 << "12AAA"
                                                   << hex("00 01 02 0A 0A 0A");
        // Picking a standard for an empty row fills in ID 12345; an empty standard text clears the
        // whole entry to six 0xFF.
        QTest::newRow("a standard for an empty row") << "" << "" << "standard" << "EIA" << "" << "EIA" << "12345"
                                                      << hex("04 01 02 03 04 05");
        QTest::newRow("Backspace deletes") << "EIA" << "ABCD0" << "standard" << "" << "" << "" << ""
                                            << ff(6);
        // Changing the standard of a full row keeps its ID, and emptying the ID clears the
        // standard too.
        QTest::newRow("another standard keeps the ID") << "EIA" << "ABCD0" << "standard" << "ZVEI1" << "" << "ZVEI1"
                                                       << "ABCD0" << hex("06 0A 0B 0C 0D 00");
        QTest::newRow("ID emptied") << "EIA" << "ABCD0" << "id" << "" << "ABCD0" << "" << "" << ff(6);
        // An ID equal to oldText counts as no edit: it stays 123 unpadded with no standard and
        // saves as FF 01 02 03 FF FF.
        QTest::newRow("ID unchanged") << "" << "123" << "id" << "123" << "123" << "" << "123" << hex("FF 01 02 03 FF FF");
        // An ID typed into a row that has a standard keeps that standard and is still padded, 9
        // becoming 9AAAA.
        QTest::newRow("ID of a row with a standard") << "NATEL" << "12345" << "id" << "9" << "12345" << "NATEL"
                                                     << "9AAAA" << hex("05 09 0A 0A 0A 0A");
    }
    void fiveToneEditors()
    {
        QFETCH(QString, standardBefore);
        QFETCH(QString, idBefore);
        QFETCH(QString, editor);
        QFETCH(QString, text);
        QFETCH(QString, oldText);
        QFETCH(QString, standard);
        QFETCH(QString, id);
        QFETCH(QByteArray, saved);
        const FiveToneEntry before{standardBefore, idBefore};
        const FiveToneEntry after = editor == QLatin1String("id") ? commitId(before, text, oldText)
                                                                  : commitStandard(before, text);
        QCOMPARE(after, (FiveToneEntry{standard, id}));
        FiveToneValues v;
        // The result goes into entry 5 (index 4), whose six bytes start at 0x0EA0 + 24.
        v.entries[4] = after;
        Save5TonePage(mem(), v);
        QCOMPARE(bytesAt(mem(), 0x0EA0 + 6 * 4, 6), saved);
    }

    void fiveToneCheck_data()
    {
        QTest::addColumn<QString>("code0");
        QTest::addColumn<QString>("code1");
        QTest::addColumn<QString>("code2");
        QTest::addColumn<int>("failing");
        // shortFiveToneCode gives the index of the first code that is neither empty nor at least
        // seven characters, or -1 when there is none; eight characters from a damaged image pass.
        QTest::newRow("all empty") << "" << "" << "" << -1;
        QTest::newRow("all complete") << "1234567" << "ABCD012" << "0000000" << -1;
        QTest::newRow("eight from a damaged image") << "12345678" << "" << "" << -1;
        QTest::newRow("one character") << "" << "1" << "" << 1;
        QTest::newRow("six") << "1234567" << "" << "123456" << 2;
        // With both code 0 (five characters) and code 1 short, index 0 is reported.
        QTest::newRow("the first short one") << "12345" << "1" << "" << 0;
    }
    void fiveToneCheck()
    {
        QFETCH(QString, code0);
        QFETCH(QString, code1);
        QFETCH(QString, code2);
        QFETCH(int, failing);
        QCOMPARE(shortFiveToneCode({code0, code1, code2}), failing);
    }

    void fiveToneCheckMessage()
    {
        // The message follows Language: the English text at first, the Chinese one once Language
        // is 1.
        QCOMPARE(fiveToneCountMessage(), QStringLiteral("Code Count must be 7!"));
        st().Language = 1;
        QCOMPARE(fiveToneCountMessage(), QString::fromUtf8("代码个数必须为7\xEF\xBC\x81"));
    }

    void fiveToneKeysAndPadding()
    {
        // 5-tone keys are 0-9 and upper-case A-D; E, F, lower case, * and # are refused, although
        // save still takes lower-case text, as fiveToneCodes shows.
        for (QChar c : QStringLiteral("0123456789ABCD"))
            QVERIFY2(fiveToneAccepts(c), qPrintable(QString(c)));
        for (QChar c : QStringLiteral("EFGabcd*# "))
            QVERIFY2(!fiveToneAccepts(c), qPrintable(QString(c)));
        // padFiveToneId fills with A up to five characters, leaves a five-character ID as is and
        // an empty ID empty.
        QCOMPARE(padFiveToneId(QStringLiteral("1")), QStringLiteral("1AAAA"));
        QCOMPARE(padFiveToneId(QStringLiteral("1234")), QStringLiteral("1234A"));
        QCOMPARE(padFiveToneId(QStringLiteral("12345")), QStringLiteral("12345"));
        QCOMPARE(padFiveToneId(QString()), QString());
    }

    // The display shows a column of the table in hertz with one decimal.
    void toneTable_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<int>("digit");
        QTest::addColumn<QString>("shown");
        // fiveToneText takes the standard's index in ToneStandardNames and a digit 0-15; the
        // result has one decimal, and CCIR1 digit 15 shows 0.0.
        QTest::newRow("CCIR1 0") << Ccir1 << 0 << "1981.0";
        QTest::newRow("CCIR1 F") << Ccir1 << 15 << "0.0";
        QTest::newRow("CCITT 0") << "CCITT" << 0 << "400.0";
        QTest::newRow("EEA A") << "EEA" << 10 << "1055.0";
        QTest::newRow("EIA E") << "EIA" << 14 << "459.0";
        QTest::newRow("NATEL 8") << "NATEL" << 8 << "1336.0";
        QTest::newRow("ZVEI1 D") << "ZVEI1" << 13 << "885.0";
        QTest::newRow("ZVEI2 C") << "ZVEI2" << 12 << "740.0";
    }
    void toneTable()
    {
        QFETCH(QString, standard);
        QFETCH(int, digit);
        QFETCH(QString, shown);
        QCOMPARE(fiveToneText(int(ToneStandardNames().indexOf(standard)), digit), shown);
    }

    // List entries and the labels that join two texts, in both languages.
    void listsAndTexts()
    {
        // The intermediate list has 16 items, 0-9, A-D, * and #, in the order of the digit bytes;
        // the group list starts with Off.
        QCOMPARE(intermediateCodeItems().join(','), QStringLiteral("0,1,2,3,4,5,6,7,8,9,A,B,C,D,*,#"));
        QCOMPARE(groupCodeItems().join(','), QStringLiteral("Off,A,B,C,D,*,#"));
        QCOMPARE(respondWaitItems().join(','), QStringLiteral("5sec,10sec,15sec,20sec"));
        QCOMPARE(fixDigitItems().join(','), QStringLiteral("0,1,2,3,4"));
        // pageText looks up a label by its control name in a page's text table, so the DTMF and
        // 5-tone pages give the same text under different control names.
        QCOMPARE(pageText(dtmfTexts(), QStringLiteral("lblDTMFd(3)")), QStringLiteral("Transmit InhitCode"));
        QCOMPARE(pageText(dtmfTexts(), QStringLiteral("lblDTMFd(4)")), QStringLiteral("Transceiver InhibitCode"));
        QCOMPARE(pageText(fiveToneTexts(), QStringLiteral("Lbl5Tone2(1)")), QStringLiteral("Transceiver InhibitCode"));
        QCOMPARE(pageText(mskTexts(), QStringLiteral("LblMSK")), QStringLiteral("ID Code"));
        // From here Language is 1: labels and list items switch to the Chinese texts, while
        // fraTone still gives its English text.
        st().Language = 1;
        QCOMPARE(pageText(dtmfTexts(), QStringLiteral("lblDTMFd(3)")), QString::fromUtf8("遥晕码"));
        QCOMPARE(pageText(fiveToneTexts(), QStringLiteral("Lbl5Tone2(2)")), QString::fromUtf8("遥晕码"));
        QCOMPARE(pageText(dtmfTexts(), QStringLiteral("lblDTMFd(4)")), QString::fromUtf8("遥毙码"));
        QCOMPARE(pageText(fiveToneTexts(), QStringLiteral("fraTone")), QStringLiteral("5-Tone Standard"));
        QCOMPARE(respondWaitItems().first(), QString::fromUtf8("5秒"));
        QCOMPARE(groupCodeItems().first(), QString::fromUtf8("关"));
    }

    // A program with one text of its own for a label takes it; every other text is the page's.
    void programsOwnTexts()
    {
        Profile other = quarnelProfile();
        // ownPageText answers only lblDTMFd(3) and returns an empty string for every other
        // control, which pageText treats as no text of the program's own.
        other.features.ownPageText = [](const QString& control) {
            return control == QLatin1String("lblDTMFd(3)") ? QStringLiteral("Transmit inhibit Code") : QString();
        };
        // The profile pointer is set to the local copy and restored before returning, since other
        // no longer exists once this function ends.
        st().profile = &other;
        QCOMPARE(pageText(dtmfTexts(), QStringLiteral("lblDTMFd(3)")), QStringLiteral("Transmit inhibit Code"));
        QCOMPARE(pageText(dtmfTexts(), QStringLiteral("lblDTMFd(4)")), QStringLiteral("Transceiver InhibitCode"));
        st().profile = &quarnelProfile();
    }
};

QUARNEL_TEST(TestSignalPages)
#include "tst_signalpages.moc"
