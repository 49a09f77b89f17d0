// The second program's tool windows: each opened from its command after the pending edit,
// modal, owned by the main window and with the program's icon; the about box, the memory map
// over the 512-row image, the column chooser, the FM presets on 5 kHz and the embedded message.

#include "features/frmembmsg.h"
#include "features/frmradio.h"
#include "image/channels.h"
#include "image/state.h"
#include "mainwin/channelgridview.h"
#include "mainwin/frmabout.h"
#include "mainwin/frmmemorymap.h"
#include "mainwin/frmselcolumns.h"
#include "mainwin/mainwindowaccess.h"
#include "platform/flexgrid.h"
#include "tests/model2/w6fixture.h"
#include "tests/support/imagebytes.h"
#include "tests/support/modal.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <memory>

namespace {

// The main window of the program named, and the tool windows its commands open.
struct Program : ProgramWindow {
    using ProgramWindow::ProgramWindow;
    // Runs `act` on the modal window the command opens, then closes it if still open.
    template <typename Window>
    void onWindow(const std::function<void()>& command, const std::function<void(Window&)>& act)
    {
        // Stays false unless a modal window appears; the check after the command fails the test
        // when the command opened none.
        bool seen = false;
        // Installed before the command runs, because a modal window blocks inside the command
        // until it closes. The callback runs while the window is open.
        testsupport::onNextModal([&](QWidget* modal) {
            seen = true;
            auto* window = qobject_cast<Window*>(modal);
            // The class name is the failure message, so a wrong window reports which window
            // actually opened.
            QVERIFY2(window, modal->metaObject()->className());
            act(*window);
            // `act` may already have closed the window through OK or Cancel. Closing only a
            // still-open window lets the command return.
            if (window->isVisible())
                window->close();
        });
        command();
        QVERIFY(seen);
    }
};

// The memory map by its hidden gesture: a right click with Shift, Ctrl and Alt on the toolbar.
void memoryMapGesture(frmMain& w)
{
    // The click lands in the toolbar's centre so that it hits the toolbar itself; only this
    // modifier set together with a right click opens the map.
    QTest::mouseClick(ui(w).tlbActions, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
                      QPoint(ui(w).tlbActions->width() / 2, ui(w).tlbActions->height() / 2));
}

}  // namespace

class TestW6Tools : public QObject {
    Q_OBJECT

private slots:
    // Fixes the default locale so that number formats such as "446.10000" and "88.00500" do not
    // depend on the machine's locale.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Every tool window: the pending edit stored first, modal, owned by the main window; the
    // program's icon in W6, none in Quarnel.
    void toolWindows_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        // Each of the five commands is run for both programs, giving ten rows named "<program>
        // <command>".
        for (const char* program : {"W6", "Quarnel"}) {
            for (auto [command, window] : {std::pair{"mnuHelp_About", "frmAbout"}, {"mnuView_Columns", "frmSelColumns"},
                                           {"mnuProgram_ANI", "frmRadio"}, {"mnuProgram_EmbMsg", "frmEmbMsg"},
                                           {"memory map", "frmMemoryMap"}})
                QTest::addRow("%s %s", program, command) << program << command << window;
        }
    }
    void toolWindows()
    {
        QFETCH(QString, program);
        QFETCH(QString, command);
        QFETCH(QString, window);
        Program p(program);
        QVERIFY(showActive(*p.w));
        ChannelGridView* grid = ui(*p.w).ChannelGrid;
        grid->setFocus();
        grid->setCell(2, 1);
        // Enter opens the cell editor on row 2, column 1, and "446.1" is typed into it without
        // being committed; each command must commit it before its window shows.
        QTest::keyClick(grid, Qt::Key_Return);
        QTest::keyClicks(ui(*p.w).txtMemChannel, QStringLiteral("446.1"));

        QString opened;
        bool stored = false, modal = false, owned = false, icon = false;
        testsupport::onNextModal([&](QWidget* m) {
            opened = QString::fromLatin1(m->metaObject()->className());
            // Checked from inside the callback, while the window is open, so it proves the store
            // happened before the window appeared and not after it closed.
            stored = grid->cell(2, 1) == QLatin1String("446.10000") && !channelRecord(2).isEmpty();
            modal = m->isModal();
            // Owned means that the main window is the modal window's parent widget.
            owned = m->parentWidget() == p.w.get();
            icon = !m->windowIcon().isNull();
            // Only W6 has an icon, and it must offer a 32x32 size.
            if (program == QLatin1String("W6"))
                QVERIFY(m->windowIcon().availableSizes().contains(QSize(32, 32)));
            m->close();
        });
        // The memory map has no action; it is reached through the toolbar gesture instead.
        if (command == QLatin1String("memory map"))
            memoryMapGesture(*p.w);
        else
            p.w->findChild<QAction*>(command)->trigger();
        QCOMPARE(opened, window);
        QVERIFY(stored);
        QVERIFY(modal);
        QVERIFY(owned);
        QCOMPARE(icon, program == QLatin1String("W6"));
    }

    void aboutBox_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("lines");  // 1, 2, 4, 5 without the date, 7, 8
        // The language index goes into st().Language before the box opens; 0 selects English and 1
        // Chinese.
        QTest::newRow("English") << 0 << "About W6"
                                 << QStringList{"W6 RADIO PROGRAMMING SOFTWARE", "FOR W6", "VERSION v1.01", "RELEASE ",
                                                "Copyright (C) 2013 Norvane.", "All rights reserved."};
        QTest::newRow("Chinese") << 1 << "关于 W6"
                                 << QStringList{"W6 对讲机编程软件", "用于 W6", "版本 v1.01", "发布 ",
                                                "版权所有 (C) 2013 Norvane。", "保留所有权利。"};
    }
    void aboutBox()
    {
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QStringList, lines);
        Program p;
        st().Language = uint8_t(language);
        p.onWindow<frmAbout>([&] { p.w->mnuHelp_About_Click(); }, [&](frmAbout& about) {
            QCOMPARE(about.windowTitle(), caption);
            // The release date is formatted in the system locale's short format and added to the
            // fifth text line.
            const QString date = QLocale::system().toString(QDate(2013, 6, 20), QLocale::ShortFormat);
            // The text is eight lines joined by "\r\n", with blank lines after the second and the
            // fourth line.
            QCOMPARE(frmAbout::aboutText().split(QStringLiteral("\r\n")),
                     QStringList({lines[0], lines[1], QString(), lines[2], lines[3] + date, QString(), lines[4],
                                  lines[5]}));
            // The label splits on "\n" alone, and its fourth line has to be the version line.
            QCOMPARE(about.lblAbout->text().split(QLatin1Char('\n')).value(3), lines[2]);
        });
    }

    // The memory map over the 512-row image: the last row, the address label, Enter's wrap at
    // grid rows 127 and 128, OK writing back exactly what it shows.
    void memoryMap()
    {
        Program p;
        // Writes a byte to every fifth address, so a wrong address label, a wrong value or a stray
        // write-back stands out from the surrounding bytes.
        for (int a = 0; a < st().MemData.size(); a += 5)
            st().MemData.at(a) = uint8_t(a * 7);
        const MemImage before = st().MemData;
        p.onWindow<frmMemoryMap>([&] { p.w->toggleMemoryMap(); }, [&](frmMemoryMap& map) {
            FlexGrid* g = map.msgMemory;
            // One header row plus 512 rows of 16 bytes covers the 8192-byte image.
            QCOMPARE(g->rows(), 513);
            // Row labels are the address divided by 16, starting from the header row: row 512
            // holds 0x1FF0 to 0x1FFF and is labelled "1FF".
            QCOMPARE(g->textMatrix(512, 0), QStringLiteral("1FF"));
            // Column 16 is the last byte of the row, so the address is 0x1FF0 + 15 = 0x1FFF.
            g->setCell(512, 16);
            QCOMPARE(map.lblAddr->text(), QStringLiteral("1FFF"));
            QCOMPARE(map.LblValue->text(), QString::number(before.at(0x1FFF)));
            g->setFocus();
            // Enter opens the cell editor and Enter in the editor commits it; on row 127 the last
            // column moves on to row 128, column 1.
            g->setCell(127, 16);
            QTest::keyClick(g, Qt::Key_Return);
            QTest::keyClick(map.txtMemory, Qt::Key_Return);
            QCOMPARE(g->row(), 128);
            QCOMPARE(g->col(), 1);
            // On row 128, the same Enter in the last column leaves the cell at row 128, column 16.
            g->setCell(128, 16);
            QTest::keyClick(g, Qt::Key_Return);
            QTest::keyClick(map.txtMemory, Qt::Key_Return);
            QCOMPARE(g->row(), 128);
            QCOMPARE(g->col(), 16);
            map.cmdOK->click();
        });
        // OK without any edit keeps the size at 8192 bytes and every byte unchanged.
        QCOMPARE(st().MemData.size(), 8192);
        QVERIFY(st().MemData == before);

        p.onWindow<frmMemoryMap>([&] { p.w->toggleMemoryMap(); }, [&](frmMemoryMap& map) {
            map.msgMemory->setFocus();
            // Row 0x1F1 starts at (0x1F1 - 1) × 16 = 0x1F00, and column 3 adds 2, giving 0x1F02.
            map.msgMemory->setCell(0x1F1, 3);  // 0x1F02
            // The key A opens the editor and starts the text with "A"; 5 then makes "A5", which is
            // read as hex, so 0xA5 is stored.
            QTest::keyClick(map.msgMemory, Qt::Key_A);
            QTest::keyClick(map.txtMemory, Qt::Key_5);
            QTest::keyClick(map.txtMemory, Qt::Key_Return);
            map.cmdOK->click();
        });
        QCOMPARE(int(st().MemData.at(0x1F02)), 0xA5);
        // Only the edited address may differ from the snapshot.
        MemImage changed = st().MemData;
        changed.at(0x1F02) = before.at(0x1F02);
        QVERIFY(changed == before);
    }

    // One set of column flags: "Scrambler" unchecked hides the column that was shown, checked
    // again brings it back.
    void columnChooser()
    {
        Program p;
        ChannelGridView* grid = ui(*p.w).ChannelGrid;
        // The scrambler column starts shown, 1000 wide.
        QCOMPARE(grid->colWidth(ColScrambler), 1000);
        const auto setScrambler = [&](bool on) {
            p.onWindow<frmSelColumns>([&] { p.w->mnuView_Columns_Click(); }, [&](frmSelColumns& c) {
                // Entry 13 is the scrambler checkbox; on entry it must show the opposite of the
                // state being set.
                QCOMPARE(c.ColumnSel[13]->text(), QStringLiteral("Scrambler"));
                QCOMPARE(c.ColumnSel[13]->isChecked(), !on);
                c.ColumnSel[13]->setChecked(on);
                c.CmdOk->click();
            });
        };
        setScrambler(false);
        // Only flag 13 of the 15 changes, and the option column keeps its 1000 width.
        for (int i = 0; i < 15; ++i)
            QCOMPARE(st().ColVisible[std::size_t(i)], i != 13);
        QCOMPARE(grid->colWidth(ColScrambler), 0);
        QCOMPARE(grid->colWidth(ColOption), 1000);
        setScrambler(true);
        QCOMPARE(grid->colWidth(ColScrambler), 1000);
    }

    // The FM presets on the 5 kHz raster, the warning titled "W6"; OK stores the presets.
    void fmPresets_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("warns");
        QTest::addColumn<QByteArray>("stored");
        // Input is rounded to the nearest 5 kHz step: 88.0024 goes down to 88.000, and 88.0025 is
        // the half step and goes up to 88.005.
        QTest::newRow("88.0024") << "88.0024" << "88.00000" << false << hex("08 80 00 00");
        QTest::newRow("88.0025") << "88.0025" << "88.00500" << false << hex("08 80 05 00");
        // The warning follows the typed value, not the rounded one: 107.974 and 107.9751 both
        // round to 107.975, but only 107.9751 warns. 75.9 warns and is stored as 76.0.
        QTest::newRow("107.974") << "107.974" << "107.97500" << false << hex("10 79 75 00");
        QTest::newRow("107.9751") << "107.9751" << "107.97500" << true << hex("10 79 75 00");
        // The stored bytes hold the frequency's digits in pairs: 107.975 is stored as 10 79 75 00
        // and 76.0 as 07 60 00 00.
        QTest::newRow("75.9") << "75.9" << "76.00000" << true << hex("07 60 00 00");
        QTest::newRow("88.5") << "88.5" << "88.50000" << false << hex("08 85 00 00");
        // Clearing the cell stores four 0xFF bytes.
        QTest::newRow("emptied") << "" << "" << false << hex("FF FF FF FF");
    }
    void fmPresets()
    {
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        QFETCH(bool, warns);
        QFETCH(QByteArray, stored);
        Program p;
        // Preset row 2 is at 0x0854. Row 1 is at 0x0850 and must stay FF FF FF FF, so each preset
        // takes four bytes.
        st().MemData.set(0x0854, {0x09, 0x47, 0x00, 0x00});  // preset 2: 94.7
        p.onWindow<frmRadio>([&] { p.w->mnuProgram_ANI_Click(); }, [&](frmRadio& radio) {
            QCOMPARE(radio.MSRadioGrid->textMatrix(2, 1), QStringLiteral("94.70000"));
            radio.MSRadioGrid->setFocus();
            radio.MSRadioGrid->setCell(2, 1);
            // Opens the cell editor directly; the checks that follow need it visible.
            radio.ShowRadioEditor();
            QVERIFY(radio.txtRadio->isVisible());
            radio.txtRadio->selectAll();
            if (typed.isEmpty())
                QTest::keyClick(radio.txtRadio, Qt::Key_Backspace);
            else
                QTest::keyClicks(radio.txtRadio, typed);
            QTest::keyClick(radio.txtRadio, Qt::Key_Return);
            QCOMPARE(radio.MSRadioGrid->textMatrix(2, 1), cell);
            // Command1 is the window's OK; the presets are only written to the image when it is
            // clicked.
            radio.Command1->click();
        });
        // Each row raises one warning or none, so the count tells whether the edit warned.
        QCOMPARE(p.prompts.messages.size(), warns ? 1 : 0);
        if (warns) {
            QCOMPARE(p.prompts.messages[0].title, QStringLiteral("W6"));
            QCOMPARE(p.prompts.messages[0].text, QStringLiteral("Frequency is out of range."));
        }
        QCOMPARE(bytesAt(st().MemData, 0x0854, 4), stored);
        QCOMPARE(bytesAt(st().MemData, 0x0850, 4), hex("FF FF FF FF"));
    }

    // "AB" is stored with fourteen 0xFF bytes; a 0xFF inside a stored message is dropped.
    void embeddedMessage()
    {
        Program p;
        // The 0xFF between "A" and "B" is skipped when the message is read, so the box shows "AB".
        st().MemData.set(0x0D10, {0x41, 0xFF, 0x42});
        p.onWindow<frmEmbMsg>([&] { p.w->mnuProgram_EmbMsg_Click(); }, [&](frmEmbMsg& m) {
            QCOMPARE(m.txtMsg->text(), QStringLiteral("AB"));
            m.CmdOk->click();
        });
        // OK writes the two characters and pads the 16-byte field with fourteen 0xFF bytes.
        QCOMPARE(bytesAt(st().MemData, 0x0D10, 16), hex("41 42 FF FF FF FF FF FF FF FF FF FF FF FF FF FF"));
        p.onWindow<frmEmbMsg>([&] { p.w->mnuProgram_EmbMsg_Click(); }, [&](frmEmbMsg& m) {
            m.txtMsg->selectAll();
            QTest::keyClicks(m.txtMsg, QStringLiteral("W6 radio"));
            // Cancel discards the typed "W6 radio", so the image keeps what the first OK wrote.
            m.CmdCancel->click();
        });
        QCOMPARE(bytesAt(st().MemData, 0x0D10, 3), hex("41 42 FF"));
    }
};

// The QUARNEL_TEST macro registers TestW6Tools with the shared test entry point.
QUARNEL_TEST(TestW6Tools)
#include "tst_w6tools.moc"
