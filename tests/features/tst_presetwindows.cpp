// The FM presets window and the embedded-message window: their wiring, keys and buttons, and
// both opened from a real main window.

#include "features/frmembmsg.h"
#include "features/frmradio.h"
#include "image/state.h"
#include "mainwin/mainwindowaccess.h"
#include "platform/editboxhook.h"
#include "platform/flexgrid.h"
#include "tests/features/featurefixture.h"
#include "tests/mainwin/mainfixture.h"
#include "tests/support/imagebytes.h"
#include "tests/support/modal.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

namespace {

// Opens the editor on the frequency of preset k by typing a digit on the grid.
void typeIntoPreset(frmRadio& w, int row, int col, const QString& text)
{
    // Each test calls this on a grid that can take focus. Key presses go to the focused widget, so
    // the grid gets focus first and then the cursor is placed on the cell.
    w.MSRadioGrid->setFocus();
    w.MSRadioGrid->setCell(row, col);
    // Only the first character is sent to the grid as a key press. That press opens the txtRadio
    // editor, and the rest of the text is typed into the editor. Because of `text[0]`, the text
    // must not be empty.
    QTest::keyClick(w.MSRadioGrid, text[0].toLatin1());
    QTest::keyClicks(w.txtRadio, text.mid(1));
}

}  // namespace

// Tests for frmRadio and frmEmbMsg. Each slot builds its own window with a null parent and works
// on the shared image reached through st().
class TestPresetWindows : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Starting each test from a fresh image and backing it up straight away means
        // MemDataChanged reports only what the test's own windows wrote.
        freshImage();
        BackupMemData();
        // The English locale is fixed here so that later assertions about how the editor parses
        // and formats frequencies do not depend on the machine's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void radioLayout_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");  // caption, frame, label, first item, headers
        QTest::newRow("English") << 0 << QStringList{"Radio", "RadioChannel", "Channel", "CH1", "RadioCH", "Frequency(MHz)"};
        QTest::newRow("Chinese") << 1 << QStringList{"收音机", "收音机信道", "信道", "信道1", "收音机信道", "频率(MHz)"};
    }
    void radioLayout()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        // Language 0 gives the English texts and 1 the Chinese ones, as listed in
        // radioLayout_data.
        st().Language = uint8_t(language);
        // Preset k is stored in four bytes at 0x0850 + 4*(k-1). The bytes 08 81 00 00 here show as
        // 88.10000 in the cell of preset 1.
        st().MemData.set(0x0850, {0x08, 0x81, 0x00, 0x00});
        // 0x08B0 is 0x0850 + 4*24, which is preset 25. It is checked below at cell (5, 5) as
        // 107.97500.
        st().MemData.set(0x08B0, {0x10, 0x79, 0x75, 0x00});
        // The byte at 0x0839 is the list's zero-based index, so 24 selects the 25th item.
        st().MemData.at(0x0839) = 24;
        frmRadio w(nullptr);
        QCOMPARE(w.windowTitle(), texts[0]);
        QVERIFY(w.windowIcon().isNull());
        QCOMPARE(w.Frame1->title(), texts[1]);
        QCOMPARE(w.Label1->text(), texts[2]);
        QCOMPARE(w.cboRadioCh->count(), 25);
        QCOMPARE(w.cboRadioCh->itemText(0), texts[3]);
        QCOMPARE(w.cboRadioCh->currentIndex(), 24);
        FlexGrid* g = w.MSRadioGrid;
        // Row 0 is the header and rows 1-10 hold ten presets per pair of columns, so there are 11
        // rows.
        QCOMPARE(g->rows(), 11);
        QCOMPARE(g->cols(), 6);
        for (int c = 0; c < 6; ++c)
            QCOMPARE(g->textMatrix(0, c), texts[c % 2 == 0 ? 4 : 5]);
        QVERIFY(g->verticalHeader()->isHidden());
        // Presets 1-10 down columns 0-1, 11-20 down columns 2-3, 21-25 in rows 1-5 of 4-5.
        QCOMPARE(g->textMatrix(1, 0), QStringLiteral("1"));
        QCOMPARE(g->textMatrix(10, 0), QStringLiteral("10"));
        QCOMPARE(g->textMatrix(1, 2), QStringLiteral("11"));
        QCOMPARE(g->textMatrix(5, 4), QStringLiteral("25"));
        QCOMPARE(g->textMatrix(6, 4), QString());
        QCOMPARE(g->textMatrix(1, 1), QStringLiteral("88.10000"));
        // Row 9 of the last pair would be preset 29, which does not exist, so the cell is empty.
        QCOMPARE(g->textMatrix(9, 5), QString());
        QCOMPARE(g->textMatrix(5, 5), QStringLiteral("107.97500"));
        // Only cells that hold a preset get the palette's button brush. Cells past preset 25 keep
        // the default brush.
        QCOMPARE(g->cellItem(5, 4)->background(), QApplication::palette().button());
        QCOMPARE(g->cellItem(6, 4)->background(), QBrush());
        // colWidth is FlexGrid's own measure and is checked against fixed numbers. The pixel
        // widths from columnWidth are checked separately against the header hints below.
        QCOMPARE(g->colWidth(0), 1000);
        QCOMPARE(g->colWidth(5), 1450);
        for (int c = 0; c < 6; ++c)
            QVERIFY2(g->columnWidth(c) >= g->horizontalHeader()->sectionSizeHint(c), "header clipped");
        // The grid's width is exactly its columns plus the frame on both sides, so there is no
        // slack on either edge.
        QCOMPARE(g->width(), g->horizontalHeader()->length() + 2 * g->frameWidth());
    }

    // Enter down a frequency column, on to the next, and out of the grid after preset 25;
    // Enter never presses OK.
    void radioEnter()
    {
        // The message boxes are recorded in prompts.messages, which is checked at the end to
        // confirm that no message appeared.
        ScriptedPrompts prompts;
        frmRadio w(nullptr);
        // Keyboard events only work once the window is shown and active.
        QVERIFY(showActive(w));
        typeIntoPreset(w, 1, 1, QStringLiteral("88.1"));
        QVERIFY(w.txtRadio->isVisible());
        QTest::keyClick(w.txtRadio, Qt::Key_Return);
        QVERIFY(!w.txtRadio->isVisible());
        QCOMPARE(w.MSRadioGrid->textMatrix(1, 1), QStringLiteral("88.10000"));
        // After a commit, Enter moves the cursor one row down in the same frequency column.
        QCOMPARE(w.MSRadioGrid->row(), 2);
        QCOMPARE(w.MSRadioGrid->col(), 1);
        QCOMPARE(QApplication::focusWidget(), w.MSRadioGrid);

        typeIntoPreset(w, 10, 1, QStringLiteral("90"));
        QTest::keyClick(w.txtRadio, Qt::Key_Return);
        QCOMPARE(w.MSRadioGrid->textMatrix(10, 1), QStringLiteral("90.00000"));
        // From row 10 (preset 10) the cursor wraps to row 1 of the next frequency column, which is
        // preset 11.
        QCOMPARE(w.MSRadioGrid->row(), 1);
        QCOMPARE(w.MSRadioGrid->col(), 3);

        // From preset 25 the focus goes on to OK, and Enter there does nothing.
        typeIntoPreset(w, 5, 5, QStringLiteral("100"));
        QTest::keyClick(w.txtRadio, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.Command1);
        QTest::keyClick(w.Command1, Qt::Key_Return);
        // Enter on the grid's number column does nothing either.
        w.MSRadioGrid->setFocus();
        // Column 2 holds the preset numbers.
        w.MSRadioGrid->setCell(3, 2);
        QTest::keyClick(w.MSRadioGrid, Qt::Key_Return);
        QCOMPARE(w.MSRadioGrid->row(), 3);
        // The list's Enter goes to the first preset.
        w.cboRadioCh->setFocus();
        QTest::keyClick(w.cboRadioCh, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.MSRadioGrid);
        QCOMPARE(w.MSRadioGrid->row(), 1);
        QCOMPARE(w.MSRadioGrid->col(), 1);
        QVERIFY(w.isVisible());
        QCOMPARE(w.result(), 0);
        // The edits above changed only the grid's text. Nothing reaches the image until OK is
        // accepted.
        QVERIFY(!MemDataChanged());
        QVERIFY(prompts.messages.isEmpty());
    }

    // Esc puts the text back and leaves the editor open; the window stays.
    void radioEscape()
    {
        frmRadio w(nullptr);
        // The image is changed after the window was built, so the window never loads this preset
        // from the image. The cell text set next is what Esc restores.
        st().MemData.set(0x0854, {0x09, 0x47, 0x00, 0x00});
        QVERIFY(showActive(w));
        w.MSRadioGrid->setTextMatrix(2, 1, QStringLiteral("94.70000"));
        typeIntoPreset(w, 2, 1, QStringLiteral("12"));
        QCOMPARE(w.txtRadio->text(), QStringLiteral("12"));
        // The first Esc puts back the text the cell held when the editor opened and keeps the
        // editor visible.
        QTest::keyClick(w.txtRadio, Qt::Key_Escape);
        QVERIFY(w.txtRadio->isVisible());
        QCOMPARE(w.txtRadio->text(), QStringLiteral("94.70000"));
        // A second Esc does not close the dialog either.
        QTest::keyClick(w.txtRadio, Qt::Key_Escape);
        QVERIFY(w.isVisible());
    }

    // Where no editor opens: a number column, and rows 6-10 of the last frequency column.
    void radioNoEditor_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::newRow("number") << 1 << 0;
        QTest::newRow("number of 25") << 5 << 4;
        QTest::newRow("below preset 25") << 6 << 5;
        QTest::newRow("last row") << 10 << 5;
    }
    void radioNoEditor()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        frmRadio w(nullptr);
        QVERIFY(showActive(w));
        w.MSRadioGrid->setFocus();
        w.MSRadioGrid->setCell(row, col);
        QTest::keyClick(w.MSRadioGrid, Qt::Key_5);
        QVERIFY(!w.txtRadio->isVisible());
        QTest::mouseClick(w.MSRadioGrid->viewport(), Qt::LeftButton, {},
                          w.MSRadioGrid->visualItemRect(w.MSRadioGrid->cellItem(row, col)).center());
        QVERIFY(!w.txtRadio->isVisible());
    }

    // A left click opens the editor over the cell, with the cell's text selected.
    void radioClickOpens()
    {
        // Offset 4*12 is preset 13, which lies in row 3 of the second pair of columns, the cell
        // clicked below.
        st().MemData.set(0x0850 + 4 * 12, {0x09, 0x47, 0x00, 0x00});
        frmRadio w(nullptr);
        QVERIFY(showActive(w));
        const QRect cell = w.MSRadioGrid->visualItemRect(w.MSRadioGrid->cellItem(3, 3));
        QTest::mouseClick(w.MSRadioGrid->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(w.txtRadio->isVisible());
        QCOMPARE(w.txtRadio->text(), QStringLiteral("94.70000"));
        // QTRY_COMPARE retries until the selection appears, because it need not be in place as
        // soon as mouseClick returns.
        QTRY_COMPARE(w.txtRadio->selectedText(), QStringLiteral("94.70000"));
        // The editor's top-left corner is mapped into viewport coordinates so that its rectangle
        // can be compared with the cell's rectangle.
        const QRect over(w.MSRadioGrid->viewport()->mapFromGlobal(w.txtRadio->mapToGlobal(QPoint())), w.txtRadio->size());
        QVERIFY(cell.contains(over.center()));
        QVERIFY(over.width() < cell.width());
    }

    // Out of range: the limit, and the message titled with the product name. The editor takes
    // no letters, typed or pasted.
    void radioOutOfRange()
    {
        ScriptedPrompts prompts;
        frmRadio w(nullptr);
        QVERIFY(showActive(w));
        // The letter x is refused as it is typed, which leaves "108".
        typeIntoPreset(w, 4, 1, QStringLiteral("108x"));
        QCOMPARE(w.txtRadio->text(), QStringLiteral("108"));
        // Only the digit 5 of this paste is accepted. The e and the minus sign are dropped even
        // though a number parser could read them.
        QGuiApplication::clipboard()->setText(QStringLiteral("e5-"));
        QTest::keyClick(w.txtRadio, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.txtRadio->text(), QStringLiteral("1085"));
        QTest::keyClick(w.txtRadio, Qt::Key_Return);
        // The value 1085 is out of range, so the cell is set to the upper limit, 107.97500.
        QCOMPARE(w.MSRadioGrid->textMatrix(4, 1), QStringLiteral("107.97500"));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].text, QStringLiteral("Frequency is out of range."));
        QCOMPARE(prompts.messages[0].title, QStringLiteral("Quarnel"));
        QCOMPARE(prompts.messages[0].icon, platform::Icon::Exclamation);
        // Leaving the editor by a click elsewhere commits as well, once.
        typeIntoPreset(w, 6, 1, QStringLiteral("7"));
        w.txtRadio->selectAll();
        // The comma is accepted in the editor, but under the English locale it does not parse as a
        // number. Committing it shows the message a second time and leaves 76.00000 in the cell.
        QTest::keyClick(w.txtRadio, Qt::Key_Comma);
        QCOMPARE(w.txtRadio->text(), QStringLiteral(","));
        // Moving the focus away from the editor commits it, and prompts.messages grows by exactly
        // one.
        w.cboRadioCh->setFocus();
        QCOMPARE(w.MSRadioGrid->textMatrix(6, 1), QStringLiteral("76.00000"));
        QCOMPARE(prompts.messages.size(), 2);
        QVERIFY(!w.txtRadio->isVisible());
    }

    // OK reached by its access key commits the open editor first; Cancel writes nothing.
    void radioOkAndCancel()
    {
        {
            frmRadio w(nullptr);
            QVERIFY(showActive(w));
            typeIntoPreset(w, 1, 3, QStringLiteral("101.25"));
            w.cboRadioCh->setCurrentIndex(10);
            // Cancel discards both the open editor's text and the list change. The inner block
            // then destroys this window before the second one is built.
            w.Command2->click();
            QVERIFY(!w.isVisible());
            QCOMPARE(w.result(), int(QDialog::Rejected));
            QVERIFY(!MemDataChanged());
        }
        frmRadio w(nullptr);
        QVERIFY(showActive(w));
        typeIntoPreset(w, 1, 3, QStringLiteral("101.25"));
        w.cboRadioCh->setCurrentIndex(10);
        // As by its access key: the button is pressed and the editor keeps the focus.
        w.Command1->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(int(st().MemData.at(0x0839)), 10);
        QCOMPARE(bytesAt(st().MemData, 0x0850 + 40, 4), hex("10 12 50 00"));
    }

    void messageWindow()
    {
        st().Language = 1;
        // The 0xFF byte is skipped when the message is shown, so these bytes display as "HI!".
        st().MemData.set(0x0D10, {0x48, 0x49, 0xFF, 0x21});
        // The backup is taken again so that MemDataChanged ignores the bytes set up above.
        BackupMemData();
        frmEmbMsg w(nullptr);
        QCOMPARE(w.windowTitle(), QStringLiteral("嵌入信息"));
        QCOMPARE(w.CmdOk->text(), QStringLiteral("确定(&O)"));
        QVERIFY(w.windowIcon().isNull());
        QCOMPARE(w.txtMsg->text(), QStringLiteral("HI!"));
        QCOMPARE(w.txtMsg->font().pointSizeF(), 10.5);
        QVERIFY(showActive(w));
        QTRY_COMPARE(w.txtMsg->selectedText(), QStringLiteral("HI!"));

        // 16 characters at most, typed or pasted; Backspace still works.
        QTest::keyClick(w.txtMsg, Qt::Key_End);
        QGuiApplication::clipboard()->setText(QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
        QTest::keyClick(w.txtMsg, Qt::Key_V, Qt::ControlModifier);
        // Only 13 of the 20 pasted letters fit after "HI!", which brings the text to the
        // 16-character limit.
        QCOMPARE(w.txtMsg->text(), QStringLiteral("HI!ABCDEFGHIJKLM"));
        QTest::keyClick(w.txtMsg, Qt::Key_Z);
        QCOMPARE(w.txtMsg->text().size(), 16);
        QTest::keyClick(w.txtMsg, Qt::Key_Backspace);
        QTest::keyClicks(w.txtMsg, QStringLiteral("xy"));
        // Backspace removes the M, which leaves room for just one of the two letters typed next.
        QCOMPARE(w.txtMsg->text(), QStringLiteral("HI!ABCDEFGHIJKLx"));
        // A selection makes room.
        w.txtMsg->setSelection(0, 3);
        QTest::keyClick(w.txtMsg, Qt::Key_Q);
        // Replacing the three selected characters with one leaves 14 characters.
        QCOMPARE(w.txtMsg->text(), QStringLiteral("qABCDEFGHIJKLx"));

        // No character the image cannot hold: not 中, not ÿ (the no-character byte).
        QTest::keyClick(w.txtMsg, Qt::Key_End);
        // The character 中 and U+00FF are both refused. U+00FF matches the 0xFF byte that the
        // window skips when reading.
        for (const char* refused : {"中", "\u00FF"}) {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(refused));
            QTest::keyClick(w.txtMsg, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(w.txtMsg->text(), QStringLiteral("qABCDEFGHIJKLx"));
        QGuiApplication::clipboard()->setText(QString::fromUtf8("é"));
        QTest::keyClick(w.txtMsg, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.txtMsg->text(), QString::fromUtf8("qABCDEFGHIJKLxé"));

        // Enter and Esc do nothing; OK writes.
        QTest::keyClick(w.txtMsg, Qt::Key_Return);
        QTest::keyClick(w.txtMsg, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QVERIFY(!MemDataChanged());
        w.CmdOk->click();
        // On OK, é is written as the single byte 0xE9, and the unused last byte of the 16 is
        // filled with 0xFF.
        QCOMPARE(bytesAt(st().MemData, 0x0D10, 16), QByteArray("qABCDEFGHIJKLx\xE9\xFF", 16));
    }

    // A full message of wide characters shows whole, in either language.
    void messageShowsWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("wide");
        // Each of the four wide characters is tested in both languages, with the row named after
        // the character and the language.
        for (int language : {0, 1})
            for (const char* wide : {"W", "M", "@", "\u00C6"})
                QTest::addRow("%s %d", wide, language) << language << QString::fromUtf8(wide);
    }
    void messageShowsWhole()
    {
        QFETCH(int, language);
        QFETCH(QString, wide);
        st().Language = uint8_t(language);
        frmEmbMsg w(nullptr);
        QVERIFY(showActive(w));
        // Sixteen characters is the box's maximum length, so this is the widest text the box can
        // hold.
        const QString text = wide.repeated(16);
        w.txtMsg->setText(text);
        QCOMPARE(w.txtMsg->text(), text);
        // Where the box lays out its text: inside its frame and text margins, 2 in on each side.
        QStyleOptionFrame opt;
        // The frame option is rebuilt the way a line edit builds it, so the style returns the same
        // contents rectangle the box uses for laying out its text.
        opt.initFrom(w.txtMsg);
        opt.lineWidth = w.txtMsg->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, w.txtMsg);
        opt.state |= QStyle::State_Sunken;
        const QRect inner = w.txtMsg->style()->subElementRect(QStyle::SE_LineEditContents, &opt, w.txtMsg)
                                .marginsRemoved(w.txtMsg->textMargins());
        // The text must fit inside that width with one pixel to spare.
        QVERIFY(inner.width() - 4 >= w.txtMsg->fontMetrics().horizontalAdvance(text) + 1);
    }

    // A right click on the box shows no menu of any kind.
    void messageNoContextMenu()
    {
        frmEmbMsg w(nullptr);
        QVERIFY(showActive(w));
        QTest::mousePress(w.txtMsg, Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(w.hook->hooked());
        QTest::mouseRelease(w.txtMsg, Qt::RightButton, {}, QPoint(5, 5));
        // A context-menu event is sent directly, so the test does not depend on whether the
        // platform raises one on release.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), w.txtMsg->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(w.txtMsg, &menu);
        // The short wait gives any popup time to appear before the test checks that none did.
        QTest::qWait(50);
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!w.hook->hooked());
    }

    // From a real main window: Program > RADIO and Program > Embedded Message, then a save and
    // a reopen bring every value back.
    void fromTheMainWindow()
    {
        // The temporary directory and the saved file are removed when the test ends.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("presets.dat"));
        ScriptedPrompts prompts;
        {
            MainWindow w;
            // The callback must be registered before the menu is triggered, because trigger() does
            // not return until the modal window closes.
            testsupport::onNextModal([](QWidget* modal) {
                auto* radio = qobject_cast<frmRadio*>(modal);
                QVERIFY(radio);
                typeIntoPreset(*radio, 1, 1, QStringLiteral("88.1"));
                QTest::keyClick(radio->txtRadio, Qt::Key_Return);
                // Index 2 is written to 0x0839 and shows again as CH3 after the reopen.
                radio->cboRadioCh->setCurrentIndex(2);
                radio->Command1->click();
            });
            ui(w).mnuProgram_ANI->trigger();
            QCOMPARE(int(st().MemData.at(0x0839)), 2);
            // Preset 2 was never edited, so its bytes are the fresh image's FF FF FF FF.
            QCOMPARE(bytesAt(st().MemData, 0x0850, 8), hex("08 81 00 00 FF FF FF FF"));

            testsupport::onNextModal([](QWidget* modal) {
                auto* message = qobject_cast<frmEmbMsg*>(modal);
                QVERIFY(message);
                message->txtMsg->selectAll();
                QTest::keyClicks(message->txtMsg, QStringLiteral("HELLO"));
                message->CmdOk->click();
            });
            ui(w).mnuProgram_EmbMsg->trigger();
            // "HELLO" is written as its ASCII bytes, followed by one 0xFF.
            QCOMPARE(bytesAt(st().MemData, 0x0D10, 6), hex("48 45 4C 4C 4F FF"));
            QVERIFY(MemDataChanged());
            // The queued path is the answer to the save dialog.
            prompts.files.enqueue(file);
            QVERIFY(w.mnuFile_SaveAs_Click());
        }
        // The first main window has already been destroyed at the end of its block. freshStart
        // resets the shared state, so the values checked below can only have come from the file.
        freshStart();
        MainWindow again;
        prompts.files.enqueue(file);
        ui(again).mnuFile_Open->trigger();
        QCOMPARE(int(st().MemData.at(0x0839)), 2);
        QCOMPARE(bytesAt(st().MemData, 0x0850, 4), hex("08 81 00 00"));
        QCOMPARE(bytesAt(st().MemData, 0x0D10, 6), hex("48 45 4C 4C 4F FF"));
        QString opened;
        // opened is captured by reference so that the callback's reading can be checked after
        // trigger() returns.
        testsupport::onNextModal([&opened](QWidget* modal) {
            auto* radio = qobject_cast<frmRadio*>(modal);
            opened = radio->MSRadioGrid->textMatrix(1, 1) + radio->cboRadioCh->currentText();
            radio->Command2->click();
        });
        ui(again).mnuProgram_ANI->trigger();
        QCOMPARE(opened, QStringLiteral("88.10000CH3"));
    }
};

QUARNEL_TEST(TestPresetWindows)
#include "tst_presetwindows.moc"
