// The second program's optional-features window: its Function Setting page without the first
// model's four extra settings, its Enter chain to Save, its texts, and the window opened from
// its main window, where 0x0D26 and 0x0D27 are never touched.

#include "features/frmopsign.h"
#include "image/channeledit.h"
#include "image/channels.h"
#include "image/dtmfpage.h"
#include "image/fivetonepage.h"
#include "image/functionpage.h"
#include "image/mskpage.h"
#include "mainwin/channelpanel.h"
#include "mainwin/mainwindowaccess.h"
#include "platform/twips.h"
#include "tests/features/featurefixture.h"
#include "tests/support/imagebytes.h"
#include "tests/model2/w6fixture.h"
#include "tests/support/modal.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

MemImage& mem()
{
    return st().MemData;
}

FieldRows rows()
{
    return functionRows(*st().profile);
}

// The program at start with a new image, in `language` and signalling mode `mode`.
void freshW6(uint8_t language = 0, char mode = '0')
{
    freshStart(w6Profile());
    InitMemData();
    st().Language = language;
    st().SignalMode = mode;
}

QString focusName()
{
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QString();
}

// The label in front of a control.
QString labelOf(const FrmOpSign& w, const QString& control)
{
    for (const QLabel* l : w.findChildren<QLabel*>())
        if (l->buddy() == w.control(control))
            return l->text();
    return QString();
}

// What the pages own besides the current channel's ID code: nothing else may change.
struct Owned {
    int first;
    int last;
    uint8_t mask;
};
const Owned ownedByPages[] = {
    {0x0830, 0x0830, 0xC4}, {0x0831, 0x0831, 0x1F}, {0x0832, 0x0832, 0xFF}, {0x0833, 0x0833, 0xC4},
    {0x0834, 0x0836, 0xFF}, {0x083A, 0x083A, 0xFF}, {0x0840, 0x0846, 0xFF}, {0x0C50, 0x0CDF, 0xFF},
    {0x0D20, 0x0D25, 0xFF}, {0x0D30, 0x0D33, 0xFF}, {0x0D38, 0x0D5F, 0xFF}, {0x0D90, 0x0D96, 0xFF},
    {0x0D98, 0x0D9E, 0xFF}, {0x0DA0, 0x0DA6, 0xFF}, {0x0DA8, 0x0DAD, 0xFF}, {0x0DB0, 0x0E65, 0xFF},
    {0x0E70, 0x0E87, 0xFF}, {0x0EA0, 0x0ECF, 0xFF},
};

uint8_t ownedMask(int addr, int channel)
{
    const int idCode = 0x1010 + (channel - 1) * 16;
    if (addr >= idCode && addr < idCode + 16)
        return 0xFF;
    for (const Owned& o : ownedByPages)
        if (addr >= o.first && addr <= o.last)
            return o.mask;
    return 0;
}

// Every list, check box and box of every page the tree offers gets another value, as a user
// would give it.
void changeEverything(FrmOpSign& f)
{
    for (int i = 1; i <= f.nodeCount(); ++i) {
        clickNode(f.TreeOPS, f.node(i));
        QWidget* page = f.FraOp[std::size_t(f.CurPage)];
        for (QComboBox* c : page->findChildren<QComboBox*>()) {
            if (!c->isVisible() || c->count() < 2)
                continue;
            const int next = (c->currentIndex() + 1) % c->count();
            c->setCurrentIndex(next);
            emit c->activated(next);
        }
        for (QCheckBox* c : page->findChildren<QCheckBox*>())
            if (c->isVisible())
                c->setChecked(!c->isChecked());
        for (QLineEdit* e : page->findChildren<QLineEdit*>()) {
            if (!e->isVisible() || !e->isEnabled())
                continue;
            // As many digits as the box takes: a 5-tone code of fewer would refuse the Save.
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, QStringLiteral("1234567"));
        }
    }
}

// Opens Program > Optional Features, runs `act` on the window, then closes it.
void withFeatures(frmMain& w, const std::function<void(FrmOpSign&)>& act)
{
    bool opened = false;
    testsupport::onNextModal([&](QWidget* modal) {
        auto* f = qobject_cast<FrmOpSign*>(modal);
        if (f) {
            opened = true;
            act(*f);
        }
        modal->close();
    });
    ui(w).mnuProgram_OPSign->trigger();
    QVERIFY(opened);
}

}  // namespace

class TestW6Features : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void init() { freshW6(); }

    // What a byte loads as, and what Save then writes there, with what the user changed.
    void functionLoadAndSave_data()
    {
        QTest::addColumn<int>("addr");
        QTest::addColumn<int>("byte");
        QTest::addColumn<FieldValues>("shown");
        QTest::addColumn<FieldValues>("changes");
        QTest::addColumn<int>("saved");
        QTest::newRow("squelch 0x0A") << 0x0834 << 0x0A << FieldValues{{"cboSqLevel", 5}} << FieldValues{} << 0x05;
        QTest::newRow("time-out 0x0C") << 0x0835 << 0x0C << FieldValues{{"cboTot", 0}} << FieldValues{} << 0x00;
        QTest::newRow("scan Time, Relay kept") << 0x0830 << 0xFF << FieldValues{{"cboScanModes", 0}, {"ChkRelay", 1}}
                                               << FieldValues{} << 0x3F;
        QTest::newRow("scan Time, Relay cleared") << 0x0830 << 0xFF << FieldValues{{"ChkRelay", 1}}
                                                  << FieldValues{{"ChkRelay", 0}} << 0x3B;
        QTest::newRow("vox 0x00") << 0x0836 << 0x00 << FieldValues{{"cboVoxLevel", 0}, {"cboVoxDelay", 0}}
                                  << FieldValues{} << 0x00;
        QTest::newRow("vox 0x49") << 0x0836 << 0x49 << FieldValues{{"cboVoxLevel", 5}, {"cboVoxDelay", 1}}
                                  << FieldValues{} << 0x15;
        QTest::newRow("vox delay 1sec chosen") << 0x0836 << 0x13 << FieldValues{{"cboVoxDelay", 1}}
                                               << FieldValues{{"cboVoxDelay", 0}} << 0x03;
    }
    void functionLoadAndSave()
    {
        QFETCH(int, addr);
        QFETCH(int, byte);
        QFETCH(FieldValues, shown);
        QFETCH(FieldValues, changes);
        QFETCH(int, saved);
        mem().at(addr) = uint8_t(byte);
        FunctionValues v = LoadFunctionPage(mem(), rows());
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            QCOMPARE(v.choices.value(it.key(), -1), it.value());
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            v.choices[it.key()] = it.value();
        SaveFunctionPage(mem(), rows(), v);
        QCOMPARE(int(mem().at(addr)), saved);
    }

    // Without the four extra settings: each control writes its own bits; the kept bits and
    // 0x0D26-0x0D27 stay as they were, over an image of all ones and of all zeros.
    void functionKeepsOtherBits_data()
    {
        QTest::addColumn<int>("fill");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QByteArray>("settings");
        QTest::newRow("ones, all cleared") << 0xFF << 0 << hex("3B E0 20 3F 00 00 00");
        QTest::newRow("zeros, all 1") << 0x00 << 1 << hex("44 1F 5F 40 01 01 11");
    }
    void functionKeepsOtherBits()
    {
        QFETCH(int, fill);
        QFETCH(int, choice);
        QFETCH(QByteArray, settings);
        QVERIFY(!findRow(rows(), QStringLiteral("cboCh1")));
        mem().fill(uint8_t(fill));
        FunctionValues v = LoadFunctionPage(mem(), rows());
        QCOMPARE(v.choices.size(), 18);
        for (auto it = v.choices.begin(); it != v.choices.end(); ++it)
            *it = choice;
        v.codes = {};
        v.message.clear();
        SaveFunctionPage(mem(), rows(), v);
        QCOMPARE(bytesAt(mem(), 0x0830, 7), settings);
        QCOMPARE(bytesAt(mem(), 0x0D26, 2), QByteArray(2, char(fill)));
    }

    // The texts of the signalling pages that are the second program's own, in both languages.
    void pageTexts_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("transmit inhibit, DTMF") << "dtmf" << "lblDTMFd(3)" << "Transmit inhibit Code" << "遥晕码";
        QTest::newRow("transceive inhibit, DTMF") << "dtmf" << "lblDTMFd(4)" << "Transceive inhibit Code" << "遥弊码";
        QTest::newRow("transmit inhibit, 5-tone") << "5tone" << "Lbl5Tone2(2)" << "Transmit inhibit Code" << "遥晕码";
        QTest::newRow("transceive inhibit, 5-tone") << "5tone" << "Lbl5Tone2(1)" << "Transceive inhibit Code"
                                                    << "遥弊码";
        QTest::newRow("fast-call number") << "dtmf" << "GridDTMF(0)" << "Num" << "编号";
        QTest::newRow("call list") << "msk" << "FraMSK" << "CallList" << "呼叫列表";
        QTest::newRow("call-list header") << "msk" << "GridMSK(1)" << "CallList" << "呼叫列表";
        QTest::newRow("respond wait") << "5tone" << "Lbl5Tone(1)" << "Respond Wait time" << "回复等待时间";
        QTest::newRow("MSK ID code, the first program's") << "msk" << "LblMSK" << "ID Code" << "ID 码";
    }
    void pageTexts()
    {
        QFETCH(QString, page);
        QFETCH(QString, control);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        for (uint8_t language : {0, 1}) {
            st().Language = language;
            const PageTexts texts = page == QLatin1String("dtmf")  ? dtmfTexts()
                                    : page == QLatin1String("msk") ? mskTexts()
                                                                   : fiveToneTexts();
            QCOMPARE(pageText(texts, control), language == 0 ? english : chinese);
        }
    }

    // The page offers no Local Roger-Tone, Alarm delay, Vibration or Upend; the window has the
    // program's icon and its own page-area edge.
    void functionPageControls()
    {
        HostSpy host;
        FrmOpSign w(host, nullptr);
        for (const char* gone : {"cboLocalRoger", "cboCh1", "chkSet(0)", "chkSet(1)"})
            QVERIFY2(!w.findChild<QWidget*>(QString::fromLatin1(gone)), gone);
        for (const QLabel* l : w.findChildren<QLabel*>())
            for (const char* text : {"Local Roger-Tone", "Alarm delay"})
                QVERIFY(l->text() != QLatin1String(text));
        QVERIFY(!w.windowIcon().isNull());
        QCOMPARE(w.TreeOPS->width(), twipsX(2700 - 240));
        QCOMPARE(w.list(QStringLiteral("cboVoxDelay"))->itemText(0), QStringLiteral("1sec"));
    }

    // The nodes by signalling mode, as in the first program: "C1" after "C2".
    void tree_data()
    {
        QTest::addColumn<char>("mode");
        QTest::addColumn<QStringList>("keys");
        const QStringList common{"B", "B0", "B1", "C", "C0", "C2"};
        QTest::newRow("0") << '0' << common;
        QTest::newRow("1") << '1' << common + QStringList{"C1"};
        QTest::newRow("2") << '2' << common + QStringList{"C3", "C4"};
    }
    void tree()
    {
        QFETCH(char, mode);
        QFETCH(QStringList, keys);
        st().SignalMode = mode;
        HostSpy host;
        FrmOpSign w(host, nullptr);
        QCOMPARE(nodeKeys(w), keys);
        QCOMPARE(w.selectedKey(), QStringLiteral("B0"));
    }

    // Enter walks the page from the squelch list to Save, past the message box unless the
    // mode is MSG; it saves nothing on the way, and the next Enter is Save's.
    void enterChain_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("walk");
        const QStringList before{"cboTot", "cboScanModes", "CboChord", "cboBattSave", "cboBeepTone", "cboRogerTone",
                                 "cboLamp", "cboChDis", "cboVoxLevel", "cboVoxDelay", "cboMsgMode"};
        const QStringList after{"chkOp", "chkRecStop", "ChkRelay", "ChkManual", "CmdOps(0)"};
        QTest::newRow("message Off") << 0 << before + after;
        QTest::newRow("message DC") << 1 << before + after;
        QTest::newRow("message MSG") << int(MsgModeMsg) << before + QStringList{"txtPoweronmsg"} + after;
    }
    void enterChain()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, walk);
        field::set(mem(), field::bitsAt(0x0833, 7, 6), mode);
        HostSpy host;
        FrmOpSign w(host, nullptr);
        QVERIFY(showActive(w));
        const MemImage loaded = mem();
        w.control(QStringLiteral("cboSqLevel"))->setFocus();
        QStringList visited;
        for (qsizetype i = 0; i < walk.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            visited << focusName();
        }
        QCOMPARE(visited, walk);
        QVERIFY(mem() == loaded);
        QCOMPARE(host.manualCalls, 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(host.manualCalls, 1);
    }

    // From the main window: Save with Manual ticked or cleared moves Setup > Manual's check.
    void manualMovesTheMenuCheck_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::newRow("ticked") << true;
        QTest::newRow("cleared") << false;
    }
    void manualMovesTheMenuCheck()
    {
        QFETCH(bool, manual);
        W6Ports ports;
        Started<W6MainWindow> w;
        ui(w).mnuSet_Manual->setChecked(!manual);
        withFeatures(w, [&](FrmOpSign& f) {
            QCOMPARE(f.parentWidget(), &w);
            QVERIFY(f.isModal());
            f.check(QStringLiteral("ChkManual"))->setChecked(manual);
            f.CmdOps[0]->click();
        });
        QCOMPARE(ui(w).mnuSet_Manual->isChecked(), manual);
        QCOMPARE(bool(mem().at(0x0831) & 0x10), manual);
    }

    // Every control of every page changed, Save, Reset and Save again: 0x0D26 and 0x0D27 keep
    // what the image held, and nothing outside the pages' areas and the current channel's ID
    // code changes. A new image keeps FF FF there.
    void bytesOfTheFirstModelStayUntouched_data()
    {
        QTest::addColumn<char>("mode");
        QTest::addColumn<QByteArray>("extras");
        QTest::newRow("mode 0, 07 05") << '0' << hex("07 05");
        QTest::newRow("mode 1, 07 05") << '1' << hex("07 05");
        QTest::newRow("mode 2, new image") << '2' << QByteArray();
    }
    void bytesOfTheFirstModelStayUntouched()
    {
        QFETCH(char, mode);
        QFETCH(QByteArray, extras);
        W6Ports ports;
        ScriptedPrompts prompts;
        Started<W6MainWindow> w;
        QVERIFY(showActive(w));
        st().SignalMode = mode;
        if (!extras.isEmpty())
            put(mem(), 0x0D26, extras);
        const QByteArray before = mem().toByteArray();
        withFeatures(w, [](FrmOpSign& f) {
            changeEverything(f);
            f.CmdOps[0]->click();
            f.CmdOps[1]->click();
            f.CmdOps[0]->click();
        });
        QCOMPARE(prompts.texts(), QStringList{});
        QCOMPARE(bytesAt(mem(), 0x0D26, 2), extras.isEmpty() ? hex("FF FF") : extras);
        QVERIFY(bytesAt(mem(), 0x0830, 7) != before.mid(0x0830, 7));
        const QByteArray after = mem().toByteArray();
        for (int a = 0; a < mem().size(); ++a)
            if (uint8_t(after[a] ^ before[a]) & ~ownedMask(a, st().CurRow))
                QFAIL(qPrintable(QStringLiteral("0x%1 changed").arg(a, 4, 16, QLatin1Char('0'))));
    }

    // Every Save gives the panel's ID-code box "000" and stores it as the current channel's
    // ID code, through this program's main window.
    void saveRearmsTheIdCode()
    {
        W6Ports ports;
        Started<W6MainWindow> w;
        QVERIFY(showActive(w));
        putChannel(1, 446.00625, QStringLiteral("ONE"));
        storeSignalCode(1, QStringLiteral("123"));
        w.RefreshChannels();
        withFeatures(w, [](FrmOpSign& f) { f.CmdOps[0]->click(); });
        QCOMPARE(bytesAt(mem(), signalCodeAddr(1), 11), hex("00 00 00 FF FF FF FF FF FF FF 03"));
        QCOMPARE(ui(w).PicGUI->TxtSignalGUI->text(), QStringLiteral("000"));
    }

    // Squelch 3, VOX delay "1sec" and Manual cleared, saved, go out to a file and come back.
    void roundTripThroughAFile()
    {
        W6Ports ports;
        ScriptedPrompts prompts;
        Started<W6MainWindow> w;
        QVERIFY(showActive(w));
        mem().at(0x0836) = 0x13;
        withFeatures(w, [](FrmOpSign& f) {
            f.list(QStringLiteral("cboSqLevel"))->setCurrentIndex(3);
            f.list(QStringLiteral("cboVoxDelay"))->setCurrentIndex(0);
            f.check(QStringLiteral("ChkManual"))->setChecked(false);
            QTest::mouseClick(f.CmdOps[0], Qt::LeftButton);
        });
        QCOMPARE(int(mem().at(0x0834)), 0x03);
        QCOMPARE(int(mem().at(0x0836) & 0xF0), 0);
        QCOMPARE(int(mem().at(0x0831) & 0x10), 0);
        QVERIFY(!ui(w).mnuSet_Manual->isChecked());

        const QString file = dir.filePath(QStringLiteral("w6features.dat"));
        prompts.files.enqueue(file);
        ui(w).mnuFile_SaveAs->trigger();
        prompts.answers.enqueue(platform::Answer::Ok);
        ui(w).mnuFile_New->trigger();
        QCOMPARE(int(mem().at(0x0834)), 0x05);
        prompts.files.enqueue(file);
        ui(w).mnuFile_Open->trigger();
        QVERIFY(!ui(w).mnuSet_Manual->isChecked());
        int squelch = -1, delay = -1;
        bool manual = true;
        withFeatures(w, [&](FrmOpSign& f) {
            squelch = f.list(QStringLiteral("cboSqLevel"))->currentIndex();
            delay = f.list(QStringLiteral("cboVoxDelay"))->currentIndex();
            manual = f.check(QStringLiteral("ChkManual"))->isChecked();
        });
        QCOMPARE(squelch, 3);
        QCOMPARE(delay, 0);
        QVERIFY(!manual);
    }

    // The window's texts that are the second program's own, after a switch of language and
    // a new opening.
    void textsAfterALanguageSwitch_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("time-out") << "cboTot" << "Time Out Timer" << "超时定时器";
        QTest::newRow("scan") << "cboScanModes" << "Scan Modes" << "扫描模式";
        QTest::newRow("vox gain") << "cboVoxLevel" << "VOX Gain Lever" << "声控增益电平";
        QTest::newRow("battery save") << "cboBattSave" << "Battery Save" << "省电模式";
        QTest::newRow("roger") << "cboRogerTone" << "Roger Time" << "通话结束提示音";
        QTest::newRow("inhibit receiver") << "chkRecStop" << "Inhibit Receiver When Radio Working"
                                          << "收音机工作时禁用接收器";
        QTest::newRow("auto reset") << "LblOPSet(1)" << "Auto Reset Timer [s]" << "自动复位定时器[秒]";
        QTest::newRow("squelch, the first program's") << "cboSqLevel" << "Squelch Level" << "静噪等级";
    }
    void textsAfterALanguageSwitch()
    {
        QFETCH(QString, control);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        W6Ports ports;
        Started<W6MainWindow> w;
        QVERIFY(showActive(w));
        const auto shown = [&] {
            QString text;
            withFeatures(w, [&](FrmOpSign& f) {
                if (control == QLatin1String("LblOPSet(1)"))
                    text = f.LblOPSet[1]->text();
                else if (QCheckBox* c = f.check(control))
                    text = c->text();
                else
                    text = labelOf(f, control);
            });
            return text;
        };
        QCOMPARE(shown(), english);
        ui(w).mnuSet_LanC->trigger();
        QCOMPARE(shown(), chinese);
        ui(w).mnuSet_LanE->trigger();
        QCOMPARE(shown(), english);
    }
};

QUARNEL_TEST(TestW6Features)
#include "tst_w6features.moc"
