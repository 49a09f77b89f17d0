// Channel editing in the second program's grid, driven as a user drives it: its name editor,
// Paste after File New, the names that stay with the channel number, and what the first
// program's editing keeps for it. The rules themselves are tested on the logic (tst_channeledit).

#include "image/areas.h"
#include "image/channeledit.h"
#include "image/state.h"
#include "mainwin/channelgridview.h"
#include "mainwin/mainwindowaccess.h"
#include "tests/model2/w6fixture.h"
#include "tests/support/imagebytes.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// The main window of the program named, with the editing steps a user takes on its grid.
struct Program : ProgramWindow {
    ChannelGridView* grid = nullptr;

    explicit Program(const QString& name = QStringLiteral("W6")) : ProgramWindow(name) { grid = ui(*w).ChannelGrid; }
    bool show()
    {
        if (!showActive(*w))
            return false;
        grid->setFocus();
        return true;
    }
    QLineEdit* text() const { return ui(*w).txtMemChannel; }
    void enterOn(int row, int col)
    {
        grid->setFocus();
        grid->setCell(row, col);
        QTest::keyClick(grid, Qt::Key_Return);
    }
    // The names shown for the rows that hold a channel, against the names stored for them.
    QString namesDiffer() const
    {
        QStringList wrong;
        for (int r = 1; r <= 128; ++r) {
            const QString cell = grid->cell(r, ColName);
            const bool empty = grid->cell(r, ColRxFreq).isEmpty();
            if (empty ? !cell.isEmpty() : cell != shownChannelName(r))
                wrong << QStringLiteral("row %1 shows '%2'").arg(r).arg(cell);
        }
        return wrong.join(QStringLiteral(", "));
    }
};

QByteArray nameBytes()
{
    return bytesAt(st().MemData, channelNameAddr(1), 128 * 7);
}

}  // namespace

class TestW6Edit : public QObject {
    Q_OBJECT

private slots:
    // Keys in the text editor: what it holds afterwards, by program where they differ.
    void editorKeys_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("start");  // "grid": a key on the grid opens it; "all": Enter,
                                             // the text selected; "end": the caret at the end
        QTest::addColumn<QString>("keys");   // "<" is Backspace, "^" a paste of the clipboard
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");
        QTest::newRow("W6 b then cd") << "W6" << 8 << "grid" << "bcd" << "" << "Bcd";
        QTest::newRow("Quarnel b then cd") << "Quarnel" << 8 << "grid" << "bcd" << "" << "BCD";
        QTest::newRow("W6 eighth character") << "W6" << 8 << "end" << "x" << "" << "ZULU 12";
        QTest::newRow("W6 over a selected full name") << "W6" << 8 << "all" << "x" << "" << "ZULU 12";
        QTest::newRow("Quarnel over a selected full name") << "Quarnel" << 8 << "all" << "x" << "" << "X";
        QTest::newRow("W6 after a deletion") << "W6" << 8 << "end" << "<x" << "" << "ZULU 1x";
        QTest::newRow("W6 full name emptied, then typed") << "W6" << 8 << "all" << "<ab" << "" << "ab";
        QTest::newRow("W6 tenth digit") << "W6" << 1 << "end" << "5" << "" << "446.00000";
        QTest::newRow("W6 tenth digit over a selection") << "W6" << 1 << "all" << "45" << "" << "45";
        QTest::newRow("W6 twenty characters pasted") << "W6" << 8 << "all" << "<^" << "abcdefghijKLMNOPQRST"
                                                     << "abcdefg";
        QTest::newRow("W6 paste filtered") << "W6" << 8 << "all" << "<^" << "a~b{c|d}e" << "abcde";
        QTest::newRow("W6 paste over a selected full name") << "W6" << 8 << "all" << "^" << "ab" << "ZULU 12";
        QTest::newRow("W6 paste after a full name") << "W6" << 8 << "end" << "^" << "ab" << "ZULU 12";
        QTest::newRow("W6 paste after a deletion") << "W6" << 8 << "end" << "<^" << "ab" << "ZULU 1a";
        QTest::newRow("Quarnel paste over a selected full name") << "Quarnel" << 8 << "all" << "^" << "ab" << "AB";
        QTest::newRow("W6 frequency pasted") << "W6" << 1 << "all" << "^" << "446.0062500 MHz" << "446.00625";
    }
    void editorKeys()
    {
        QFETCH(QString, program);
        QFETCH(int, col);
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, clipboard);
        QFETCH(QString, text);
        Program p(program);
        QVERIFY(p.show());
        putChannel(6, 446.0, QStringLiteral("ZULU 12"));
        p.w->RefreshChannels();
        QApplication::clipboard()->setText(clipboard);
        p.grid->setCell(6, col);
        if (start == QLatin1String("grid")) {
            QTest::keyClick(p.grid, char(keys[0].unicode()));
            keys.remove(0, 1);
        } else {
            QTest::keyClick(p.grid, Qt::Key_Return);
            QCOMPARE(p.text()->selectedText(), p.text()->text());
            if (start == QLatin1String("end"))
                QTest::keyClick(p.text(), Qt::Key_End);
        }
        QVERIFY(p.text()->isVisible());
        for (QChar k : keys) {
            if (k == u'<')
                QTest::keyClick(p.text(), Qt::Key_Backspace);
            else if (k == u'^')
                QTest::keyClick(p.text(), Qt::Key_Insert, Qt::ShiftModifier);
            else
                QTest::keyClick(p.text(), char(k.unicode()));
        }
        QCOMPARE(p.text()->text(), text);
        QTest::keyClick(p.text(), Qt::Key_Return);
        if (col == ColName)
            QCOMPARE(bytesAt(st().MemData, channelNameAddr(6), 7), text.toLatin1().leftJustified(7, ' '));
    }

    // Copy, then File New: Ctrl+V in the grid and in an editor pastes in W6 and not in Quarnel.
    void pasteAfterFileNew_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("pastes");
        QTest::newRow("W6") << "W6" << true;
        QTest::newRow("Quarnel") << "Quarnel" << false;
    }
    void pasteAfterFileNew()
    {
        QFETCH(QString, program);
        QFETCH(bool, pastes);
        Program p(program);
        QVERIFY(p.show());
        // Ctrl+V before any Copy pastes nothing.
        p.grid->setCell(2, 1);
        QTest::keyClick(p.grid, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(channelRecord(2).isEmpty());

        putChannel(1, 446.5, QStringLiteral("ONE"));
        p.w->RefreshChannels();
        p.grid->setCell(1, 3);
        QTest::keyClick(p.grid, Qt::Key_C, Qt::ControlModifier);
        const QByteArray copied = bytesAt(st().MemData, channelRecordAddr(1), 16);
        p.prompts.answers.enqueue(platform::Answer::Ok);
        p.w->mnuFile_New_Click();
        QVERIFY(!ui(*p.w).mnuEdit_Paste->isEnabled());

        p.grid->setFocus();
        p.grid->setCell(3, 2);
        QTest::keyClick(p.grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(bytesAt(st().MemData, channelRecordAddr(3), 16), pastes ? copied : QByteArray(16, char(0xFF)));
        QCOMPARE(p.grid->cell(3, ColRxFreq), pastes ? QStringLiteral("446.50000") : QString());

        p.enterOn(4, 1);
        QVERIFY(p.text()->isVisible());
        QTest::keyClick(p.text(), Qt::Key_V, Qt::ControlModifier);
        // A paste stores the editor first; Quarnel's disabled Paste leaves it open.
        QCOMPARE(p.text()->isHidden(), pastes);
        QCOMPARE(bytesAt(st().MemData, channelRecordAddr(4), 16), pastes ? copied : QByteArray(16, char(0xFF)));
        // The menu entry itself stays as File New left it.
        QVERIFY(!ui(*p.w).mnuEdit_Paste->isEnabled());
    }

    // Ctrl+C and Ctrl+D reach their commands while their menu entries are disabled.
    void copyAndClearWhileDisabled()
    {
        Program p;
        QVERIFY(p.show());
        putChannel(1, 446.5, QStringLiteral("ONE"));
        putChannel(2, 446.6, QStringLiteral("TWO"));
        p.w->RefreshChannels();
        ui(*p.w).mnuEdit_Copy->setEnabled(false);
        ui(*p.w).mnuEdit_Clear->setEnabled(false);
        p.grid->setCell(1, 2);
        QTest::keyClick(p.grid, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(p.w->channelList.ChannelCopied);
        p.grid->setCell(2, 2);
        QTest::keyClick(p.grid, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(channelRecord(2).isEmpty());
        // Shift with Ctrl is no Edit key.
        p.grid->setCell(1, 2);
        QTest::keyClick(p.grid, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!channelRecord(1).isEmpty());
    }

    // 446.5 typed into an empty row: the record, the ID code in row 257, and the cell moved on.
    void newChannelTyped()
    {
        Program p;
        QVERIFY(p.show());
        st().MemData.set(0x1020, {7, 8, 9, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 3});
        p.enterOn(1, 1);
        typeKeys(QStringLiteral("446.5"));
        QTest::keyClick(p.text(), Qt::Key_Return);
        QCOMPARE(bytesAt(st().MemData, 0x0010, 16), hex("44 65 00 00 44 65 00 00 FF FF FF FF 04 00 46 00"));
        QCOMPARE(bytesAt(st().MemData, 0x1010, 11), hex("00 00 00 FF FF FF FF FF FF FF 03"));
        QCOMPARE(p.grid->col(), 2);
        QCOMPARE(p.grid->cell(1, ColPower), QStringLiteral("High"));

        // The "000" stays this channel's: commands with another channel current store nothing.
        p.grid->setCell(2, 3);
        p.w->CommitPendingEdit();
        QTest::keyClick(p.grid, Qt::Key_D, Qt::ControlModifier);
        p.prompts.files.enqueue(std::nullopt);
        p.w->mnuFile_Save_Click();
        QCOMPARE(bytesAt(st().MemData, 0x1020, 11), hex("07 08 09 FF FF FF FF FF FF FF 03"));
        QCOMPARE(bytesAt(st().MemData, 0x1010, 11), hex("00 00 00 FF FF FF FF FF FF FF 03"));
    }

    // CH-Up, CH-Down, Insert, Delete, Paste, and a channel cleared and typed again: the name
    // cells show the stored names, the name bytes stay, and a saved file opens to the same grid.
    void namesStayWithTheChannelNumber()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("names.dat"));
        Program p;
        QVERIFY(p.show());
        for (int n = 1; n <= 6; ++n)
            putChannel(n, 440 + n, QStringLiteral("CH%1").arg(n));
        SetChannelName(8, QStringLiteral("EIGHT"));
        p.w->RefreshChannels();
        const QByteArray names = nameBytes();
        const auto check = [&](const char* what) {
            QVERIFY2(p.namesDiffer().isEmpty(), qPrintable(QString::fromLatin1(what) + QStringLiteral(": ") + p.namesDiffer()));
            QVERIFY2(nameBytes() == names, what);
        };

        p.grid->setCell(5, 1);
        ui(*p.w).CmdButtons[0]->click();
        QCOMPARE(p.grid->row(), 4);
        QCOMPARE(p.grid->cell(4, ColRxFreq), QStringLiteral("445.00000"));
        check("CH-Up on 5");
        p.w->tlbButton(QStringLiteral("MoveDown"))->trigger();
        check("CH-Down on 4");
        p.grid->setCell(3, 1);
        ui(*p.w).CmdButtons[2]->click();
        check("Insert on 3");
        p.grid->setCell(2, 1);
        ui(*p.w).CmdButtons[3]->click();
        check("Delete on 2");
        p.grid->setCell(1, 1);
        QTest::keyClick(p.grid, Qt::Key_C, Qt::ControlModifier);
        p.grid->setCell(8, 1);
        QTest::keyClick(p.grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(p.grid->cell(8, ColName), QStringLiteral("EIGHT  "));
        check("Paste on 8");
        p.grid->setCell(8, 1);
        ui(*p.w).CmdButtons[4]->click();
        p.enterOn(8, 1);
        typeKeys(QStringLiteral("446.1"));
        QTest::keyClick(p.text(), Qt::Key_Return);
        QCOMPARE(p.grid->cell(8, ColName), QStringLiteral("EIGHT  "));
        check("clear and retype 8");

        QStringList shown;
        for (int r = 1; r <= 128; ++r)
            shown << rowTexts(p.grid, r).join(QLatin1Char('|'));
        p.prompts.files.enqueue(file);
        QVERIFY(p.w->mnuFile_SaveAs_Click());
        p.prompts.answers.enqueue(platform::Answer::Ok);
        p.w->mnuFile_New_Click();
        p.prompts.files.enqueue(file);
        p.w->mnuFile_Open_Click();
        QCOMPARE(nameBytes(), names);
        for (int r = 1; r <= 128; ++r)
            QCOMPARE(rowTexts(p.grid, r).join(QLatin1Char('|')), shown[r - 1]);
    }

    // Copy, CH-Up, Paste: the pasted channel is the copied one, not the one moved.
    void movesLeaveTheCopy()
    {
        Program p;
        QVERIFY(p.show());
        putChannel(5, 445, QStringLiteral("FIVE"));
        putChannel(9, 449, QStringLiteral("NINE"));
        p.w->RefreshChannels();
        p.grid->setCell(5, 1);
        QTest::keyClick(p.grid, Qt::Key_C, Qt::ControlModifier);
        p.grid->setCell(9, 1);
        ui(*p.w).CmdButtons[0]->click();
        p.grid->setCell(2, 1);
        QTest::keyClick(p.grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(p.grid->cell(2, ColRxFreq), QStringLiteral("445.00000"));
        QCOMPARE(bytesAt(st().MemData, channelRecordAddr(2), 4), hex("44 50 00 00"));
    }

    // The Edit commands and channel buttons with no current row change nothing; an open editor
    // is stored before the grid scrolls.
    void noRowAndScrolling()
    {
        Program p;
        QVERIFY(p.show());
        putChannel(1, 446.0, QStringLiteral("ONE"));
        p.w->RefreshChannels();
        p.grid->setCell(1, 1);
        QTest::keyClick(p.grid, Qt::Key_C, Qt::ControlModifier);
        p.grid->setCurrentCell(-1, -1);
        const MemImage before = st().MemData;
        p.w->mnuEdit_Paste_Click();
        p.w->mnuEdit_Clear_Click();
        st().CurRow = 0;
        for (QPushButton* b : ui(*p.w).CmdButtons)
            b->click();
        QVERIFY(st().MemData == before);

        p.enterOn(2, 1);
        typeKeys(QStringLiteral("145"));
        p.grid->verticalScrollBar()->setValue(p.grid->verticalScrollBar()->value() + 5);
        QTRY_COMPARE(p.grid->cell(2, 1), QStringLiteral("400.00000"));
        QVERIFY(p.text()->isHidden());
    }

    // After File New or a decode the grid shows its first cell, and what is typed next lands on
    // that channel, not on the one current before.
    void currentChannelAfterNewAndDecode_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("fileNew");
        QTest::newRow("W6 File New") << "W6" << true;
        QTest::newRow("W6 decode") << "W6" << false;
        QTest::newRow("Quarnel File New") << "Quarnel" << true;
        QTest::newRow("Quarnel decode") << "Quarnel" << false;
    }
    void currentChannelAfterNewAndDecode()
    {
        QFETCH(QString, program);
        QFETCH(bool, fileNew);
        Program p(program);
        QVERIFY(p.show());
        putChannel(5, 440.0, QStringLiteral("FIVE"));
        p.w->RefreshChannels();
        p.grid->setCell(5, 3);
        QCOMPARE(int(st().CurRow), 5);
        QCOMPARE(int(st().CurCol), 3);
        if (fileNew) {
            p.prompts.answers.enqueue(platform::Answer::Ok);
            p.w->mnuFile_New_Click();
        } else {
            p.w->RefreshChannels();
        }
        QCOMPARE(p.grid->row(), 1);
        QCOMPARE(p.grid->col(), 1);
        QCOMPARE(int(st().CurRow), 1);
        QCOMPARE(int(st().CurCol), 1);
        const QByteArray five = bytesAt(st().MemData, channelRecordAddr(5), 16);

        p.grid->setFocus();
        QTest::keyClick(p.grid, '4');
        QTest::keyClicks(p.text(), QStringLiteral("46"));
        QTest::keyClick(p.text(), Qt::Key_Return);
        QTRY_COMPARE(p.grid->cell(1, ColRxFreq), QStringLiteral("446.00000"));
        QVERIFY(!channelRecord(1).isEmpty());
        QCOMPARE(bytesAt(st().MemData, channelRecordAddr(5), 16), five);
    }

    // The text editor lies over the cell it edits, whatever the column.
    void editorOverItsCell_data()
    {
        QTest::addColumn<int>("col");
        QTest::newRow("receive") << 1;
        QTest::newRow("name") << 8;
        QTest::newRow("decode") << 3;
        QTest::newRow("scrambler") << 13;
    }
    void editorOverItsCell()
    {
        QFETCH(int, col);
        Program p;
        QVERIFY(p.show());
        putChannel(40, 446.0, QStringLiteral("FORTY"));
        p.w->RefreshChannels();
        p.grid->scrollToItem(p.grid->item(39, col - 1));
        p.enterOn(40, col);
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor == p.text() || editor == ui(*p.w).cboQtDqt || editor == ui(*p.w).cboPowerScan);
        const QRect cell = p.grid->visualRect(p.grid->model()->index(39, col - 1));
        const QPoint cellAt = p.grid->viewport()->mapTo(p.w.get(), cell.topLeft());
        const QPoint editorAt = editor->mapTo(p.w.get(), QPoint(0, 0));
        QCOMPARE(editorAt, cellAt);
        QVERIFY(editor->width() <= cell.width());
    }
};

QUARNEL_TEST(TestW6Edit)
#include "tst_w6edit.moc"
