// Field commits and list operations of the channel editors, on an in-memory grid.

#include "image/channeledit.h"
#include "image/state.h"
#include "model1/quarnelprofile.h"
#include "model2/w6profile.h"
#include "tests/support/imagebytes.h"
#include "tests/support/testmain.h"

#include <QTest>

namespace {

struct Grid : ChannelCells {
    QString cells[129][15];
    QString cell(int row, int col) const override { return cells[row][col]; }
    void setCell(int row, int col, const QString& text) override { cells[row][col] = text; }
    QStringList row(int r) const { return QStringList(cells[r] + 1, cells[r] + 15); }
    // Fills the grid from the image, as the window's decode does.
    void decode()
    {
        for (int r = 1; r <= 128; ++r) {
            const ChannelRow t = decodeChannel(channelOfRow(r));
            for (int c = 1; c < 15; ++c)
                cells[r][c] = t[std::size_t(c)];
        }
    }
};

// Puts a channel on row r of the area shown by typing its receive frequency.
void typeChannel(Grid& g, int r, const char* rx)
{
    setCurrentRow(r);
    QString t = QString::fromLatin1(rx);
    SetRxFreq(g, t);
}

// A channel in the image, receiving and transmitting on `mhz`.
void putRecord(int n, double mhz)
{
    ChannelRecord r = channelRecord(n);
    r.setRxFreq(uint32_t(mhz * 100000 + 0.5));
    r.setTxFreq(uint32_t(mhz * 100000 + 0.5));
    r.setNewChannelOptions();
}

// A new image of the program named ("Quarnel" or "W6"), its channels in the area shown.
void startProgram(const QString& name)
{
    resetState(name == QLatin1String("W6") ? w6Profile() : quarnelProfile());
    InitMemData();
}

void addPrograms()
{
    QTest::addColumn<QString>("program");
}

// The name cells of the rows that hold a channel against the names stored for them; "" when
// they agree.
QString namesDiffer(const Grid& g)
{
    QStringList wrong;
    for (int r = 1; r <= 128; ++r) {
        const QString cell = g.cells[r][ColName];
        if (g.cells[r][ColRxFreq].isEmpty() ? !cell.isEmpty() : cell != shownChannelName(channelOfRow(r)))
            wrong << QStringLiteral("row %1 shows '%2'").arg(r).arg(cell);
    }
    return wrong.join(QStringLiteral(", "));
}

QByteArray nameBytes()
{
    return bytesAt(st().MemData, channelNameAddr(1), 128 * 7);
}

}  // namespace

class TestChannelEdit : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        resetState(quarnelProfile());
        InitMemData();
    }

    void newChannel()
    {
        Grid g;
        st().MemData.set(0x2000, {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 10});
        typeChannel(g, 1, "146.52");
        QCOMPARE(g.row(1), QStringList({"146.52000", "146.52000", "None", "None", "High", "Add", "Wide", "",
                                         "Off", "Off", "Off", "Off", "7", ">>"}));
        QCOMPARE(bytesAt(st().MemData, 0x1000, 16), hex("14 65 20 00 14 65 20 00 FF FF FF FF 04 00 46 00"));
        QCOMPARE(bytesAt(st().MemData, 0x0010, 7), hex("20 20 20 20 20 20 20"));
        QCOMPARE(bytesAt(st().MemData, 0x2000, 11), hex("00 00 00 FF FF FF FF FF FF FF 03"));
        // The new channel's ID code reaches only its own record.
        QCOMPARE(bytesAt(st().MemData, 0x2010, 16), QByteArray(16, char(0xFF)));
    }

    void newChannelOutsideTransmitBands()
    {
        Grid g;
        st().FreqLow = {400, 400, 136, 150};
        typeChannel(g, 1, "146.52");
        QCOMPARE(g.cells[1][ColTxFreq], QString());
        QCOMPARE(g.cells[1][ColEncode], QString());
        QCOMPARE(bytesAt(st().MemData, 0x1004, 4), hex("FF FF FF FF"));
    }

    void newChannelInAreaB()
    {
        Grid g;
        st().CurArea = 1;
        typeChannel(g, 1, "446.1");
        QCOMPARE(bytesAt(st().MemData, 0x1800, 8), hex("44 61 00 00 44 61 00 00"));
        QCOMPARE(bytesAt(st().MemData, 0x1000, 4), hex("FF FF FF FF"));
        QCOMPARE(bytesAt(st().MemData, 0x2800, 3), hex("00 00 00"));
    }

    // Receive changes and the transmit frequency following across 174 MHz.
    void receiveChange_data()
    {
        QTest::addColumn<QString>("rxBefore");
        QTest::addColumn<QString>("txBefore");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("rxAfter");
        QTest::addColumn<QString>("txAfter");
        QTest::newRow("crosses down") << "446" << "446" << "145" << "145.00000" << "145.00000";
        QTest::newRow("both at or below 174") << "145" << "147" << "146" << "146.00000" << "147.00000";
        QTest::newRow("both above") << "446" << "440" << "450" << "450.00000" << "440.00000";
        QTest::newRow("out of band falls back") << "446" << "446" << "500" << "400.00000" << "446.00000";
    }
    void receiveChange()
    {
        QFETCH(QString, rxBefore);
        QFETCH(QString, txBefore);
        QFETCH(QString, typed);
        QFETCH(QString, rxAfter);
        QFETCH(QString, txAfter);
        Grid g;
        typeChannel(g, 3, rxBefore.toLatin1());
        QString tx = txBefore;
        SetTxFreq(g, tx);
        QString t = typed;
        SetRxFreq(g, t);
        QCOMPARE(g.cells[3][ColRxFreq], rxAfter);
        QCOMPARE(g.cells[3][ColTxFreq], txAfter);
        QCOMPARE(bcd::freqText(channelRecord(3).rxFreq()), rxAfter);
        QCOMPARE(bcd::freqText(channelRecord(3).txFreq()), txAfter);
    }

    void transmitFollowsToFallbackWhenInNoBand()
    {
        Grid g;
        st().FreqLow = {400, 400, 136, 136};
        st().FreqHigh = {490, 440, 174, 174};
        typeChannel(g, 1, "145");
        QString t = QStringLiteral("450");
        SetRxFreq(g, t);
        QCOMPARE(g.cells[1][ColTxFreq], QStringLiteral("400.00000"));
        QCOMPARE(t, QStringLiteral("400.00000"));  // the caller's text holds the transmit text
    }

    void clearAndReceiveOnly()
    {
        Grid g;
        typeChannel(g, 2, "146.52");
        commitTone(g, ColDecode, QStringLiteral("67.0"));
        commitTone(g, ColEncode, QStringLiteral("D023N"));
        SetChannelName(2, QStringLiteral("NAME"));
        QString empty;
        SetTxFreq(g, empty);
        QCOMPARE(g.cells[2][ColEncode], QString());
        QCOMPARE(bytesAt(st().MemData, 0x1010, 12), hex("14 65 20 00 FF FF FF FF 70 06 FF FF"));

        QString tx = QStringLiteral("147");
        SetTxFreq(g, tx);
        QCOMPARE(g.cells[2][ColEncode], QStringLiteral("None"));
        QCOMPARE(bytesAt(st().MemData, 0x1014, 4), hex("14 70 00 00"));

        st().MemData.set(0x2010, {4, 5, 6, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 3});
        SetRxFreq(g, empty);
        QCOMPARE(g.row(2), QStringList(14, QString()));
        QCOMPARE(bytesAt(st().MemData, 0x1010, 16), QByteArray(16, char(0xFF)));
        QCOMPARE(bytesAt(st().MemData, 0x0010 + 7, 7), hex("20 20 20 20 20 20 20"));
        QCOMPARE(bytesAt(st().MemData, 0x2010, 3), hex("04 05 06"));  // the ID code stays
    }

    void listCommit_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("options");  // bytes 12-14 after, from 04 00 46 plus preset
        QTest::newRow("power low") << int(ColPower) << "Low" << hex("00 00 46");
        QTest::newRow("scan del") << int(ColScanAdd) << "Del" << hex("04 00 06");
        QTest::newRow("narrow") << int(ColWidth) << "Narrow" << hex("04 08 46");
        QTest::newRow("bcl qt") << int(ColBcl) << "QT/DQT" << hex("04 02 46");
        QTest::newRow("bcl carrier") << int(ColBcl) << "Carrier" << hex("04 01 46");
        QTest::newRow("ptt both") << int(ColPttId) << "Both" << hex("34 00 46");
        QTest::newRow("ptt eot") << int(ColPttId) << "EOT" << hex("24 00 46");
        QTest::newRow("vox on") << int(ColVox) << "On" << hex("04 04 46");
        QTest::newRow("scramble") << int(ColOption) << "Scramble" << hex("06 00 46");
        QTest::newRow("compand") << int(ColOption) << "Compand" << hex("05 00 46");
        QTest::newRow("scrambler 1") << int(ColScrambler) << "1" << hex("04 00 40");
        QTest::newRow("scrambler 8") << int(ColScrambler) << "8" << hex("04 00 47");
        // No item chosen: nothing is committed.
        QTest::newRow("empty power") << int(ColPower) << "" << hex("04 00 46");
        QTest::newRow("empty scrambler") << int(ColScrambler) << "" << hex("04 00 46");
    }
    void listCommit()
    {
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(QByteArray, options);
        Grid g;
        typeChannel(g, 5, "446");
        const QString before = g.cells[5][col];
        commitList(g, col, text);
        QCOMPARE(bytesAt(st().MemData, 0x1040 + 12, 3), options);
        QCOMPARE(g.cells[5][col], text.isEmpty() ? before : text);
    }

    void optionOffClearsBits()
    {
        Grid g;
        typeChannel(g, 1, "446");
        st().MemData.at(0x100C) = 0x07;
        commitList(g, ColOption, QStringLiteral("Off"));
        QCOMPARE(int(st().MemData.at(0x100C)), 0x04);
    }

    void chineseListTexts()
    {
        Grid g;
        st().Language = 1;
        typeChannel(g, 1, "446");
        QCOMPARE(g.cells[1][ColDecode], QStringLiteral("无"));
        commitList(g, ColWidth, listItems(ColWidth)[1]);
        QVERIFY(channelRecord(1).narrow());
    }

    void toneCommitIgnoresUnknownText()
    {
        Grid g;
        typeChannel(g, 1, "446");
        commitTone(g, ColDecode, QStringLiteral("D024N"));
        QCOMPARE(g.cells[1][ColDecode], QStringLiteral("None"));
        QCOMPARE(bytesAt(st().MemData, 0x1008, 2), hex("FF FF"));
    }

    void saveChannelNames()
    {
        Grid g;
        st().CurArea = 1;
        typeChannel(g, 1, "446");
        typeChannel(g, 5, "446");
        g.cells[1][ColName] = QStringLiteral("ONE");
        g.cells[5][ColName] = QStringLiteral("FIVE");
        g.cells[7][ColName] = QStringLiteral("SKIP");
        SaveChannelNames(g);
        QCOMPARE(GetChannelName(129), QStringLiteral("ONE    "));
        QCOMPARE(GetChannelName(133), QStringLiteral("FIVE   "));
        QCOMPARE(bytesAt(st().MemData, channelNameAddr(135), 7), QByteArray(7, char(0xFF)));
    }

    void signalCode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("two digits") << "12" << "000" << hex("00 00 00 FF FF FF FF FF FF FF 03");
        QTest::newRow("empty") << "" << "" << hex("FF FF FF FF FF FF FF FF FF FF 00");
        QTest::newRow("ten") << "1234567890" << "1234567890" << hex("01 02 03 04 05 06 07 08 09 00 0A");
        QTest::newRow("pasted junk filtered") << "1a2-3" << "123" << hex("01 02 03 FF FF FF FF FF FF FF 03");
        QTest::newRow("too long") << "123456789012" << "1234567890" << hex("01 02 03 04 05 06 07 08 09 00 0A");
    }
    void signalCode()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QByteArray, bytes);
        QCOMPARE(storeSignalCode(3, typed), stored);
        QCOMPARE(bytesAt(st().MemData, 0x2020, 11), bytes);
        QCOMPARE(int(st().MemData.at(0x202B)), 0xFF);  // bytes 11-15 untouched
        QCOMPARE(signalCodeText(3), stored);
    }

    void moveUpDown()
    {
        Grid g;
        typeChannel(g, 1, "441");
        typeChannel(g, 2, "442");
        g.cells[2][ColName] = QStringLiteral("TWO");
        ChannelList list;
        setCurrentRow(2);
        QVERIFY(list.run(g, ChannelList::Up, [] { return true; }));
        QCOMPARE(currentRow(), 1);
        QCOMPARE(g.cells[1][ColRxFreq], QStringLiteral("442.00000"));
        QCOMPARE(g.cells[1][ColName], QStringLiteral("TWO"));
        QCOMPARE(bytesAt(st().MemData, 0x1000, 2), hex("44 20"));
        QCOMPARE(bytesAt(st().MemData, 0x1010, 2), hex("44 10"));
        QVERIFY(!list.run(g, ChannelList::Up, [] { return true; }));  // already first
        setCurrentRow(128);
        QVERIFY(!list.run(g, ChannelList::Down, [] { return true; }));
        setCurrentRow(1);
        QVERIFY(list.run(g, ChannelList::Down, [] { return true; }));
        QCOMPARE(currentRow(), 2);
        QCOMPARE(bytesAt(st().MemData, 0x1010, 2), hex("44 20"));
    }

    // Moving never touches the copy buffer: Paste writes what Copy stored.
    void moveKeepsCopyBuffer()
    {
        Grid g;
        typeChannel(g, 5, "445");
        typeChannel(g, 9, "449");
        ChannelList list;
        QVERIFY(list.copy(g, 5));
        setCurrentRow(9);
        list.run(g, ChannelList::Up, [] { return true; });
        list.paste(g, 2);
        QCOMPARE(g.cells[2][ColRxFreq], QStringLiteral("445.00000"));
        QCOMPARE(bytesAt(st().MemData, 0x1010, 2), hex("44 50"));
    }

    void insertAndDelete_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("lastSet");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("done");
        QTest::newRow("middle, last empty") << 3 << false << true << false << true;
        QTest::newRow("last set, yes") << 3 << true << true << true << true;
        QTest::newRow("last set, no") << 3 << true << false << true << false;
        QTest::newRow("first row") << 1 << false << true << false << true;
        QTest::newRow("on last row") << 128 << true << true << true << true;
    }
    void insertAndDelete()
    {
        QFETCH(int, row);
        QFETCH(bool, lastSet);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(bool, done);
        Grid g;
        for (int r = 1; r <= 4; ++r)
            typeChannel(g, r, QByteArray::number(440 + r));
        if (lastSet)
            typeChannel(g, 128, "448");
        const MemImage before = st().MemData;
        Grid gBefore = g;
        const uint32_t movedRx = channelRecord(row).rxFreq();
        ChannelList list;
        bool wasAsked = false;
        setCurrentRow(row);
        QCOMPARE(list.run(g, ChannelList::Insert, [&] { wasAsked = true; return answer; }), done);
        QCOMPARE(wasAsked, asked);
        if (!done) {
            QVERIFY(st().MemData == before);
            return;
        }
        QCOMPARE(g.row(row), QStringList(14, QString()));
        QVERIFY(channelRecord(row).isEmpty());
        if (row < 128) {
            QCOMPARE(g.row(row + 1), gBefore.row(row));
            QCOMPARE(channelRecord(row + 1).rxFreq(), movedRx);
        }
        // Delete takes it back out; the last row ends empty.
        QVERIFY(list.run(g, ChannelList::Delete, [] { return true; }));
        for (int r = 1; r < 128; ++r)
            QCOMPARE(g.row(r), gBefore.row(r));
        QCOMPARE(g.row(128), QStringList(14, QString()));
        QVERIFY(channelRecord(128).isEmpty());
    }

    void noCurrentRowDoesNothing()
    {
        Grid g;
        typeChannel(g, 1, "441");
        setCurrentRow(0);
        const MemImage before = st().MemData;
        ChannelList list;
        for (auto c : {ChannelList::Up, ChannelList::Down, ChannelList::Insert, ChannelList::Delete, ChannelList::Clear})
            QVERIFY(!list.run(g, c, [] { return true; }));
        QVERIFY(!list.copy(g, 0));
        list.paste(g, 0);
        list.clear(g, 0);
        QVERIFY(st().MemData == before);
    }

    // Where a click, double click or Enter on a cell opens its editor.
    void editColumn_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("rxEmpty");
        QTest::addColumn<bool>("txEmpty");
        QTest::addColumn<int>("target");
        QTest::newRow("empty row, name") << int(ColName) << true << true << int(ColRxFreq);
        QTest::newRow("empty row, more") << int(ColMore) << true << true << int(ColRxFreq);
        QTest::newRow("empty row, receive") << int(ColRxFreq) << true << true << int(ColRxFreq);
        QTest::newRow("receive only, encode") << int(ColEncode) << false << true << int(ColTxFreq);
        QTest::newRow("receive only, decode") << int(ColDecode) << false << true << int(ColDecode);
        QTest::newRow("channel, encode") << int(ColEncode) << false << false << int(ColEncode);
        QTest::newRow("channel, more") << int(ColMore) << false << false << int(ColMore);
    }
    void editColumn()
    {
        QFETCH(int, col);
        QFETCH(bool, rxEmpty);
        QFETCH(bool, txEmpty);
        QFETCH(int, target);
        QCOMPARE(::editColumn(col, rxEmpty, txEmpty), target);
    }

    // Enter moves on past hidden columns; the tone editors skip the encode column of a
    // channel without transmit frequency.
    void enterColumn_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("txEmpty");
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<int>("next");
        const QList<int> startUp{ColScrambler};
        QTest::newRow("receive") << int(ColRxFreq) << false << startUp << int(ColTxFreq);
        QTest::newRow("name") << int(ColName) << false << startUp << int(ColBcl);
        QTest::newRow("name, 9-13 hidden") << int(ColName) << false << QList<int>{9, 10, 11, 12, 13} << int(ColMore);
        QTest::newRow("option past scrambler") << int(ColOption) << false << startUp << int(ColMore);
        QTest::newRow("decode with transmit") << int(ColDecode) << false << startUp << int(ColEncode);
        QTest::newRow("decode receive only") << int(ColDecode) << true << startUp << int(ColPower);
        QTest::newRow("encode") << int(ColEncode) << false << startUp << int(ColPower);
        QTest::newRow("decode, encode hidden") << int(ColDecode) << false << QList<int>{ColEncode} << int(ColPower);
        QTest::newRow("decode, 4-7 hidden") << int(ColDecode) << false << QList<int>{4, 5, 6, 7} << int(ColName);
        QTest::newRow("nothing after") << int(ColOption) << false << QList<int>{13, 14} << int(ColOption);
    }
    void enterColumn()
    {
        QFETCH(int, col);
        QFETCH(bool, txEmpty);
        QFETCH(QList<int>, hidden);
        QFETCH(int, next);
        QCOMPARE(::enterColumn(col, txEmpty, [&](int c) { return !hidden.contains(c); }), next);
    }

    // Keys typed on the grid: digits and the point begin a frequency (or a name), any
    // printable character begins a name, and nothing else begins anything.
    void keyEdit_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("rxEmpty");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("start");
        const int none = Qt::NoModifier, pad = Qt::KeypadModifier, shift = Qt::ShiftModifier;
        QTest::newRow("5 on receive") << 1 << false << int(Qt::Key_5) << none << "5" << 1 << "5";
        QTest::newRow("keypad 7 on receive") << 1 << true << int(Qt::Key_7) << pad << "7" << 1 << "7";
        QTest::newRow("point on transmit") << 2 << false << int(Qt::Key_Period) << none << "." << 2 << ".";
        QTest::newRow("keypad comma is a point") << 2 << false << int(Qt::Key_Comma) << pad << "," << 2 << ".";
        QTest::newRow("5 on empty transmit") << 2 << true << int(Qt::Key_5) << none << "5" << 1 << "5";
        QTest::newRow("5 on decode") << 3 << false << int(Qt::Key_5) << none << "5" << 0 << "";
        QTest::newRow("letter on receive") << 1 << false << int(Qt::Key_A) << none << "a" << 0 << "";
        QTest::newRow("digit on name") << 8 << false << int(Qt::Key_3) << none << "3" << 8 << "3";
        QTest::newRow("letter on name") << 8 << false << int(Qt::Key_H) << none << "h" << 8 << "H";
        QTest::newRow("shift letter on name") << 8 << false << int(Qt::Key_A) << shift << "A" << 8 << "A";
        QTest::newRow("space on name") << 8 << false << int(Qt::Key_Space) << none << " " << 8 << " ";
        QTest::newRow("symbol on name") << 8 << false << int(Qt::Key_NumberSign) << shift << "#" << 8 << "#";
        QTest::newRow("letter on empty name") << 8 << true << int(Qt::Key_H) << none << "h" << 1 << "";
        QTest::newRow("digit on empty name") << 8 << true << int(Qt::Key_4) << none << "4" << 1 << "4";
        QTest::newRow("tilde on name") << 8 << false << int(Qt::Key_AsciiTilde) << shift << "~" << 0 << "";
        QTest::newRow("brace on name") << 8 << false << int(Qt::Key_BraceLeft) << shift << "{" << 0 << "";
        QTest::newRow("wide char on name") << 8 << false << 0 << none << "中" << 0 << "";
        for (const char* l : {"c", "d", "i", "v", "C", "V"})
            QTest::addRow("%s on name", l) << 8 << false << int(Qt::Key_A + (QChar(*l).toUpper().unicode() - 'A'))
                                           << (QChar(*l).isUpper() ? shift : none) << l << 0 << "";
        QTest::newRow("ctrl+a on name") << 8 << false << int(Qt::Key_A) << int(Qt::ControlModifier) << "" << 0 << "";
        QTest::newRow("alt+h on name") << 8 << false << int(Qt::Key_H) << int(Qt::AltModifier) << "h" << 0 << "";
        QTest::newRow("ctrl+5 on receive") << 1 << false << int(Qt::Key_5) << int(Qt::ControlModifier) << "5" << 0 << "";
        // Keys whose Windows codes lie among the characters: never a stray character.
        for (auto [name, key] : {std::pair{"F1", Qt::Key_F1}, {"F11", Qt::Key_F11}, {"Delete", Qt::Key_Delete},
                                 {"Insert", Qt::Key_Insert}, {"Home", Qt::Key_Home}, {"End", Qt::Key_End},
                                 {"PageUp", Qt::Key_PageUp}, {"Left", Qt::Key_Left}, {"Shift", Qt::Key_Shift},
                                 {"Escape", Qt::Key_Escape}, {"Tab", Qt::Key_Tab}})
            QTest::addRow("%s on name", name) << 8 << false << int(key) << none << "" << 0 << "";
        QTest::newRow("escape text on name") << 8 << false << int(Qt::Key_Escape) << none << "" << 0 << "";
        QTest::newRow("keypad home on receive") << 1 << false << int(Qt::Key_Home) << pad << "" << 0 << "";
    }
    void keyEdit()
    {
        QFETCH(int, col);
        QFETCH(bool, rxEmpty);
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(QString, text);
        QFETCH(int, target);
        QFETCH(QString, start);
        const KeyEdit e = ::keyEdit(col, rxEmpty, key, Qt::KeyboardModifiers(mods), text);
        QCOMPARE(e.col, target);
        QCOMPARE(e.text, start);
    }

    // The receive commit's rules by program: clearing a named channel, a new channel whose
    // frequency lies in no transmit band, and a receive frequency moved across 174 MHz.
    void receiveRules_data()
    {
        addPrograms();
        QTest::addColumn<QByteArray>("nameAfterClear");
        QTest::addColumn<QString>("newTx");           // a new channel on 146.52 outside the transmit bands
        QTest::addColumn<QString>("txAfterCrossing");  // 446 / 446, then the receive frequency 145
        QTest::newRow("Quarnel") << "Quarnel" << hex("20 20 20 20 20 20 20") << "" << "145.00000";
        QTest::newRow("W6") << "W6" << QByteArray("OLDNAME") << "146.52000" << "446.00000";
    }
    void receiveRules()
    {
        QFETCH(QString, program);
        QFETCH(QByteArray, nameAfterClear);
        QFETCH(QString, newTx);
        QFETCH(QString, txAfterCrossing);
        startProgram(program);
        // Receive from 136 MHz, transmit only above 400 MHz.
        st().FreqLow = {136, 400, 136, 400};
        st().FreqHigh = {470, 470, 470, 470};
        Grid g;
        typeChannel(g, 2, "446");
        SetChannelName(2, QStringLiteral("OLDNAME"));
        st().MemData.set(signalCodeAddr(2), {4, 5, 6, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 3});
        QString empty;
        SetRxFreq(g, empty);
        QCOMPARE(g.row(2), QStringList(14, QString()));
        QCOMPARE(bytesAt(st().MemData, channelRecordAddr(2), 16), QByteArray(16, char(0xFF)));
        QCOMPARE(bytesAt(st().MemData, channelNameAddr(2), 7), nameAfterClear);
        QCOMPARE(bytesAt(st().MemData, signalCodeAddr(2), 3), hex("04 05 06"));

        typeChannel(g, 3, "146.52");
        QCOMPARE(g.cells[3][ColTxFreq], newTx);
        QCOMPARE(g.cells[3][ColEncode], newTx.isEmpty() ? QString() : QStringLiteral("None"));
        QCOMPARE(bytesAt(st().MemData, channelRecordAddr(3) + 4, 4),
                 newTx.isEmpty() ? hex("FF FF FF FF") : bytesAt(st().MemData, channelRecordAddr(3), 4));

        st().FreqLow.fill(136);
        typeChannel(g, 4, "446");
        typeChannel(g, 4, "145");
        QCOMPARE(g.cells[4][ColRxFreq], QStringLiteral("145.00000"));
        QCOMPARE(g.cells[4][ColTxFreq], txAfterCrossing);
        QCOMPARE(bcd::freqText(channelRecord(4).txFreq()), txAfterCrossing);
    }

    // A new channel: its record, its ID code for itself only, and its name by program.
    void newChannelByProgram_data()
    {
        addPrograms();
        QTest::addColumn<QByteArray>("nameBytes");
        QTest::addColumn<QString>("nameCell");
        QTest::newRow("Quarnel") << "Quarnel" << hex("20 20 20 20 20 20 20") << "";
        QTest::newRow("W6") << "W6" << QByteArray("old\x01nam") << "old nam";
    }
    void newChannelByProgram()
    {
        QFETCH(QString, program);
        QFETCH(QByteArray, nameBytes);
        QFETCH(QString, nameCell);
        startProgram(program);
        st().MemData.set(channelNameAddr(5), {'o', 'l', 'd', 0x01, 'n', 'a', 'm'});
        st().MemData.set(signalCodeAddr(6), {7, 7, 7, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 3});
        Grid g;
        typeChannel(g, 5, "446.5");
        QCOMPARE(g.row(5), QStringList({"446.50000", "446.50000", "None", "None", "High", "Add", "Wide", nameCell,
                                         "Off", "Off", "Off", "Off", "7", ">>"}));
        QCOMPARE(bytesAt(st().MemData, channelRecordAddr(5), 16),
                 hex("44 65 00 00 44 65 00 00 FF FF FF FF 04 00 46 00"));
        QCOMPARE(bytesAt(st().MemData, channelNameAddr(5), 7), nameBytes);
        QCOMPARE(bytesAt(st().MemData, signalCodeAddr(5), 16), hex("00 00 00 FF FF FF FF FF FF FF 03 FF FF FF FF FF"));
        QCOMPARE(bytesAt(st().MemData, signalCodeAddr(6), 3), hex("07 07 07"));
        QCOMPARE(bytesAt(st().MemData, signalCodeAddr(4), 16), QByteArray(16, char(0xFF)));
    }

    void powerListOrder_data()
    {
        addPrograms();
        QTest::addColumn<QStringList>("items");
        QTest::newRow("Quarnel") << "Quarnel" << QStringList{"High", "Low"};
        QTest::newRow("W6") << "W6" << QStringList{"Low", "High"};
    }
    void powerListOrder()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, items);
        startProgram(program);
        QCOMPARE(listItems(ColPower), items);
        Grid g;
        typeChannel(g, 1, "446");
        commitList(g, ColPower, QStringLiteral("Low"));
        QVERIFY(!channelRecord(1).highPower());
    }

    // Where names stay with the channel number, every list operation leaves the name bytes as
    // they are, and each row that holds a channel shows the name stored for it.
    void namesStayWithTheChannelNumber()
    {
        startProgram(QStringLiteral("W6"));
        for (int n = 1; n <= 6; ++n) {
            putRecord(n, 440 + n);
            SetChannelName(n, QStringLiteral("CH%1").arg(n));
        }
        putRecord(128, 448);
        SetChannelName(128, QStringLiteral("LAST"));
        SetChannelName(9, QStringLiteral("SPARE"));
        Grid g;
        g.decode();
        const QByteArray names = nameBytes();
        ChannelList list;
        const auto step = [&](const char* what, auto&& op) {
            op();
            QVERIFY2(namesDiffer(g).isEmpty(), qPrintable(QString::fromLatin1(what) + QStringLiteral(": ") + namesDiffer(g)));
            QVERIFY2(nameBytes() == names, what);
        };
        step("CH-Up on 5", [&] { setCurrentRow(5); list.run(g, ChannelList::Up, [] { return true; }); });
        QCOMPARE(g.cells[4][ColRxFreq], QStringLiteral("445.00000"));
        QCOMPARE(g.cells[4][ColName], QStringLiteral("CH4    "));
        step("CH-Down on 4", [&] { list.run(g, ChannelList::Down, [] { return true; }); });
        step("Insert on 3", [&] { setCurrentRow(3); list.run(g, ChannelList::Insert, [] { return true; }); });
        QCOMPARE(g.cells[3][ColName], QString());
        QCOMPARE(g.cells[4][ColRxFreq], QStringLiteral("443.00000"));
        QCOMPARE(g.cells[4][ColName], QStringLiteral("CH4    "));
        step("Delete on 2", [&] { setCurrentRow(2); list.run(g, ChannelList::Delete, [] { return true; }); });
        step("Copy 1, Paste on 9", [&] {
            QVERIFY(list.copy(g, 1));
            list.paste(g, 9);
        });
        QCOMPARE(g.cells[9][ColName], QStringLiteral("SPARE  "));
        step("Clear 9, retype", [&] {
            typeChannel(g, 9, "");
            typeChannel(g, 9, "446.1");
        });
        QCOMPARE(g.cells[9][ColName], QStringLiteral("SPARE  "));
        step("Edit Clear on 1", [&] { list.clear(g, 1); });
        // What a new decode shows is what the grid shows.
        Grid again;
        again.decode();
        for (int r = 1; r <= 128; ++r)
            QCOMPARE(again.row(r), g.row(r));
    }

    void copyPasteClear()
    {
        Grid g;
        typeChannel(g, 1, "441");
        commitTone(g, ColDecode, QStringLiteral("D754I"));
        SetChannelName(1, QStringLiteral("KEEP"));
        ChannelList list;
        QVERIFY(!list.copy(g, 2));  // empty row: nothing copied
        QVERIFY(!list.ChannelCopied);
        QVERIFY(list.copy(g, 1));
        list.paste(g, 7);
        QCOMPARE(bytesAt(st().MemData, 0x1060, 16), bytesAt(st().MemData, 0x1000, 16));
        QCOMPARE(g.row(7), g.row(1));
        list.clear(g, 1);
        QVERIFY(channelRecord(1).isEmpty());
        QCOMPARE(g.row(1), QStringList(14, QString()));
        QCOMPARE(GetChannelName(1), QStringLiteral("KEEP   "));  // Edit Clear leaves the name bytes
        setCurrentRow(7);
        list.run(g, ChannelList::Clear, [] { return true; });
        QCOMPARE(bytesAt(st().MemData, channelNameAddr(7), 7), hex("20 20 20 20 20 20 20"));
    }
};

QUARNEL_TEST(TestChannelEdit)
#include "tst_channeledit.moc"
