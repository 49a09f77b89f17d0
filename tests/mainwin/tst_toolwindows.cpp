// The memory map, the column chooser and the about box.

#include "image/state.h"
#include "mainwin/frmabout.h"
#include "mainwin/frmmemorymap.h"
#include "mainwin/frmselcolumns.h"
#include "model1/quarnelprofile.h"
#include "platform/flexgrid.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

// Each test builds its form after init has reset the shared state, drives it through its widgets,
// and then checks both the widgets and st(). The helper cell reads one grid cell of the memory map
// as text.
class TestToolWindows : public QObject {
    Q_OBJECT

    static QString cell(frmMemoryMap& w, int row, int col) { return w.msgMemory->textMatrix(row, col); }

private slots:
    // Qt Test calls init before every test function, so each one starts from the quarnel profile
    // and freshly initialised memory data. Without it, bytes and column flags written by one test
    // would show up in the next.
    void init()
    {
        resetState(quarnelProfile());
        InitMemData();
    }

    // The grid has a header row and a header column, so its 1025 rows hold 1024 lines of 16 bytes,
    // 0x4000 bytes in all. Cell (r, c) shows address (r-1)*16 + (c-1): for example, row 0x84,
    // column 2 is 0x83*16 + 1 = 0x0831.
    void memoryMapShowsImage()
    {
        // The byte is written before the form is built so that the grid picks it up. 0x5A is the
        // 90 that LblValue shows in decimal once the last cell is selected.
        st().MemData.at(0x3FFF) = 0x5A;
        frmMemoryMap w(nullptr);
        QCOMPARE(w.msgMemory->rows(), 1025);
        QCOMPARE(w.msgMemory->cols(), 17);
        QCOMPARE(cell(w, 1, 1), QStringLiteral("FF"));
        QCOMPARE(cell(w, 0x84, 2), QStringLiteral("17"));  // 0x0831
        QCOMPARE(w.msgMemory->textMatrix(0, 16), QStringLiteral("F"));
        QCOMPARE(w.msgMemory->textMatrix(1024, 0), QStringLiteral("3FF"));
        // Before any move, the labels describe the first byte: address 00 and its untouched value
        // 255.
        QCOMPARE(w.lblAddr->text(), QStringLiteral("00"));
        QCOMPARE(w.LblValue->text(), QStringLiteral("255"));
        w.msgMemory->setCell(1024, 16);
        QCOMPARE(w.lblAddr->text(), QStringLiteral("3FFF"));
        QCOMPARE(w.LblValue->text(), QStringLiteral("90"));
    }

    // The grid shows its header and sixteen whole rows, no part of a seventeenth, and its
    // columns reach the scroll bar.
    void memoryMapShowsSixteenRows()
    {
        frmMemoryMap w(nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        FlexGrid* g = w.msgMemory;
        QCOMPARE(g->viewport()->height(), 16 * g->rowHeight(0));
        int columns = 0;
        for (int c = 0; c < g->columnCount(); ++c)
            columns += g->columnWidth(c);
        // Because the column widths add up exactly to the viewport width, the horizontal bar stays
        // hidden while the vertical bar is needed for the remaining rows.
        QCOMPARE(g->viewport()->width(), columns);
        QVERIFY(g->verticalScrollBar()->isVisible());
        QVERIFY(!g->horizontalScrollBar()->isVisible());
        QCOMPARE(g->rowAt(g->viewport()->height() - 1), 15);
    }

    // An empty edit commits as FF, one digit is padded to two, and two digits stay as they are.
    void memCellCommitTexts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");
        QTest::newRow("empty") << "" << "FF";
        QTest::newRow("one digit") << "7" << "07";
        QTest::newRow("two digits") << "A5" << "A5";
    }
    void memCellCommitTexts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        QCOMPARE(memCellText(typed), cell);
    }

    void memoryMapEditing()
    {
        frmMemoryMap w(nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.msgMemory->setFocus();
        w.msgMemory->setCell(6, 16);  // image row 5, byte 15
        // A hex digit typed on the grid opens the editor with that digit, and Return then commits
        // it padded. Row 6, column 16 is address 5*16 + 15 = 0x5F, which is checked after OK
        // below.
        QTest::keyClick(w.msgMemory, Qt::Key_7);
        QVERIFY(w.txtMemory->isVisible());
        QCOMPARE(w.txtMemory->text(), QStringLiteral("7"));
        QTest::keyClick(w.txtMemory, Qt::Key_Return);
        QCOMPARE(cell(w, 6, 16), QStringLiteral("07"));
        QCOMPARE(w.msgMemory->row(), 7);  // wrapped to the next row
        QCOMPARE(w.msgMemory->col(), 1);

        // Beyond the first part of the image Enter in the last column stays.
        w.msgMemory->setCell(201, 16);
        // Return on the grid opens the editor. Once cleared and committed, the cell becomes FF, as
        // in memCellCommitTexts. Row 201, column 16 is address 200*16 + 15 = 0xC8F.
        QTest::keyClick(w.msgMemory, Qt::Key_Return);
        w.txtMemory->clear();
        QTest::keyClick(w.txtMemory, Qt::Key_Return);
        QCOMPARE(cell(w, 201, 16), QStringLiteral("FF"));
        QCOMPARE(w.msgMemory->row(), 201);
        QCOMPARE(w.msgMemory->col(), 16);

        // Esc restores the cell; a third digit is refused while nothing is selected.
        w.msgMemory->setCell(2, 2);
        // The editor opens with A and takes the lowercase b in upper case; the c would be a third
        // digit and is dropped.
        QTest::keyClick(w.msgMemory, Qt::Key_A);
        QTest::keyClicks(w.txtMemory, QStringLiteral("bc"));
        QCOMPARE(w.txtMemory->text(), QStringLiteral("AB"));
        // Escape closes only the editor, not the form, and the cell keeps FF.
        QTest::keyClick(w.txtMemory, Qt::Key_Escape);
        QVERIFY(!w.txtMemory->isVisible());
        QVERIFY(w.isVisible());
        QCOMPARE(cell(w, 2, 2), QStringLiteral("FF"));

        // Pasted text that is not a hexadecimal byte is refused whole; the byte keeps its value.
        w.msgMemory->setTextMatrix(3, 3, QStringLiteral("3C"));
        w.msgMemory->setCell(3, 3);
        // Each string is pasted over a full selection and must leave 3C in both the editor and the
        // cell. Return moves the cursor on, so the cell is selected again after every round.
        for (const char* junk : {"zz", "9x", "123", "-1", "\xFF"}) {
            QTest::keyClick(w.msgMemory, Qt::Key_Return);
            QGuiApplication::clipboard()->setText(QString::fromLatin1(junk));
            w.txtMemory->selectAll();
            w.txtMemory->paste();
            QCOMPARE(w.txtMemory->text(), QStringLiteral("3C"));
            QTest::keyClick(w.txtMemory, Qt::Key_Return);
            QCOMPARE(cell(w, 3, 3), QStringLiteral("3C"));
            w.msgMemory->setCell(3, 3);
        }
        QTest::keyClick(w.msgMemory, Qt::Key_Return);
        // Lowercase hex is accepted and shown as A5. Cell (3, 3) is address 2*16 + 2 = 0x22.
        QGuiApplication::clipboard()->setText(QStringLiteral("a5"));
        w.txtMemory->selectAll();
        w.txtMemory->paste();
        QTest::keyClick(w.txtMemory, Qt::Key_Return);
        QCOMPARE(cell(w, 3, 3), QStringLiteral("A5"));

        // Edits live only in the grid until OK copies them into MemData.
        QCOMPARE(st().MemData.at(0x5F), uint8_t(0xFF));  // nothing written before OK
        w.cmdOK->click();
        QCOMPARE(st().MemData.at(0x5F), uint8_t(0x07));
        QCOMPARE(st().MemData.at(0x22), uint8_t(0xA5));
    }

    // Every seventh byte gets the low eight bits of its address, so a write-back that shifts or
    // drops bytes would differ from the copy. The inner scopes destroy each form before the
    // comparison, so anything written when the form closes is counted too.
    void memoryMapOkWritesBackExactlyAndCancelNothing()
    {
        for (int a = 0; a < st().MemData.size(); a += 7)
            st().MemData.at(a) = uint8_t(a);
        const MemImage before = st().MemData;
        {
            frmMemoryMap w(nullptr);
            w.cmdOK->click();
        }
        QVERIFY(st().MemData == before);
        {
            frmMemoryMap w(nullptr);
            w.msgMemory->setTextMatrix(1, 1, QStringLiteral("12"));
            w.cmdCancel->click();
        }
        QVERIFY(st().MemData == before);
    }

    // ColumnSel 0, 1 and 14 are hidden, and their columns stay visible in st() whatever is chosen.
    // Unchecking 2 and then inverting leaves 2 checked and 3 to 13 unchecked. OK writes the same
    // flags into both ColVisible and ColVisibleB.
    void columnChooser()
    {
        frmSelColumns w(nullptr);
        QVERIFY(w.ColumnSel[0]->isHidden() && w.ColumnSel[1]->isHidden() && w.ColumnSel[14]->isHidden());
        QCOMPARE(w.ColumnSel[10]->text(), QStringLiteral("PTT ID"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Visible Columns"));
        w.ColumnSel[2]->setChecked(false);
        w.Command2->click();  // inverse
        QVERIFY(w.ColumnSel[2]->isChecked());
        QVERIFY(!w.ColumnSel[3]->isChecked());
        w.CmdOk->click();
        QVERIFY(st().ColVisible[2] && st().ColVisibleB[2]);
        for (int i = 3; i <= 13; ++i)
            QVERIFY(!st().ColVisible[std::size_t(i)] && !st().ColVisibleB[std::size_t(i)]);
        QVERIFY(st().ColVisible[1] && st().ColVisible[14]);

        // A second chooser starts from the saved flags, so Select All followed by Cancel must
        // leave them unchanged.
        frmSelColumns again(nullptr);
        QVERIFY(!again.ColumnSel[5]->isChecked());
        again.Command1->click();  // select all
        again.CmdCancel->click();
        QVERIFY(!st().ColVisible[5]);
    }

    void aboutBox_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("English") << 0 << "About Quarnel" << "Quarnel RADIO PROGRAMMING SOFTWARE";
        QTest::newRow("Chinese") << 1 << "关于 Quarnel" << "Quarnel 对讲机编程软件";
    }
    void aboutBox()
    {
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, firstLine);
        st().Language = uint8_t(language);
        frmAbout w(nullptr);
        QCOMPARE(w.windowTitle(), caption);
        const QStringList lines = frmAbout::aboutText().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines[0], firstLine);
        QVERIFY(lines[3].endsWith(QStringLiteral(" 1.11")));
        QVERIFY(lines[4].endsWith(QLocale::system().toString(QDate(2013, 12, 30), QLocale::ShortFormat)));
        QVERIFY(lines[2].isEmpty() && lines[5].isEmpty());
        QCOMPARE(lines[6], language ? QStringLiteral("版权所有 (C) 2013 Norvane。")
                                    : QStringLiteral("Copyright (C) 2013 Norvane."));
    }
};

QUARNEL_TEST(TestToolWindows)
#include "tst_toolwindows.moc"
