// The second model's image: its new image, band limits, frequency check, channel decode at its
// addresses, tones, names, and its data files.

#include "image/areas.h"
#include "image/channels.h"
#include "image/datafile.h"
#include "image/filecommands.h"
#include "image/state.h"
#include "image/tones.h"
#include "model1/quarnelprofile.h"
#include "model2/w6image.h"
#include "model2/w6profile.h"
#include "tests/support/imagebytes.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Limits = std::array<int16_t, 4>;

namespace {

// The golden new image: "address bytes..." lines, comments after "#".
QByteArray goldenNewImage()
{
    QFile f(QStringLiteral(QUARNEL_SOURCE_DIR "/tests/model2/w6-new-image.hex"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray image;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Drops the first five characters of each line, the address field and the space after it,
        // then strips the inner spaces so fromHex sees one run of hex digit pairs.
        image += QByteArray::fromHex(line.mid(5).replace(' ', ""));
    }
    return image;
}

// Returns an empty array when the file cannot be opened, so a comparison against it fails with a
// visible difference instead of stopping the test.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every FileView hook does nothing here except two: the caption is recorded for the Save As check,
// and refreshes are counted so an accepted open shows 1 and a refused one 0.
struct RecordingView : FileView {
    QString caption;
    int refreshes = 0;
    void commitPendingEdit() override {}
    void saveChannelNames() override {}
    void focusMainWindow() override {}
    void clearChannelGrids() override {}
    void refreshChannels() override { ++refreshes; }
    void refreshPanel() override {}
    void setPasteEnabled(bool) override {}
    void setCaption(const QString& c) override { caption = c; }
};

}  // namespace

class TestW6Image : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test: the W6 profile and a new image, so each test starts from receive,
    // transmit and tuning limits of 400-470.
    void init()
    {
        resetState(w6Profile());
        InitMemData();
    }

    void newImageIsTheGoldenOne()
    {
        const QByteArray golden = goldenNewImage();
        QCOMPARE(golden.size(), 8192);
        QCOMPARE(st().MemData.size(), 8192);
        QCOMPARE(st().MemData.toByteArray(), golden);
        QCOMPARE(st().SignalMode, '0');
        // Index 3 of each limits array stays 0 in every case in this file; only the first three
        // pairs are in use.
        QCOMPARE(st().FreqLow, (Limits{400, 400, 400, 0}));
        QCOMPARE(st().FreqHigh, (Limits{470, 470, 470, 0}));
    }

    // File New keeps the limits in force, and with them bytes 12-13 and the VFO records.
    void newImageKeepsLimits()
    {
        // The limits are set before InitMemData, so the new image must be built from these and not
        // from the 400-470 defaults.
        st().FreqLow = {136, 136, 136, 0};
        st().FreqHigh = {174, 174, 174, 0};
        st().SignalMode = '2';
        InitMemData();
        QCOMPARE(st().SignalMode, '0');
        // Each limit is four BCD digits of whole MHz: 136 becomes 13 60 and 174 becomes 17 40.
        // Bytes 12-13 hold 13 50, that is 135.
        QCOMPARE(bytesAt(st().MemData, 0x0D00, 16), hex("13 60 17 40 13 60 17 40 13 60 17 40 13 50 FF FF"));
        // These two records follow channel 128's record at 0x0800. Both take the receive low limit
        // 136 in their receive and transmit fields.
        QCOMPARE(bytesAt(st().MemData, 0x0810, 16), hex("13 60 00 00 13 60 00 00 FF FF FF FF 04 00 46 00"));
        QCOMPARE(bytesAt(st().MemData, 0x0820, 16), hex("13 60 00 00 13 60 00 00 FF FF FF FF 04 00 46 00"));
    }

    void writeLimits_data()
    {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QByteArray>("tail");  // bytes 8-15
        // Bytes 12-13 follow the tuning low limit taken down to a multiple of 5. For example, 136
        // gives 13 50 (135), 249 gives 24 50 (245), and 145 and 140 stay as they are.
        QTest::newRow("136-174") << 136 << 174 << hex("13 60 17 40 13 50 FF FF");
        QTest::newRow("145-174") << 145 << 174 << hex("14 50 17 40 14 50 FF FF");
        QTest::newRow("140-174") << 140 << 174 << hex("14 00 17 40 14 00 FF FF");
        QTest::newRow("405-470, not below 300") << 405 << 470 << hex("40 50 47 00 40 50 FF FF");
        QTest::newRow("299 high, 249 low") << 249 << 299 << hex("24 90 29 90 24 50 FF FF");
    }
    void writeLimits()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QByteArray, tail);
        // Only the tuning range slot changes. Receive and transmit keep 400-470 from init, which
        // is why bytes 0-7 are the same in every row.
        st().FreqLow[w6::TuningRange] = int16_t(low);
        st().FreqHigh[w6::TuningRange] = int16_t(high);
        w6::WriteFreqLimits(st().MemData, freqLimits());
        QCOMPARE(bytesAt(st().MemData, 0x0D00, 8), hex("40 00 47 00 40 00 47 00"));
        QCOMPARE(bytesAt(st().MemData, 0x0D08, 8), tail);
        // The VFO records take the receive low limit, never the tuning range.
        QCOMPARE(bytesAt(st().MemData, 0x0810, 8), hex("40 00 00 00 40 00 00 00"));
        QCOMPARE(bytesAt(st().MemData, 0x0820, 8), hex("40 00 00 00 40 00 00 00"));
    }

    void readLimits_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<Limits>("low");
        QTest::addColumn<Limits>("high");
        const Limits dLow{400, 400, 400, 0}, dHigh{470, 470, 470, 0};
        // The row holds three low/high BCD pairs: receive at bytes 0-3, transmit at 4-7 and tuning
        // at 8-11.
        QTest::newRow("136-174, 145-174, 140-246")
            << hex("13 60 17 40 14 50 17 40 14 00 24 60 14 00 FF FF") << Limits{136, 145, 140, 0}
            << Limits{174, 174, 246, 0};
        // 05 00 reads as 50 and 53 00 as 530. Both ends are accepted, so each pair is read as it
        // stands.
        QTest::newRow("50 and 530 pass")
            << hex("05 00 53 00 40 00 47 00 40 00 47 00 40 00 FF FF") << Limits{50, 400, 400, 0}
            << Limits{530, 470, 470, 0};
        // 53 10 is 531, one above the top. The receive pair fails, and all three pairs go back to
        // 400-470.
        QTest::newRow("531 fails") << hex("40 00 53 10 40 00 47 00 40 00 47 00 40 00 FF FF") << dLow << dHigh;
        // The failing value is the tuning low 04 90, that is 49. The fallback still covers the
        // receive and transmit pairs, which were valid.
        QTest::newRow("49 fails") << hex("40 00 47 00 40 00 47 00 04 90 47 00 40 00 FF FF") << dLow << dHigh;
        // A reversed transmit pair resets all three, the valid tuning range too.
        QTest::newRow("reversed transmit pair")
            << hex("13 60 17 40 47 00 40 00 14 50 17 40 14 50 FF FF") << dLow << dHigh;
        QTest::newRow("all FF") << QByteArray(16, char(0xFF)) << dLow << dHigh;
        // 0x5A reads 5: 5A 00 is 50 MHz. Bytes 12-15 are not read.
        QTest::newRow("hex nibbles") << hex("5A 00 47 00 40 00 47 00 40 00 47 00 00 00 00 00")
                                     << Limits{50, 400, 400, 0} << Limits{470, 470, 470, 0};
    }
    void readLimits()
    {
        QFETCH(QByteArray, row);
        QFETCH(Limits, low);
        QFETCH(Limits, high);
        put(st().MemData, 0x0D00, row);
        FreqLimits limits = freqLimits();
        // Seeds the low limits with 1, 2 and 3, so each expected value proves the reader wrote
        // that slot rather than leaving the seed.
        limits.low = {1, 2, 3, 0};
        w6::ReadFreqLimits(st().MemData, limits);
        QCOMPARE(limits.low, low);
        QCOMPARE(limits.high, high);
        // A row that fell back to the defaults is not rewritten.
        QCOMPARE(bytesAt(st().MemData, 0x0D00, 16), row);
    }

    void normalize_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Limits>("low");
        QTest::addColumn<Limits>("high");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        const Limits lo{400, 400, 400, 0}, hi{470, 470, 470, 0};
        // An empty or unparsable text gives the low limit of the pair, written with five decimals.
        QTest::newRow("empty") << 0 << lo << hi << "" << "400.00000";
        QTest::newRow("no number") << 0 << lo << hi << "abc" << "400.00000";
        // At or above the high limit the result is one 5 kHz step under it: 470 becomes 469.99500.
        QTest::newRow("high limit") << 0 << lo << hi << "470" << "469.99500";
        QTest::newRow("far above") << 0 << lo << hi << "900" << "469.99500";
        QTest::newRow("below") << 0 << lo << hi << "399.9" << "400.00000";
        // The text snaps to the nearer of the 5 kHz and 6.25 kHz grids. 446.003 is 2 kHz from
        // 446.005 but 3 kHz from 446.000 and 446.00625, so it snaps to 446.00500.
        QTest::newRow("5 kHz nearer") << 0 << lo << hi << "446.003" << "446.00500";
        QTest::newRow("6.25 kHz nearer") << 0 << lo << hi << "446.006" << "446.00625";
        // 446.005625 lies 0.625 kHz from both 446.00500 and 446.00625. The tie goes to the 5 kHz
        // grid, here the point below.
        QTest::newRow("tie, 5 kHz below") << 0 << lo << hi << "446.005625" << "446.00500";
        // 400.008125 lies 1.875 kHz from both 400.00625 and 400.01000. The tie again goes to the 5
        // kHz grid, here the point above.
        QTest::newRow("tie, 5 kHz above") << 0 << lo << hi << "400.008125" << "400.01000";
        QTest::newRow("leading number with a point") << 0 << lo << hi << "446.5x" << "446.50000";
        const Limits lo246{136, 136, 400, 0}, hi246{246, 246, 470, 0};
        // With a receive high of 246 the clamp gives 246.00000 itself, unlike 470, which gives
        // 469.99500.
        QTest::newRow("high limit 246") << 0 << lo246 << hi246 << "250.5" << "246.00000";
        QTest::newRow("246 itself") << 0 << lo246 << hi246 << "246" << "246.00000";
        // Only the pair of the kind counts; the tuning range never limits a channel.
        const Limits loTx{400, 136, 140, 0}, hiTx{470, 174, 150, 0};
        // Kind 1 checks the transmit pair at index 1, 136-174. The tuning pair 140-150 would
        // refuse 145 but is not used.
        QTest::newRow("transmit pair") << 1 << loTx << hiTx << "145" << "145.00000";
        QTest::newRow("transmit above") << 1 << loTx << hiTx << "405" << "173.99500";
        // Kind 0 checks the receive pair 400-470, so 145 is raised to 400.
        QTest::newRow("receive pair only") << 0 << loTx << hiTx << "145" << "400.00000";
    }
    void normalize()
    {
        QFETCH(int, kind);
        QFETCH(Limits, low);
        QFETCH(Limits, high);
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(st().profile->normalizeFreq(text, FreqKind(kind), FreqLimits{low, high}), result);
    }

    // Channel n at row n, its name at 0x08C0, its ID code at row 256 + n.
    void addresses()
    {
        // Records are 16 bytes at 16 times n, so 128 gives 0x0800. Names are 7 bytes from 0x08C0,
        // so 128 gives 0x08C0 + 7 * 127 = 0x0C39. ID codes are 16 bytes at 0x1000 + 16 times n.
        QCOMPARE(areaCount(), 1);
        QCOMPARE(channelCount(), 128);
        QCOMPARE(channelRecordAddr(1), 0x0010);
        QCOMPARE(channelRecordAddr(128), 0x0800);
        QCOMPARE(channelNameAddr(1), 0x08C0);
        QCOMPARE(channelNameAddr(128), 0x0C39);
        QCOMPARE(signalCodeAddr(1), 0x1010);
        QCOMPARE(signalCodeAddr(128), 0x1800);
        QCOMPARE(areaLetter(0), QString());
    }

    void decode()
    {
        // Channel 1: receive only; channel 2: settings and name; channel 3: receive 00 00 00 00.
        put(st().MemData, 0x0010, hex("44 60 00 00 FF FF FF FF 70 06 12 34 04 03 47 00"));
        put(st().MemData, 0x0020, hex("14 65 20 00 14 65 20 00 FF FF FF FF 35 0C 47 00"));
        // The 00 at the third name byte and the FF at the fifth are meant to show as spaces and be
        // written back as 20.
        put(st().MemData, 0x08C7, hex("41 42 00 43 FF 44 45"));
        // A receive of 00 00 00 00 counts as an empty channel, even though the transmit field
        // holds 146.52.
        put(st().MemData, 0x0030, hex("00 00 00 00 14 65 20 00 FF FF FF FF 04 00 46 00"));
        put(st().MemData, 0x08CE, hex("58 59 5A 20 20 20 20"));
        // 0x1030 is signalCodeAddr(3). It is set so the test can show that emptying channel 3
        // leaves its ID code alone.
        put(st().MemData, 0x1030, hex("01 02 03 FF FF FF FF FF FF FF 03 FF FF FF FF FF"));

        ChannelRow one = decodeChannel(1);
        QCOMPARE(one[ColRxFreq], QStringLiteral("446.00000"));
        QCOMPARE(one[ColDecode], QStringLiteral("67.0"));
        QCOMPARE(one[ColTxFreq], QString());
        QCOMPARE(one[ColEncode], QString());
        // Decoding also writes to the image: with the transmit blank, the transmit field and the
        // encode bytes become FF.
        QCOMPARE(bytesAt(st().MemData, 0x0014, 4), hex("FF FF FF FF"));
        QCOMPARE(bytesAt(st().MemData, 0x001A, 2), hex("FF FF"));
        QCOMPARE(one[ColScanAdd], QStringLiteral("Add"));
        QCOMPARE(one[ColScrambler], QStringLiteral("8"));
        QCOMPARE(one[ColBcl], QStringLiteral("Off"));

        const ChannelRow two = decodeChannel(2);
        QCOMPARE(two[ColRxFreq], QStringLiteral("146.52000"));
        QCOMPARE(two[ColName], QStringLiteral("AB C DE"));
        // The name bytes were rewritten in place, with 00 and FF replaced by 20.
        QCOMPARE(bytesAt(st().MemData, 0x08C7, 7), hex("41 42 20 43 20 44 45"));
        QCOMPARE(two[ColPower], QStringLiteral("High"));
        QCOMPARE(two[ColPttId], QStringLiteral("Both"));
        QCOMPARE(two[ColOption], QStringLiteral("Compand"));
        QCOMPARE(two[ColWidth], QStringLiteral("Narrow"));
        QCOMPARE(two[ColVox], QStringLiteral("On"));
        QCOMPARE(two[ColMore], QStringLiteral(">>"));

        // Empty: the whole record becomes 0xFF; its name and ID code stay.
        const ChannelRow three = decodeChannel(3);
        for (int c = ColRxFreq; c < ChannelColumns; ++c)
            QVERIFY(three[std::size_t(c)].isEmpty());
        QCOMPARE(bytesAt(st().MemData, 0x0030, 16), QByteArray(16, char(0xFF)));
        QCOMPARE(bytesAt(st().MemData, 0x08CE, 7), hex("58 59 5A 20 20 20 20"));
        QCOMPARE(bytesAt(st().MemData, 0x1030, 4), hex("01 02 03 FF"));
    }

    void namesOfTheLastChannel()
    {
        SetChannelName(128, QStringLiteral("LAST"));
        // The name is padded with spaces to seven bytes, and the byte after the field, 0x0C40,
        // keeps its FF.
        QCOMPARE(bytesAt(st().MemData, 0x0C39, 7), hex("4C 41 53 54 20 20 20"));
        QCOMPARE(bytesAt(st().MemData, 0x0C40, 1), hex("FF"));
        SetChannelName(128, QString());
        QCOMPARE(bytesAt(st().MemData, 0x0C39, 7), hex("20 20 20 20 20 20 20"));
        // 7B, 1F and FF each read back as a space, so the result is "Z 1 2 3".
        put(st().MemData, 0x0C39, hex("5A 7B 31 1F 32 FF 33"));
        QCOMPARE(GetChannelName(128), QStringLiteral("Z 1 2 3"));
    }

    void channelTone_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("byte");
        QTest::addColumn<QByteArray>("bytes");  // low, high
        QTest::newRow("D754I encode") << "D754I" << "E" << 10 << hex("54 C7");
        QTest::newRow("67.0 decode") << "67.0" << "D" << 8 << hex("70 06");
        QTest::newRow("None encode") << "None" << "E" << 10 << hex("FF FF");
        QTest::newRow("D023N decode") << "D023N" << "D" << 8 << hex("23 80");
    }
    void channelTone()
    {
        QFETCH(QString, text);
        QFETCH(QString, which);
        QFETCH(int, byte);
        QFETCH(QByteArray, bytes);
        // CurRow 5 selects channel 5, whose record is at 0x0010 + 4 * 16 = 0x0050.
        st().CurRow = 5;
        const int record = 0x0010 + 4 * 16;
        // Filling the record with 0x11 shows that only the two bytes of the chosen tone change.
        put(st().MemData, record, QByteArray(16, 0x11));
        SetChannelTone(text, which);
        QCOMPARE(bytesAt(st().MemData, record + byte, 2), bytes);
        // The decode tone is at bytes 8-9 and the encode tone at bytes 10-11, so the check looks
        // at the other pair. 67.0 is stored low byte first as 70 06.
        QCOMPARE(bytesAt(st().MemData, record + (byte == 8 ? 10 : 8), 2), hex("11 11"));
    }

    void fileRoundTripAndCaption()
    {
        ScriptedPrompts prompts;
        RecordingView view;
        FileCommands files(view);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("radio1.dat"));
        QCOMPARE(BuildCaption(), QStringLiteral("W6 [File Name: Untitled]"));

        SetChannelName(7, QStringLiteral("SEVEN"));
        put(st().MemData, 0x0070, hex("14 65 20 00 14 65 20 00 FF FF FF FF 04 00 46 00"));
        const QByteArray image = st().MemData.toByteArray();
        // The queued path answers the Save As dialog in place of a user.
        prompts.files.enqueue(path);
        QVERIFY(files.mnuFile_SaveAs_Click());
        QCOMPARE(view.caption, QStringLiteral("W6 [File Name: radio1.dat]"));
        const auto plain = decodeDataFile(readAll(path), 512);
        QVERIFY(plain);
        // The plain content is 16 bytes longer than the 8192-byte image.
        QCOMPARE(dataFilePlain(*plain).size(), 8208);

        // Resetting to a new image first means the open must bring back every edited byte.
        InitMemData();
        QVERIFY(files.openPath(path));
        QCOMPARE(st().MemData.toByteArray(), image);
        QVERIFY(!MemDataChanged());
        // A successful open refreshes the grids exactly once.
        QCOMPARE(view.refreshes, 1);
    }

    // The checked decoder refuses what is not a file of the program that opens it, the other
    // program's files included, and the image stays as it was.
    void badFilesAreRefused_data()
    {
        QTest::addColumn<bool>("w6Opens");
        QTest::addColumn<QByteArray>("content");
        // A file from MemImage(512) is the kind the W6 round trip above opens. The 1024 and 511
        // sizes must fail under the W6 profile.
        const QByteArray w6File = *encodeDataFile(MemImage(512));
        QTest::newRow("W6 opens a first-program file") << true << *encodeDataFile(MemImage(1024));
        QTest::newRow("the first program opens a W6 file") << false << w6File;
        QTest::newRow("truncated") << true << w6File.left(w6File.size() - 3);
        // One MiB plus ten bytes of plain text, with no valid data file structure.
        QTest::newRow("oversized") << true << QByteArray((1 << 20) + 10, 'a');
        QTest::newRow("one row short") << true << *encodeDataFile(MemImage(511));
    }
    void badFilesAreRefused()
    {
        QFETCH(bool, w6Opens);
        QFETCH(QByteArray, content);
        resetState(w6Opens ? w6Profile() : quarnelProfile());
        InitMemData();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.dat"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        // The name makes the image differ from a new one, so an open that reset the image would
        // fail the comparison.
        SetChannelName(1, QStringLiteral("KEEP"));
        const QByteArray before = st().MemData.toByteArray();
        ScriptedPrompts prompts;
        RecordingView view;
        QVERIFY(!FileCommands(view).openPath(path));
        // The refusal shows exactly one message, under the title "Error".
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Incorrect File Type.")});
        QCOMPARE(prompts.messages[0].title, QStringLiteral("Error"));
        QCOMPARE(st().MemData.toByteArray(), before);
        QCOMPARE(view.refreshes, 0);
    }

    // A save that fails says so under the program's title and keeps the image unsaved; an Open
    // whose save first failed goes no further.
    void failedSave()
    {
        QTemporaryDir dir;
        ScriptedPrompts prompts;
        RecordingView view;
        FileCommands files(view);
        const QString blocked = dir.filePath(QStringLiteral("blocked.dat"));
        // A directory with the file's name makes opening it for writing fail.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("blocked.dat")));
        st().DataFileName = blocked;
        SetChannelName(2, QStringLiteral("EDIT"));
        QVERIFY(!files.mnuFile_Save_Click());
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].title, QStringLiteral("W6"));
        QVERIFY(MemDataChanged());
        QCOMPARE(st().DataFileName, blocked);

        // Answering Yes to the save question makes Open try the failing save first. There are then
        // three messages, and the file dialog never opens.
        prompts.answers << platform::Answer::Yes;
        files.mnuFile_Open_Click();
        QCOMPARE(prompts.messages.size(), 3);  // the question, then the save's error
        QCOMPARE(prompts.messages[1].text, QStringLiteral("File has been modified, save it now?"));
        QCOMPARE(prompts.messages[1].title, QStringLiteral("W6"));
        QVERIFY(prompts.fileDialogs.isEmpty());
    }

    // Frequencies below 100 MHz keep their leading zero digit.
    void bcdBelow100MHz()
    {
        ChannelRecord rec = channelRecord(9);
        // 76.5 is stored as 07 65 00 00, with its leading zero digit kept. 99.99875 becomes 09 99
        // 98 75.
        rec.setRxFreq(bcd::freqValue(QStringLiteral("76.5")));
        rec.setTxFreq(bcd::freqValue(QStringLiteral("99.99875")));
        QCOMPARE(bytesAt(st().MemData, channelRecordAddr(9), 8), hex("07 65 00 00 09 99 98 75"));
        const ChannelRow row = decodeChannel(9);
        QCOMPARE(row[ColRxFreq], QStringLiteral("76.50000"));
        QCOMPARE(row[ColTxFreq], QStringLiteral("99.99875"));
    }

    // A W6 file read by the independent reader, and one it wrote opened here.
    void referenceReaderAndWriter()
    {
        // The test is skipped, not failed, when no python3 is on the path.
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            QSKIP("python3 is not installed");
        const QString script = QStringLiteral(QUARNEL_SOURCE_DIR "/tests/reference/datfile.py");
        QTemporaryDir dir;
        const QString ours = dir.filePath(QStringLiteral("ours.dat"));
        const QString bin = dir.filePath(QStringLiteral("ours.bin"));
        SetChannelName(1, QStringLiteral("REF"));
        put(st().MemData, 0x0010, hex("14 65 20 00 14 65 20 00 FF FF FF FF 04 00 46 00"));
        ScriptedPrompts prompts;
        RecordingView view;
        st().DataFileName = ours;
        // SaveFile writes straight to DataFileName without a dialog.
        QVERIFY(FileCommands(view).SaveFile());
        // The script turns our file into a raw 8192-byte image and must exit with 0.
        QCOMPARE(QProcess::execute(QStringLiteral("python3"),
                                   {script, QStringLiteral("read"), ours, bin, QStringLiteral("--size"), QStringLiteral("8192")}),
                 0);
        QCOMPARE(readAll(bin), st().MemData.toByteArray());

        const QString theirs = dir.filePath(QStringLiteral("theirs.dat"));
        QCOMPARE(QProcess::execute(QStringLiteral("python3"), {script, QStringLiteral("write"), bin, theirs}), 0);
        // Starting from a new image makes the open of the script's file account for every byte
        // compared next.
        InitMemData();
        QVERIFY(FileCommands(view).openPath(theirs));
        QCOMPARE(st().MemData.toByteArray(), readAll(bin));
    }
};

QUARNEL_TEST(TestW6Image)
#include "tst_w6image.moc"
