// The second program's single-channel panel: its channel box, the scramble group, what
// filling it stores back, the signalling controls by type, and what the first program's panel
// keeps for it. The box's rules themselves are tested on the logic (tst_panelfields).

#include "image/channeledit.h"
#include "image/channels.h"
#include "image/state.h"
#include "mainwin/channelgridview.h"
#include "mainwin/channelpanel.h"
#include "mainwin/mainwindowaccess.h"
#include "platform/updown.h"
#include "tests/model2/w6fixture.h"
#include "tests/support/imagebytes.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

// Returns an empty string when nothing is selected (index -1), so a list without a selection never
// compares equal to whatever text its editable part or first entry holds.
QString shown(const QComboBox* list)
{
    return list->currentIndex() < 0 ? QString() : list->currentText();
}

// The W6 window, shown, with its panel on a channel.
struct Panel {
    // Declared before the window, so the ports and the scripted prompts exist before the window is
    // constructed; members are built in declaration order.
    W6Ports ports;
    // Answers and file choices queued here are used, in order, by the prompts the window raises
    // during a test; a test that triggers a prompt must enqueue its answer first.
    ScriptedPrompts prompts;
    Started<W6MainWindow> w;
    // Reads the panel from `w`, which is declared just above, so `w` is already built; `box` below
    // depends on `p` in the same way. Reordering these members would read an unbuilt object.
    ChannelPanel* p = ui(w).PicGUI;
    QLineEdit* box = p->TxtChannelGUI;

    // Opens the panel on grid row `row`. It returns false when the window cannot be shown active,
    // and otherwise returns whether the panel ended up visible.
    bool open(int row)
    {
        if (!showActive(w))
            return false;
        // Reloads the grid from the image so that the rows a test wrote with putChannel are shown
        // before one is picked.
        w.RefreshChannels();
        // Column 1 of row `row` selects the channel. The channel tests expect CurRow to equal the
        // channel number, so the row number is the channel number.
        ui(w).ChannelGrid->setCell(row, 1);
        // The same command hides the panel again when it is shown, as modelButtonsWhileHidden
        // relies on, so open must be called only while the panel is hidden.
        w.mnuSet_GUI_Click();
        return p->isVisible();
    }
    // Keys into the channel box as a user types them after a click into it: "^" Up, "v" Down,
    // "<" Backspace, "p" Ctrl+V, "e" Esc, "t" Tab, "r" Enter; anything else is typed.
    void keys(const QString& keys)
    {
        // The mouse focus reason together with selectAll makes the first typed key replace the
        // whole text, as it does when a user clicks into the box and starts typing.
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        for (QChar k : keys) {
            switch (k.unicode()) {
            case '^': QTest::keyClick(box, Qt::Key_Up); break;
            case 'v': QTest::keyClick(box, Qt::Key_Down); break;
            case '<': QTest::keyClick(box, Qt::Key_Backspace); break;
            case 'p': QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); break;
            case 'e': QTest::keyClick(box, Qt::Key_Escape); break;
            case 't': QTest::keyClick(box, Qt::Key_Tab); break;
            case 'r': QTest::keyClick(box, Qt::Key_Return); break;
            // Every other character is sent as its own key, so the letters and '-' in "1x2-3"
            // reach the box and its filter has to refuse them.
            default: QTest::keyClick(box, char(k.unicode())); break;
            }
        }
    }
};

}  // namespace

class TestW6Panel : public QObject {
    Q_OBJECT

private slots:
    void init() { freshStart(w6Profile()); }

    // The channel box is the selector at the top: no area box, the scramble group offered.
    void layout()
    {
        Panel t;
        QVERIFY(t.open(1));
        // The panel has no area box: the pointer is null and no child carries that object name.
        QVERIFY(!t.p->Text1);
        QVERIFY(!t.p->findChild<QLineEdit*>(QStringLiteral("Text1")));
        QVERIFY(t.box->isVisible());
        // Three characters hold the highest channel, 128. They also cut any longer typed or pasted
        // text, which the "fourth digit" and "paste cut" rows rely on.
        QCOMPARE(t.box->maxLength(), 3);
        QCOMPARE(t.box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(t.box->font().pointSize(), 12);
        QVERIFY(t.box->font().bold());
        QCOMPARE(t.box->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        QVERIFY(t.p->CboSCRGroupGUI->isVisible());
        QVERIFY(t.p->LblSCRGroupGUI->isVisible());
        // The panel was opened on row 1, so the spin control starts at 1.
        QCOMPARE(t.p->UDChannelGUI->value(), 1);
        // Tab goes from the channel box to the receive box.
        t.box->setFocus(Qt::TabFocusReason);
        // The focus is placed on the box first, so this Tab is a plain move to the next widget in
        // the tab chain.
        QTest::keyClick(t.box, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.p->TxtRxFreqGUI));
    }

    // Keys into the channel box: what it shows afterwards and the channel the panel is on.
    void channelBox_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("channel");
        // Up and Down wrap around: Up on 128 gives 1 and Down on 1 gives 128.
        QTest::newRow("up on 128") << 128 << "^" << "" << "1" << 1;
        QTest::newRow("down on 1") << 1 << "v" << "" << "128" << 128;
        // Backspace clears the selected "5", so Down acts on an empty box; the result is 128, the
        // same as Down on 1.
        QTest::newRow("down on empty") << 5 << "<v" << "" << "128" << 128;
        // The typed 500 is never applied as a channel. Down gives 128 and Up gives 1, the same as
        // Down on 1 and Up on 128.
        QTest::newRow("down on a typed 500") << 5 << "500v" << "" << "128" << 128;
        QTest::newRow("up on a typed 500") << 5 << "500^" << "" << "1" << 1;
        QTest::newRow("down on 128 with the value 128") << 128 << "500v" << "" << "128" << 128;
        // Leaving the box with Tab clamps the number: 0 becomes 1 and 200 becomes 128. Leaving it
        // empty restores the channel it showed, 5.
        QTest::newRow("leaving 0") << 5 << "0t" << "" << "1" << 1;
        QTest::newRow("leaving 200") << 5 << "200t" << "" << "128" << 128;
        QTest::newRow("leaving empty") << 5 << "<t" << "" << "5" << 5;
        QTest::newRow("enter on 42") << 5 << "42r" << "" << "42" << 42;
        // The box filter keeps only digits, so "1x2-3" followed by Enter selects channel 123.
        QTest::newRow("letters refused") << 5 << "1x2-3r" << "" << "123" << 123;
        QTest::newRow("a fourth digit refused") << 5 << "1234r" << "" << "123" << 123;
        // Esc drops the typed 77, so the box shows 5 again and the channel is unchanged.
        QTest::newRow("esc puts the old text back") << 5 << "77e" << "" << "5" << 5;
        // Pasting keeps the digits, so "1a2b3" becomes 123. "98765" is cut to the three-character
        // limit, giving 987, and leaving the box then clamps that to 128.
        QTest::newRow("paste keeps digits") << 5 << "pt" << "1a2b3" << "123" << 123;
        QTest::newRow("paste cut to 3 digits") << 5 << "pt" << "98765" << "128" << 128;
    }
    void channelBox()
    {
        QFETCH(int, start);
        QFETCH(QString, keys);
        QFETCH(QString, clipboard);
        QFETCH(QString, text);
        QFETCH(int, channel);
        Panel t;
        // The start channel and the expected channel get different names and frequencies (channel
        // 128 gets 440 + 12.8 = 452.8), so the name field shows which channel the panel actually
        // loaded.
        putChannel(start, 446.0, QStringLiteral("START"));
        if (channel != start)
            putChannel(channel, 440.0 + channel / 10.0, QStringLiteral("PICKED"));
        QVERIFY(t.open(start));
        // Set on every row, including the empty ones, so a paste never picks up text left over
        // from an earlier row.
        QApplication::clipboard()->setText(clipboard);
        t.keys(keys);
        QCOMPARE(t.box->text(), text);
        QCOMPARE(t.p->UDChannelGUI->value(), channel);
        // The shared state's current row has to follow the box as well, not only the spin control.
        QCOMPARE(int(st().CurRow), channel);
        QCOMPARE(t.p->TxtChNameGUI->text().trimmed(), channel == start ? QStringLiteral("START") : QStringLiteral("PICKED"));
    }

    // A number typed and not yet left, then a decode or File New: only rows 1-128 are read.
    void refreshWithATypedNumber_data()
    {
        QTest::addColumn<bool>("fileNew");
        QTest::newRow("RefreshChannels") << false;
        QTest::newRow("File New") << true;
    }
    void refreshWithATypedNumber()
    {
        QFETCH(bool, fileNew);
        Panel t;
        putChannel(128, 446.0, QStringLiteral("LAST"));
        QVERIFY(t.open(3));
        // 999 is typed but not committed; the refresh or File New that follows has to bring the
        // box back into range by itself.
        t.box->setText(QStringLiteral("999"));
        // A snapshot taken before the refresh, so that any byte the refresh writes outside channel
        // 128 shows up as a difference.
        const MemImage before = st().MemData;
        if (fileNew) {
            // File New raises a confirmation first; the queued Ok lets it continue.
            t.prompts.answers.enqueue(platform::Answer::Ok);
            t.w.mnuFile_New_Click();
        } else {
            t.w.RefreshChannels();
        }
        // Both paths leave the panel on 128, the highest row, instead of reading row 999.
        QCOMPARE(int(st().CurRow), 128);
        QCOMPARE(t.box->text(), QStringLiteral("128"));
        // File New replaces the image, so only the plain refresh has its bytes compared.
        if (fileNew)
            return;
        // Only channel 128's record and ID code take the fill's write-backs.
        MemImage after = st().MemData;
        // Copies the 16 bytes at channel 128's record and ID-code addresses back from the
        // snapshot, so that those writes are ignored and every other byte must be unchanged.
        for (int addr : {channelRecordAddr(128), signalCodeAddr(128)})
            for (int i = 0; i < 16; ++i)
                after.at(addr + i) = before.at(addr + i);
        QVERIFY(after == before);
    }

    // Scramble group "5": bits 0-2 of byte 14 become 4, the other bits stay, the cell shows 5.
    void scrambleGroup()
    {
        Panel t;
        putChannel(2, 446.0, QStringLiteral("TWO"));
        // 0xC6 has 6 in bits 0-2 and 0xC0 in the bits above them.
        channelRecord(2).bytes()[14] = 0xC6;
        QVERIFY(t.open(2));
        // The list shows the stored value plus one: stored 6 is shown as "7".
        QCOMPARE(shown(t.p->CboSCRGroupGUI), QStringLiteral("7"));
        QComboBox* list = t.p->CboSCRGroupGUI;
        list->setCurrentIndex(list->findText(QStringLiteral("5")));
        // setCurrentIndex alone does not emit activated, which Qt raises only for user picks, so
        // the test emits it to run the panel's handler.
        emit list->activated(list->currentIndex());
        // Picking "5" stores 4 in bits 0-2 and keeps the 0xC0 bits: 0xC0 | 4 = 0xC4. The grid's
        // scrambler cell then shows "5".
        QCOMPARE(int(channelRecord(2).bytes()[14]), 0xC4);
        QCOMPARE(ui(t.w).ChannelGrid->cell(2, ColScrambler), QStringLiteral("5"));
    }

    // Filling the panel writes what it shows back.
    void fillWritesBack_data()
    {
        QTest::addColumn<char>("mode");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("recordAfter");
        QTest::addColumn<QByteArray>("codeAfter");
        // `blank` is an ID code of all 0xFF bytes. `zeros` is the code the panel writes for "000",
        // the same code idCode expects after one or two digits.
        const QByteArray blank = hex("FF FF FF FF FF FF FF FF FF FF FF");
        const QByteArray zeros = hex("00 00 00 FF FF FF FF FF FF FF 03");
        // In mode '0', record bytes 12 and 13 go from 07 03 to 04 00, and the blank code is
        // replaced by `zeros`.
        QTest::newRow("busy lock and option 3")
            << '0' << hex("44 60 00 00 44 60 00 00 FF FF FF FF 07 03 46 00") << blank << "None"
            << hex("44 60 00 00 44 60 00 00 FF FF FF FF 04 00 46 00") << zeros;
        // In mode '2', byte 13 goes from 0x20 to 0x00 and the type shows "None", while this
        // channel's five-digit code is kept.
        QTest::newRow("DTMF channel in mode 2")
            << '2' << hex("44 60 00 00 44 60 00 00 FF FF FF FF 04 20 46 00") << hex("01 02 03 04 05 FF FF FF FF FF 05")
            << "None" << hex("44 60 00 00 44 60 00 00 FF FF FF FF 04 00 46 00")
            << hex("01 02 03 04 05 FF FF FF FF FF 05");
        // With 0x40 in byte 13 in mode '2', the type shows "2-Tone" and neither the record nor the
        // code changes.
        QTest::newRow("2-tone in mode 2")
            << '2' << hex("44 60 00 00 44 60 00 00 FF FF FF FF 04 40 46 00") << zeros << "2-Tone"
            << hex("44 60 00 00 44 60 00 00 FF FF FF FF 04 40 46 00") << zeros;
        // Record bytes 8 and 9 hold 70 16, a value the list does not contain; opening the panel
        // sets them to FF FF.
        QTest::newRow("a tone the list lacks")
            << '0' << hex("44 60 00 00 44 60 00 00 70 16 FF FF 04 00 46 00") << zeros << "None"
            << hex("44 60 00 00 44 60 00 00 FF FF FF FF 04 00 46 00") << zeros;
        // A code of only two digits is rewritten as the three-zero code when the panel is filled.
        QTest::newRow("two-digit code")
            << '0' << hex("44 60 00 00 44 60 00 00 FF FF FF FF 04 00 46 00") << hex("01 02 FF FF FF FF FF FF FF FF 02")
            << "None" << hex("44 60 00 00 44 60 00 00 FF FF FF FF 04 00 46 00") << zeros;
    }
    void fillWritesBack()
    {
        QFETCH(char, mode);
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, code);
        QFETCH(QString, type);
        QFETCH(QByteArray, recordAfter);
        QFETCH(QByteArray, codeAfter);
        Panel t;
        put(st().MemData, channelRecordAddr(4), record);
        put(st().MemData, signalCodeAddr(4), code);
        // Channel 5's code is a neighbour with a distinct value; it is checked at the end to show
        // that filling channel 4 writes only channel 4's code.
        put(st().MemData, signalCodeAddr(5), hex("09 09 09 FF FF FF FF FF FF FF 03"));
        // The signalling mode is set before the panel opens because the fill reads it.
        st().SignalMode = mode;
        QVERIFY(t.open(4));
        // The type list is checked first. The bytes are compared right after open, so the fill
        // alone, with no user edit, must produce recordAfter and codeAfter.
        QCOMPARE(shown(t.p->CboSignalGUI[0]), type);
        QCOMPARE(bytesAt(st().MemData, channelRecordAddr(4), 16), recordAfter);
        QCOMPARE(bytesAt(st().MemData, signalCodeAddr(4), 11), codeAfter);
        QCOMPARE(bytesAt(st().MemData, signalCodeAddr(5), 11), hex("09 09 09 FF FF FF FF FF FF FF 03"));
    }

    // The signalling controls each type shows; for 2-Tone the ID code hides with its label.
    void controlsByType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("visible");  // decode group, auto reply, ID code: 1 shown
        QTest::newRow("None") << "None" << "000";
        QTest::newRow("MSK") << "MSK" << "000";
        // 2-Tone shows only the decode group; 5-Tone also shows auto reply; DTMF shows only the ID
        // code.
        QTest::newRow("2-Tone") << "2-Tone" << "100";
        QTest::newRow("5-Tone") << "5-Tone" << "110";
        QTest::newRow("DTMF") << "DTMF" << "001";
    }
    void controlsByType()
    {
        QFETCH(QString, type);
        QFETCH(QString, visible);
        Panel t;
        putChannel(6, 446.0, QStringLiteral("SIX"));
        // DTMF is tested in mode '1' and every other type in mode '2'.
        st().SignalMode = type == QLatin1String("DTMF") ? '1' : '2';
        QVERIFY(t.open(6));
        // Clicks the model button that matches the mode just set, so the type list offers that
        // mode's types before one is picked.
        ui(t.w).OptModel[st().SignalMode - '0']->click();
        QComboBox* types = t.p->CboSignalGUI[0];
        // From DTMF first, so every control has been shown once.
        if (type != QLatin1String("DTMF") && types->findText(QStringLiteral("5-Tone")) >= 0) {
            // 5-Tone shows the decode group and auto reply, so passing through it first makes the
            // later pick of None, MSK or 2-Tone really have to hide them.
            types->setCurrentIndex(types->findText(QStringLiteral("5-Tone")));
            emit types->activated(types->currentIndex());
        }
        types->setCurrentIndex(types->findText(type));
        emit types->activated(types->currentIndex());
        // Gives '1' when both the label and its control are visible and '0' when both are hidden.
        // It gives '?' when they differ, so a label left out of step with its control fails the
        // comparison.
        const auto flag = [](const QWidget* a, const QWidget* b) {
            return QString(a->isVisible() && b->isVisible() ? u'1' : !a->isVisible() && !b->isVisible() ? u'0' : u'?');
        };
        // The pairs: label 2 with list 2 (decode group), label 3 with list 1 (auto reply), and
        // label 4 with the text box (ID code).
        QCOMPARE(flag(t.p->LblSignalGUI[2], t.p->CboSignalGUI[2]) + flag(t.p->LblSignalGUI[3], t.p->CboSignalGUI[1])
                     + flag(t.p->LblSignalGUI[4], t.p->TxtSignalGUI),
                 visible);
        // Label 1 stays hidden for every type.
        QVERIFY(!t.p->LblSignalGUI[1]->isVisible());
    }

    // The ID code: 1 or 2 digits are stored as "000" whatever the box held before, at most 10
    // digits, pasted text keeps its digits; the store reaches the channel shown only.
    void idCode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("code");
        // One or two digits are stored as "000" and the box shows "000" as well.
        QTest::newRow("two digits") << "12" << "" << "000" << hex("00 00 00 FF FF FF FF FF FF FF 03");
        QTest::newRow("one digit") << "7" << "" << "000" << hex("00 00 00 FF FF FF FF FF FF FF 03");
        // The box keeps the first ten of eleven typed digits, and the last code byte becomes 0x0A
        // where a three-digit code has 0x03.
        QTest::newRow("eleven digits") << "12345678901" << "" << "1234567890"
                                       << hex("01 02 03 04 05 06 07 08 09 00 0A");
        // The clipboard's "4-5x6" is pasted with its non-digits dropped, leaving 456.
        QTest::newRow("pasted") << "" << "4-5x6" << "456" << hex("04 05 06 FF FF FF FF FF FF FF 03");
    }
    void idCode()
    {
        QFETCH(QString, typed);
        QFETCH(QString, clipboard);
        QFETCH(QString, text);
        QFETCH(QByteArray, code);
        Panel t;
        putChannel(8, 446.0, QStringLiteral("EIGHT"));
        // Channel 8 is given signal type 2 and mode '1' is used, which makes the ID code box
        // visible, as the next check requires.
        channelRecord(8).setSignalType(2);
        put(st().MemData, signalCodeAddr(8), hex("00 00 00 FF FF FF FF FF FF FF 03"));
        // Channel 9 is the neighbour whose code must survive the store into channel 8.
        put(st().MemData, signalCodeAddr(9), hex("09 09 09 FF FF FF FF FF FF FF 03"));
        st().SignalMode = '1';
        QVERIFY(t.open(8));
        QLineEdit* box = t.p->TxtSignalGUI;
        QVERIFY(box->isVisible());
        box->setFocus(Qt::TabFocusReason);
        // With everything selected, the typed or pasted text replaces the old "000" instead of
        // adding to it.
        box->selectAll();
        QApplication::clipboard()->setText(clipboard);
        if (typed.isEmpty())
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClicks(box, typed);
        // Enter commits the edit, so the stored bytes can be read right after it.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->text(), text);
        QCOMPARE(bytesAt(st().MemData, signalCodeAddr(8), 11), code);
        QCOMPARE(bytesAt(st().MemData, signalCodeAddr(9), 11), hex("09 09 09 FF FF FF FF FF FF FF 03"));
    }

    // The DTMF save's reach into the panel stores "000" into the channel the panel shows.
    void signalCodeStoreForTheFeatures()
    {
        Panel t;
        putChannel(7, 446.0, QStringLiteral("SEVEN"));
        put(st().MemData, signalCodeAddr(7), hex("01 02 03 04 FF FF FF FF FF FF 04"));
        put(st().MemData, signalCodeAddr(1), hex("09 09 09 FF FF FF FF FF FF FF 03"));
        QVERIFY(t.open(7));
        // The box is set to "000" while OldText is set to "1234", so the text differs from what
        // was there before and the lost-focus handler stores it.
        t.p->TxtSignalGUI->setText(QStringLiteral("000"));
        t.p->OldText = QStringLiteral("1234");
        // Called directly, without a focus change, the way the DTMF save calls it. Channel 1's
        // code must remain 09 09 09.
        t.p->TxtSignalGUI_LostFocus();
        QCOMPARE(bytesAt(st().MemData, signalCodeAddr(7), 11), hex("00 00 00 FF FF FF FF FF FF FF 03"));
        QCOMPARE(bytesAt(st().MemData, signalCodeAddr(1), 11), hex("09 09 09 FF FF FF FF FF FF FF 03"));
    }

    // The arrows, Up in the channel box and a command each store the box being edited into the
    // channel it showed first.
    void editsStoredBeforeTheChannelChanges_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("arrow") << "arrow";
        QTest::newRow("channel box") << "box";
        QTest::newRow("command") << "command";
    }
    void editsStoredBeforeTheChannelChanges()
    {
        QFETCH(QString, how);
        Panel t;
        putChannel(3, 446.0, QStringLiteral("OLD"));
        putChannel(4, 446.0, QStringLiteral("FOUR"));
        QVERIFY(t.open(3));
        QLineEdit* name = t.p->TxtChNameGUI;
        name->setFocus(Qt::TabFocusReason);
        name->selectAll();
        // "New" replaces the selected old name and is left uncommitted; each route below must
        // store it into channel 3 before the panel moves.
        QTest::keyClicks(name, QStringLiteral("New"));
        if (how == QLatin1String("arrow")) {
            // Finds the up arrow among the spin control's tool buttons and clicks it, as a user
            // would.
            for (QToolButton* b : t.p->UDChannelGUI->findChildren<QToolButton*>())
                if (b->arrowType() == Qt::UpArrow)
                    QTest::mouseClick(b, Qt::LeftButton);
        } else if (how == QLatin1String("box")) {
            t.keys(QStringLiteral("^"));
        } else {
            // A nullopt answer to the file prompt. The save has to store the pending name before
            // it reaches that prompt.
            t.prompts.files.enqueue(std::nullopt);
            t.w.mnuFile_Save_Click();
            // Names are stored padded to seven characters, while the grid cell shows them trimmed.
            QCOMPARE(GetChannelName(3), QStringLiteral("New    "));
            QCOMPARE(ui(t.w).ChannelGrid->cell(3, ColName), QStringLiteral("New"));
            return;
        }
        QCOMPARE(GetChannelName(3), QStringLiteral("New    "));
        QCOMPARE(ui(t.w).ChannelGrid->cell(3, ColName), QStringLiteral("New"));
        // Channel 4 keeps its own name, and the name box now shows channel 4's name, which proves
        // the panel moved to 4 after the store.
        QCOMPARE(GetChannelName(4), QStringLiteral("FOUR   "));
        QCOMPARE(name->text(), QStringLiteral("FOUR   "));
    }

    // The model buttons change no channel while the panel is hidden.
    void modelButtonsWhileHidden()
    {
        Panel t;
        putChannel(2, 446.0, QStringLiteral("TWO"));
        // Channel 2 gets signal type 8 in mode '2', so this channel's signalling bytes are set
        // when the model buttons are clicked.
        channelRecord(2).setSignalType(8);
        st().SignalMode = '2';
        QVERIFY(t.open(2));
        // The second call hides the panel that open showed.
        t.w.mnuSet_GUI_Click();
        QVERIFY(t.p->isHidden());
        // Snapshot of the whole image. Clicking two model buttons while the panel is hidden must
        // leave every byte as it was.
        const MemImage before = st().MemData;
        QTest::mouseClick(ui(t.w).OptModel[0], Qt::LeftButton);
        QTest::mouseClick(ui(t.w).OptModel[2], Qt::LeftButton);
        QVERIFY(st().MemData == before);
    }
};

// The QUARNEL_TEST macro registers TestW6Panel with the shared test entry point.
QUARNEL_TEST(TestW6Panel)
#include "tst_w6panel.moc"
