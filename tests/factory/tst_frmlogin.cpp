// The password window, and Program > Advanced that opens it.

#include "factory/frmadv.h"
#include "factory/frmlogin.h"
#include "image/channels.h"
#include "image/state.h"
#include "mainwin/channelgridview.h"
#include "mainwin/mainwindowaccess.h"
#include "tests/factory/factoryfixture.h"
#include "tests/mainwin/mainfixture.h"
#include "tests/support/modal.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

// The entry the tests expect the login window to accept; it is the same digits that the password
// tests treat as the default when no LoginPassword setting exists.
const char* const rightPassword = "738514";

// Reads the class name from the widget's meta-object, so a test can tell which modal dialog opened
// without casting it first.
QString className(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className());
}

// Reads the raw bytes of the settings file behind this QSettings scope, or an empty array when the
// file cannot be opened; two reads that compare equal show that nothing was written in between.
QByteArray settingsFile()
{
    QFile f(QSettings(QStringLiteral("Norvane"), QStringLiteral("Quarnel")).fileName());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestFrmLogin : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before every slot, so each test begins from freshStart rather than from
    // what the previous test left behind.
    void init() { freshStart(); }

    // With Language at 1 the window builds its captions in Chinese; before any try, the box masks
    // input, starts empty and LoginSucceeded is false.
    void loadState()
    {
        st().Language = 1;
        frmLogin w(nullptr);
        QCOMPARE(w.windowTitle(), QStringLiteral("登录"));
        QCOMPARE(w.lblLabels->text(), QStringLiteral("密码："));
        QCOMPARE(w.CmdOk->text(), QStringLiteral("确定(&O)"));
        QCOMPARE(w.CmdCancel->text(), QStringLiteral("取消(&C)"));
        QCOMPARE(w.txtPassword->echoMode(), QLineEdit::Password);
        QVERIFY(w.txtPassword->text().isEmpty());
        QVERIFY(!w.LoginSucceeded);
    }

    // Enter in the box only moves on to OK; Enter on OK checks. A wrong entry is selected, so
    // the next key replaces it; the box takes six characters.
    void wrongEntry()
    {
        ScriptedPrompts prompts;
        frmLogin w(nullptr);
        QVERIFY(showActive(w));
        // Seven digits are typed but only six are kept, because the box stops at six characters.
        QTest::keyClicks(w.txtPassword, "1234567");
        QCOMPARE(w.txtPassword->text(), QStringLiteral("123456"));
        // Return in the box moves focus to OK without checking anything, so no message has
        // appeared yet.
        QTest::keyClick(w.txtPassword, Qt::Key_Return);
        QCOMPARE(focused(), static_cast<QWidget*>(w.CmdOk));
        QVERIFY(prompts.messages.isEmpty());

        // A wrong entry brings up one OK-only message titled LOGIN with no icon; the window stays
        // open and focus returns to the box with the whole entry selected.
        QTest::keyClick(w.CmdOk, Qt::Key_Return);
        QCOMPARE(prompts.texts(), QStringList{"Wrong Password,Please try again!"});
        QCOMPARE(prompts.messages[0].title, QStringLiteral("LOGIN"));
        QCOMPARE(prompts.messages[0].buttons, platform::Buttons::Ok);
        QCOMPARE(prompts.messages[0].icon, platform::Icon::None);
        QVERIFY(w.isVisible());
        QCOMPARE(focused(), static_cast<QWidget*>(w.txtPassword));
        QCOMPARE(w.txtPassword->selectedText(), QStringLiteral("123456"));
        // Because the old entry is selected, a single key replaces all six characters.
        QTest::keyClick(w.txtPassword, Qt::Key_7);
        QCOMPARE(w.txtPassword->text(), QStringLiteral("7"));

        // An empty box is wrong too; the tries go on.
        w.txtPassword->clear();
        w.CmdOk->click();
        QCOMPARE(prompts.messages.size(), 2);
        // Cancel is the only way out after a wrong try: it hides the window with Rejected and
        // leaves LoginSucceeded false.
        w.CmdCancel->click();
        QVERIFY(!w.isVisible());
        QVERIFY(!w.LoginSucceeded);
        QCOMPARE(w.result(), int(QDialog::Rejected));
    }

    // The right password hides the password window and opens the factory window over it; the
    // password window closes with it. Neither changes the settings.
    void rightPasswordOpensFactoryWindow()
    {
        ScriptedPrompts prompts;
        // Writing Language first makes sure the settings file exists with known content, so any
        // later write by either window would change the bytes that are compared at the end.
        QSettings(QStringLiteral("Norvane"), QStringLiteral("Quarnel")).setValue(QStringLiteral("Language"), 0);
        const QByteArray settingsBefore = settingsFile();
        frmLogin w(nullptr);
        QString opened;
        bool loginHidden = false;
        bool ownedByLogin = false;
        // exec blocks in its own loop, so the key presses are queued through onNextModal and run
        // once the login dialog is up.
        testsupport::onNextModal([&](QWidget* login) {
            // A wrong try first: the right one then replaces it.
            QTest::keyClicks(login->focusWidget(), "738510");
            // The first Return moves to OK and the second checks 738510, which gives the one
            // expected message and leaves the entry selected for replacement.
            QTest::keyClick(login->focusWidget(), Qt::Key_Return);
            QTest::keyClick(login->focusWidget(), Qt::Key_Return);
            QTest::keyClicks(login->focusWidget(), rightPassword);
            // This is registered before the right try so that the factory window, modal itself, is
            // inspected while it is still open; closing it ends its loop and lets the login
            // finish.
            testsupport::onNextModal([&](QWidget* adv) {
                opened = className(adv);
                loginHidden = w.isHidden();
                ownedByLogin = adv->parentWidget() == &w;
                adv->close();
            });
            QTest::keyClick(login->focusWidget(), Qt::Key_Return);
            QTest::keyClick(login->focusWidget(), Qt::Key_Return);
        });
        w.exec();
        // After exec returns, the box holds exactly the right password, so the wrong try was
        // replaced and not appended to.
        QCOMPARE(w.txtPassword->text(), QString::fromLatin1(rightPassword));
        QCOMPARE(opened, QStringLiteral("frmAdv"));
        QVERIFY(loginHidden);
        QVERIFY(ownedByLogin);
        QVERIFY(w.LoginSucceeded);
        QVERIFY(!w.isVisible());
        // Only the wrong try produced a message; the right one opens the factory window without a
        // prompt.
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(settingsFile(), settingsBefore);
    }

    // Program > Advanced commits the pending edit, then asks for the password, every time.
    void advancedCommitsAndAsks()
    {
        MainWindow w;
        QVERIFY(showActive(w));
        // The Advanced entry is hidden in the menu, but trigger still runs its action.
        QVERIFY(!ui(w).mnuProgram_Advanced->isVisible());
        ui(w).ChannelGrid->setFocus();
        ui(w).ChannelGrid->setCell(1, 1);
        // Return opens channel 1's cell editor; the typed frequency stays uncommitted until the
        // menu action commits it.
        QTest::keyClick(ui(w).ChannelGrid, Qt::Key_Return);
        QTest::keyClicks(w.channelArea(0).text, "146.52");
        // Two rounds show that the password is asked for on every trigger, not only the first.
        for (int i = 0; i < 2; ++i) {
            QString opened;
            bool overMain = false;
            testsupport::onNextModal([&](QWidget* modal) {
                opened = className(modal);
                overMain = modal->parentWidget() == &w && modal->isModal();
                // Cancel closes the modal login so that trigger can return.
                static_cast<frmLogin*>(modal)->CmdCancel->click();
            });
            ui(w).mnuProgram_Advanced->trigger();
            QCOMPARE(opened, QStringLiteral("frmLogin"));
            QVERIFY(overMain);
            // The pending 146.52 has reached channel 1 as 14652000, so the commit happened before
            // the password window opened.
            QCOMPARE(channelRecord(1).rxFreq(), 14652000u);
        }
    }

    // Made visible, the entry opens the password window from the menu.
    void visibleEntryOpensLogin()
    {
        MainWindow w;
        QVERIFY(showActive(w));
        // The entry is made visible so it can be reached with a real mouse click on the popup
        // menu.
        ui(w).mnuProgram_Advanced->setVisible(true);
        QString opened;
        testsupport::closeNextModal(opened);
        // The popup is shown without blocking; the test waits until it is exposed and then clicks
        // the centre of the action's geometry.
        ui(w).mnuProgram->popup(w.mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(ui(w).mnuProgram));
        QTest::mouseClick(ui(w).mnuProgram, Qt::LeftButton, {},
                          ui(w).mnuProgram->actionGeometry(ui(w).mnuProgram_Advanced).center());
        // QTRY_COMPARE polls, because the dialog opens from the event loop after the click is
        // delivered.
        QTRY_COMPARE(opened, QStringLiteral("frmLogin"));
    }
};

QUARNEL_TEST(TestFrmLogin)
#include "tst_frmlogin.moc"
