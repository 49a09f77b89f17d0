// The optional-features window: its tree and pages, Save, Reset and Close, and its keys.

#include "features/frmopsign.h"
#include "image/functionpage.h"
#include "image/pttidpage.h"
#include "image/state.h"
#include "platform/updown.h"
#include "tests/features/featurefixture.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The window with a 5-tone check that can be made to refuse.
class Window : public FrmOpSign {
public:
    using FrmOpSign::FrmOpSign;
    // When set, the overridden check returns false, so tests can see what the window does when a
    // check is refused.
    bool refuse = false;
    // Counts every call, which shows when the window runs the 5-tone check.
    int checks = 0;
    bool Check5ToneCodes() override
    {
        ++checks;
        return !refuse;
    }
};

QString focusName()
{
    // Returns empty when no widget has focus, so a comparison with a name then fails.
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QString();
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers mods = {})
{
    // The key goes to whichever widget has focus, as it would from the keyboard.
    QTest::keyClick(QApplication::focusWidget(), key, mods);
}

}  // namespace

class TestFrmOpSign : public QObject {
    Q_OBJECT

    HostSpy host;

private slots:
    void init()
    {
        // Each test starts from a fresh English image in simple signalling mode '0'.
        freshImage();
        // Assigning a new HostSpy zeroes manualCalls and empties rearms before each test.
        host = HostSpy();
    }

    // The nodes by signalling mode; the window opens on Function Setting with Save and Reset.
    void tree_data()
    {
        QTest::addColumn<char>("mode");
        QTest::addColumn<QStringList>("keys");
        // C2 is present in every mode. C1 is added only in mode '1', and C3 and C4 only in mode
        // '2'.
        QTest::newRow("simple") << '0' << QStringList{"B", "B0", "B1", "C", "C0", "C2"};
        QTest::newRow("DTMF") << '1' << QStringList{"B", "B0", "B1", "C", "C0", "C2", "C1"};
        QTest::newRow("2-tone and 5-tone") << '2' << QStringList{"B", "B0", "B1", "C", "C0", "C2", "C3", "C4"};
    }
    void tree()
    {
        QFETCH(char, mode);
        QFETCH(QStringList, keys);
        st().SignalMode = mode;
        // The window is never shown here, because the tree and pages are built in the constructor.
        FrmOpSign w(host, nullptr);
        QCOMPARE(nodeKeys(w), keys);
        // Nodes count from 1. Node 1 is root B and node 4 is root C in every mode, each followed
        // by its first child.
        QCOMPARE(w.node(2)->parent(), w.node(1));
        QCOMPARE(w.node(5)->parent(), w.node(4));
        QCOMPARE(w.selectedKey(), QStringLiteral("B0"));
        // Page index 5 is Function Setting, the page shown by node B0.
        QCOMPARE(w.CurPage, 5);
        QCOMPARE(w.FraOPS->title(), QStringLiteral("Function Setting"));
        for (int i = 0; i < FrmOpSign::Pages; ++i)
            QCOMPARE(w.FraOp[std::size_t(i)]->isHidden(), i != 5);
        QVERIFY(!w.CmdOps[0]->isHidden());
        QVERIFY(!w.CmdOps[1]->isHidden());
        QCOMPARE(w.windowTitle(), QStringLiteral("Optional Features"));
        QCOMPARE(w.CmdOps[2]->text(), QStringLiteral("&Close"));
    }

    // A click on each node, the roots included, shows its page and caption.
    void nodeClick_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("selected");
        QTest::newRow("B0") << "B0" << 5 << "Function Setting" << "B0";
        QTest::newRow("B1") << "B1" << 6 << "PTT ID Setting" << "B1";
        QTest::newRow("C0") << "C0" << 0 << "Common Set" << "C0";
        QTest::newRow("C2") << "C2" << 2 << "MSK" << "C2";
        QTest::newRow("C3") << "C3" << 3 << "2-Tone" << "C3";
        QTest::newRow("C4") << "C4" << 4 << "5-Tone" << "C4";
        // A root has no page of its own, so clicking it shows and selects its first child.
        QTest::newRow("root B") << "B" << 5 << "Function Setting" << "B0";
        QTest::newRow("root C") << "C" << 0 << "Common Set" << "C0";
    }
    void nodeClick()
    {
        QFETCH(QString, key);
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(QString, selected);
        // Mode '2' makes C3 and C4 exist.
        st().SignalMode = '2';
        Window w(host, nullptr);
        // The window must be shown and active for clicks to land on the tree.
        QVERIFY(showActive(w));
        // Start from another page than the one clicked.
        clickNode(w.TreeOPS, nodeOf(w, page == 0 ? QStringLiteral("B1") : QStringLiteral("C0")));
        clickNode(w.TreeOPS, nodeOf(w, key));
        QCOMPARE(w.CurPage, page);
        QCOMPARE(w.FraOPS->title(), caption);
        QCOMPARE(w.selectedKey(), selected);
        for (int i = 0; i < FrmOpSign::Pages; ++i)
            QCOMPARE(w.FraOp[std::size_t(i)]->isVisible(), i == page);
    }

    // Keys move through the tree as clicks do; a click on the current node runs the click again.
    void nodeKeysAndRepeatedClick()
    {
        st().SignalMode = '2';
        Window w(host, nullptr);
        QVERIFY(showActive(w));
        w.TreeOPS->setFocus();
        // From B0, one Down selects B1 and shows page 6, just as a click would.
        QTest::keyClick(w.TreeOPS, Qt::Key_Down);
        QCOMPARE(w.CurPage, 6);
        clickNode(w.TreeOPS, nodeOf(w, QStringLiteral("C4")));
        // Moving onto the 5-tone page runs no check.
        QCOMPARE(w.checks, 0);
        clickNode(w.TreeOPS, nodeOf(w, QStringLiteral("C4")));
        // A second click on C4, which is already current, runs the click again and with it the
        // check.
        QCOMPARE(w.checks, 1);
        clickNode(w.TreeOPS, nodeOf(w, QStringLiteral("C3")));
        // Leaving the 5-tone page for C3 runs the check once more.
        QCOMPARE(w.checks, 2);
        QCOMPARE(w.CurPage, 3);
    }

    // While the 5-tone page is shown, a refusing check stops Save, Reset and a change of page;
    // the tree keeps the node clicked. Close still ends the window.
    void refusedCheck()
    {
        st().SignalMode = '2';
        Window w(host, nullptr);
        QVERIFY(showActive(w));
        clickNode(w.TreeOPS, nodeOf(w, QStringLiteral("C4")));
        QCOMPARE(w.CurPage, 4);
        // Refusal is turned on only after arriving at page 4, because it is leaving or re-clicking
        // that page that runs the check.
        w.refuse = true;
        // Index 9 differs from the default 5, so a Save would change the image and a Reset would
        // change the index back.
        w.list(QStringLiteral("cboSqLevel"))->setCurrentIndex(9);
        const MemImage before = st().MemData;
        w.CmdOps[0]->click();
        // Check call 1: Save wrote nothing.
        QVERIFY(st().MemData == before);
        w.CmdOps[1]->click();
        // Check call 2: Reset put nothing back.
        QCOMPARE(w.list(QStringLiteral("cboSqLevel"))->currentIndex(), 9);
        clickNode(w.TreeOPS, nodeOf(w, QStringLiteral("B0")));
        QCOMPARE(w.CurPage, 4);
        QVERIFY(w.FraOp[4]->isVisible());
        // Check call 3: the page stays 4 even though the tree shows B0 as selected.
        QCOMPARE(w.selectedKey(), QStringLiteral("B0"));
        QCOMPARE(w.checks, 3);
        w.refuse = false;
        clickNode(w.TreeOPS, nodeOf(w, QStringLiteral("B0")));
        // With the check passing, a click on B0, the node already selected, still moves to page 5.
        QCOMPARE(w.CurPage, 5);
        w.refuse = true;
        // From page 5 no check runs, so C4 is shown even while the check refuses.
        clickNode(w.TreeOPS, nodeOf(w, QStringLiteral("C4")));
        // Close goes through even though the check is refusing.
        w.CmdOps[2]->click();
        QVERIFY(!w.isVisible());
        // The index 9 edit never reached the image.
        QVERIFY(st().MemData == before);
    }

    // Reset puts back what the image holds on every page and keeps the page; Close drops edits.
    void resetAndClose()
    {
        Window w(host, nullptr);
        QVERIFY(showActive(w));
        clickNode(w.TreeOPS, nodeOf(w, QStringLiteral("C0")));
        // Edits are made on three pages: Common Set (digit delay, side tone), Function Setting
        // (squelch, switch) and PTT ID (BOT).
        w.TxtOPSet[0]->setText(QStringLiteral("750"));
        w.ChkOPSet->setChecked(true);
        w.list(QStringLiteral("cboSqLevel"))->setCurrentIndex(1);
        w.check(QStringLiteral("chkOp"))->setChecked(true);
        w.TxtPtt1->setText(QStringLiteral("12"));
        // CmdOps[1] is Reset, which refills every page, not just the one shown.
        w.CmdOps[1]->click();
        QCOMPARE(w.CurPage, 0);
        // 400, unticked, index 5, unticked and empty are the values a fresh image holds.
        QCOMPARE(w.TxtOPSet[0]->text(), QStringLiteral("400"));
        QVERIFY(!w.ChkOPSet->isChecked());
        QCOMPARE(w.list(QStringLiteral("cboSqLevel"))->currentIndex(), 5);
        QVERIFY(!w.check(QStringLiteral("chkOp"))->isChecked());
        QCOMPARE(w.TxtPtt1->text(), QString());

        const MemImage before = st().MemData;
        w.ChkOPSet->setChecked(true);
        // Close drops the unsaved side-tone tick and never calls the host.
        w.close();
        QVERIFY(!w.isVisible());
        QVERIFY(st().MemData == before);
        QCOMPARE(host.manualCalls, 0);
    }

    // Save writes every page, leaves the window open and sets the Manual check as the box says.
    void saveSetsManual_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::newRow("ticked") << true;
        QTest::newRow("cleared") << false;
    }
    void saveSetsManual()
    {
        QFETCH(bool, manual);
        Window w(host, nullptr);
        QVERIFY(showActive(w));
        w.check(QStringLiteral("ChkManual"))->setChecked(manual);
        // Side tone lives on Common Set, not on the page shown, yet Save still writes it.
        w.ChkOPSet->setChecked(true);
        w.CmdOps[0]->click();
        QVERIFY(w.isVisible());
        // Each Save calls setManualChecked once, passing the box's state.
        QCOMPARE(host.manualCalls, 1);
        QCOMPARE(host.manualChecked, manual);
        // The box is stored as bit 0x10 of 0x0831.
        QCOMPARE(bool(st().MemData.at(0x0831) & 0x10), manual);
        // Ticking side tone alone sets 0x20, so within the 0x30 mask checked in the main-window
        // test, 0x20 is side tone.
        QCOMPARE(int(st().MemData.at(0x0832) & 0x20), 0x20);
    }

    // Enter walks the Function Setting page in its tab order; "Chord" and "Alarm delay" name
    // where it goes, the message box only when it can be edited.
    void enterWalk_data()
    {
        // The mode is the message-mode list index, written into bits 7 to 6 of 0x0833.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("walk");
        const QStringList before{"cboTot", "cboScanModes", "CboChord", "cboBattSave", "cboBeepTone",
                                 "cboRogerTone", "cboLocalRoger", "cboLamp", "cboChDis", "cboVoxLevel",
                                 "cboVoxDelay", "cboMsgMode"};
        // After cboCh1, Enter goes back to cboVoxLevel rather than to Save, so this page has no
        // Enter path that saves.
        const QStringList after{"chkOp", "chkRecStop", "ChkRelay", "ChkManual", "chkSet(0)", "chkSet(1)",
                                "cboCh1", "cboVoxLevel"};
        // With mode 0 the message box is disabled, so Enter skips it.
        QTest::newRow("message Off") << 0 << before + after;
        // Index 2 is MSG, which enables txtPoweronmsg, so that box joins the walk right after
        // cboMsgMode.
        QTest::newRow("message MSG") << 2 << before + QStringList{"txtPoweronmsg"} + after;
    }
    void enterWalk()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, walk);
        field::set(st().MemData, field::bitsAt(0x0833, 7, 6), mode);
        Window w(host, nullptr);
        QVERIFY(showActive(w));
        const MemImage before = st().MemData;
        // The walk starts from the squelch list, so the first Enter lands on cboTot.
        w.control(QStringLiteral("cboSqLevel"))->setFocus();
        QStringList visited;
        for (qsizetype i = 0; i < walk.size(); ++i) {
            pressKey(Qt::Key_Return);
            visited << focusName();
        }
        QCOMPARE(visited, walk);
        QVERIFY(st().MemData == before);
    }

    // Enter in the second Common Set box or in the EOT box checks it and moves to Save; the
    // next Enter saves.
    void enterEndsOnSave_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("addr");
        QTest::addColumn<int>("stored");
        // 20 is past 15, the highest number before Off in commonBoxes, and the image gets 15. In
        // the EOT row, a typed b is stored as 'B'.
        QTest::newRow("auto reset") << "C0" << "TxtOPSet(1)" << "20" << 0x0D20 << 15;
        QTest::newRow("EOT") << "B1" << "TxtPtt2" << "b" << 0x0DA8 << int('B');
    }
    void enterEndsOnSave()
    {
        QFETCH(QString, node);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, addr);
        QFETCH(int, stored);
        Window w(host, nullptr);
        QVERIFY(showActive(w));
        clickNode(w.TreeOPS, nodeOf(w, node));
        // Controls are found by object name, and names in arrays carry their index, as in
        // TxtOPSet(1).
        auto* edit = w.findChild<QLineEdit*>(box);
        edit->setFocus();
        // Selecting first makes the typed text replace what the box held.
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        pressKey(Qt::Key_Return);
        // The first Enter only checks the box and moves focus to Save. manualCalls counts saves,
        // so it stays 0.
        QCOMPARE(focusName(), QStringLiteral("CmdOps(0)"));
        QCOMPARE(host.manualCalls, 0);
        // Enter on the focused Save button presses it.
        pressKey(Qt::Key_Return);
        QCOMPARE(host.manualCalls, 1);
        QCOMPARE(int(st().MemData.at(addr)), stored);
    }

    // Enter in a list or check box never saves, and Esc closes nothing.
    void enterAndEscapeSaveNothing_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("down");  // a list: choose another item first
        QTest::newRow("dead beat") << "C0" << "CboOPSet" << true;
        QTest::newRow("side tone") << "C0" << "ChkOPSet" << false;
        QTest::newRow("digit delay") << "C0" << "TxtOPSet(0)" << true;
        QTest::newRow("squelch") << "B0" << "cboSqLevel" << true;
        QTest::newRow("message mode") << "B0" << "cboMsgMode" << true;
        QTest::newRow("alarm delay") << "B0" << "cboCh1" << true;
        QTest::newRow("switch") << "B0" << "chkOp" << false;
        QTest::newRow("message") << "B0" << "txtPoweronmsg" << false;
        QTest::newRow("ANI") << "B1" << "ChkPTTID" << false;
        QTest::newRow("PTT ID type") << "B1" << "CboPttID" << true;
        QTest::newRow("BOT") << "B1" << "TxtPtt1" << false;
    }
    void enterAndEscapeSaveNothing()
    {
        QFETCH(QString, node);
        QFETCH(QString, control);
        QFETCH(bool, down);
        // MSG mode enables txtPoweronmsg so that the message row can take focus.
        field::set(st().MemData, field::bitsAt(0x0833, 7, 6), MsgModeMsg);
        Window w(host, nullptr);
        QVERIFY(showActive(w));
        clickNode(w.TreeOPS, nodeOf(w, node));
        const MemImage before = st().MemData;
        w.findChild<QWidget*>(control)->setFocus();
        // This confirms focus arrived, since otherwise the keys would reach another widget.
        QCOMPARE(focusName(), control);
        if (down)
            pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Return);
        // Enter may move focus, but never onto Save.
        QVERIFY(focusName() != QLatin1String("CmdOps(0)") || control == QLatin1String("TxtPtt2"));
        pressKey(Qt::Key_Escape);
        // Esc leaves the window open.
        QVERIFY(w.isVisible());
        QVERIFY(st().MemData == before);
        QCOMPARE(host.manualCalls, 0);
    }

    // A button reached by its access key takes no focus: Save still checks the box being typed in.
    void accessKeyChecksTheBox()
    {
        Window w(host, nullptr);
        QVERIFY(showActive(w));
        clickNode(w.TreeOPS, nodeOf(w, QStringLiteral("C0")));
        w.TxtOPSet[0]->setFocus();
        w.TxtOPSet[0]->selectAll();
        // 1234 is typed into the digit delay and stays unchecked, since focus never leaves the
        // box.
        QTest::keyClicks(w.TxtOPSet[0], QStringLiteral("1234"));
        // Alt+S reaches Save through its access key. Save still checks the box first, which turns
        // 1234 into 1000.
        QTest::keyClick(&w, Qt::Key_S, Qt::AltModifier);
        // QTRY_COMPARE polls until the byte written for the checked value appears.
        QTRY_COMPARE(int(st().MemData.at(0x0D21)), 90);
        QCOMPARE(w.TxtOPSet[0]->text(), QStringLiteral("1000"));
    }

    // The Common Set boxes: arrow keys and up-down buttons step from the value shown and wrap;
    // leaving a box checks it.
    void commonBoxes()
    {
        Window w(host, nullptr);
        QVERIFY(showActive(w));
        clickNode(w.TreeOPS, nodeOf(w, QStringLiteral("C0")));
        QLineEdit* reset = w.TxtOPSet[1];
        reset->setFocus();
        reset->setText(QStringLiteral("15"));
        // Up from 15, the highest number, wraps to Off.
        pressKey(Qt::Key_Up);
        QCOMPARE(reset->text(), QStringLiteral("Off"));
        // The up-down's buttons are at(0) for up and at(1) for down, as the results below show.
        auto* down = w.UDOpSet[1]->findChildren<QToolButton*>().at(1);
        QTest::mouseClick(down, Qt::LeftButton);
        // Down from Off wraps back to 15.
        QCOMPARE(reset->text(), QStringLiteral("15"));
        // Clicking the button leaves focus in the box.
        QCOMPARE(focusName(), QStringLiteral("TxtOPSet(1)"));
        QLineEdit* delay = w.TxtOPSet[0];
        delay->setText(QStringLiteral("1000"));
        QTest::mouseClick(w.UDOpSet[0]->findChildren<QToolButton*>().at(0), Qt::LeftButton);
        // Up from 1000 on the digit delay wraps to 100.
        QCOMPARE(delay->text(), QStringLiteral("100"));
        reset->setText(QStringLiteral("abc"));  // only a program can put this there
        reset->selectAll();
        QTest::keyClicks(reset, QStringLiteral("07"));
        delay->setFocus();
        // Leaving the box accepts "07" unchanged.
        QCOMPARE(reset->text(), QStringLiteral("07"));
        QTest::keyClicks(delay, QStringLiteral("x9"));
        // The x is refused and only the 9 goes in.
        QCOMPARE(delay->text(), QStringLiteral("9"));
        reset->setFocus();
        // Leaving the delay box turns 9, which is below 100, into 100.
        QCOMPARE(delay->text(), QStringLiteral("100"));
        w.CmdOps[0]->click();
        // "07" is saved as 7.
        QCOMPARE(int(st().MemData.at(0x0D20)), 7);
    }

    // MSG lets the message be edited, refilled from the image; typed text is dropped. The
    // message is saved in every mode.
    void messageMode()
    {
        Window w(host, nullptr);
        QVERIFY(showActive(w));
        QLineEdit* msg = w.txtPoweronmsg;
        QComboBox* mode = w.list(QStringLiteral("cboMsgMode"));
        // Mode index 0 leaves the message box disabled.
        QVERIFY(!msg->isEnabled());
        mode->setFocus();
        QTest::keyClicks(mode, QStringLiteral("M"));  // typed characters pick nothing
        QCOMPARE(mode->currentIndex(), 0);
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Down);
        // Two Downs pick index 2, MSG.
        QCOMPARE(mode->currentIndex(), 2);
        QVERIFY(msg->isEnabled());
        msg->setFocus();
        msg->selectAll();
        QTest::keyClicks(msg, QStringLiteral("Hi~{"));
        // The characters ~ and { are refused.
        QCOMPARE(msg->text(), QStringLiteral("Hi"));
        mode->setFocus();
        pressKey(Qt::Key_Up);
        pressKey(Qt::Key_Down);
        // Leaving MSG and choosing it again drops the typed text and refills the box from the
        // image, whose fresh message is seven spaces.
        QCOMPARE(msg->text(), QStringLiteral("       "));
        msg->setText(QStringLiteral("AB"));
        pressKey(Qt::Key_Up);
        // Up to index 1 disables the box but keeps "AB".
        QVERIFY(!msg->isEnabled());
        w.CmdOps[0]->click();
        // The message is saved in a mode other than MSG, padded with spaces to seven bytes.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(st().MemData.ptr(0x0840)), 7), QByteArray("AB     "));
    }

    // A new PTT ID type empties both codes and takes its own keys; Save writes only its bytes.
    void pttIdType()
    {
        // The image is given MSK-type codes before the window loads them.
        savePttCodes(st().MemData, PttIdMsk, {QStringLiteral("12"), QStringLiteral("XY")});
        Window w(host, nullptr);
        QVERIFY(showActive(w));
        clickNode(w.TreeOPS, nodeOf(w, QStringLiteral("B1")));
        QCOMPARE(w.TxtPtt1->text(), QStringLiteral("12"));
        QCOMPARE(w.TxtPtt2->text(), QStringLiteral("XY"));
        w.TxtPtt2->setFocus();
        w.TxtPtt2->selectAll();
        QTest::keyClicks(w.TxtPtt2, QStringLiteral("ab-1xyz"));
        // For MSK codes, letters go to upper case, the dash stays, and the box holds six
        // characters.
        QCOMPARE(w.TxtPtt2->text(), QStringLiteral("AB-1XY"));
        QComboBox* type = w.list(QStringLiteral("CboPttID"));
        type->setFocus();
        pressKey(Qt::Key_Down);
        // Index 1 is the DTMF type.
        QCOMPARE(type->currentIndex(), 1);
        QCOMPARE(w.TxtPtt1->text(), QString());
        // Changing the type empties both code boxes.
        QCOMPARE(w.TxtPtt2->text(), QString());
        w.TxtPtt1->setFocus();
        QTest::keyClicks(w.TxtPtt1, QStringLiteral("1a*#e9876"));
        // For DTMF codes, letters go to upper case, e is refused, and the box holds seven
        // characters.
        QCOMPARE(w.TxtPtt1->text(), QStringLiteral("1A*#987"));
        w.CmdOps[0]->click();
        // Digits are stored as their values, A as 0A, * as 0E and # as 0F.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(st().MemData.ptr(0x0D90)), 7),
                 QByteArray::fromHex("010A0E0F090807"));
        // The EOT box was emptied, yet 0x0DA8 keeps the MSK code, since Save leaves those bytes
        // untouched here.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(st().MemData.ptr(0x0DA8)), 2), QByteArray("XY"));
    }
};

QUARNEL_TEST(TestFrmOpSign)
#include "tst_frmopsign.moc"
