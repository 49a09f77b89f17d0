// The single-channel panel in the main window: what it shows of each kind of channel and what
// filling it stores back, every field edit reaching the image and the grid, the ID-code rules,
// the channel selector, showing and hiding, and the model buttons.

#include "image/channeledit.h"
#include "image/channels.h"
#include "image/state.h"
#include "mainwin/channelgridview.h"
#include "mainwin/channelpanel.h"
#include "mainwin/frmmain.h"
#include "mainwin/mainwindowaccess.h"
#include "platform/updown.h"
#include "tests/mainwin/mainfixture.h"
#include "tests/support/imagebytes.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

QByteArray recordOf(int n)
{
    return bytesAt(st().MemData, channelRecordAddr(n), 16);
}

QByteArray codeOf(int n)
{
    return bytesAt(st().MemData, signalCodeAddr(n), 11);
}

void setSelectiveCall(bool on)
{
    // Takes a reference into the image so the change lands in place, setting or clearing bit 0x04
    // of byte 0x0833. idCodeFill shows the effect: with the bit set, the ID-code box's maximum
    // length drops from 10 to 3.
    uint8_t& b = st().MemData.at(0x0833);
    b = on ? (b | 0x04) : (b & ~0x04);
}

QString shown(const QComboBox* list)
{
    // A list with no current item yields an empty string instead of stale text. Data rows can
    // therefore write "" for a blanked list, as the "receive only" row does for the encode list.
    return list->currentIndex() < 0 ? QString() : list->currentText();
}

// A user's choice in a list.
void choose(QComboBox* list, const QString& text)
{
    // findText gives -1 when no item matches. A failing QVERIFY2 inside this helper returns from
    // the helper only, but the test is already marked failed, with the missing text named in the
    // message.
    const int i = list->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    // setCurrentIndex alone does not emit activated, which is the signal a user's pick sends.
    // Emitting it by hand is what makes the panel's store path run, as it would for a click.
    list->setCurrentIndex(i);
    emit list->activated(i);
}

// Types over a box's whole text, as a user who clicked into it, and leaves it with Enter.
void typeInto(QLineEdit* box, const QString& text)
{
    // Focus is only granted inside an active window, so every test that types calls showActive
    // first. The hasFocus check fails early when that was forgotten.
    box->setFocus(Qt::TabFocusReason);
    QVERIFY(box->hasFocus());
    // With the whole text selected, the typed keys replace it rather than append to it, and a
    // single Backspace empties it.
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
    // Return both commits the box and moves the focus on, as enterMovesToNextControl shows, so the
    // store happens here.
    QTest::keyClick(box, Qt::Key_Return);
}

// A main window with the prompts scripted.
struct Window {
    // Members are built in declaration order: the scripted prompts exist before the window, and
    // the window exists before p reads its panel pointer.
    ScriptedPrompts prompts;
    MainWindow w;
    ChannelPanel* p = ui(w).PicGUI;

    // Decodes the area shown, makes row `row` current and shows the panel on it.
    void open(int row)
    {
        // The order matters. The channels are decoded first, then the row is made current, and
        // only then is the panel shown, so it fills from that row. mnuSet_GUI_Click toggles the
        // panel: hiddenPanelCommitsNothing hides it with a second call. open is therefore meant
        // for a panel that is still hidden.
        w.RefreshChannels();
        w.gridShown()->setCell(row, 1);
        w.mnuSet_GUI_Click();
    }
    // The panel on channel 3, a DTMF channel with an ID code in a DTMF radio, and the box named
    // `box` focused with its text selected; nullptr when the box is not shown.
    QLineEdit* openDtmfChannelAt(const QString& box)
    {
        // Signal mode '1' with type 2 is the pair that signallingTypeByMode shows as "DTMF" with
        // the ID-code box visible. The stored code has four digits and a count of 4, so the box
        // opens showing 1234.
        putChannel(3, 446.0, QStringLiteral("HILL"));
        st().SignalMode = '1';
        channelRecord(3).setSignalType(2);
        put(st().MemData, signalCodeAddr(3), hex("01 02 03 04 FF FF FF FF FF FF 04"));
        open(3);
        auto* edit = p->findChild<QLineEdit*>(box);
        // A missing or hidden box gives nullptr, so callers fail on QVERIFY(edit) instead of
        // typing into nothing. isVisible is only meaningful here because the callers first made
        // the window active.
        if (!edit || !edit->isVisible())
            return nullptr;
        // The box is left focused with its text selected, so a paste or key press replaces the
        // whole text.
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        return edit;
    }
};

// The "simplex" row of fillFromChannel shows this record as 446.00000 both ways, decode 67.0,
// encode None, high power, scan Add and wide. The fill stores it back byte for byte, so it also
// serves as the untouched starting state in fieldEdits.
const char* const SimplexRecord = "44 60 00 00 44 60 00 00 70 06 FF FF 04 00 46 00";

}  // namespace

class TestPanel : public QObject {
    Q_OBJECT

private slots:
    // init runs before every test function and before each data row, so image bytes, modes and the
    // signal mode set by one row never reach the next.
    void init() { freshStart(); }

    void fillFromChannel_data()
    {
        // Each row gives a raw channel record, the twelve values the panel should show for it, and
        // the record as the fill leaves it. Where stored differs from record, the fill has
        // rewritten a value it cannot show.
        QTest::addColumn<QByteArray>("record");
        // Receive, transmit, decode, encode, power, scan, W/N, name, BCL, VOX, PTT ID, option.
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QByteArray>("stored");  // the record after the fill
        QTest::addColumn<bool>("encodeEnabled");

        QTest::newRow("simplex") << hex(SimplexRecord)
                                 << QStringList{"446.00000", "446.00000", "67.0", "None", "High", "Add", "Wide",
                                                "CH     ", "Off", "Off", "Off", "Off"}
                                 << hex(SimplexRecord) << true;
        // Transmit bytes of all FF show as an empty transmit box and a blank encode list, and that
        // row expects the encode list to be disabled.
        QTest::newRow("receive only")
            << hex("14 65 20 00 FF FF FF FF 70 06 FF FF 04 00 46 00")
            << QStringList{"146.52000", "", "67.0", "", "High", "Add", "Wide", "CH     ", "Off", "Off", "Off", "Off"}
            << hex("14 65 20 00 FF FF FF FF 70 06 FF FF 04 00 46 00") << false;
        // Option 3 and busy lockout 3 show as off and are stored so; the DTMF type is not offered
        // in the simple mode and becomes none.
        QTest::newRow("split with every option")
            << hex("44 60 00 00 44 15 00 00 23 80 70 06 37 2F C6 00")
            << QStringList{"446.00000", "441.50000", "D023N", "67.0", "High", "Add", "Narrow", "CH     ", "Off",
                           "On", "Both", "Off"}
            << hex("44 60 00 00 44 15 00 00 23 80 70 06 34 0C C6 00") << true;
        // Both tone fields are stored back as FF FF, which matches the decode and encode lists
        // showing "None".
        QTest::newRow("tone not in the list")
            << hex("44 60 00 00 44 60 00 00 55 05 55 05 00 01 02 00")
            << QStringList{"446.00000", "446.00000", "None", "None", "Low", "Del", "Wide", "CH     ", "Carrier",
                           "Off", "Off", "Off"}
            << hex("44 60 00 00 44 60 00 00 FF FF FF FF 00 01 02 00") << true;
    }
    void fillFromChannel()
    {
        QFETCH(QByteArray, record);
        QFETCH(QStringList, fields);
        QFETCH(QByteArray, stored);
        QFETCH(bool, encodeEnabled);
        Window win;
        // The record is written before open, so the panel's fill is the first code to read it, and
        // any store-back shows up in recordOf(3).
        put(st().MemData, channelRecordAddr(3), record);
        // Names are kept padded to seven characters, which is why "CH" is expected as "CH"
        // followed by five spaces.
        SetChannelName(3, QStringLiteral("CH"));
        ChannelPanel* p = win.p;
        win.open(3);

        // The selector text is the area letter followed by the row number within the area.
        QCOMPARE(p->Text1->text(), QStringLiteral("A3"));
        const QStringList actual{p->TxtRxFreqGUI->text(), p->TxtTxFreqGUI->text(), shown(p->CboDecodeGUI),
                                 shown(p->CboEncodeGUI),  shown(p->CboTxPowerGUI), shown(p->CboScanGUI),
                                 shown(p->CboWNGUI),      p->TxtChNameGUI->text(),  shown(p->CboBCLGUI),
                                 shown(p->CboVoxGUI),     shown(p->CboPttIDGUI),   shown(p->CboOptionGUI)};
        QCOMPARE(actual, fields);
        // Merely opening the panel writes the normalised record back into the image. This
        // comparison catches that write.
        QCOMPARE(recordOf(3), stored);
        QCOMPARE(p->CboEncodeGUI->isEnabled(), encodeEnabled);
        QVERIFY(p->TxtTxFreqGUI->isEnabled());
        QVERIFY(p->fraSignalGUI->isEnabled());
        // The grid row shows what the panel shows.
        for (int c : {int(ColDecode), int(ColEncode), int(ColBcl), int(ColOption)})
            QCOMPARE(ui(win.w).ChannelGrid->cell(3, c), fields[c - 1]);
        // The hidden scramble-group list stores its value back.
        QCOMPARE(shown(p->CboSCRGroupGUI), QString::number((uint8_t(stored[14]) & 7) + 1));
    }

    void emptyChannelBlanksPanel()
    {
        Window win;
        // Channel 2 has a record while channel 3 holds only an ID code with no record. The test
        // opens on the first and then steps to the second.
        putChannel(2, 446.0, QStringLiteral("TWO"));
        put(st().MemData, signalCodeAddr(3), hex("01 02 03 FF FF FF FF FF FF FF 03"));
        ChannelPanel* p = win.p;
        win.open(2);
        // A blank ID-code area is shown as "000", the same rule that idCodeFill's "blank record"
        // row checks.
        QCOMPARE(p->TxtSignalGUI->text(), QStringLiteral("000"));
        // Stepping onto an empty channel blanks what the last one showed.
        p->UDChannelGUI->setValue(3);
        QCOMPARE(p->Text1->text(), QStringLiteral("A3"));
        QCOMPARE(p->TxtRxFreqGUI->text(), QString());
        for (QLineEdit* box : {p->TxtTxFreqGUI, p->TxtChNameGUI, p->TxtSignalGUI})
            QCOMPARE(box->text(), QString());
        // Every list, including the hidden scramble group and the three signalling lists, must
        // lose its selection. Otherwise it would still show channel 2's values.
        for (QComboBox* list : {p->CboDecodeGUI, p->CboEncodeGUI, p->CboTxPowerGUI, p->CboScanGUI, p->CboWNGUI,
                                p->CboBCLGUI, p->CboVoxGUI, p->CboPttIDGUI, p->CboOptionGUI, p->CboSCRGroupGUI,
                                p->CboSignalGUI[0], p->CboSignalGUI[1], p->CboSignalGUI[2]})
            QCOMPARE(list->currentIndex(), -1);
        // Only the receive box stays editable among the fields, because typing a receive frequency
        // is how an empty channel is started (see newChannelFromReceiveBox).
        for (QWidget* off : std::initializer_list<QWidget*>{p->TxtTxFreqGUI, p->TxtChNameGUI, p->FraQTDQTGUI,
                                                            p->CboTxPowerGUI, p->CboOptionGUI, p->fraSignalGUI})
            QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
        for (QWidget* on : std::initializer_list<QWidget*>{p->Text1, p->TxtRxFreqGUI, p->CmdClearGUI, p->CmdCloseGUI})
            QVERIFY2(on->isEnabled(), qPrintable(on->objectName()));
        // Nothing is stored for the empty channel, its ID code included.
        QCOMPARE(recordOf(3), QByteArray(16, char(0xFF)));
        QCOMPARE(codeOf(3), hex("01 02 03 FF FF FF FF FF FF FF 03"));
        QCOMPARE(ui(win.w).ChannelGrid->cell(3, ColScrambler), QString());
    }

    void signallingTypeByMode_data()
    {
        // Each row sets a signal mode and a stored signalling type, then expects the text shown in
        // the type list and the type stored back. A type the mode does not offer is shown as
        // "None" and stored as 0.
        QTest::addColumn<char>("mode");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("shownType");
        QTest::addColumn<int>("storedType");
        // The visible column lists the letters whose controls must be shown: g for the decode
        // group, a for auto reply and c for the ID code. An empty string means none of the three
        // may show.
        QTest::addColumn<QString>("visible");  // g decode group, a auto reply, c ID code
        const struct {
            char mode;
            int type;
            const char* text;
            int stored;
            const char* visible;
        } rows[] = {
            {'0', 0, "None", 0, ""},     {'0', 1, "MSK", 1, ""},      {'0', 2, "None", 0, ""},
            {'0', 4, "None", 0, ""},     {'0', 8, "None", 0, ""},     {'0', 7, "None", 0, ""},
            {'1', 0, "None", 0, ""},     {'1', 1, "MSK", 1, ""},      {'1', 2, "DTMF", 2, "c"},
            {'1', 4, "None", 0, ""},     {'1', 8, "None", 0, ""},     {'2', 1, "MSK", 1, ""},
            {'2', 2, "None", 0, ""},     {'2', 4, "2-Tone", 4, "g"}, {'2', 8, "5-Tone", 8, "ga"},
            {'2', 15, "None", 0, ""},
        };
        // The row name comes from the mode character and the type, giving names such as "mode 2
        // type 8".
        for (const auto& r : rows)
            QTest::addRow("mode %c type %d", r.mode, r.type)
                << r.mode << r.type << QString::fromLatin1(r.text) << r.stored << QString::fromLatin1(r.visible);
    }
    void signallingTypeByMode()
    {
        QFETCH(char, mode);
        QFETCH(int, type);
        QFETCH(QString, shownType);
        QFETCH(int, storedType);
        QFETCH(QString, visible);
        Window win;
        // Auto reply and decode group are set alongside the type so the test can check that they
        // survive whatever the fill does to the type.
        putChannel(5, 446.0, QStringLiteral("SIG"));
        // Auto reply on and decode group 5; both lists show them whatever the type.
        ChannelRecord rec = channelRecord(5);
        rec.setSignalType(type);
        rec.setAutoReply(true);
        rec.setDecodeGroup(5);
        ChannelPanel* p = win.p;
        // The mode is set before open because the fill reads it to decide which types to offer.
        st().SignalMode = mode;
        win.open(5);
        QCOMPARE(shown(p->CboSignalGUI[0]), shownType);
        QCOMPARE(channelRecord(5).signalType(), storedType);
        QCOMPARE(shown(p->CboSignalGUI[1]), QStringLiteral("On"));
        QCOMPARE(shown(p->CboSignalGUI[2]), QStringLiteral("5"));
        // Byte 14 comes out as 0xEE in every row, including rows where the type is reset to none.
        // The reset therefore leaves the auto-reply and group settings as written.
        QCOMPARE(channelRecord(5).bytes()[14], uint8_t(0xEE));
        // isHidden is checked instead of isVisible because this test never shows the window.
        // isVisible would be false for every child, while isHidden reads each widget's own hidden
        // flag.
        QCOMPARE(!p->CboSignalGUI[2]->isHidden(), visible.contains('g'));
        QCOMPARE(!p->LblSignalGUI[2]->isHidden(), visible.contains('g'));
        QCOMPARE(!p->CboSignalGUI[1]->isHidden(), visible.contains('a'));
        QCOMPARE(!p->LblSignalGUI[3]->isHidden(), visible.contains('a'));
        QCOMPARE(!p->TxtSignalGUI->isHidden(), visible.contains('c'));
        QCOMPARE(!p->LblSignalGUI[4]->isHidden(), visible.contains('c'));
        // The label with index 1 is hidden in every row, whatever the mode or type.
        QVERIFY(p->LblSignalGUI[1]->isHidden());
    }

    void signallingEdits()
    {
        Window win;
        putChannel(5, 446.0, QStringLiteral("SIG"));
        // Mode '2' is the one that offers 5-Tone and 2-Tone, per signallingTypeByMode.
        st().SignalMode = '2';
        ChannelPanel* p = win.p;
        win.open(5);
        choose(p->CboSignalGUI[0], QStringLiteral("5-Tone"));
        choose(p->CboSignalGUI[1], QStringLiteral("On"));
        choose(p->CboSignalGUI[2], QStringLiteral("6"));
        // After 5-Tone, auto reply On and group 6, the last four record bytes read 04 80 F6 00.
        QCOMPARE(recordOf(5).mid(12), hex("04 80 F6 00"));
        QVERIFY(!p->CboSignalGUI[1]->isHidden());
        choose(p->CboSignalGUI[0], QStringLiteral("2-Tone"));
        // 2-Tone keeps the group list but hides auto reply, matching the "g" against "ga"
        // visibility of the two types.
        QVERIFY(p->CboSignalGUI[1]->isHidden());
        QVERIFY(!p->CboSignalGUI[2]->isHidden());
        // None hides every signalling control and keeps their values in the image.
        choose(p->CboSignalGUI[0], QStringLiteral("None"));
        QVERIFY(p->CboSignalGUI[2]->isHidden());
        QVERIFY(p->TxtSignalGUI->isHidden());
        // Only byte 13 changes, from 80 to 00. Byte 14, which the group choice set to F6, keeps
        // its value while its controls are hidden.
        QCOMPARE(recordOf(5).mid(12), hex("04 00 F6 00"));
    }

    void fieldEdits_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QByteArray>("record");  // channel 3 after the edit
        // Channel 3 starts as 446.00000 simplex, decode 67.0, high power, scan add, wide.
        const auto row = [](const char* name, const char* control, const char* value, int col, const char* cell,
                            const char* record) {
            QTest::newRow(name) << QString::fromLatin1(control) << QString::fromUtf8(value) << col
                                << QString::fromUtf8(cell) << hex(record);
        };
        // A receive frequency on the other side of 174 MHz takes the transmit frequency along.
        row("receive", "TxtRxFreqGUI", "145", ColRxFreq, "145.00000",
            "14 50 00 00 14 50 00 00 70 06 FF FF 04 00 46 00");
        row("receive on the same side", "TxtRxFreqGUI", "446.1", ColRxFreq, "446.10000",
            "44 61 00 00 44 60 00 00 70 06 FF FF 04 00 46 00");
        row("transmit", "TxtTxFreqGUI", "447.5", ColTxFreq, "447.50000",
            "44 60 00 00 44 75 00 00 70 06 FF FF 04 00 46 00");
        // An empty transmit box stores FF in all four transmit bytes, and the grid cell is blank.
        row("transmit emptied", "TxtTxFreqGUI", "", ColTxFreq, "",
            "44 60 00 00 FF FF FF FF 70 06 FF FF 04 00 46 00");
        // The record is unchanged because the name lives apart from it. fieldEdits checks the
        // padded, upper-cased name at channelNameAddr.
        row("name", "TxtChNameGUI", "Hill 2", ColName, "HILL 2", SimplexRecord);
        row("decode", "CboDecodeGUI", "D023N", ColDecode, "D023N", "44 60 00 00 44 60 00 00 23 80 FF FF 04 00 46 00");
        row("encode", "CboEncodeGUI", "D754I", ColEncode, "D754I", "44 60 00 00 44 60 00 00 70 06 54 C7 04 00 46 00");
        row("power", "CboTxPowerGUI", "Low", ColPower, "Low", "44 60 00 00 44 60 00 00 70 06 FF FF 00 00 46 00");
        row("scan", "CboScanGUI", "Del", ColScanAdd, "Del", "44 60 00 00 44 60 00 00 70 06 FF FF 04 00 06 00");
        row("W/N", "CboWNGUI", "Narrow", ColWidth, "Narrow", "44 60 00 00 44 60 00 00 70 06 FF FF 04 08 46 00");
        row("BCL", "CboBCLGUI", "QT/DQT", ColBcl, "QT/DQT", "44 60 00 00 44 60 00 00 70 06 FF FF 04 02 46 00");
        row("BCL carrier", "CboBCLGUI", "Carrier", ColBcl, "Carrier",
            "44 60 00 00 44 60 00 00 70 06 FF FF 04 01 46 00");
        row("VOX", "CboVoxGUI", "On", ColVox, "On", "44 60 00 00 44 60 00 00 70 06 FF FF 04 04 46 00");
        row("PTT ID", "CboPttIDGUI", "EOT", ColPttId, "EOT", "44 60 00 00 44 60 00 00 70 06 FF FF 24 00 46 00");
        row("option", "CboOptionGUI", "Scramble", ColOption, "Scramble",
            "44 60 00 00 44 60 00 00 70 06 FF FF 06 00 46 00");
    }
    void fieldEdits()
    {
        QFETCH(QString, control);
        QFETCH(QString, value);
        QFETCH(int, col);
        QFETCH(QByteArray, record);
        Window win;
        // showActive comes first: typeInto needs focus, and focus needs an active window.
        QVERIFY(showActive(win.w));
        put(st().MemData, channelRecordAddr(3), hex(SimplexRecord));
        SetChannelName(3, QStringLiteral("CH"));
        win.open(3);
        // Controls are found by object name, so the control column must name an existing child of
        // the panel.
        QWidget* target = win.p->findChild<QWidget*>(control);
        QVERIFY(target);
        // A line edit is typed into and committed with Return. Anything else is treated as a list,
        // so a control of any other kind would hand choose a null pointer.
        if (auto* box = qobject_cast<QLineEdit*>(target))
            typeInto(box, value);
        else
            choose(qobject_cast<QComboBox*>(target), value);
        // QTEST reads the expected text straight from the "cell" column of the current row.
        QTEST(ui(win.w).ChannelGrid->cell(3, col), "cell");
        QCOMPARE(recordOf(3), record);
        // Nothing beside the channel changed.
        QCOMPARE(recordOf(2), QByteArray(16, char(0xFF)));
        QCOMPARE(recordOf(4), QByteArray(16, char(0xFF)));
        if (control == QLatin1String("TxtChNameGUI"))
            QCOMPARE(bytesAt(st().MemData, channelNameAddr(3), 7), QByteArray("HILL 2 "));
    }

    void newChannelFromReceiveBox()
    {
        Window win;
        QVERIFY(showActive(win.w));
        // Channel 7 has never been written, so the panel opens blank with only the receive box
        // editable.
        win.open(7);
        ChannelPanel* p = win.p;
        typeInto(p->TxtRxFreqGUI, QStringLiteral("146.52"));
        // A receive frequency on an empty channel builds a whole record: transmit equals receive,
        // both tones are FF, and the remaining bytes take the defaults 04 00 46 00.
        QCOMPARE(recordOf(7), hex("14 65 20 00 14 65 20 00 FF FF FF FF 04 00 46 00"));
        // The new channel also gets the "000" ID code, in the same byte form the fill stores for a
        // blank code.
        QCOMPARE(codeOf(7), hex("00 00 00 FF FF FF FF FF FF FF 03"));
        // The panel is filled with the new channel.
        QCOMPARE(p->TxtTxFreqGUI->text(), QStringLiteral("146.52000"));
        QCOMPARE(shown(p->CboTxPowerGUI), QStringLiteral("High"));
        QCOMPARE(p->TxtSignalGUI->text(), QStringLiteral("000"));
        QVERIFY(p->TxtChNameGUI->isEnabled());
        QCOMPARE(ui(win.w).ChannelGrid->cell(7, ColMore), QStringLiteral(">>"));
        // Enter went on to the transmit box the new channel enabled, not past it.
        QVERIFY(p->TxtTxFreqGUI->hasFocus());
    }

    // Regression: the blanking disables the box the focus was moving to; its commit must not
    // write a transmit frequency into the channel just cleared.
    void receiveEmptiedClearsChannel()
    {
        Window win;
        QVERIFY(showActive(win.w));
        // The channel is a split pair with both tones set, and it has an ID code, so clearing it
        // has something to remove in each area.
        put(st().MemData, channelRecordAddr(3), hex("44 60 00 00 44 15 00 00 70 06 70 06 04 00 46 00"));
        put(st().MemData, signalCodeAddr(3), hex("01 02 03 04 FF FF FF FF FF FF 04"));
        win.open(3);
        ChannelPanel* p = win.p;
        // Emptying the receive box empties the channel: the record goes back to all FF.
        typeInto(p->TxtRxFreqGUI, QString());
        QCOMPARE(recordOf(3), QByteArray(16, char(0xFF)));
        // Grid columns 1 through 14 of the row are all checked to be blank.
        for (int c = 1; c < 15; ++c)
            QCOMPARE(ui(win.w).ChannelGrid->cell(3, c), QString());
        QVERIFY(!p->TxtTxFreqGUI->isEnabled());
        QCOMPARE(p->TxtTxFreqGUI->text(), QString());
        // A later command's pending-edit commit stores nothing into the empty channel.
        win.w.CommitPendingEdit();
        QCOMPARE(recordOf(3), QByteArray(16, char(0xFF)));
        // Clearing by emptying the receive box leaves the ID code and only blanks the name to
        // seven spaces.
        QCOMPARE(codeOf(3), hex("01 02 03 04 FF FF FF FF FF FF 04"));
        QCOMPARE(bytesAt(st().MemData, channelNameAddr(3), 7), QByteArray("       "));
    }

    void transmitEmptiedDisablesEncode()
    {
        Window win;
        QVERIFY(showActive(win.w));
        put(st().MemData, channelRecordAddr(3), hex("44 60 00 00 44 60 00 00 70 06 70 06 04 00 46 00"));
        win.open(3);
        ChannelPanel* p = win.p;
        QCOMPARE(shown(p->CboEncodeGUI), QStringLiteral("67.0"));
        typeInto(p->TxtTxFreqGUI, QString());
        QVERIFY(!p->CboEncodeGUI->isEnabled());
        QCOMPARE(p->CboEncodeGUI->currentIndex(), -1);
        // Bytes 4 to 11 show the transmit frequency and the encode tone gone to FF, while the
        // decode tone 70 06 stays.
        QCOMPARE(recordOf(3).mid(4, 8), hex("FF FF FF FF 70 06 FF FF"));
        // A transmit frequency again: the encode list comes back with "None".
        typeInto(p->TxtTxFreqGUI, QStringLiteral("440"));
        QVERIFY(p->CboEncodeGUI->isEnabled());
        QCOMPARE(shown(p->CboEncodeGUI), QStringLiteral("None"));
        QCOMPARE(p->TxtTxFreqGUI->text(), QStringLiteral("440.00000"));
    }

    void escapePutsBackOldText()
    {
        Window win;
        QVERIFY(showActive(win.w));
        putChannel(3, 446.0, QStringLiteral("OLD"));
        win.open(3);
        QLineEdit* name = win.p->TxtChNameGUI;
        name->setFocus(Qt::TabFocusReason);
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("NEW"));
        // Esc puts back the text the box had when it took the focus, which is the padded "OLD
        // ".
        QTest::keyClick(name, Qt::Key_Escape);
        QCOMPARE(name->text(), QStringLiteral("OLD    "));
        // Moving the focus away commits the box. The stored name is still the old one because Esc
        // had already undone the typing.
        win.p->TxtRxFreqGUI->setFocus(Qt::TabFocusReason);
        QCOMPARE(GetChannelName(3), QStringLiteral("OLD    "));
    }

    // Regression: after a refill that leaves the focus in a box, Esc there puts back that box's
    // own text, not the receive frequency.
    void escapeAfterRefillKeepsBoxText()
    {
        Window win;
        QVERIFY(showActive(win.w));
        putChannel(3, 446.0, QStringLiteral("OLD"));
        win.open(3);
        QLineEdit* name = win.p->TxtChNameGUI;
        name->setFocus(Qt::TabFocusReason);
        // The name is changed behind the panel while the box keeps the focus, and the refill then
        // writes the new text into that box.
        SetChannelName(3, QStringLiteral("NEW"));
        win.w.RefreshChannels();
        QCOMPARE(name->text(), QStringLiteral("NEW    "));
        // Esc must restore the text saved by the refill, not the one saved when the box first took
        // the focus.
        QTest::keyClick(name, Qt::Key_Escape);
        QCOMPARE(name->text(), QStringLiteral("NEW    "));
    }

    void enterMovesToNextControl()
    {
        Window win;
        QVERIFY(showActive(win.w));
        putChannel(3, 446.0, QStringLiteral("X"));
        win.open(3);
        ChannelPanel* p = win.p;
        p->TxtChNameGUI->setFocus(Qt::TabFocusReason);
        // Return moves the focus in panel order: from the name to the decode list, and from there
        // to the encode list.
        QTest::keyClick(p->TxtChNameGUI, Qt::Key_Return);
        QVERIFY(p->CboDecodeGUI->hasFocus());
        QTest::keyClick(p->CboDecodeGUI, Qt::Key_Return);
        QVERIFY(p->CboEncodeGUI->hasFocus());
    }

    void pastesObeyKeySets_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        // Each box drops pasted characters outside its own key set. Receive keeps digits and '.',
        // so "1a4b6.5 MHz" becomes "146.5". Transmit keeps the ',' but drops '-' and 'x'.
        QTest::newRow("receive") << "TxtRxFreqGUI" << "1a4b6.5 MHz" << "146.5";
        QTest::newRow("transmit") << "TxtTxFreqGUI" << "-44,6x" << "44,6";
        // Names are upper-cased and keep only the characters the name key set allows. The next row
        // shows that space and z pass while a tab and é are dropped.
        QTest::newRow("name") << "TxtChNameGUI" << "a~b|c{d}" << "ABCD";
        QTest::newRow("name keeps space and z") << "TxtChNameGUI" << "z z\té" << "Z Z";
        // The ID code keeps digits only, so "12-34 x5" becomes "12345".
        QTest::newRow("ID code") << "TxtSignalGUI" << "12-34 x5" << "12345";
    }
    void pastesObeyKeySets()
    {
        QFETCH(QString, box);
        QFETCH(QString, pasted);
        Window win;
        QVERIFY(showActive(win.w));
        // The DTMF channel is used so the ID-code box is shown. The box is focused with its text
        // selected, so the paste replaces the whole text.
        QLineEdit* edit = win.openDtmfChannelAt(box);
        QVERIFY(edit);
        QApplication::clipboard()->setText(pasted);
        // Ctrl+V is the standard paste key, and the box's filter applies to pasted text as well as
        // to typed keys.
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTEST(edit->text(), "text");
    }

    // A refused key or a paste with nothing allowed over a box's selected text changes nothing;
    // leaving the box with Enter then stores the channel as it was.
    void refusedInputKeepsChannel_data()
    {
        QTest::addColumn<QString>("box");
        // When paste is true, the input goes through the clipboard and Shift+Insert. Otherwise it
        // is typed key by key.
        QTest::addColumn<bool>("paste");  // Shift+Insert of the input, else the input typed
        QTest::addColumn<QString>("input");
        QTest::newRow("receive, letter") << "TxtRxFreqGUI" << false << "h";
        QTest::newRow("transmit, letter") << "TxtTxFreqGUI" << false << "x";
        QTest::newRow("name, tilde") << "TxtChNameGUI" << false << "~";
        QTest::newRow("ID code, letter") << "TxtSignalGUI" << false << "a";
        QTest::newRow("receive, refused paste") << "TxtRxFreqGUI" << true << "MHz";
        // An empty clipboard is the case where a paste has nothing allowed to insert.
        QTest::newRow("name, empty clipboard") << "TxtChNameGUI" << true << "";
        QTest::newRow("ID code, refused paste") << "TxtSignalGUI" << true << "abc";
    }
    void refusedInputKeepsChannel()
    {
        QFETCH(QString, box);
        QFETCH(bool, paste);
        QFETCH(QString, input);
        Window win;
        QVERIFY(showActive(win.w));
        QLineEdit* edit = win.openDtmfChannelAt(box);
        QVERIFY(edit);
        // A snapshot of the record, the seven name bytes and the ID code, taken together so a
        // single comparison after the commit covers all three areas.
        const QByteArray stored = recordOf(3) + bytesAt(st().MemData, channelNameAddr(3), 7) + codeOf(3);
        const QString text = edit->text();
        // The starting text must not be empty, or the checks below could not tell a kept selection
        // from a deleted one.
        QVERIFY(!text.isEmpty());
        if (paste) {
            QApplication::clipboard()->setText(input);
            QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            QTest::keyClicks(edit, input);
        }
        QCOMPARE(edit->text(), text);
        // Not only the text but also the selection must be kept, so the refused input did not even
        // delete the selected text.
        QCOMPARE(edit->selectedText(), text);
        // Committing the unchanged text must store the channel exactly as it was. The grid still
        // shows the receive frequency afterwards.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(recordOf(3) + bytesAt(st().MemData, channelNameAddr(3), 7) + codeOf(3), stored);
        QCOMPARE(ui(win.w).ChannelGrid->cell(3, ColRxFreq), QStringLiteral("446.00000"));
    }

    void idCodeFill_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<bool>("selCall");
        QTest::addColumn<QString>("shownCode");
        QTest::addColumn<QByteArray>("stored");
        // The "000" code in stored form, expected whenever the fill cannot show the stored code.
        const QByteArray zeros = hex("00 00 00 FF FF FF FF FF FF FF 03");
        QTest::newRow("blank record") << QByteArray(11, char(0xFF)) << false << "000" << zeros;
        QTest::newRow("five digits") << hex("01 02 03 04 05 FF FF FF FF FF 05") << false << "12345"
                                     << hex("01 02 03 04 05 FF FF FF FF FF 05");
        // With selective call on, the box allows only three digits. A five-digit code therefore
        // cannot be shown and falls back to "000", while a three-digit code is kept.
        QTest::newRow("five digits, selective call")
            << hex("01 02 03 04 05 FF FF FF FF FF 05") << true << "000" << zeros;
        QTest::newRow("three digits, selective call")
            << hex("07 08 09 FF FF FF FF FF FF FF 03") << true << "789" << hex("07 08 09 FF FF FF FF FF FF FF 03");
        // The last byte gives 4 while five digits are present, so the code is rejected and
        // replaced.
        QTest::newRow("count disagrees") << hex("01 02 03 04 05 FF FF FF FF FF 04") << false << "000" << zeros;
        // A code emptied by typing (see idCodeTyped) is shown as "000" at the next fill and stored
        // that way.
        QTest::newRow("emptied code") << hex("FF FF FF FF FF FF FF FF FF FF 00") << false << "000" << zeros;
        QTest::newRow("ten digits") << hex("09 08 07 06 05 04 03 02 01 00 0A") << false << "9876543210"
                                    << hex("09 08 07 06 05 04 03 02 01 00 0A");
    }
    void idCodeFill()
    {
        QFETCH(QByteArray, code);
        QFETCH(bool, selCall);
        QFETCH(QString, shownCode);
        QFETCH(QByteArray, stored);
        Window win;
        putChannel(3, 446.0, QStringLiteral("X"));
        put(st().MemData, signalCodeAddr(3), code);
        // The selective-call bit is written before open so the fill applies the matching box
        // length.
        setSelectiveCall(selCall);
        win.open(3);
        QCOMPARE(win.p->TxtSignalGUI->text(), shownCode);
        // The box's length limit follows the bit: 3 digits with selective call on, 10 with it off.
        QCOMPARE(win.p->TxtSignalGUI->maxLength(), selCall ? 3 : 10);
        QCOMPARE(codeOf(3), stored);
        // Bytes 11-15 are never written.
        QCOMPARE(bytesAt(st().MemData, signalCodeAddr(3) + 11, 5), QByteArray(5, char(0xFF)));
    }

    // Regression: the fill stores the "000" it shows even when the box's old text was "000".
    void idCodeFillStoresWhatItShows()
    {
        Window win;
        QVERIFY(showActive(win.w));
        putChannel(3, 446.0, QStringLiteral("X"));
        putChannel(4, 446.0, QStringLiteral("Y"));
        // Channel 4's code has two digits, which the fill replaces with "000", as idCodeTyped's
        // "two digits" row does for typed input.
        put(st().MemData, signalCodeAddr(4), hex("01 02 FF FF FF FF FF FF FF FF 02"));
        st().SignalMode = '1';
        channelRecord(3).setSignalType(2);
        win.open(3);
        win.p->TxtSignalGUI->setFocus(Qt::TabFocusReason);
        // The focus gives the box its saved old text, "000", from channel 3's blank code.
        QCOMPARE(win.p->OldText, QStringLiteral("000"));
        // Stepping to channel 4 shows "000" again. The matching old text must not stop the fill
        // from storing it, which is what the next check confirms.
        win.p->UDChannelGUI->setValue(4);
        QCOMPARE(win.p->TxtSignalGUI->text(), QStringLiteral("000"));
        QCOMPARE(codeOf(4), hex("00 00 00 FF FF FF FF FF FF FF 03"));
    }

    void idCodeTyped_data()
    {
        QTest::addColumn<bool>("selCall");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("boxAfter");
        QTest::addColumn<QByteArray>("stored");
        // Fewer than three typed digits are not kept: the box falls back to "000" and the code is
        // stored in that form.
        QTest::newRow("two digits") << false << "12" << "000" << hex("00 00 00 FF FF FF FF FF FF FF 03");
        QTest::newRow("one digit") << false << "7" << "000" << hex("00 00 00 FF FF FF FF FF FF FF 03");
        // An emptied box stores all FF with a count of zero and stays empty until the next fill.
        QTest::newRow("emptied") << false << "" << "" << hex("FF FF FF FF FF FF FF FF FF FF 00");
        QTest::newRow("ten digits") << false << "1234567890" << "1234567890" << hex("01 02 03 04 05 06 07 08 09 00 0A");
        // The box's ten-digit limit refuses the eleventh key, so the stored code is the same as in
        // the ten-digit row.
        QTest::newRow("eleventh refused") << false << "12345678901" << "1234567890"
                                          << hex("01 02 03 04 05 06 07 08 09 00 0A");
        QTest::newRow("letters refused") << false << "4a5b6" << "456" << hex("04 05 06 FF FF FF FF FF FF FF 03");
        // With selective call on, the box limit keeps only the first three of the five typed
        // digits.
        QTest::newRow("selective call takes three") << true << "98765" << "987" << hex("09 08 07 FF FF FF FF FF FF FF 03");
    }
    void idCodeTyped()
    {
        QFETCH(bool, selCall);
        QFETCH(QString, typed);
        QFETCH(QString, boxAfter);
        QFETCH(QByteArray, stored);
        Window win;
        QVERIFY(showActive(win.w));
        putChannel(3, 446.0, QStringLiteral("X"));
        // The code starts as four fives, so every row's result differs from the starting bytes.
        put(st().MemData, signalCodeAddr(3), hex("05 05 05 05 FF FF FF FF FF FF 04"));
        setSelectiveCall(selCall);
        st().SignalMode = '1';
        channelRecord(3).setSignalType(2);
        win.open(3);
        QVERIFY(win.p->TxtSignalGUI->isVisible());
        typeInto(win.p->TxtSignalGUI, typed);
        QCOMPARE(win.p->TxtSignalGUI->text(), boxAfter);
        QCOMPARE(codeOf(3), stored);
        // The neighbouring code areas stay all FF.
        QCOMPARE(codeOf(2), QByteArray(11, char(0xFF)));
        QCOMPARE(codeOf(4), QByteArray(11, char(0xFF)));
        // The next fill shows "000" for an emptied code and stores it.
        win.w.RefreshChannels();
        QCOMPARE(win.p->TxtSignalGUI->text(), typed.isEmpty() ? QStringLiteral("000") : boxAfter);
        if (typed.isEmpty())
            QCOMPARE(codeOf(3), hex("00 00 00 FF FF FF FF FF FF FF 03"));
    }

    // The ID code, like every box, is committed by a command that runs while the box keeps the
    // focus.
    void pendingEditCommittedByCommand()
    {
        Window win;
        QVERIFY(showActive(win.w));
        putChannel(3, 446.0, QStringLiteral("X"));
        st().SignalMode = '1';
        channelRecord(3).setSignalType(2);
        win.open(3);
        QLineEdit* code = win.p->TxtSignalGUI;
        code->setFocus(Qt::TabFocusReason);
        code->selectAll();
        // The digits are typed without Return, so they are only pending when the command runs.
        QTest::keyClicks(code, QStringLiteral("4321"));
        // The command commits the box while it keeps the focus. Worked example: "4321" is stored
        // as 04 03 02 01 followed by FF, with the count 4.
        win.w.CommitPendingEdit();
        QCOMPARE(codeOf(3), hex("04 03 02 01 FF FF FF FF FF FF 04"));
        QVERIFY(code->hasFocus());
        // Run twice for one command: the same bytes.
        win.w.CommitPendingEdit();
        QCOMPARE(codeOf(3), hex("04 03 02 01 FF FF FF FF FF FF 04"));
    }

    // A program-written ID code never lands in another channel: the panel path runs only
    // while the panel is shown.
    void hiddenPanelCommitsNothing()
    {
        Window win;
        putChannel(3, 446.0, QStringLiteral("X"));
        putChannel(9, 446.0, QStringLiteral("Y"));
        put(st().MemData, signalCodeAddr(9), hex("01 02 03 04 05 06 FF FF FF FF 06"));
        win.open(3);
        // The second toggle hides the panel again, and later commits must not go through the panel
        // path.
        win.w.mnuSet_GUI_Click();
        // The program writes the box, as the DTMF page's save does, and the tag stands.
        win.p->TxtSignalGUI->setText(QStringLiteral("123"));
        QCOMPARE(win.p->GuiFieldTag, QStringLiteral("Code"));
        // The grid now points at channel 9, so a commit through the panel path would land the
        // program-written "123" in channel 9's code.
        ui(win.w).ChannelGrid->setCell(9, 1);
        win.w.CommitPendingEdit();
        // Both the window's commit and the panel's own commit are run. Channel 9's six-digit code
        // must survive both.
        win.p->commitPanelEdit();
        QCOMPARE(codeOf(9), hex("01 02 03 04 05 06 FF FF FF FF 06"));
    }

    void selectorTyping_data()
    {
        QTest::addColumn<QString>("typed");  // over the whole text
        QTest::addColumn<QString>("text");   // after leaving it
        QTest::addColumn<int>("row");
        // Typing replaces the selector text and Return commits it. A lower-case letter is
        // upper-cased, and a number below 1 or above 128 is pulled into range: A0 gives A1 and
        // A300 gives A128.
        QTest::newRow("a and 7") << "a7" << "A7" << 7;
        QTest::newRow("A0 gives A1") << "A0" << "A1" << 1;
        QTest::newRow("A300 gives A128") << "A300" << "A128" << 128;
        // The selector takes at most four characters, so the final 4 of "A1234" is refused and the
        // panel moves to A123.
        QTest::newRow("fifth character refused") << "A1234" << "A123" << 123;
        // A letter without digits, or digits without a letter, cannot pick a channel, so the text
        // goes back to A3 and the row stays 3.
        QTest::newRow("lone letter puts back") << "B" << "A3" << 3;
        QTest::newRow("digits need a letter") << "77" << "A3" << 3;
        QTest::newRow("second letter refused") << "AB9" << "A9" << 9;
        QTest::newRow("other keys refused") << "A-1x2" << "A12" << 12;
    }
    void selectorTyping()
    {
        QFETCH(QString, typed);
        QFETCH(int, row);
        Window win;
        QVERIFY(showActive(win.w));
        // The target row gets a 145 MHz channel, so the final check shows the panel filled from
        // the row it moved to. Rows that stay on 3 use channel 3 itself.
        putChannel(row, 145.0, QStringLiteral("R"));
        win.open(3);
        QLineEdit* t = win.p->Text1;
        t->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(t, typed);
        QTest::keyClick(t, Qt::Key_Return);
        QTEST(t->text(), "text");
        // The selector, the current row, the channel number box and the spinner must all agree on
        // the row reached.
        QCOMPARE(int(st().CurRow), row);
        QCOMPARE(win.p->TxtChannelGUI->text(), QString::number(row));
        QCOMPARE(win.p->UDChannelGUI->value(), row);
        QCOMPARE(win.p->TxtRxFreqGUI->text(), QStringLiteral("145.00000"));
    }

    void selectorEscape()
    {
        Window win;
        QVERIFY(showActive(win.w));
        win.open(3);
        QLineEdit* t = win.p->Text1;
        t->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(t, QStringLiteral("B9"));
        // Esc discards the typed "B9" and restores the selector text as it was before editing.
        QTest::keyClick(t, Qt::Key_Escape);
        QCOMPARE(t->text(), QStringLiteral("A3"));
    }

    // Mend: a pasted selector text is cut down to what typing could give, and no number it
    // holds can pick a channel outside the area.
    void selectorPaste_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        // Digits beyond what fits are cut, and the number is pulled into the area: "A99999999999"
        // ends on A128.
        QTest::newRow("huge number") << "A99999999999" << "A128" << 128;
        // The 'e' is dropped as it would be when typed, so "a1e9" becomes A19 and no exponent is
        // read. Likewise, the '-' in "A-5" is dropped.
        QTest::newRow("exponent") << "a1e9" << "A19" << 19;
        QTest::newRow("negative") << "A-5" << "A5" << 5;
        // Nothing in "xyz" is allowed, so the text reverts to A3 on commit.
        QTest::newRow("junk") << "xyz" << "A3" << 3;
    }
    void selectorPaste()
    {
        QFETCH(QString, pasted);
        QFETCH(int, row);
        Window win;
        QVERIFY(showActive(win.w));
        win.open(3);
        QLineEdit* t = win.p->Text1;
        QApplication::clipboard()->setText(pasted);
        t->setFocus(Qt::TabFocusReason);
        t->selectAll();
        QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
        // The four-character limit applies to the pasted text before any commit.
        QVERIFY(t->text().size() <= 4);
        QTest::keyClick(t, Qt::Key_Return);
        QTEST(t->text(), "text");
        QCOMPARE(int(st().CurRow), row);
    }

    // A number of the other area sets that area's current row; the panel stays on the area shown.
    void selectorOtherArea()
    {
        Window win;
        QVERIFY(showActive(win.w));
        putChannel(4, 446.0, QStringLiteral("A4"));
        win.open(4);
        QLineEdit* t = win.p->Text1;
        t->setFocus(Qt::TabFocusReason);
        // "B5" names a row in the other area. It sets that area's current row, while the panel
        // stays on A4 and refills from it.
        QTest::keyClicks(t, QStringLiteral("B5"));
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(int(st().CurRowB), 5);
        QCOMPARE(int(st().CurRow), 4);
        QCOMPARE(t->text(), QStringLiteral("A4"));
        QCOMPARE(win.p->TxtChNameGUI->text(), QStringLiteral("A4     "));
    }

    void steppingStaysInChannelArea()
    {
        Window win;
        QVERIFY(showActive(win.w));
        QToolButton* up = nullptr;
        QToolButton* down = nullptr;
        // Each of the spinner's arrow buttons is sorted by its arrow type. Any button that is not
        // an up arrow lands in down, so the QVERIFY also needs an up button to exist.
        for (QToolButton* b : win.p->UDChannelGUI->findChildren<QToolButton*>())
            (b->arrowType() == Qt::UpArrow ? up : down) = b;
        QVERIFY(up && down);

        win.open(1);
        // Down at A1 goes nowhere, since no row lies below 1 in the area.
        QTest::mouseClick(down, Qt::LeftButton);
        QCOMPARE(win.p->Text1->text(), QStringLiteral("A1"));
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(win.p->Text1->text(), QStringLiteral("A2"));
        QCOMPARE(int(st().CurRow), 2);

        // Making row 128 current and calling InitGUI refills the panel on A128 without the panel's
        // toggle.
        win.w.gridShown()->setCell(128, 1);
        win.p->InitGUI();
        QCOMPARE(win.p->Text1->text(), QStringLiteral("A128"));
        // Past the end of area A: area B's row is set, the panel stays on A128.
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(win.p->Text1->text(), QStringLiteral("A128"));
        QCOMPARE(int(st().CurRow), 128);

        // Area B: the arrows step from the channel shown, and never past B128.
        win.w.showArea(1);
        QCOMPARE(win.p->Text1->text(), QStringLiteral("B1"));
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(win.p->Text1->text(), QStringLiteral("B2"));
        QCOMPARE(int(st().CurRowB), 2);
        win.w.gridShown()->setCell(128, 1);
        win.p->InitGUI();
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(win.p->Text1->text(), QStringLiteral("B128"));
        // The spinner numbers area B after area A: B128 is spinner value 128 + 128 = 256. In the
        // same way, channel 133 is B5 in the next test.
        QCOMPARE(win.p->UDChannelGUI->value(), 256);
    }

    // Regression: a row left by the other area never reaches a record outside the area shown.
    void areaSwitchKeepsEditsInArea()
    {
        Window win;
        QVERIFY(showActive(win.w));
        // Record 133 is B5, the fifth row after area A's 128 rows.
        putChannel(133, 440.0, QStringLiteral("B5"));
        putChannel(1, 145.0, QStringLiteral("A1"));
        win.w.showArea(1);
        win.w.gridShown()->setCell(5, 1);
        win.w.mnuSet_GUI_Click();
        QCOMPARE(win.p->Text1->text(), QStringLiteral("B5"));
        const QByteArray b5 = recordOf(133);
        // Going back to area A must move the panel to A1. If the row left behind by area B were
        // kept, the power edit below would land in record 133.
        win.w.showArea(0);
        QCOMPARE(int(st().CurRow), 1);
        QCOMPARE(win.p->Text1->text(), QStringLiteral("A1"));
        choose(win.p->CboTxPowerGUI, QStringLiteral("Low"));
        // B5's record must be unchanged, and the power change must reach channel 1.
        QCOMPARE(recordOf(133), b5);
        QVERIFY(!channelRecord(1).highPower());
    }

    void refreshKeepsPanelChannel()
    {
        Window win;
        putChannel(133, 440.0, QStringLiteral("B5"));
        win.w.showArea(1);
        win.w.gridShown()->setCell(5, 1);
        win.w.mnuSet_GUI_Click();
        // A refresh must leave area B's current row at 5 and the panel still showing B5.
        win.w.RefreshChannels();
        QCOMPARE(int(st().CurRowB), 5);
        QCOMPARE(win.p->TxtChNameGUI->text(), QStringLiteral("B5     "));
        QCOMPARE(win.w.channelArea(1).grid->row(), 1);
    }

    // Regression: a click on the arrows commits the box being edited to the channel it showed.
    void steppingCommitsEditFirst()
    {
        Window win;
        QVERIFY(showActive(win.w));
        putChannel(3, 446.0, QStringLiteral("OLD"));
        putChannel(4, 446.0, QStringLiteral("FOUR"));
        win.open(3);
        QToolButton* up = nullptr;
        for (QToolButton* b : win.p->UDChannelGUI->findChildren<QToolButton*>())
            if (b->arrowType() == Qt::UpArrow)
                up = b;
        QLineEdit* name = win.p->TxtChNameGUI;
        name->setFocus(Qt::TabFocusReason);
        name->selectAll();
        // The new name is typed but not committed when the arrow is clicked.
        QTest::keyClicks(name, QStringLiteral("NEW"));
        QTest::mouseClick(up, Qt::LeftButton);
        // The click first commits "NEW" to channel 3, then moves to channel 4. The panel must then
        // show channel 4's own name, not the pending text.
        QCOMPARE(GetChannelName(3), QStringLiteral("NEW    "));
        QCOMPARE(ui(win.w).ChannelGrid->cell(3, ColName), QStringLiteral("NEW"));
        QCOMPARE(GetChannelName(4), QStringLiteral("FOUR   "));
        QCOMPARE(name->text(), QStringLiteral("FOUR   "));
    }

    void showAndHide()
    {
        Window win;
        QVERIFY(showActive(win.w));
        putChannel(6, 446.0, QStringLiteral("SIX"));
        frmMain& w = win.w;
        win.open(6);
        QVERIFY(ui(w).mnuSet_GUI->isChecked());
        QVERIFY(ui(w).PicGUI->isVisible());
        // While the panel is shown, the whole Edit menu is disabled, along with its Copy, Paste
        // and Clear actions and toolbar buttons 5 through 12.
        QVERIFY(!ui(w).mnuEdit->menuAction()->isEnabled());
        for (QAction* a : {ui(w).mnuEdit_Copy, ui(w).mnuEdit_Paste, ui(w).mnuEdit_Clear})
            QVERIFY(!a->isEnabled());
        for (int i = 5; i <= 12; ++i)
            QVERIFY(!w.tlbButtonAt(i)->isEnabled());
        // What lies under the panel takes no keys.
        QVERIFY(!ui(w).ChannelGrid->isEnabled());
        QVERIFY(ui(w).PicGUI->GuiFieldTag.isEmpty());
        QVERIFY(ui(w).PicGUI->isAncestorOf(QApplication::focusWidget()));

        // The user moves to channel 9 in the panel, then hides it with its own button.
        win.p->UDChannelGUI->setValue(9);
        QTest::mouseClick(win.p->CmdCloseGUI, Qt::LeftButton);
        QVERIFY(!ui(w).mnuSet_GUI->isChecked());
        QVERIFY(ui(w).PicGUI->isHidden());
        // Hiding the panel re-enables Edit, Copy, Clear and the Delete button. Paste is only
        // enabled once something has been copied.
        QVERIFY(ui(w).mnuEdit->menuAction()->isEnabled());
        QVERIFY(ui(w).mnuEdit_Copy->isEnabled());
        QVERIFY(ui(w).mnuEdit_Clear->isEnabled());
        QVERIFY(w.tlbButton(QStringLiteral("Delete"))->isEnabled());
        // No copy yet: Paste stays disabled.
        QVERIFY(!ui(w).mnuEdit_Paste->isEnabled());
        QVERIFY(!w.tlbButton(QStringLiteral("Paste"))->isEnabled());
        QVERIFY(ui(w).PicGUI->GuiFieldTag.isEmpty());
        QVERIFY(ui(w).ChannelGrid->hasFocus());
        // The grid's current row is the channel the panel showed.
        QCOMPARE(ui(w).ChannelGrid->row(), 9);
        QCOMPARE(int(st().CurRow), 9);
    }

    void pasteComesBackAfterCopy()
    {
        Window win;
        putChannel(6, 446.0, QStringLiteral("SIX"));
        frmMain& w = win.w;
        w.RefreshChannels();
        ui(w).ChannelGrid->setCell(6, 1);
        w.mnuEdit_Copy_Click();
        QVERIFY(ui(w).mnuEdit_Paste->isEnabled());
        // File New asks for confirmation. The queued Ok answers that prompt so the new image goes
        // ahead.
        win.prompts.answers.enqueue(platform::Answer::Ok);
        w.mnuFile_New_Click();
        // After File New, Paste is disabled, and showing the panel keeps it so.
        QVERIFY(!ui(w).mnuEdit_Paste->isEnabled());
        w.mnuSet_GUI_Click();
        QVERIFY(!ui(w).mnuEdit_Paste->isEnabled());
        w.mnuSet_GUI_Click();
        // Hiding the panel again enables Paste and its toolbar button, because a copy was made
        // earlier.
        QVERIFY(ui(w).mnuEdit_Paste->isEnabled());
        QVERIFY(w.tlbButton(QStringLiteral("Paste"))->isEnabled());
    }

    // While the panel is shown, the Edit shortcuts reach no command.
    void editShortcutsOffWhilePanelShown()
    {
        Window win;
        QVERIFY(showActive(win.w));
        putChannel(6, 446.0, QStringLiteral("SIX"));
        win.open(6);
        win.p->CboTxPowerGUI->setFocus(Qt::TabFocusReason);
        // Ctrl+D, typed into the power list, must reach no grid command: the channel's grid cell
        // and record stay as they were.
        QTest::keyClick(win.p->CboTxPowerGUI, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(ui(win.w).ChannelGrid->cell(6, ColRxFreq), QStringLiteral("446.00000"));
        QVERIFY(!channelRecord(6).isEmpty());
    }

    void clearButton()
    {
        Window win;
        QVERIFY(showActive(win.w));
        putChannel(6, 446.0, QStringLiteral("SIX"));
        put(st().MemData, signalCodeAddr(6), hex("01 02 03 04 FF FF FF FF FF FF 04"));
        win.open(6);
        // The clear button empties the record, the grid row and the name, and leaves the panel
        // shown on the blank channel.
        QTest::mouseClick(win.p->CmdClearGUI, Qt::LeftButton);
        QCOMPARE(recordOf(6), QByteArray(16, char(0xFF)));
        QCOMPARE(ui(win.w).ChannelGrid->cell(6, ColRxFreq), QString());
        QCOMPARE(GetChannelName(6), QStringLiteral("       "));
        QCOMPARE(win.p->TxtRxFreqGUI->text(), QString());
        QVERIFY(!win.p->TxtChNameGUI->isEnabled());
        // Clearing keeps the ID code. The commit that follows must not store anything into it,
        // because the channel is now empty.
        QCOMPARE(codeOf(6), hex("01 02 03 04 FF FF FF FF FF FF 04"));
        QVERIFY(ui(win.w).PicGUI->isVisible());
        win.w.CommitPendingEdit();
        QCOMPARE(codeOf(6), hex("01 02 03 04 FF FF FF FF FF FF 04"));
    }

    void modelButtons_data()
    {
        QTest::addColumn<bool>("panelShown");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("storedType");
        QTest::addColumn<QString>("shownType");
        // The button index is also the new mode digit. A DTMF channel switched to mode 0 becomes
        // "None" and is stored as 0, while MSK is offered by every mode and stays.
        QTest::newRow("DTMF channel to simple") << true << 2 << 0 << 0 << "None";
        QTest::newRow("MSK channel keeps MSK") << true << 1 << 0 << 1 << "MSK";
        QTest::newRow("same mode clicked again") << true << 2 << 1 << 2 << "DTMF";
        // With the panel hidden, the mode changes but the channel keeps type 2, and the type list
        // shows nothing.
        QTest::newRow("panel hidden changes no channel") << false << 2 << 0 << 2 << "";
    }
    void modelButtons()
    {
        QFETCH(bool, panelShown);
        QFETCH(int, type);
        QFETCH(int, button);
        Window win;
        QVERIFY(showActive(win.w));
        putChannel(1, 446.0, QStringLiteral("ONE"));
        channelRecord(1).setSignalType(type);
        st().SignalMode = '1';
        win.open(1);
        // The second toggle hides the panel again before the model button is clicked.
        if (!panelShown)
            win.w.mnuSet_GUI_Click();
        QTest::mouseClick(ui(win.w).OptModel[std::size_t(button)], Qt::LeftButton);
        // Worked example: button 1 sets the signal mode to '0' + 1, which is '1'.
        QCOMPARE(st().SignalMode, char('0' + button));
        QTEST(channelRecord(1).signalType(), "storedType");
        QTEST(shown(win.p->CboSignalGUI[0]), "shownType");
    }

    void chinese()
    {
        // freshStart runs again with 1 after init has already run it, so this test works in the
        // Chinese texts.
        freshStart(1);
        Window win;
        QVERIFY(showActive(win.w));
        putChannel(3, 446.0, QStringLiteral("X"));
        // Busy lockout 1 is the value shown as carrier, matching the "tone not in the list" row,
        // where it shows as "Carrier".
        channelRecord(3).setBusyLock(1);
        win.open(3);
        ChannelPanel* p = win.p;
        QCOMPARE(shown(p->CboTxPowerGUI), QStringLiteral("高"));
        QCOMPARE(shown(p->CboBCLGUI), QStringLiteral("载波"));
        QCOMPARE(shown(p->CboSignalGUI[0]), QStringLiteral("无"));
        QCOMPARE(p->LblSignalGUI[4]->text(), QStringLiteral("ID 代码"));
        choose(p->CboTxPowerGUI, QStringLiteral("低"));
        choose(p->CboWNGUI, QStringLiteral("窄带"));
        choose(p->CboScanGUI, QStringLiteral("删除"));
        // Compared with the fieldEdits rows, low power gives 00 at byte 12, and delete gives 06 at
        // byte 14. Narrow's 08 combined with the carrier lockout's 01 makes 09 at byte 13.
        QCOMPARE(recordOf(3).mid(12), hex("00 09 06 00"));
        QCOMPARE(ui(win.w).ChannelGrid->cell(3, ColWidth), QStringLiteral("窄带"));
        // Switching the language refills the panel in the new language.
        win.w.mnuSet_LanE_Click();
        QCOMPARE(shown(p->CboWNGUI), QStringLiteral("Narrow"));
        QCOMPARE(p->Text1->text(), QStringLiteral("A3"));
    }
};

QUARNEL_TEST(TestPanel)
#include "tst_panel.moc"
