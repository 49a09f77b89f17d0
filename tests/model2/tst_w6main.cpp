// The second program's main window: its start-up state, the port menu, the status-bar gesture,
// its texts in both languages, File New, the close and the language kept in its settings.

#include "image/areas.h"
#include "image/channels.h"
#include "image/state.h"
#include "link/clonelink.h"
#include "link/frmclone.h"
#include "mainwin/channelgridview.h"
#include "mainwin/channelpanel.h"
#include "mainwin/mainwindowaccess.h"
#include "tests/link/linkfixture.h"
#include "tests/model2/w6fixture.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

// Tests the second program's main window: its start-up state, the port menu and the probe behind
// it, a transfer on the chosen port, the status-bar gesture, every caption in English and Chinese,
// the language menu and the lists that follow language and mode, File New, the unsaved-changes
// close and the language kept in settings. W6Spy wraps the real window, counts pending-edit
// commits and counts Advanced commands instead of running them, so the gesture can be checked
// without a password window. textOf turns a key from the texts table into whatever text the named
// control shows. init and cleanup reset the shared clone timing and remove any clone window a
// transfer leaves behind. These metatype declarations let the statusBarPress rows carry a mouse
// button and keyboard modifiers through QFETCH.
Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// Counts the commands the tests look for, and runs the rest as the window does.
struct W6Spy : W6MainWindow {
    // Number of Advanced commands seen. They are counted and not run, so no password window opens
    // during statusBarPress.
    int advanced = 0;
    // Number of pending-edit commits. choosePort zeroes it after start-up, so only commits caused
    // by the port choice are counted.
    int commits = 0;
    void runCommand(MenuCommand command) override
    {
        if (command == MenuCommand::Advanced)
            ++advanced;
        else
            W6MainWindow::runCommand(command);
    }
    void commitPendingEdit() override
    {
        ++commits;
        W6MainWindow::commitPendingEdit();
    }
};
using W6Window = Started<W6Spy>;

// Lets a whole combo list be compared in one QCOMPARE; an empty combo gives an empty list.
QStringList itemsOf(const QComboBox* c)
{
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        items << c->itemText(i);
    return items;
}

// The text a control shows, by the name its Part gives it ("tip:Read" for a toolbar tooltip,
// "header:N" for column N of the grid's header row).
QString textOf(const frmMain& w, const QString& key)
{
    // The prefixes are stripped before lookup: "tip:Read" asks the toolbar for the button "Read",
    // and "header:13" reads row 0, column 13 of the grid.
    if (key.startsWith(QLatin1String("tip:")))
        return w.tlbButton(key.mid(4))->toolTip();
    if (key.startsWith(QLatin1String("header:")))
        return ui(w).ChannelGrid->textMatrix(0, key.mid(7).toInt());
    // Types are tried in this fixed order, and the first object of a type with that name wins, so
    // a name shared by an action and a label reads the action.
    if (auto* a = w.findChild<QAction*>(key))
        return a->text();
    if (auto* m = w.findChild<QMenu*>(key))
        return m->title();
    if (auto* l = w.findChild<QLabel*>(key))
        return l->text();
    if (auto* g = w.findChild<QGroupBox*>(key))
        return g->title();
    if (auto* b = w.findChild<QAbstractButton*>(key))
        return b->text();
    if (auto* c = w.findChild<QComboBox*>(key))
        return itemsOf(c).join(QLatin1Char('|'));
    // An unknown name returns a message rather than an empty string, so the failing comparison
    // names the missing key.
    return QStringLiteral("no control %1").arg(key);
}

}  // namespace

class TestW6Main : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        freshStart(w6Profile());
        cloneTiming() = CloneTiming{};
        // Defaults are restored first, then replyWait is set to 0 and closeWait to 5; cleanup
        // restores the defaults so later tests start from them.
        cloneTiming().replyWait = 0;
        cloneTiming().closeWait = 5;
    }
    void cleanup()
    {
        // Removes a clone window a transfer may have left loaded; when none is loaded, deleting a
        // null pointer does nothing.
        delete frmClone::loaded();
        cloneTiming() = CloneTiming{};
    }

    void startUpState()
    {
        W6Ports ports;
        ScriptedPrompts prompts;
        W6Window w;
        QCOMPARE(w.windowTitle(), QStringLiteral("W6 [File Name: Untitled]"));
        QVERIFY(!w.windowIcon().isNull());
        // This program has no tab widget at all, and a single grid holds every channel.
        QVERIFY(!ui(w).SSTab1);
        QVERIFY(!w.findChild<QTabWidget*>());
        QCOMPARE(w.findChildren<ChannelGridView*>().size(), 1);
        ChannelGridView* g = ui(w).ChannelGrid;
        // 129 rows are the header row plus channels 1 to 128. Row 0 holds the column titles, and
        // column 0 holds the channel numbers.
        QCOMPARE(g->rows(), 129);
        QCOMPARE(g->cols(), 15);
        QCOMPARE(g->textMatrix(1, 0), QStringLiteral("1"));
        QCOMPARE(g->textMatrix(128, 0), QStringLiteral("128"));
        // Column 0 is 600 wide, columns 1 and 2 are 1200 and the rest are 1000. The grid and the
        // channel area's stored widths must agree column by column.
        const std::array<int, 15> widths = {600, 1200, 1200, 1000, 1000, 1000, 1000, 1000,
                                            1000, 1000, 1000, 1000, 1000, 1000, 1000};
        for (int c = 0; c < 15; ++c) {
            QCOMPARE(g->colWidth(c), widths[std::size_t(c)]);
            QCOMPARE(w.channelArea(0).ColWidths[std::size_t(c)], widths[std::size_t(c)]);
        }
        QVERIFY(!g->isColumnHidden(13 - 1));
        QCOMPARE(g->textMatrix(0, 13), QStringLiteral("Scrambler"));
        // The cursor starts on row 1, column 1, and the shared state's CurRow and CurCol mirror
        // it.
        QCOMPARE(g->row(), 1);
        QCOMPARE(g->col(), 1);
        QCOMPARE(st().CurRow, int16_t(1));
        QCOMPARE(st().CurCol, int16_t(1));

        QVERIFY(!ui(w).mnuEdit_Paste->isEnabled());
        QVERIFY(!w.tlbButton(QStringLiteral("Paste"))->isEnabled());
        // Advanced is not shown in the menu; the status-bar gesture tested below runs it instead.
        QVERIFY(!ui(w).mnuProgram_Advanced->isVisible());
        QVERIFY(ui(w).mnuSet_SingleClick->isChecked());
        QVERIFY(!ui(w).OptModel[2]->isHidden());
        QCOMPARE(ui(w).OptModel[2]->text(), QStringLiteral("2Tone/5Tone"));
        QVERIFY(ui(w).OptModel[0]->isChecked());
        QVERIFY(ui(w).TxtStatus->toPlainText().isEmpty());
        QCOMPARE(st().ComPortNo, uint8_t(1));
        QCOMPARE(st().Language, uint8_t(0));
        QVERIFY(!st().DebugMode);

        // Running InitMemData again must give the same image that start-up produced, and nothing
        // may count as changed, so start-up leaves no unsaved edit and raises no prompt.
        const MemImage loaded = st().MemData;
        InitMemData();
        QVERIFY(st().MemData == loaded);
        QVERIFY(!MemDataChanged());
        QVERIFY(prompts.messages.isEmpty());
    }

    // Present ports are enabled at start-up; the check mark sits on COM1 whatever the probe found.
    void portMenu_data()
    {
        QTest::addColumn<QList<int>>("present");
        QTest::newRow("COM1 and COM3") << QList<int>{1, 3};
        QTest::newRow("COM2 only") << QList<int>{2};
        QTest::newRow("none") << QList<int>{};
    }
    void portMenu()
    {
        QFETCH(QList<int>, present);
        // Only the listed port numbers are present for the start-up probe.
        W6Ports ports(QSet<int>(present.begin(), present.end()));
        W6Window w;
        QCOMPARE(ui(w).mnuSet_COM->menu()->actions().size(), 4);
        for (int n = 1; n <= 4; ++n) {
            QAction* a = w.mnuSet_COMn[std::size_t(n - 1)];
            QCOMPARE(a->text(), QStringLiteral("COM%1").arg(n));
            QCOMPARE(a->isEnabled(), present.contains(n));
            // The mark stays on COM1 in every row, including "COM2 only", where COM1 itself is
            // greyed.
            QCOMPARE(a->isChecked(), n == 1);
        }
        QCOMPARE(st().ComPortNo, uint8_t(1));
        // The probe sends its modem query and nothing the radio takes for a packet.
        for (int n : present) {
            // waitFor polls until the probe's query has reached each present port. An empty
            // packets() shows that none of the probe's bytes was parsed as a radio packet.
            QVERIFY(waitFor([&] { return ports.radio(n)->received().contains("ATI1\r"); }, 2000));
            QVERIFY(ports.radio(n)->packets().isEmpty());
        }
        // A port greyed at start-up stays greyed after a language switch.
        ui(w).mnuSet_LanC->trigger();
        // Index 1 is COM2; its enabled state and caption must survive the language switch.
        QCOMPARE(w.mnuSet_COMn[1]->isEnabled(), present.contains(2));
        QCOMPARE(w.mnuSet_COMn[1]->text(), QStringLiteral("COM2"));
    }

    // Choosing a port commits the pending edit and moves the mark; a click on the checked
    // entry keeps it; nothing is stored.
    void choosePort()
    {
        W6Ports ports({1, 3});
        W6Window w;
        // Zeroed after start-up so that only the commit caused by choosing COM3 is counted.
        w.commits = 0;
        w.mnuSet_COMn[2]->trigger();
        QCOMPARE(w.commits, 1);
        QCOMPARE(st().ComPortNo, uint8_t(3));
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(w.mnuSet_COMn[std::size_t(n - 1)]->isChecked(), n == 3);
        // A second trigger on the checked entry must leave it checked and the port unchanged.
        w.mnuSet_COMn[2]->trigger();
        QVERIFY(w.mnuSet_COMn[2]->isChecked());
        QCOMPARE(st().ComPortNo, uint8_t(3));
        QVERIFY(w.close());
        // After the close, no settings key contains "Com", so the port choice is not kept for the
        // next run.
        QVERIFY(!QSettings(QStringLiteral("Norvane"), QStringLiteral("W6")).allKeys().join(' ').contains(QLatin1String("Com")));
    }

    // The next transfer opens the port chosen: a read from the radio on COM3 fills the grid.
    void nextTransferOpensThePortChosen()
    {
        W6Ports ports({1, 3});
        // Radio 3 starts from model 2's fresh memory with two blocks patched. Row 1's receive
        // frequency and name in the grid are read back from those blocks below.
        QByteArray memory = FakeRadio::freshMemory(FakeRadioOptions::forModel(2));
        memory.replace(0x0010, 16, QByteArray::fromHex("14652000146520007006700604004600"));
        memory.replace(0x08C0, 7, QByteArray("CALL   "));
        ports.radio(3)->memory() = memory;
        ScriptedPrompts prompts;
        W6Window w;
        // The port is switched in code before the read, so the transfer has to open COM3 and leave
        // COM1 untouched.
        w.SelectComPort(3);
        w.mnuTransfer_Read_Click();
        // The transfer is over when the window is enabled again and no clone window is loaded.
        QVERIFY(waitFor([&] { return w.isEnabled() && !frmClone::loaded(); }));
        // The first packet radio 3 received must be this fixed opening sequence, and radio 1 must
        // have received nothing.
        QCOMPARE(ports.radio(3)->packets().value(0).bytes, QByteArray("VBE8428"));
        QVERIFY(ports.radio(1)->packets().isEmpty());
        QCOMPARE(ui(w).ChannelGrid->textMatrix(1, 1), QStringLiteral("146.52000"));
        QCOMPARE(ui(w).ChannelGrid->textMatrix(1, 8), QStringLiteral("CALL   "));
        QCOMPARE(w.staPanel(QStringLiteral("ComStatus"))->text(), QStringLiteral("Complete."));
        // A read from the radio leaves no unsaved change.
        QVERIFY(!MemDataChanged());
    }

    // Only a left press with Ctrl alone runs Program > Advanced; nothing ever writes "Debug".
    void statusBarPress_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("advanced");
        using KM = Qt::KeyboardModifiers;
        // Every row except this one either uses another button or adds a modifier, which shows
        // that Ctrl must be the only modifier.
        QTest::newRow("left, Ctrl") << Qt::LeftButton << KM(Qt::ControlModifier) << true;
        QTest::newRow("left") << Qt::LeftButton << KM() << false;
        QTest::newRow("left, Ctrl+Shift") << Qt::LeftButton << KM(Qt::ControlModifier | Qt::ShiftModifier) << false;
        QTest::newRow("left, Ctrl+Alt") << Qt::LeftButton << KM(Qt::ControlModifier | Qt::AltModifier) << false;
        QTest::newRow("left, Ctrl+Meta") << Qt::LeftButton << KM(Qt::ControlModifier | Qt::MetaModifier) << false;
        QTest::newRow("right, Ctrl") << Qt::RightButton << KM(Qt::ControlModifier) << false;
        QTest::newRow("right, Shift+Ctrl") << Qt::RightButton << KM(Qt::ControlModifier | Qt::ShiftModifier) << false;
        QTest::newRow("middle, Ctrl") << Qt::MiddleButton << KM(Qt::ControlModifier) << false;
    }
    void statusBarPress()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, advanced);
        W6Ports ports;
        W6Window w;
        // Both press and release are sent, so a command that reacted to the release would also be
        // counted.
        QTest::mousePress(ui(w).staDateTime, button, modifiers, QPoint(5, 5));
        QTest::mouseRelease(ui(w).staDateTime, button, modifiers, QPoint(5, 5));
        QCOMPARE(w.advanced, advanced ? 1 : 0);
        // The press writes nothing to the ComStatus panel.
        QCOMPARE(w.staPanel(QStringLiteral("ComStatus"))->text(), QString());
        QVERIFY(!st().DebugMode);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        const char* const rows[][3] = {
            {"mnuFile", "&File", "文件(&F)"},
            {"mnuFile_New", "&New", "新建(&N)"},
            {"mnuFile_Open", "&Open", "打开(&O)"},
            {"mnuFile_Save", "&Save", "保存(&S)"},
            {"mnuFile_SaveAs", "Save &As", "另存为(&A)"},
            {"mnuFile_Exit", "E&xit", "退出(&X)"},
            {"mnuModel_Info", "&Model Information", "机型信息(&M)"},
            {"mnuEdit", "&Edit", "编辑(&E)"},
            {"mnuEdit_Copy", "Copy", "复制"},
            {"mnuEdit_Paste", "Paste", "粘贴"},
            {"mnuEdit_Clear", "Clear", "清除"},
            {"mnuEdit_Delete", "&Delete", "删除(&D)"},
            {"mnuProgram", "&Program", "项目(&P)"},
            {"mnuProgram_OPSign", "&Optional Features", "可选功能(&O)"},
            {"mnuProgram_Advanced", "&Advanced", "高级(&A)"},
            {"mnuProgram_Deviation", "QT/DQT Deviation", "QT/DQT频偏设置"},
            {"mnuProgram_KeyAssign", "&Key Assignment", "键设定(&K)"},
            {"mnuProgram_ANI", "&RADIO", "收音机编辑(&R)"},
            {"mnuProgram_Debug", "&Tuning", "调试(&D)"},
            {"mnuProgram_EmbMsg", "Embedded &Message", "嵌入信息(&M)"},
            {"mnuTransfer", "&Transfer", "传输(&T)"},
            {"mnuTransfer_Read", "&Read from Radio", "从对讲机读取数据(&R)"},
            {"mnuTransfer_Write", "&Write to Radio", "向对讲机写入数据(&W)"},
            {"mnuSet", "&Setup", "设置(&S)"},
            {"mnuSet_GUI", "&Use Alternate GUI", "使用交互界面(&U)"},
            {"mnuSet_SingleClick", "&Single-Click Edit", "单击进行编辑(&S)"},
            {"mnuSet_Manual", "&Manual", "手动设置(&M)"},
            {"mnuSet_COM1", "COM1", "COM1"},
            {"mnuSet_COM4", "COM4", "COM4"},
            {"mnuSet_Lan", "&Language Setup", "语言设置(&L)"},
            {"mnuSet_LanE", "&English", "英语(&E)"},
            {"mnuSet_LanC", "&Chinese", "中文(&C)"},
            {"mnuView", "&View", "视图(&V)"},
            {"mnuView_Buttons", "&Buttons", "按键(&B)"},
            {"mnuView_Status", "&Status Window", "状态窗口(&S)"},
            {"mnuView_Columns", "&Visible Columns...", "可见列选择..(&V)"},
            {"mnuHelp", "&Help", "帮助(&H)"},
            {"mnuHelp_About", "&About...", "关于...(&A)"},
            {"tip:New", "New", "新建"},
            {"tip:Open", "Open", "打开"},
            {"tip:Save", "Save", "保存"},
            {"tip:Copy", "Copy", "复制"},
            {"tip:Paste", "Paste", "粘贴"},
            {"tip:Clear", "Clear", "清除"},
            {"tip:Read", "&Read", "读取(&R)"},
            {"tip:Write", "&Write", "写入(&W)"},
            {"tip:About", "About Kestrel", "关于Morvath"},
            {"tip:MoveUp", "CH-Up", "信道上移"},
            {"tip:MoveDown", "CH-Down", "信道下移"},
            {"tip:Insert", "Insert", "插入信道"},
            {"tip:Delete", "Delete", "删除信道"},
            {"CmdButtons0", "CH-Up", "信道上移"},
            {"CmdButtons1", "CH-Down", "信道下移"},
            {"CmdButtons2", "Insert", "插入信道"},
            {"CmdButtons3", "Delete", "删除信道"},
            {"CmdButtons4", "Clear", "清除信道"},
            {"LblChannelGUI", "CH", "信道"},
            {"LblChNameGUI", "CH.Name", "信道名"},
            {"LblRxFreqGUI", "RX Freq", "接收频率"},
            {"LblTxFreqGUI", "TX Freq", "发射频率"},
            {"LblDecodeGUI", "Decode", "解码"},
            {"LblEncodeGUI", "Encode", "编码"},
            {"lblScanGUI", "Scan Add", "扫描添加"},
            {"LblPowerGUI", "TX Power", "发射功率"},
            {"LblWNGUI", "W/N", "宽/窄"},
            {"LblBCLGUI", "BCL", "繁忙锁定"},
            {"LblVoxGUI", "VOX", "声控"},
            {"LblPttIDGUI", "PTT ID", "PTT ID"},
            {"LblOptionGUI", "Option", "可选"},
            {"LblSCRGroupGUI", "Scrambler", "扰频组别"},
            {"fraSignalGUI", "Option Signal", "可选信令"},
            {"LblSignalGUI0", "Type", "类型"},
            {"LblSignalGUI1", "Encode", "编码"},
            {"LblSignalGUI2", "Decode", "解码"},
            {"LblSignalGUI3", "AutoResponse", "自动回复"},
            {"LblSignalGUI4", "ID 代码", "ID 代码"},
            {"CboScanGUI", "Del|Add", "删除|添加"},
            {"CboTxPowerGUI", "Low|High", "低|高"},
            {"CboWNGUI", "Wide|Narrow", "宽带|窄带"},
            {"CboBCLGUI", "Off|Carrier|QT/DQT", "关|载波|QT/DQT"},
            {"CboVoxGUI", "Off|On", "关|开"},
            {"CboPttIDGUI", "Off|BOT|EOT|Both", "关|发射开始|发射结束|两者"},
            {"CboOptionGUI", "Off|Compand|Scramble", "关|压扩|扰频"},
            {"CmdClearGUI", "Clear", "清除"},
            {"CmdCloseGUI", ">>", ">>"},
            {"FraQTDQTGUI", "QT/DQT", "QT/DQT"},
            {"cboPowerScan", "Low|High", "低|高"},
            {"LblModel", "Model Type:", "机型类型:"},
            {"OptModel0", "SIMPLE", "简单"},
            {"OptModel1", "DTMF", "DTMF"},
            {"OptModel2", "2Tone/5Tone", "2音/5音"},
            {"header:0", "CH", "信道"},
            {"header:1", "RX Freq", "接收频率"},
            {"header:2", "TX Freq", "发射频率"},
            {"header:3", "Decode", "解码"},
            {"header:4", "Encode", "编码"},
            {"header:5", "TX Power", "发射功率"},
            {"header:6", "Scan Add", "扫描添加"},
            {"header:7", "W/N", "宽/窄"},
            {"header:8", "CH.Name", "信道名"},
            {"header:9", "BCL", "繁忙锁定"},
            {"header:10", "PTT ID", "PTT ID"},
            {"header:11", "VOX", "声控"},
            {"header:12", "Option", "可选"},
            {"header:13", "Scrambler", "扰频组别"},
            {"header:14", "More", "更多"},
        };
        // Each row is named after its control key, so a failing row names the control.
        for (const auto& r : rows)
            QTest::newRow(r[0]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1]) << QString::fromUtf8(r[2]);
    }
    void texts()
    {
        QFETCH(QString, control);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        W6Ports ports;
        W6Window w;
        // Switching to Chinese and back checks that the English text is restored, not just present
        // at start-up.
        QCOMPARE(textOf(w, control), english);
        ui(w).mnuSet_LanC->trigger();
        QCOMPARE(textOf(w, control), chinese);
        ui(w).mnuSet_LanE->trigger();
        QCOMPARE(textOf(w, control), english);
    }

    // The Language menu ticks the language in use, in both programs, from the start and
    // after every choice, the one already in use included.
    void languageMenuTicksLanguageInUse_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("W6") << "W6";
        QTest::newRow("Quarnel") << "Quarnel";
    }
    void languageMenuTicksLanguageInUse()
    {
        QFETCH(QString, program);
        ProgramWindow p(program);
        frmMain& w = *p.w;
        // Returns the names of the checked entries. An entry that cannot be checked or is not
        // visible replaces the whole result with a message, so it fails the comparison instead of
        // being skipped.
        const auto ticked = [&w] {
            QStringList out;
            for (QAction* a : ui(w).mnuSet_Lan->actions()) {
                if (!a->isCheckable() || !a->isVisible())
                    return QStringList{a->objectName() + QStringLiteral(" cannot show a tick")};
                if (a->isChecked())
                    out << a->objectName();
            }
            return out;
        };
        QCOMPARE(ticked(), QStringList{"mnuSet_LanE"});
        // Chinese is chosen twice in a row, which shows that choosing the language already in use
        // keeps its tick rather than toggling it off.
        for (QAction* choice : {ui(w).mnuSet_LanE, ui(w).mnuSet_LanC, ui(w).mnuSet_LanC, ui(w).mnuSet_LanE}) {
            choice->trigger();
            QCOMPARE(ticked(), QStringList{choice->objectName()});
        }
    }

    void panelToneListsFollowTheLanguage()
    {
        W6Ports ports;
        W6Window w;
        ui(w).mnuSet_LanC->trigger();
        for (QComboBox* c : {ui(w).PicGUI->CboDecodeGUI, ui(w).PicGUI->CboEncodeGUI, ui(w).cboQtDqt}) {
            // After the switch, each of the three lists begins with the Chinese word for none,
            // keeps 67.0 as its second entry and still has 261 entries.
            QCOMPARE(c->itemText(0), QStringLiteral("无"));
            QCOMPARE(c->itemText(1), QStringLiteral("67.0"));
            QCOMPARE(c->count(), 261);
        }
    }

    // The signalling-type list follows the mode; the auto-reply list is written only in mode 0.
    void typeAndAutoReplyLists()
    {
        W6Ports ports;
        W6Window w;
        QComboBox* types = ui(w).PicGUI->CboSignalGUI[0];
        QComboBox* autoReply = ui(w).PicGUI->CboSignalGUI[1];
        // At start-up the mode gives only None and MSK.
        QCOMPARE(itemsOf(types), QStringList({"None", "MSK"}));
        QCOMPARE(itemsOf(autoReply), QStringList({"Off", "On"}));
        // The third model button sets SignalMode to the character '2' and adds the 2-Tone and
        // 5-Tone kinds to the type list.
        ui(w).OptModel[2]->click();
        QCOMPARE(st().SignalMode, '2');
        QCOMPARE(itemsOf(types), QStringList({"None", "MSK", "2-Tone", "5-Tone"}));
        ui(w).mnuSet_LanC->trigger();
        QCOMPARE(itemsOf(types), QStringList({"无", "MSK", "两音", "五音"}));
        // With the mode at '2', the language switch does not rewrite the auto-reply list, so it
        // keeps its English items.
        QCOMPARE(itemsOf(autoReply), QStringList({"Off", "On"}));
        ui(w).OptModel[1]->click();
        // The second model button gives a DTMF list in the language now in use.
        QCOMPARE(itemsOf(types), QStringList({"无", "MSK", "DTMF"}));
    }

    // File New: the grid blank and focused, the caption untitled, the model buttons showing the
    // old mode until the next decode while the mode itself is "0".
    void fileNew()
    {
        W6Ports ports;
        ScriptedPrompts prompts;
        W6Window w;
        QVERIFY(showActive(w));
        ui(w).OptModel[2]->click();
        // Channel 3 is filled and shown, so the blank cell checked after File New proves the
        // clear.
        putChannel(3, 446.00625, QStringLiteral("PMR"));
        w.RefreshChannels();
        // Focus is moved away so the later check shows that File New hands it back to the grid.
        ui(w).TxtStatus->setFocus();
        // One Ok answer is queued for the confirmation prompt that File New raises.
        prompts.answers.enqueue(platform::Answer::Ok);
        w.mnuFile_New_Click();
        QCOMPARE(prompts.messages.value(0).text, QStringLiteral("All data will be cleared."));
        QCOMPARE(prompts.messages.value(0).title, QStringLiteral("alert"));
        QCOMPARE(ui(w).ChannelGrid->textMatrix(3, 1), QString());
        QVERIFY(channelRecord(3).isEmpty());
        // QTRY_VERIFY lets pending events run, so the grid can receive focus.
        QTRY_VERIFY(ui(w).ChannelGrid->hasFocus());
        QCOMPARE(w.windowTitle(), QStringLiteral("W6 [File Name: Untitled]"));
        QVERIFY(!ui(w).mnuEdit_Paste->isEnabled());
        QCOMPARE(st().SignalMode, '0');
        QVERIFY(ui(w).OptModel[2]->isChecked());
        // The cleared image is not counted as an unsaved change.
        QVERIFY(!MemDataChanged());
    }

    // A close with unsaved changes asks under the program's title; a save that does not happen
    // keeps the window open.
    void closePrompt()
    {
        W6Ports ports;
        ScriptedPrompts prompts;
        W6Window w;
        putChannel(1, 146.52, QStringLiteral("X"));
        // Yes to saving, then a cancelled file dialog, so no save takes place and the close is
        // refused.
        prompts.answers << platform::Answer::Yes;
        prompts.files.enqueue(std::nullopt);
        QVERIFY(!w.close());
        QCOMPARE(prompts.messages.value(0).text, QStringLiteral("File hasn't been saved, save it now?"));
        QCOMPARE(prompts.messages.value(0).title, QStringLiteral("W6"));
        // The save dialog offers Untitled.dat because no file has been named yet.
        QCOMPARE(prompts.fileDialogs.value(0).fileName, QStringLiteral("Untitled.dat"));
        QCOMPARE(prompts.fileDialogs.value(0).filter, QStringLiteral("Vantor Data Files (*.dat)|*.dat"));
        // No to saving lets the close go ahead without a save.
        prompts.answers << platform::Answer::No;
        QVERIFY(w.close());
    }

    // The language is kept under Norvane/W6; a stored value other than 0 or 1 starts in English.
    void languageKept()
    {
        W6Ports ports;
        {
            // The first window is closed and destroyed inside this scope, so the value it writes
            // on close can be read from settings afterwards.
            W6Window w;
            ui(w).mnuSet_LanC->trigger();
            QVERIFY(w.close());
        }
        QCOMPARE(QSettings(QStringLiteral("Norvane"), QStringLiteral("W6")).value(QStringLiteral("Language")).toString(),
                 QStringLiteral("1"));
        // The other program's settings scope must stay without a Language key.
        QVERIFY(!QSettings(QStringLiteral("Norvane"), QStringLiteral("Quarnel")).contains(QStringLiteral("Language")));
        // resetState keeps the stored "1", as the next window starting in Chinese shows.
        resetState(w6Profile());
        {
            W6Window again;
            QCOMPARE(st().Language, uint8_t(1));
            QCOMPARE(ui(again).mnuHelp_About->text(), QStringLiteral("关于...(&A)"));
        }
        // freshStart seeds the stored language as "7" here, and the window has to start in
        // English.
        freshStart(w6Profile(), QStringLiteral("7"));
        W6Window third;
        QCOMPARE(st().Language, uint8_t(0));
        QCOMPARE(ui(third).mnuHelp->title(), QStringLiteral("&Help"));
    }
};

QUARNEL_TEST(TestW6Main)
#include "tst_w6main.moc"
