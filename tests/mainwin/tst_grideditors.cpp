// Channel editing in the main window's grids, driven as a user drives it: keys and clicks on
// the grids, typing into the in-cell editors, the Edit commands and channel buttons. The rules
// themselves are tested on the logic (tst_channeledit); these tests check the wiring.

#include "image/areas.h"
#include "image/channeledit.h"
#include "image/state.h"
#include "mainwin/channelgridview.h"
#include "mainwin/channelpanel.h"
#include "mainwin/frmmain.h"
#include "mainwin/mainwindowaccess.h"
#include "tests/mainwin/mainfixture.h"
#include "tests/support/imagebytes.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

namespace {

QPoint cellCentre(ChannelGridView* g, int row, int col)
{
    return g->visualRect(g->model()->index(row - 1, col - 1)).center();
}

// Rows as a user reads them: the receive frequency's whole MHz, "-" for an empty row, and the
// image agreeing with the grid.
QString rxColumn(ChannelGridView* g, const QList<int>& rows)
{
    QStringList out;
    for (int r : rows) {
        const QString cell = g->cell(r, ColRxFreq);
        const ChannelRecord rec = channelRecord(channelOfRow(r));
        const QString stored = rec.isEmpty() ? QString() : bcd::freqText(rec.rxFreq());
        out << (cell != stored ? QStringLiteral("grid %1 image %2").arg(cell, stored)
                : cell.isEmpty() ? QStringLiteral("-")
                                 : cell.left(3));
    }
    return out.join(QLatin1Char(' '));
}

// Records what the panel's side is asked to do.
class PanelSpy : public frmMain {
public:
    int panelShows = 0;
    void togglePanel() override { ++panelShows; }
};

// The window with the grid of `area` shown and focused.
struct Window {
    Started<PanelSpy> w;
    ChannelGridView* grid = nullptr;

    bool start(int area = 0)
    {
        if (!showActive(w))
            return false;
        if (area != 0)
            w.showArea(1);
        grid = w.gridShown();
        grid->setFocus();
        return true;
    }
    QLineEdit* text() const { return w.channelArea(shownArea()).text; }
    QComboBox* tone() const { return w.channelArea(shownArea()).tone; }
    QComboBox* list() const { return w.channelArea(shownArea()).list; }
    // Which editor is open: "text", "tone", "list" or "".
    QString open() const
    {
        return !text()->isHidden() ? QStringLiteral("text")
               : !tone()->isHidden() ? QStringLiteral("tone")
               : !list()->isHidden() ? QStringLiteral("list")
                                     : QString();
    }
    // Enter on the cell opens its editor, as a user does.
    void enterOn(int row, int col)
    {
        grid->setFocus();
        grid->setCell(row, col);
        QTest::keyClick(grid, Qt::Key_Return);
    }
    void refresh() { w.RefreshChannels(); }
};

}  // namespace

class TestGridEditors : public QObject {
    Q_OBJECT

private slots:
    void init() { freshStart(); }

    // Text typed into the frequency and name editors: the cells shown afterwards and the bytes
    // stored (record bytes 0-7, then the seven name bytes).
    void textColumns_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<bool>("channel");  // row 3 holds 446 MHz named "NAME" before the edit
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");  // "" empties the editor
        QTest::addColumn<QString>("cells");  // receive|transmit|encode|name
        QTest::addColumn<QString>("bytes");
        const QString sp7 = QStringLiteral("20202020202020");
        const QString name = QStringLiteral("4E414D45202020");
        // The decode shows a stored name with its padding.
        QTest::newRow("new channel") << 0 << false << 1 << "146.52" << "146.52000|146.52000|None|"
                                     << "14652000 14652000 " + sp7;
        QTest::newRow("receive out of band") << 0 << false << 1 << "500" << "400.00000|400.00000|None|"
                                             << "40000000 40000000 " + sp7;
        QTest::newRow("letters dropped") << 0 << false << 1 << "1x4y5" << "145.00000|145.00000|None|"
                                         << "14500000 14500000 " + sp7;
        QTest::newRow("nine characters") << 0 << false << 1 << "446.1234567" << "446.12250|446.12250|None|"
                                         << "44612250 44612250 " + sp7;
        QTest::newRow("receive crosses 174") << 0 << true << 1 << "145" << "145.00000|145.00000|None|NAME   "
                                             << "14500000 14500000 " + name;
        QTest::newRow("receive stays above 174") << 0 << true << 1 << "440" << "440.00000|446.00000|None|NAME   "
                                                 << "44000000 44600000 " + name;
        QTest::newRow("receive emptied") << 0 << true << 1 << "" << "|||" << "FFFFFFFF FFFFFFFF " + sp7;
        // A refused key over the selected text changes nothing, so Enter stores the channel as it was.
        QTest::newRow("receive refused key") << 0 << true << 1 << "h" << "446.00000|446.00000|None|NAME   "
                                             << "44600000 44600000 " + name;
        QTest::newRow("split transmit") << 0 << true << 2 << "441.5" << "446.00000|441.50000|None|NAME   "
                                        << "44600000 44150000 " + name;
        QTest::newRow("transmit emptied") << 0 << true << 2 << "" << "446.00000|||NAME   "
                                          << "44600000 FFFFFFFF " + name;
        QTest::newRow("transmit out of band") << 0 << true << 2 << "100" << "446.00000|400.00000|None|NAME   "
                                              << "44600000 40000000 " + name;
        QTest::newRow("name") << 0 << true << 8 << "home 1" << "446.00000|446.00000|None|HOME 1"
                              << "44600000 44600000 484F4D45203120";
        QTest::newRow("name odd characters") << 0 << true << 8 << "x~y{z}_^`" << "446.00000|446.00000|None|XYZ_^`"
                                             << "44600000 44600000 58595A5F5E6020";
        QTest::newRow("name eighth character") << 0 << true << 8 << "abcdefgh" << "446.00000|446.00000|None|ABCDEFG"
                                               << "44600000 44600000 41424344454647";
        QTest::newRow("name emptied") << 0 << true << 8 << "" << "446.00000|446.00000|None|"
                                      << "44600000 44600000 " + sp7;
        QTest::newRow("name refused key") << 0 << true << 8 << "~" << "446.00000|446.00000|None|NAME   "
                                          << "44600000 44600000 " + name;
        QTest::newRow("area B new channel") << 1 << false << 1 << "446.1" << "446.10000|446.10000|None|"
                                            << "44610000 44610000 " + sp7;
        QTest::newRow("area B name") << 1 << true << 8 << "b2" << "446.00000|446.00000|None|B2"
                                     << "44600000 44600000 42322020202020";
    }
    void textColumns()
    {
        QFETCH(int, area);
        QFETCH(bool, channel);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, cells);
        QFETCH(QString, bytes);
        const int n = area * 128 + 3;
        Window win;
        QVERIFY(win.start(area));
        if (channel)
            putChannel(n, 446.0, QStringLiteral("NAME"));
        win.refresh();
        win.enterOn(3, col);
        QCOMPARE(win.open(), QStringLiteral("text"));
        if (typed.isEmpty())
            QTest::keyClick(win.text(), Qt::Key_Backspace);
        else
            typeKeys(typed);
        QTest::keyClick(win.text(), Qt::Key_Return);

        ChannelGridView* g = win.grid;
        QTRY_COMPARE(QStringList({g->cell(3, 1), g->cell(3, 2), g->cell(3, 4), g->cell(3, 8)}).join('|'), cells);
        QCOMPARE(bytesAt(st().MemData, channelRecordAddr(n), 8) + bytesAt(st().MemData, channelNameAddr(n), 7),
                 hex(bytes));
        // Nothing reached the neighbours or the other area.
        QVERIFY(channelRecord(n + 1).isEmpty());
        QVERIFY(channelRecord(area ? 3 : 131).isEmpty());
        // The editor is closed, the grid has the keys and the cell has moved on.
        QCOMPARE(win.open(), QString());
        QVERIFY(g->hasFocus());
        QCOMPARE(g->col(), col + 1);
    }

    // Tones and list items chosen with the arrow keys and Enter.
    void listColumns_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("steps");  // arrow presses: down, or up when negative
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("bytes");
        // The channel starts with decode 67.0, no encode tone, low power and the new-channel options.
        QTest::newRow("decode kept") << 3 << 0 << "67.0" << 8 << "7006";
        QTest::newRow("decode next tone") << 3 << 1 << "69.3" << 8 << "9306";
        QTest::newRow("encode tone") << 4 << 1 << "67.0" << 10 << "7006";
        QTest::newRow("power kept") << 5 << 0 << "Low" << 12 << "00";
        QTest::newRow("power low to high") << 5 << -1 << "High" << 12 << "04";
        QTest::newRow("scan del") << 6 << -1 << "Del" << 14 << "06";
        QTest::newRow("narrow") << 7 << 1 << "Narrow" << 13 << "08";
        QTest::newRow("bcl qt") << 9 << 2 << "QT/DQT" << 13 << "02";
        QTest::newRow("ptt both") << 10 << 3 << "Both" << 12 << "30";
        QTest::newRow("vox on") << 11 << 1 << "On" << 13 << "04";
        QTest::newRow("option compand") << 12 << 1 << "Compand" << 12 << "01";
    }
    void listColumns()
    {
        QFETCH(int, col);
        QFETCH(int, steps);
        QFETCH(QString, cell);
        QFETCH(int, offset);
        QFETCH(QString, bytes);
        Window win;
        QVERIFY(win.start());
        putChannel(2, 446.0, QStringLiteral("TWO"), false);
        win.refresh();
        win.enterOn(2, col);
        QCOMPARE(win.open(), col == 3 || col == 4 ? QStringLiteral("tone") : QStringLiteral("list"));
        QComboBox* editor = col == 3 || col == 4 ? win.tone() : win.list();
        QCOMPARE(editor->currentText(), win.grid->cell(2, col));
        for (int i = 0; i < qAbs(steps); ++i)
            QTest::keyClick(editor, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(win.grid->cell(2, col), cell);
        QCOMPARE(bytesAt(st().MemData, 0x1010 + offset, int(hex(bytes).size())), hex(bytes));
        QCOMPARE(win.open(), QString());
        QVERIFY(win.grid->hasFocus());
    }

    // Esc puts the cell's text back and stores nothing.
    void escapeRestores_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::newRow("receive") << 1 << "145";
        QTest::newRow("transmit") << 2 << "";
        QTest::newRow("name") << 8 << "other";
    }
    void escapeRestores()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        Window win;
        QVERIFY(win.start());
        putChannel(4, 446.0, QStringLiteral("KEEP"));
        win.refresh();
        const MemImage before = st().MemData;
        const QString cell = win.grid->cell(4, col);
        win.enterOn(4, col);
        if (typed.isEmpty())
            QTest::keyClick(win.text(), Qt::Key_Backspace);
        else
            typeKeys(typed);
        QTest::keyClick(win.text(), Qt::Key_Escape);
        QCOMPARE(win.open(), QString());
        QCOMPARE(win.grid->cell(4, col), cell);
        QVERIFY(win.grid->hasFocus());
        // Neither the loss of focus nor a later command commits the abandoned text.
        win.w.CommitPendingEdit();
        QVERIFY(st().MemData == before);
        QCOMPARE(win.grid->col(), col);
    }

    // A channel begun by a digit on its transmit cell: every default, and the ID code "000" in
    // its own record only, also after later commands on other channels.
    void newChannelDefaults()
    {
        Window win;
        QVERIFY(win.start());
        st().MemData.set(0x2010, {4, 5, 6, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 3});
        st().MemData.set(0x2030, {7, 8, 9, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 3});
        win.grid->setCell(3, 2);
        QTest::keyClick(win.grid, '1');
        QCOMPARE(win.open(), QStringLiteral("text"));
        QCOMPARE(win.grid->col(), 1);
        QCOMPARE(win.text()->text(), QStringLiteral("1"));
        QCOMPARE(win.text()->cursorPosition(), 1);
        typeKeys(QStringLiteral("46.52"));
        QTest::keyClick(win.text(), Qt::Key_Return);

        QStringList row;
        for (int c = 1; c < ChannelColumns; ++c)
            row << win.grid->cell(3, c);
        QCOMPARE(row, QStringList({"146.52000", "146.52000", "None", "None", "High", "Add", "Wide", "", "Off",
                                   "Off", "Off", "Off", "7", ">>"}));
        QCOMPARE(bytesAt(st().MemData, 0x1020, 16), hex("14652000 14652000 FFFFFFFF 04004600"));
        QCOMPARE(bytesAt(st().MemData, channelNameAddr(3), 7), hex("20202020202020"));
        QCOMPARE(bytesAt(st().MemData, 0x2020, 11), hex("000000 FFFFFFFFFFFFFF 03"));

        // Commands on the neighbours run the pending-edit commit; the code stays where it was put.
        win.grid->setCell(2, 3);
        QTest::keyClick(win.grid, Qt::Key_C, Qt::ControlModifier);
        win.grid->setCell(4, 3);
        QTest::keyClick(win.grid, Qt::Key_D, Qt::ControlModifier);
        win.w.tlbButton(QStringLiteral("MoveDown"))->trigger();
        QCOMPARE(bytesAt(st().MemData, 0x2010, 11), hex("040506 FFFFFFFFFFFFFF 03"));
        QCOMPARE(bytesAt(st().MemData, 0x2030, 11), hex("070809 FFFFFFFFFFFFFF 03"));
        QCOMPARE(bytesAt(st().MemData, 0x2020, 11), hex("000000 FFFFFFFFFFFFFF 03"));
    }

    // The panel's own commit runs only while the panel is shown, and an open grid editor is
    // committed instead of it.
    void panelCommitOnlyWhileShown()
    {
        Window win;
        QVERIFY(win.start());
        ChannelPanel* p = ui(win.w).PicGUI;
        // A receive frequency left in the panel's box with its commit pending: the panel's
        // commit stores it into row 1, the current row.
        const auto arm = [p](const char* freq) {
            p->TxtRxFreqGUI->setText(QString::fromLatin1(freq));
            p->OldText.clear();
            QCOMPARE(p->GuiFieldTag, QStringLiteral("Rx"));
        };
        arm("447");
        win.w.CommitPendingEdit();
        win.w.mnuEdit_Copy_Click();
        QCOMPARE(win.grid->cell(1, 1), QString());
        p->show();
        win.w.CommitPendingEdit();
        QCOMPARE(win.grid->cell(1, 1), QStringLiteral("447.00000"));
        // A grid scrolled by a command while the panel is shown commits no panel box.
        arm("448");
        win.grid->verticalScrollBar()->setValue(20);
        win.grid->setCell(1, 1);
        QCOMPARE(win.grid->cell(1, 1), QStringLiteral("447.00000"));
        p->hide();
        win.w.CommitPendingEdit();
        QCOMPARE(win.grid->cell(1, 1), QStringLiteral("447.00000"));

        win.enterOn(1, 1);
        typeKeys(QStringLiteral("446"));
        p->show();
        win.w.CommitPendingEdit();
        QCOMPARE(win.grid->cell(1, 1), QStringLiteral("446.00000"));
        QCOMPARE(p->TxtRxFreqGUI->text(), QStringLiteral("448"));
    }

    // Click, double click and Enter follow the column rules.
    void clicks_data()
    {
        QTest::addColumn<bool>("singleClick");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("row");  // 1 empty, 2 receive only, 3 full channel
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("editor");  // "panel": the single-channel panel is asked for
        QTest::addColumn<int>("editCol");
        QTest::newRow("empty row") << true << false << 1 << 6 << "text" << 1;
        QTest::newRow("empty row, more") << true << false << 1 << 14 << "text" << 1;
        QTest::newRow("encode without transmit") << true << false << 2 << 4 << "text" << 2;
        QTest::newRow("encode") << true << false << 3 << 4 << "tone" << 4;
        QTest::newRow("decode without transmit") << true << false << 2 << 3 << "tone" << 3;
        QTest::newRow("list") << true << false << 3 << 9 << "list" << 9;
        QTest::newRow("more") << true << false << 3 << 14 << "panel" << 14;
        QTest::newRow("single click off") << false << false << 3 << 8 << "" << 8;
        QTest::newRow("double click") << false << true << 3 << 8 << "text" << 8;
        QTest::newRow("double click empty row") << false << true << 1 << 8 << "text" << 1;
    }
    void clicks()
    {
        QFETCH(bool, singleClick);
        QFETCH(bool, doubleClick);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, editor);
        QFETCH(int, editCol);
        Window win;
        QVERIFY(win.start());
        putChannel(2, 446.0, QStringLiteral("RXONLY"));
        channelRecord(2).clearTransmit();
        putChannel(3, 446.0, QStringLiteral("FULL"));
        win.refresh();
        if (!singleClick)
            ui(win.w).mnuSet_SingleClick->trigger();
        QWidget* vp = win.grid->viewport();
        const QPoint at = cellCentre(win.grid, row, col);
        // A double click is a click followed by the double-click event.
        QTest::mouseClick(vp, Qt::LeftButton, {}, at);
        if (doubleClick)
            QTest::mouseDClick(vp, Qt::LeftButton, {}, at);
        QCOMPARE(win.open(), editor == QLatin1String("panel") ? QString() : editor);
        QCOMPARE(win.w.panelShows, editor == QLatin1String("panel") ? 1 : 0);
        QCOMPARE(int(st().CurCol), editCol);
        QCOMPARE(win.grid->col(), editCol);
        if (editor == QLatin1String("text")) {
            QCOMPARE(win.text()->text(), win.grid->cell(row, editCol));
            QVERIFY(win.text()->hasFocus());
            // It lies over the cell it edits.
            const QRect cell = win.grid->visualRect(win.grid->model()->index(row - 1, editCol - 1));
            QCOMPARE(win.text()->geometry().topLeft(),
                     win.grid->viewport()->mapTo(win.text()->parentWidget(), cell.topLeft()));
        }
    }

    // With the transmit column hidden, a receive-only channel's encode cell opens no editor
    // that could not be seen.
    void hiddenTransmitColumnOpensNothing()
    {
        Window win;
        QVERIFY(win.start());
        putChannel(2, 446.0, QStringLiteral("RXONLY"));
        channelRecord(2).clearTransmit();
        win.refresh();
        win.grid->setColWidth(ColTxFreq, 0);
        QTest::mouseClick(win.grid->viewport(), Qt::LeftButton, {}, cellCentre(win.grid, 2, ColEncode));
        QCOMPARE(win.open(), QString());
        QCOMPARE(win.grid->col(), int(ColEncode));
        QVERIFY(win.grid->hasFocus());
    }

    // A click on another cell commits the open editor into its own cell first.
    void clickElsewhereCommitsEditedCell()
    {
        Window win;
        QVERIFY(win.start());
        win.enterOn(1, 1);
        typeKeys(QStringLiteral("446"));
        QTest::mouseClick(win.grid->viewport(), Qt::LeftButton, {}, cellCentre(win.grid, 4, 3));
        QTRY_COMPARE(win.grid->cell(1, 1), QStringLiteral("446.00000"));
        QVERIFY(channelRecord(4).isEmpty());
        QCOMPARE(bytesAt(st().MemData, 0x1000, 4), hex("44600000"));
        // Row 4 is empty: the click there opened its receive editor.
        QCOMPARE(win.open(), QStringLiteral("text"));
        QCOMPARE(win.grid->row(), 4);
        QCOMPARE(win.grid->col(), 1);
        QCOMPARE(win.text()->text(), QString());
    }

    // Enter in an editor moves on past the hidden scrambler column and, from the decode tone of
    // a channel without transmit, past the encode column.
    void enterMovesOn_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("next");
        QTest::newRow("name to BCL") << 8 << 9;
        QTest::newRow("option past scrambler") << 12 << 14;
        QTest::newRow("decode to power") << 3 << 5;
    }
    void enterMovesOn()
    {
        QFETCH(int, col);
        QFETCH(int, next);
        Window win;
        QVERIFY(win.start());
        putChannel(1, 446.0, QStringLiteral("ONE"));
        channelRecord(1).clearTransmit();
        win.refresh();
        win.enterOn(1, col);
        QVERIFY(!win.open().isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(win.grid->col(), next);
        QCOMPARE(int(st().CurCol), next);
        QCOMPARE(win.open(), QString());
        // A second Enter opens the next editor.
        QTest::keyClick(win.grid, Qt::Key_Return);
        QCOMPARE(win.open().isEmpty(), next == 14);
    }

    // Keys on a named channel's name cell: only a printable character begins a name, and never
    // one of the Edit letters.
    void nameKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QString>("start");  // the editor's text, or "-" when no editor opens
        QTest::newRow("letter") << int(Qt::Key_A) << 0 << "A";
        QTest::newRow("shift letter") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A";
        QTest::newRow("digit") << int(Qt::Key_7) << 0 << "7";
        QTest::newRow("keypad digit") << int(Qt::Key_7) << int(Qt::KeypadModifier) << "7";
        QTest::newRow("space") << int(Qt::Key_Space) << 0 << " ";
        for (auto [name, key] : {std::pair{"F2", Qt::Key_F2}, {"F5", Qt::Key_F5}, {"F12", Qt::Key_F12},
                                 {"Delete", Qt::Key_Delete}, {"Insert", Qt::Key_Insert}, {"Home", Qt::Key_Home},
                                 {"End", Qt::Key_End}, {"PageDown", Qt::Key_PageDown}, {"Left", Qt::Key_Left},
                                 {"Shift", Qt::Key_Shift}, {"Control", Qt::Key_Control}, {"Escape", Qt::Key_Escape},
                                 {"Tab", Qt::Key_Tab}, {"c", Qt::Key_C}, {"d", Qt::Key_D}, {"i", Qt::Key_I},
                                 {"v", Qt::Key_V}})
            QTest::addRow("%s", name) << int(key) << 0 << "-";
        QTest::newRow("shift c") << int(Qt::Key_C) << int(Qt::ShiftModifier) << "-";
        QTest::newRow("alt n") << int(Qt::Key_N) << int(Qt::AltModifier) << "-";
    }
    void nameKeys()
    {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(QString, start);
        Window win;
        QVERIFY(win.start());
        putChannel(6, 446.0, QStringLiteral("ZULU"));
        win.refresh();
        win.grid->setCell(6, 8);
        const QString name = win.grid->cell(6, 8);
        const MemImage before = st().MemData;
        QTest::keyClick(win.grid, Qt::Key(key), Qt::KeyboardModifiers(mods));
        if (start == QLatin1String("-")) {
            QCOMPARE(win.open(), QString());
            QCOMPARE(win.grid->cell(6, 8), name);
            QVERIFY(st().MemData == before);
            return;
        }
        QCOMPARE(win.open(), QStringLiteral("text"));
        QCOMPARE(win.grid->col(), 8);
        QCOMPARE(win.text()->text(), start);
        QCOMPARE(win.text()->selectedText(), QString());
        QCOMPARE(win.w.channelArea(shownArea()).OldText, name);
    }

    // A full name of wide letters shows whole in its cell and in its editor, and every tone of
    // the list shows whole in the editor over a Decode cell, at the desktop's font.
    void textsShowWhole_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"NONAME1", "WWWWWWW", "MMMMMMM", "@@@@@@@"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void textsShowWhole()
    {
        QFETCH(QString, name);
        Window win;
        QVERIFY(win.start());
        putChannel(2, 446.0, name);
        win.refresh();
        QCOMPARE(win.grid->cell(2, ColName), name);
        const int itemMargin = win.grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, win.grid) + 1;
        const int cell = win.grid->visualItemRect(win.grid->cellItem(2, ColName)).width();
        QVERIFY(cell - 2 * itemMargin >= win.grid->fontMetrics().horizontalAdvance(name));

        win.enterOn(2, ColName);
        QCOMPARE(win.open(), QStringLiteral("text"));
        QLineEdit* editor = win.text();
        // The line edit's inner margin of 2 on each side and its caret.
        QVERIFY(editor->contentsRect().width() - 4 >= editor->fontMetrics().horizontalAdvance(name) + 1);
        QTest::keyClick(editor, Qt::Key_Escape);

        win.enterOn(2, ColDecode);
        QCOMPARE(win.open(), QStringLiteral("tone"));
        QComboBox* tone = win.tone();
        QStyleOptionComboBox opt;
        opt.initFrom(tone);
        opt.editable = false;
        const QRect field = tone->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, tone);
        // The style draws the entry 1 in from either side of its field.
        for (int i = 0; i < tone->count(); ++i)
            QVERIFY2(field.width() - 2 >= tone->fontMetrics().horizontalAdvance(tone->itemText(i)),
                     qPrintable(tone->itemText(i)));
    }

    // Text pasted into an editor goes through the editor's own filter; Ctrl+V there is the
    // channel Paste, never a text paste.
    void pasteObeysFilter_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("cell");
        QTest::newRow("frequency") << 1 << "14a5.5 MHz" << "145.5" << "145.50000";
        QTest::newRow("name") << 8 << "home~{z}" << "HOMEZ" << "HOMEZ";
        QTest::newRow("name too long") << 8 << "abcdefghij" << "ABCDEFG" << "ABCDEFG";
        QTest::newRow("nothing allowed") << 1 << "MHz" << "446.00000" << "446.00000";
        QTest::newRow("empty clipboard") << 1 << "" << "446.00000" << "446.00000";
        QTest::newRow("name filtered, then cut") << 8 << "héllo wörld" << "HLLO WR" << "HLLO WR";
    }
    void pasteObeysFilter()
    {
        QFETCH(int, col);
        QFETCH(QString, clipboard);
        QFETCH(QString, shown);
        QFETCH(QString, cell);
        Window win;
        QVERIFY(win.start());
        putChannel(1, 446.0, QString());
        win.refresh();
        QApplication::clipboard()->setText(clipboard);
        win.enterOn(1, col);
        QTest::keyClick(win.text(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(win.text()->text(), win.grid->cell(1, col));
        QTest::keyClick(win.text(), Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(win.text()->text(), shown);
        QTest::keyClick(win.text(), Qt::Key_Return);
        QTRY_COMPARE(win.grid->cell(1, col), cell);
    }

    // Ctrl+A (Save As) and Ctrl+X (Exit) in an open editor run the window's commands, which
    // store the edit first; they never select or cut the editor's text.
    void windowShortcutsFromEditor_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("fileDialogs");
        QTest::addColumn<int>("messages");
        QTest::newRow("save as") << int(Qt::Key_A) << 1 << 0;
        QTest::newRow("exit") << int(Qt::Key_X) << 0 << 1;
    }
    void windowShortcutsFromEditor()
    {
        QFETCH(int, key);
        QFETCH(int, fileDialogs);
        QFETCH(int, messages);
        ScriptedPrompts prompts;
        prompts.answers.enqueue(platform::Answer::Cancel);  // the save question at exit
        Window win;
        QVERIFY(win.start());
        putChannel(1, 446.0, QStringLiteral("ONE"));
        win.refresh();
        win.enterOn(1, 1);
        QCOMPARE(win.open(), QStringLiteral("text"));
        typeKeys(QStringLiteral("145"));
        QTest::keyClick(win.text(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(prompts.fileDialogs.size(), fileDialogs);
        QCOMPARE(prompts.messages.size(), messages);
        QCOMPARE(win.grid->cell(1, ColRxFreq), QStringLiteral("145.00000"));
        QCOMPARE(bytesAt(st().MemData, channelRecordAddr(1), 8), hex("14 50 00 00 14 50 00 00"));
        QCOMPARE(GetChannelName(1), QStringLiteral("ONE    "));
    }

    // A cell whose text the list does not hold (a channel pasted in the other language, say)
    // opens its editor with nothing chosen; leaving it stores nothing, choosing stores the choice.
    void unmatchedCellCommitsNothing_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("decode") << 3 << "None" << 8 << "7006" << "FFFF";
        QTest::newRow("power") << 5 << "High" << 12 << "02" << "06";
        QTest::newRow("option") << 12 << "Off" << 12 << "02" << "00";
    }
    void unmatchedCellCommitsNothing()
    {
        QFETCH(int, col);
        QFETCH(QString, chosen);
        QFETCH(int, offset);
        QFETCH(QString, before);
        QFETCH(QString, after);
        Window win;
        QVERIFY(win.start());
        putChannel(1, 446.0, QString(), false);
        channelRecord(1).setOption(2);
        win.refresh();
        win.grid->setCell(1, col, QStringLiteral("高"));
        win.enterOn(1, col);
        QComboBox* editor = col == 3 ? win.tone() : win.list();
        QCOMPARE(editor->currentIndex(), -1);
        win.w.CommitPendingEdit();
        QCOMPARE(win.open(), QString());
        QCOMPARE(win.grid->cell(1, col), QStringLiteral("高"));
        QCOMPARE(bytesAt(st().MemData, 0x1000 + offset, int(hex(before).size())), hex(before));

        win.enterOn(1, col);
        QTest::keyClick(editor, Qt::Key_Down);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(win.grid->cell(1, col), chosen);
        QCOMPARE(bytesAt(st().MemData, 0x1000 + offset, int(hex(after).size())), hex(after));
    }

    // The channel buttons on the first, a middle and the last row, in both areas, with the
    // insert question answered both ways.
    void channelButtons_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("lastSet");
        QTest::addColumn<int>("answer");  // -1: not asked
        QTest::addColumn<QString>("rows");  // rows 1-6, 127 and 128 afterwards
        QTest::addColumn<int>("current");   // 0: nothing done, selection kept
        const int no = -1;
        const int yes = int(platform::Answer::Yes), refuse = int(platform::Answer::No);
        QTest::newRow("up first") << 0 << 0 << 1 << false << no << "441 442 443 444 445 - - -" << 0;
        QTest::newRow("up middle") << 0 << 0 << 3 << false << no << "441 443 442 444 445 - - -" << 2;
        QTest::newRow("down middle") << 0 << 1 << 2 << false << no << "441 443 442 444 445 - - -" << 3;
        QTest::newRow("down last") << 0 << 1 << 128 << true << no << "441 442 443 444 445 - - 448" << 0;
        QTest::newRow("insert middle") << 0 << 2 << 2 << false << no << "441 - 442 443 444 445 - -" << 2;
        QTest::newRow("insert first, yes") << 0 << 2 << 1 << true << yes << "- 441 442 443 444 445 - -" << 1;
        QTest::newRow("insert middle, no") << 0 << 2 << 3 << true << refuse << "441 442 443 444 445 - - 448" << 0;
        QTest::newRow("insert last, yes") << 0 << 2 << 128 << true << yes << "441 442 443 444 445 - - -" << 128;
        QTest::newRow("delete first") << 0 << 3 << 1 << true << no << "442 443 444 445 - - 448 -" << 1;
        QTest::newRow("delete last") << 0 << 3 << 128 << true << no << "441 442 443 444 445 - - -" << 128;
        QTest::newRow("clear middle") << 0 << 4 << 3 << false << no << "441 442 - 444 445 - - -" << 3;
        QTest::newRow("B up middle") << 1 << 0 << 3 << false << no << "441 443 442 444 445 - - -" << 2;
        QTest::newRow("B insert middle, yes") << 1 << 2 << 4 << true << yes << "441 442 443 - 444 445 - -" << 4;
        QTest::newRow("B delete middle") << 1 << 3 << 2 << false << no << "441 443 444 445 - - - -" << 2;
    }
    void channelButtons()
    {
        QFETCH(int, area);
        QFETCH(int, button);
        QFETCH(int, row);
        QFETCH(bool, lastSet);
        QFETCH(int, answer);
        QFETCH(QString, rows);
        QFETCH(int, current);
        const int first = area * 128;
        ScriptedPrompts prompts;
        if (answer >= 0)
            prompts.answers.enqueue(platform::Answer(answer));
        Window win;
        QVERIFY(win.start(area));
        for (int r = 1; r <= 5; ++r)
            putChannel(first + r, 440 + r, QStringLiteral("CH%1").arg(r));
        if (lastSet)
            putChannel(first + 128, 448, QStringLiteral("LAST"));
        win.refresh();
        win.grid->setCell(row, 5);
        const MemImage before = st().MemData;

        ui(win.w).CmdButtons[std::size_t(button)]->click();
        QCOMPARE(rxColumn(win.grid, {1, 2, 3, 4, 5, 6, 127, 128}), rows);
        QCOMPARE(prompts.messages.size(), answer >= 0 ? 1 : 0);
        if (answer >= 0) {
            const platform::MessageBox& box = prompts.messages.front();
            QCOMPARE(box.text, Txt(T::AnInsertWillCauseTheLastChannel));
            QCOMPARE(box.buttons, platform::Buttons::YesNo);
            QCOMPARE(box.icon, platform::Icon::None);
            QCOMPARE(box.title, QStringLiteral("Quarnel"));
        }
        if (current == 0) {
            // Nothing done: image, current cell and selection as they were.
            QVERIFY(st().MemData == before);
            QCOMPARE(win.grid->row(), row);
            QCOMPARE(win.grid->col(), 5);
            QCOMPARE(win.grid->selectedItems().size(), 1);
            return;
        }
        QCOMPARE(win.grid->row(), current);
        QCOMPARE(int(area ? st().CurRowB : st().CurRow), current);
        const QList<QTableWidgetSelectionRange> sel = win.grid->selectedRanges();
        QCOMPARE(sel.size(), 1);
        QCOMPARE(sel.front().topRow(), current - 1);
        QCOMPARE(sel.front().columnCount(), ChannelColumns - 1);
        QVERIFY(win.grid->hasFocus());
        // Names travel with the rows; the image follows at the next save.
        if (button == 0)
            QCOMPARE(win.grid->cell(current, ColName).trimmed(), QStringLiteral("CH%1").arg(row));
        if (button == 4)
            QCOMPARE(bytesAt(st().MemData, channelNameAddr(first + row), 7), hex("20202020202020"));
    }

    // Copy, then a move, then Paste: the pasted channel is the copied one.
    void copyMovePaste()
    {
        Window win;
        QVERIFY(win.start());
        putChannel(5, 445, QStringLiteral("FIVE"));
        putChannel(9, 449, QStringLiteral("NINE"));
        win.refresh();
        QVERIFY(!ui(win.w).mnuEdit_Paste->isEnabled());
        // Copy of an empty row keeps Paste disabled.
        win.grid->setCell(1, 3);
        QTest::keyClick(win.grid, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(!ui(win.w).mnuEdit_Paste->isEnabled());

        win.grid->setCell(5, 3);
        QTest::keyClick(win.grid, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(ui(win.w).mnuEdit_Paste->isEnabled());
        QVERIFY(win.w.tlbButton(QStringLiteral("Paste"))->isEnabled());
        QCOMPARE(win.grid->col(), 1);

        win.grid->setCell(9, 2);
        win.w.tlbButton(QStringLiteral("MoveUp"))->trigger();
        QCOMPARE(win.grid->cell(8, ColName).trimmed(), QStringLiteral("NINE"));

        win.grid->setCell(2, 4);
        QTest::keyClick(win.grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(bytesAt(st().MemData, 0x1010, 16), bytesAt(st().MemData, 0x1040, 16));
        for (int c = 1; c < ChannelColumns; ++c)
            QCOMPARE(win.grid->cell(2, c), win.grid->cell(5, c));
        QCOMPARE(win.grid->col(), 1);

        // Edit Clear empties the row and its record but keeps the name bytes.
        ui(win.w).mnuEdit_Clear->trigger();
        QVERIFY(channelRecord(2).isEmpty());
        QCOMPARE(win.grid->cell(2, ColName), QString());
    }

    // Ctrl+C, V, D typed in an open editor commit it first, then run the command.
    void ctrlKeysInEditor()
    {
        Window win;
        QVERIFY(win.start());
        putChannel(1, 446.0, QStringLiteral("ONE"));
        win.refresh();
        win.enterOn(1, 1);
        typeKeys(QStringLiteral("447"));
        QTest::keyClick(win.text(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(win.grid->cell(1, 1), QStringLiteral("447.00000"));
        QCOMPARE(win.open(), QString());
        QVERIFY(ui(win.w).mnuEdit_Paste->isEnabled());

        win.enterOn(2, 1);
        QTest::keyClick(win.text(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(win.grid->cell(2, 1), QStringLiteral("447.00000"));
        QCOMPARE(bytesAt(st().MemData, 0x1010, 4), hex("44700000"));

        win.enterOn(2, 5);
        QCOMPARE(win.open(), QStringLiteral("list"));
        QTest::keyClick(win.list(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(channelRecord(2).isEmpty());
        QCOMPARE(win.open(), QString());
    }

    // Edit commands and channel buttons with no current channel row change nothing.
    void noCurrentRow()
    {
        Window win;
        QVERIFY(win.start());
        putChannel(1, 446.0, QStringLiteral("ONE"));
        win.refresh();
        win.grid->setCell(1, 1);
        QTest::keyClick(win.grid, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(ui(win.w).mnuEdit_Paste->isEnabled());
        win.grid->setCurrentCell(-1, -1);
        const MemImage before = st().MemData;
        ui(win.w).mnuEdit_Paste->trigger();
        ui(win.w).mnuEdit_Clear->trigger();
        ui(win.w).mnuEdit_Copy->trigger();
        st().CurRow = 0;
        for (QPushButton* b : ui(win.w).CmdButtons)
            b->click();
        QVERIFY(st().MemData == before);
    }

    // Scrolling and the switch to the other area commit the open editor into its own cell.
    void scrollAndAreaSwitchCommit()
    {
        Window win;
        QVERIFY(win.start());
        win.enterOn(2, 1);
        typeKeys(QStringLiteral("145"));
        win.grid->verticalScrollBar()->setValue(win.grid->verticalScrollBar()->value() + 3);
        QTRY_COMPARE(win.grid->cell(2, 1), QStringLiteral("145.00000"));
        QCOMPARE(win.open(), QString());

        win.grid->setCell(2, 8);
        QTest::keyClick(win.grid, Qt::Key_K);
        typeKeys(QStringLiteral("ey"));
        win.w.showArea(1);
        QCOMPARE(int(st().CurArea), 1);
        QCOMPARE(GetChannelName(2), QStringLiteral("KEY    "));
        QVERIFY(channelRecord(130).isEmpty());
        QCOMPARE(win.w.channelArea(1).grid->row(), 1);
        QCOMPARE(win.w.channelArea(1).grid->col(), 1);
    }

    // Channels typed into both areas are saved and come back as typed.
    void saveAndReopen()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("typed.dat"));
        ScriptedPrompts prompts;
        Window win;
        QVERIFY(win.start());
        win.enterOn(1, 1);
        typeKeys(QStringLiteral("146.52"));
        QTest::keyClick(win.text(), Qt::Key_Return);
        win.grid->setCell(1, 8);
        QTest::keyClick(win.grid, Qt::Key_H);
        typeKeys(QStringLiteral("ome"));
        win.w.showArea(1);
        win.grid = win.w.channelArea(1).grid;
        win.enterOn(2, 1);
        typeKeys(QStringLiteral("446.00625"));
        QTest::keyClick(win.text(), Qt::Key_Return);
        win.grid->setCell(2, 8);
        QTest::keyClick(win.grid, Qt::Key_B);
        typeKeys(QStringLiteral("ase 2"));
        prompts.files.enqueue(file);
        QVERIFY(win.w.mnuFile_SaveAs_Click());

        prompts.answers.enqueue(platform::Answer::Ok);  // New asks before it empties the image
        win.w.mnuFile_New_Click();
        QCOMPARE(win.w.channelArea(1).grid->cell(2, 1), QString());
        prompts.files.enqueue(file);
        win.w.mnuFile_Open_Click();
        QCOMPARE(win.w.channelArea(1).grid->cell(2, 1), QStringLiteral("446.00625"));
        QCOMPARE(win.w.channelArea(1).grid->cell(2, 8), QStringLiteral("BASE 2 "));
        win.w.showArea(0);
        QCOMPARE(ui(win.w).ChannelGrid->cell(1, 1), QStringLiteral("146.52000"));
        QCOMPARE(ui(win.w).ChannelGrid->cell(1, 8), QStringLiteral("HOME   "));
    }
};

QUARNEL_TEST(TestGridEditors)
#include "tst_grideditors.moc"
