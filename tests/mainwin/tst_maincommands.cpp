// Menus, toolbar, channel buttons, shortcuts and hidden gestures reach their commands; the
// commands the main window carries out itself.

#include "image/manualflag.h"
#include "image/state.h"
#include "mainwin/channelgridview.h"
#include "mainwin/channelpanel.h"
#include "mainwin/frmmain.h"
#include "mainwin/mainwindowaccess.h"
#include "platform/help.h"
#include "platform/twips.h"
#include "tests/mainwin/mainfixture.h"
#include "tests/support/modal.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWindow>

namespace {

// A mouse press or release sent to the window at a child's centre, so Qt routes it as it
// routes the user's.
void mouseOnWindow(QWidget& w, QWidget* child, QEvent::Type type, Qt::MouseButton button,
                   Qt::KeyboardModifiers mods)
{
    // The child's centre is mapped into window coordinates and the event is sent to the window
    // handle, so Qt's own hit testing picks the widget under the point; any type other than
    // MouseButtonPress is sent as a release.
    const QPoint at = child->mapTo(&w, child->rect().center());
    if (type == QEvent::MouseButtonPress)
        QTest::mousePress(w.windowHandle(), button, mods, at);
    else
        QTest::mouseRelease(w.windowHandle(), button, mods, at);
}

}  // namespace

// Qt Test runs each private slot as a test case, and a slot whose name ends in _data supplies the
// rows for the slot of the same name.
class TestMainCommands : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and before each data row, so no row sees state that an
    // earlier one left behind.
    void init() { freshStart(); }

    // Each row pairs a QAction object name with the single command name that w.calls must record
    // when that action is triggered.
    void menuEntries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("command");
        const char* const rows[][2] = {
            {"mnuFile_New", "New"},         {"mnuFile_Open", "Open"},
            {"mnuFile_Save", "Save"},       {"mnuFile_SaveAs", "SaveAs"},
            {"mnuFile_Exit", "Exit"},       {"mnuEdit_Copy", "Copy"},
            {"mnuEdit_Paste", "Paste"},     {"mnuEdit_Clear", "Clear"},
            {"mnuEdit_Delete", "Delete"},   {"mnuProgram_OPSign", "OPSign"},
            {"mnuProgram_ANI", "ANI"},      {"mnuProgram_EmbMsg", "EmbMsg"},
            {"mnuProgram_Advanced", "Advanced"}, {"mnuTransfer_Read", "Read"},
            {"mnuTransfer_Write", "Write"}, {"mnuSet_GUI", "GUI"},
            {"mnuSet_SingleClick", "SingleClick"}, {"mnuSet_Manual", "Manual"},
            {"mnuSet_COM", "COM"},          {"mnuSet_LanE", "LanE"},
            {"mnuSet_LanC", "LanC"},        {"mnuView_Status", "Status"},
            {"mnuView_Buttons", "Buttons"}, {"mnuView_Columns", "Columns"},
            {"mnuHelp_About", "About"},
        };
        // The object name doubles as the row name, so a failure names the menu entry.
        for (const auto& r : rows)
            QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]);
    }
    void menuEntries()
    {
        QFETCH(QString, entry);
        QFETCH(QString, command);
        Started<CommandSpy> w;
        // Paste is enabled first so the Paste row can run; disabledPasteRunsNothing shows that a
        // disabled Paste records nothing.
        w.setPasteEnabled(true);
        // Looked up by object name; QVERIFY fails the row if no action with that name exists.
        auto* a = w.findChild<QAction*>(entry);
        QVERIFY(a);
        a->trigger();
        // Exactly one entry: a menu trigger records its command with no commit before it, unlike a
        // toolbar click.
        QCOMPARE(w.calls, QStringList{command});
    }

    // A toolbar click commits the pending edit, then runs the command of its key.
    void toolbarButtons_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("command");
        // MoveUp, MoveDown, Insert and Delete record CmdButtons0 to CmdButtons3, the same names
        // the channel buttons record in channelButtons. The other keys record a command of the
        // same name.
        const char* const rows[][2] = {
            {"New", "New"},          {"Open", "Open"},          {"Save", "Save"},
            {"Copy", "Copy"},        {"Paste", "Paste"},        {"Clear", "Clear"},
            {"MoveUp", "CmdButtons0"}, {"MoveDown", "CmdButtons1"}, {"Insert", "CmdButtons2"},
            {"Delete", "CmdButtons3"}, {"Read", "Read"},        {"Write", "Write"},
            {"About", "About"},
        };
        for (const auto& r : rows)
            QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]);
    }
    void toolbarButtons()
    {
        QFETCH(QString, key);
        QFETCH(QString, command);
        Started<CommandSpy> w;
        // The window must be shown and active so that the simulated click reaches the toolbar
        // button as a real one would.
        QVERIFY(showActive(w));
        w.setPasteEnabled(true);
        QWidget* button = ui(w).tlbActions->widgetForAction(w.tlbButton(key));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        // The button's release over the toolbar commits as well.
        QCOMPARE(w.calls.filter(QStringLiteral("commit")).size(), 2);
        QCOMPARE(w.calls.last(), command);
        // Three in all: two commits, then the command itself.
        QCOMPARE(w.calls.size(), 3);
    }

    // Paste is never enabled here, so neither the toolbar button nor Ctrl+V on the grid may record
    // Paste. Commits are not checked and may still appear.
    void disabledPasteRunsNothing()
    {
        Started<CommandSpy> w;
        QVERIFY(showActive(w));
        QTest::mouseClick(ui(w).tlbActions->widgetForAction(w.tlbButton(QStringLiteral("Paste"))), Qt::LeftButton);
        QTest::keyClick(ui(w).ChannelGrid, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(!w.calls.contains(QStringLiteral("Paste")));
    }

    void channelButtons()
    {
        Started<CommandSpy> w;
        // Buttons 0 to 4 are clicked in order, and each records CmdButtons followed by its index.
        for (int i = 0; i < 5; ++i)
            ui(w).CmdButtons[std::size_t(i)]->click();
        QCOMPARE(w.calls, QStringList({"CmdButtons0", "CmdButtons1", "CmdButtons2", "CmdButtons3",
                                       "CmdButtons4"}));
    }

    void shortcuts_data()
    {
        // The key is stored as an int and cast back to Qt::Key where it is used.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("command");
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << "New";
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << "Open";
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << "Save";
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << "SaveAs";
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << "Exit";
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << "Copy";
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << "Paste";
        QTest::newRow("Ctrl+D") << int(Qt::Key_D) << "Clear";
        QTest::newRow("Ctrl+R") << int(Qt::Key_R) << "Read";
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << "Write";
        // The two hidden rows expect an empty command, which means no call of any kind is
        // recorded.
        QTest::newRow("Ctrl+I hidden") << int(Qt::Key_I) << "";
        QTest::newRow("Ctrl+M hidden") << int(Qt::Key_M) << "";
    }
    // Pressed while the grid has the focus, as a user does.
    void shortcuts()
    {
        QFETCH(int, key);
        QFETCH(QString, command);
        Started<CommandSpy> w;
        QVERIFY(showActive(w));
        w.setPasteEnabled(true);
        // The grid takes the focus so that the shortcut starts from a focused child, not from the
        // window.
        ui(w).ChannelGrid->setFocus();
        QTest::keyClick(ui(w).ChannelGrid, Qt::Key(key), Qt::ControlModifier);
        // An empty command means w.calls must stay empty, with not even a commit.
        QCOMPARE(w.calls, command.isEmpty() ? QStringList() : QStringList{command});
    }

    // Right button with Shift+Ctrl+Alt on the toolbar, on its face or on a button; every
    // release there commits first.
    void memoryMapGesture_data()
    {
        QTest::addColumn<bool>("onButton");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("mods");
        QTest::addColumn<bool>("toggles");
        // All three modifiers held together; only this set, with the right button, toggles the
        // memory map.
        const int all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        // Four rows for the toolbar face and four for a button, eight in all; in each group only
        // the first row toggles.
        for (bool onButton : {false, true}) {
            const char* where = onButton ? "button " : "face ";
            // addRow fills %s, so the first row is named "face right Shift+Ctrl+Alt".
            QTest::addRow("%sright Shift+Ctrl+Alt", where) << onButton << int(Qt::RightButton) << all << true;
            QTest::addRow("%sright Shift+Ctrl", where)
                << onButton << int(Qt::RightButton) << int(Qt::ShiftModifier | Qt::ControlModifier) << false;
            QTest::addRow("%sright alone", where) << onButton << int(Qt::RightButton) << 0 << false;
            QTest::addRow("%smiddle Shift+Ctrl+Alt", where) << onButton << int(Qt::MiddleButton) << all << false;
        }
    }
    void memoryMapGesture()
    {
        QFETCH(bool, onButton);
        QFETCH(int, button);
        QFETCH(int, mods);
        QFETCH(bool, toggles);
        Started<CommandSpy> w;
        QVERIFY(showActive(w));
        QWidget* target = onButton ? ui(w).tlbActions->widgetForAction(w.tlbButton(QStringLiteral("New")))
                                   : ui(w).tlbActions;
        // A button is hit at its centre. The bare toolbar is hit at half its width and two pixels
        // from its top.
        const QPoint at = onButton ? target->rect().center() : QPoint(ui(w).tlbActions->width() / 2, 2);
        // Events go straight to the target widget here, while debugGesture routes them through the
        // window.
        QTest::mousePress(target, Qt::MouseButton(button), Qt::KeyboardModifiers(mods), at);
        QTest::mouseRelease(target, Qt::MouseButton(button), Qt::KeyboardModifiers(mods), at);
        // Every row expects a commit from the release. MemoryMap follows it only in the rows that
        // toggle.
        QStringList expected{"commit"};
        if (toggles)
            expected << "MemoryMap";
        QCOMPARE(w.calls, expected);
    }

    // Right button with Shift+Ctrl on the status bar, panels included.
    void debugGesture_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("mods");
        QTest::addColumn<bool>("toggles");
        const int shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
        // Only the right button with exactly Shift+Ctrl toggles debug mode, whichever panel is
        // hit. Adding Alt, as the memory map gesture does, stops it.
        QTest::newRow("right Shift+Ctrl on ComStatus") << "ComStatus" << int(Qt::RightButton) << shiftCtrl << true;
        QTest::newRow("right Shift+Ctrl on Date") << "Date" << int(Qt::RightButton) << shiftCtrl << true;
        QTest::newRow("right Shift+Ctrl+Alt") << "ComStatus" << int(Qt::RightButton)
                                              << int(shiftCtrl | Qt::AltModifier) << false;
        QTest::newRow("right Ctrl") << "ComStatus" << int(Qt::RightButton) << int(Qt::ControlModifier) << false;
        QTest::newRow("left Ctrl") << "ComStatus" << int(Qt::LeftButton) << int(Qt::ControlModifier) << false;
        QTest::newRow("left Shift+Ctrl") << "Time" << int(Qt::LeftButton) << shiftCtrl << false;
    }
    void debugGesture()
    {
        QFETCH(QString, panel);
        QFETCH(int, button);
        QFETCH(int, mods);
        QFETCH(bool, toggles);
        // A plain MainWindow is enough here; the debug state is read back through st().
        MainWindow w;
        QVERIFY(showActive(w));
        QLabel* target = w.staPanel(panel);
        QLabel* com = w.staPanel(QStringLiteral("ComStatus"));
        // The gesture is made twice. For a toggling row the first pass turns debug mode on and the
        // second turns it off again; for any other row both passes leave it off.
        for (bool expectOn : {true, false}) {
            mouseOnWindow(w, target, QEvent::MouseButtonPress, Qt::MouseButton(button), Qt::KeyboardModifiers(mods));
            mouseOnWindow(w, target, QEvent::MouseButtonRelease, Qt::MouseButton(button), Qt::KeyboardModifiers(mods));
            const bool on = toggles && expectOn;
            QCOMPARE(st().DebugMode, on);
            // While debug mode is on, ComStatus reads "Debug" even if another panel took the
            // click; otherwise it is empty.
            QCOMPARE(com->text(), on ? QStringLiteral("Debug") : QString());
        }
    }

    void manualToggle()
    {
        MainWindow w;
        // The image byte that holds the manual flag, kept to compare against after each toggle.
        const uint8_t before = st().MemData.at(ManualFlagAddr);
        // The entry is checked at start, so the first trigger clears it.
        QVERIFY(ui(w).mnuSet_Manual->isChecked());
        ui(w).mnuSet_Manual->trigger();
        QVERIFY(!ui(w).mnuSet_Manual->isChecked());
        // Unchecking clears only bit 0x10 and keeps the other bits, so a byte of 0x3F becomes
        // 0x2F.
        QCOMPARE(st().MemData.at(ManualFlagAddr), uint8_t(before & ~0x10));
        QVERIFY(MemDataChanged());
        ui(w).mnuSet_Manual->trigger();
        QVERIFY(ui(w).mnuSet_Manual->isChecked());
        QCOMPARE(st().MemData.at(ManualFlagAddr), before);
        // With the byte restored, MemDataChanged() reports false again, so two toggles leave no
        // pending change.
        QVERIFY(!MemDataChanged());

        // The check follows the image on every decode.
        setManualFlag(false);
        // The image's flag is cleared directly, and RefreshChannels brings the check in line with
        // it.
        w.RefreshChannels();
        QVERIFY(!ui(w).mnuSet_Manual->isChecked());
    }

    void singleClickToggle()
    {
        MainWindow w;
        // SingleClickEdit starts true, so the first trigger turns both the setting and the check
        // off.
        ui(w).mnuSet_SingleClick->trigger();
        QVERIFY(!st().SingleClickEdit);
        QVERIFY(!ui(w).mnuSet_SingleClick->isChecked());
        ui(w).mnuSet_SingleClick->trigger();
        QVERIFY(st().SingleClickEdit);
        QVERIFY(ui(w).mnuSet_SingleClick->isChecked());
    }

    // Hidden panes come back at a sixth of the width and three quarters of the height.
    void viewButtonsAndStatus()
    {
        MainWindow w;
        QVERIFY(showActive(w));
        ui(w).mnuView_Buttons->trigger();
        QVERIFY(!ui(w).mnuView_Buttons->isChecked());
        // A hidden button pane has a splitter size of 0.
        QCOMPARE(ui(w).ImgSplit0->sizes().value(0), 0);
        ui(w).mnuView_Buttons->trigger();
        QVERIFY(ui(w).mnuView_Buttons->isChecked());
        // Restored to within 2 pixels of a sixth of the splitter width, so a width of 600 gives
        // 100.
        QVERIFY(qAbs(ui(w).ImgSplit0->sizes().value(0) - ui(w).ImgSplit0->width() / 6) <= 2);

        ui(w).mnuView_Status->trigger();
        QVERIFY(!ui(w).mnuView_Status->isChecked());
        // Hiding the status pane sets the second splitter section to 0.
        QCOMPARE(ui(w).ImgSplit1->sizes().value(1), 0);
        ui(w).mnuView_Status->trigger();
        QVERIFY(ui(w).mnuView_Status->isChecked());
        // On restore the first section takes three quarters of the height, within 2 pixels, so a
        // height of 400 gives 300.
        QVERIFY(qAbs(ui(w).ImgSplit1->sizes().value(0) - ui(w).ImgSplit1->height() * 3 / 4) <= 2);
        // The panel follows the grid pane.
        QCOMPARE(ui(w).PicGUI->height(), ui(w).picMain->mapTo(ui(w).Picture1, QPoint(0, ui(w).picMain->height())).y());
    }

    // The tool windows open modally over the main window; `act` runs while one is open.
    void toolWindows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("about") << "About" << "frmAbout";
        QTest::newRow("columns") << "Columns" << "frmSelColumns";
        QTest::newRow("memory map") << "MemoryMap" << "frmMemoryMap";
    }
    void toolWindows()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        MainWindow w;
        QVERIFY(showActive(w));
        QString opened;
        // Armed before the command: when the modal window opens it records its name into opened
        // and closes it, so the trigger returns.
        testsupport::closeNextModal(opened);
        if (command == QLatin1String("About"))
            ui(w).mnuHelp_About->trigger();
        else if (command == QLatin1String("Columns"))
            ui(w).mnuView_Columns->trigger();
        else {
            // The memory map has no menu entry here; it opens through the right-click
            // Shift+Ctrl+Alt gesture on the About button, routed through the window.
            const auto mods = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
            QWidget* face = ui(w).tlbActions->widgetForAction(w.tlbButton(QStringLiteral("About")));
            mouseOnWindow(w, face, QEvent::MouseButtonPress, Qt::RightButton, mods);
            mouseOnWindow(w, face, QEvent::MouseButtonRelease, Qt::RightButton, mods);
        }
        // Only the name of the first modal window that opened is compared.
        QCOMPARE(opened, window);
    }

    // After the chooser, each column has its start-up width or none, in both grids.
    void columnChooserApplies()
    {
        MainWindow w;
        QVERIFY(showActive(w));
        // Column numbers passed to columnWidth and isColumnHidden are one less than those passed
        // to colWidth, so this widens column 5. The chooser must put it back to twipsX(1000).
        ui(w).ChannelGrid->setColumnWidth(5 - 1, 300);
        // Column 2 is turned off in both visibility arrays, and both grids are checked for it
        // below.
        st().ColVisible[2] = st().ColVisibleB[2] = false;
        QString opened;
        testsupport::closeNextModal(opened);
        ui(w).mnuView_Columns->trigger();
        // An invisible column has width 0 in the main grid and in channel area 1.
        QCOMPARE(ui(w).ChannelGrid->colWidth(2), 0);
        QCOMPARE(w.channelArea(1).grid->colWidth(2), 0);
        QVERIFY(ui(w).ChannelGrid->isColumnHidden(2 - 1));
        QCOMPARE(ui(w).ChannelGrid->columnWidth(5 - 1), twipsX(1000));
        // Column 13 is 0 wide and column 0 is 600 wide after the chooser has run.
        QCOMPARE(ui(w).ChannelGrid->colWidth(13), 0);
        QCOMPARE(ui(w).ChannelGrid->colWidth(0), 600);
    }

    void editMenuDoesNothingForDelete()
    {
        MainWindow w;
        // A full copy of the image, so that any byte the Delete entry touched would show up as a
        // difference.
        const MemImage before = st().MemData;
        ui(w).mnuEdit_Delete->trigger();
        // Delete from the Edit menu leaves the image unchanged.
        QVERIFY(st().MemData == before);
    }

    // F1 opens the help file with the desktop's viewer, and only when it is there.
    void helpKey()
    {
        QTemporaryDir dir;
        QList<QUrl> opened;
        // The opener records each URL and returns true: the comma operator appends first and then
        // yields true.
        platform::setUrlOpener([&](const QUrl& u) { return opened << u, true; });
        MainWindow w;
        QVERIFY(showActive(w));
        // The file lies in a fresh temporary directory and does not exist yet, so the first F1
        // must open nothing.
        const QString chm = dir.filePath(QStringLiteral("Quarnel_e.chm"));
        platform::setHelpFile(chm);
        QTest::keyClick(ui(w).ChannelGrid, Qt::Key_F1);
        QVERIFY(opened.isEmpty());
        QFile f(chm);
        // An empty file is enough; once it exists, F1 opens it as a local file URL.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QTest::keyClick(ui(w).ChannelGrid, Qt::Key_F1);
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(chm)});
        // The recording opener is removed so that later tests get the normal one.
        platform::setUrlOpener(nullptr);
    }

    // A right click on a grid text editor pops up the program's Edit menu, never the box's own.
    void editBoxRightClick()
    {
        MainWindow w;
        QVERIFY(showActive(w));
        // The editor is given a size and made visible, so that it can take clicks.
        ui(w).txtMemChannel->setGeometry(10, 10, 80, 20);
        ui(w).txtMemChannel->show();
        ui(w).txtMemChannel->setFocus();
        QTest::mouseClick(ui(w).txtMemChannel, Qt::LeftButton);
        // A left click must not open any popup.
        QVERIFY(!QApplication::activePopupWidget());
        QTest::mousePress(ui(w).txtMemChannel, Qt::RightButton);
        QTest::mouseRelease(ui(w).txtMemChannel, Qt::RightButton);
        // The context-menu request is sent explicitly, at local point (5, 5) and the matching
        // global point.
        QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, QPoint(5, 5),
                                      ui(w).txtMemChannel->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(ui(w).txtMemChannel, &menuRequest);
        // QTRY_COMPARE polls until the Edit menu is the active popup, or the wait times out.
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(ui(w).mnuEdit));
        ui(w).mnuEdit->close();
        // The box still takes typing afterwards.
        ui(w).txtMemChannel->setFocus();
        // After the menu closes, typing into the box still works.
        QTest::keyClicks(ui(w).txtMemChannel, QStringLiteral("145"));
        QCOMPARE(ui(w).txtMemChannel->text(), QStringLiteral("145"));
    }

    void middleClickPastesNothing()
    {
        MainWindow w;
        QVERIFY(showActive(w));
        // Both the selection and the clipboard hold XYZ, so a middle-click paste from either one
        // would show in the box.
        QApplication::clipboard()->setText(QStringLiteral("XYZ"), QClipboard::Selection);
        QApplication::clipboard()->setText(QStringLiteral("XYZ"));
        ui(w).txtMemChannel->show();
        QTest::mouseClick(ui(w).txtMemChannel, Qt::MiddleButton);
        QCOMPARE(ui(w).txtMemChannel->text(), QString());
        // Any popup left open is closed, so it cannot affect the next test.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
};

// The .moc include that follows supplies the meta-object code for the Q_OBJECT class declared in
// this file.
QUARNEL_TEST(TestMainCommands)
#include "tst_maincommands.moc"
