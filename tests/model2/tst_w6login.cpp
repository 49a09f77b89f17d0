// The second program's two password windows and the status-bar gesture that opens the first:
// the passwords as settings holding salted hashes, LoginFlag, and the factory window behind.

#include "factory/frmadv.h"
#include "factory/frmlogin.h"
#include "factory/password.h"
#include "image/channels.h"
#include "image/state.h"
#include "mainwin/channelgridview.h"
#include "mainwin/mainwindowaccess.h"
#include "model2/frmlogin1.h"
#include "tests/factory/factoryfixture.h"
#include "tests/mainwin/mainfixture.h"
#include "tests/model2/w6fixture.h"
#include "tests/support/layoutchecks.h"
#include "tests/support/modal.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/testmain.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTest>

namespace {

// Tests the second program's two password dialogs and the Ctrl-press on the status bar that opens
// the first of them. openLogin builds either dialog and exposes its label, box, OK and Cancel
// through the shared Login record, so each data-driven test runs the same steps against both
// windows. Prompts are captured by ScriptedPrompts, and any window a right password opens is
// caught by a watcher from closeNextModal, which is armed before OK is clicked and deleted
// afterwards. Stored passwords are written through w6Settings, and settingsFile reads that scope's
// file back raw so the tests can search it for clear text. init wipes the W6 profile before every
// slot, so settings written by one row do not reach the next.
QSettings w6Settings()
{
    return QSettings(QStringLiteral("Norvane"), QStringLiteral("W6"));
}

// Reads the raw bytes of the settings file behind w6Settings so a test can search them; an absent
// or unreadable file yields an empty array.
QByteArray settingsFile()
{
    QFile f(w6Settings().fileName());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Either window with its controls by their common part.
struct Login {
    // Owns the dialog; the pointers below are taken from its members, so they are only usable
    // while this still holds it.
    std::unique_ptr<QDialog> window;
    QLabel* label = nullptr;
    QLineEdit* box = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

// Any name other than "frmLogin" builds frmLogin1. Each frmLogin1 control is stored in the same
// Login slot as its frmLogin counterpart, so the tests never need to know which window they have.
Login openLogin(const QString& which)
{
    Login l;
    if (which == QLatin1String("frmLogin")) {
        auto* w = new frmLogin(nullptr);
        // The dialog is held through its QDialog base, so the unique_ptr deletes it through
        // QDialog's virtual destructor.
        l = {std::unique_ptr<QDialog>(w), w->lblLabels, w->txtPassword, w->CmdOk, w->CmdCancel};
    } else {
        auto* w = new frmLogin1(nullptr);
        l = {std::unique_ptr<QDialog>(w), w->lblLabels1, w->txtPassword1, w->CmdOK1, w->CmdCancel1};
    }
    return l;
}

}  // namespace

class TestW6Login : public QObject {
    Q_OBJECT

private slots:
    void init() { freshStart(w6Profile()); }

    // Each window checks its own setting; while it is absent, the factory default holds.
    void entries_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("right");
        // Each window's right password is also the wrong one for the other window, which shows
        // that the two windows do not share a setting. The five-character row is the right
        // password with its last character cut off.
        for (const auto& [window, right, other] : {std::tuple{"frmLogin", "738514", "293147"},
                                                   std::tuple{"frmLogin1", "293147", "738514"}}) {
            const QString w = QLatin1String(window);
            QTest::addRow("%s default", window) << w << QString::fromLatin1(right) << true;
            QTest::addRow("%s empty", window) << w << QString() << false;
            QTest::addRow("%s five characters", window) << w << QString::fromLatin1(right).left(5) << false;
            // This value differs from frmLogin's default only in its last digit; for frmLogin1 it
            // is just another wrong value.
            QTest::addRow("%s other six digits", window) << w << QStringLiteral("738515") << false;
            QTest::addRow("%s the other window's", window) << w << QString::fromLatin1(other) << false;
        }
    }
    void entries()
    {
        QFETCH(QString, window);
        QFETCH(QString, entry);
        QFETCH(bool, right);
        ScriptedPrompts prompts;
        // The flag is set to -1 first, so the check after openLogin proves that building the
        // window is what reset it to 0.
        st().LoginFlag = -1;
        Login l = openLogin(window);
        QCOMPARE(st().LoginFlag, int16_t(0));
        QVERIFY(l.window->windowIcon().isNull());
        QVERIFY(showActive(*l.window));
        QTest::keyClicks(l.box, entry);
        QString opened;
        // The watcher closes whatever modal appears next and records its class name in opened. It
        // has to be armed before the click, because the factory window can open during click()
        // itself.
        QObject* watch = testsupport::closeNextModal(opened);
        l.ok->click();
        // A refused entry keeps the dialog open, puts focus back in the box and selects the whole
        // entry, so the next typing replaces it. The watcher was never used, so it is deleted here
        // by hand.
        if (!right) {
            delete watch;
            QCOMPARE(prompts.texts(), QStringList{"Wrong Password,Please try again!"});
            QCOMPARE(prompts.messages[0].title, QStringLiteral("LOGIN"));
            QCOMPARE(prompts.messages[0].icon, platform::Icon::None);
            QCOMPARE(prompts.messages[0].buttons, platform::Buttons::Ok);
            QVERIFY(l.window->isVisible());
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(l.box));
            QCOMPARE(l.box->selectedText(), entry);
            QCOMPARE(st().LoginFlag, int16_t(0));
            return;
        }
        // An accepted entry raises no prompt, sets LoginFlag to -1 and closes the dialog with
        // Accepted.
        QVERIFY(prompts.messages.isEmpty());
        QCOMPARE(st().LoginFlag, int16_t(-1));
        QVERIFY(!l.window->isVisible());
        QCOMPARE(l.window->result(), int(QDialog::Accepted));
        // Only the factory password opens a window.
        QCOMPARE(opened, window == QLatin1String("frmLogin") ? QStringLiteral("frmAdv") : QString());
        delete watch;
    }

    // Six characters at most, shown as "*"; Cancel changes no flag, and every opening clears it.
    void boxAndCancel_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("frmLogin") << "frmLogin";
        QTest::newRow("frmLogin1") << "frmLogin1";
    }
    void boxAndCancel()
    {
        QFETCH(QString, window);
        Login l = openLogin(window);
        QVERIFY(showActive(*l.window));
        // Seven keys typed leave six characters, which shows the box's length limit. Return then
        // moves focus to OK rather than accepting the dialog.
        QTest::keyClicks(l.box, "1234567");
        QCOMPARE(l.box->text(), QStringLiteral("123456"));
        QCOMPARE(l.box->echoMode(), QLineEdit::Password);
        QCOMPARE(l.box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, l.box), int('*'));
        QTest::keyClick(l.box, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(l.ok));
        // -1 differs from the 0 the constructor set, so the later check can tell that Cancel left
        // the flag untouched.
        st().LoginFlag = -1;
        l.cancel->click();
        QVERIFY(!l.window->isVisible());
        QCOMPARE(st().LoginFlag, int16_t(-1));
        Login again = openLogin(window);
        QCOMPARE(st().LoginFlag, int16_t(0));
    }

    void login1Window_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("English") << 0 << QStringList{"LOGIN", "Password:", "&OK", "&Cancel"};
        QTest::newRow("Chinese") << 1 << QStringList{"登录", "密码：", "确定(&O)", "取消(&C)"};
    }
    void login1Window()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        // The language is set before the dialog is constructed; each row checks the title, the
        // label and both button captions in that language.
        st().Language = uint8_t(language);
        frmLogin1 w(nullptr);
        QCOMPARE(QStringList({w.windowTitle(), w.lblLabels1->text(), w.CmdOK1->text(), w.CmdCancel1->text()}),
                 texts);
        // Comparing with an empty QString means any layout fault found among the four controls
        // fails the test and shows its description.
        QCOMPARE(testsupport::layoutFault(&w, {w.lblLabels1, w.txtPassword1, w.CmdOK1, w.CmdCancel1}), QString());
        // The box follows its label; OK comes before Cancel.
        QVERIFY(w.txtPassword1->x() > w.lblLabels1->x());
        QVERIFY(w.CmdCancel1->x() > w.CmdOK1->x());
        // OK is not an auto-default button, which is why Return in the box only moves focus (see
        // boxAndCancel).
        QVERIFY(!w.CmdOK1->autoDefault());
    }

    // A stored hash of another password replaces the default of its own setting only; the
    // settings file holds no password in clear.
    void storedPassword_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("factoryDefault");
        QTest::addColumn<QString>("otherDefault");
        QTest::newRow("frmLogin") << "frmLogin" << "LoginPassword" << "738514" << "293147";
        QTest::newRow("frmLogin1") << "frmLogin1" << "Login1Password" << "293147" << "738514";
    }
    void storedPassword()
    {
        QFETCH(QString, window);
        QFETCH(QString, key);
        QFETCH(QString, factoryDefault);
        QFETCH(QString, otherDefault);
        const QString own = QStringLiteral("Kq7#x");
        // The hash is built with a fixed salt and 1000 iterations; that count reappears in the
        // prefix the settings-file check looks for below.
        w6Settings().setValue(key, ::storedPassword(own, 1000, "w6-test-salt-16b"));

        ScriptedPrompts prompts;
        Login l = openLogin(window);
        QVERIFY(showActive(*l.window));
        // Both the replaced factory default and the lower-cased own password are refused, which
        // shows the comparison is case-sensitive. Each refusal adds one prompt, which gives the
        // count of 2 below.
        for (const QString& entry : {factoryDefault, own.toLower()}) {
            l.box->clear();
            QTest::keyClicks(l.box, entry);
            l.ok->click();
            QVERIFY(l.window->isVisible());
        }
        QCOMPARE(prompts.messages.size(), 2);
        QString opened;
        // For frmLogin a right password opens frmAdv, which this watcher closes; for frmLogin1
        // nothing opens, and the watcher is simply deleted.
        QObject* watch = testsupport::closeNextModal(opened);
        l.box->clear();
        QTest::keyClicks(l.box, own);
        l.ok->click();
        delete watch;
        QVERIFY(!l.window->isVisible());
        QCOMPARE(st().LoginFlag, int16_t(-1));

        // The other window still has its factory default.
        Login other = openLogin(window == QLatin1String("frmLogin") ? QStringLiteral("frmLogin1") : QStringLiteral("frmLogin"));
        // opened is reused here, and its value is not checked for the other window.
        QObject* watchOther = testsupport::closeNextModal(opened);
        QVERIFY(showActive(*other.window));
        QTest::keyClicks(other.box, otherDefault);
        other.ok->click();
        delete watchOther;
        QVERIFY(!other.window->isVisible());
        // The prompt count stays at 2 because the other window accepted its factory default
        // without refusing anything.
        QCOMPARE(prompts.messages.size(), 2);

        // The file must carry the pbkdf2-sha256 form with the 1000-iteration count. Neither the
        // own password nor either factory default may appear in it as UTF-8.
        const QByteArray file = settingsFile();
        QVERIFY(file.contains("pbkdf2-sha256$1000$"));
        for (const QString& clear : {own, factoryDefault, otherDefault})
            QVERIFY(!file.contains(clear.toUtf8()));
    }

    // Ctrl and a left press on the status bar: the pending edit is committed, the password
    // window comes modally over the main window, and the right password opens the factory
    // window over it; both go away when it closes.
    void statusBarOpensFactoryWindow()
    {
        W6Ports ports;
        ScriptedPrompts prompts;
        Started<W6MainWindow> w;
        QVERIFY(showActive(w));
        ui(w).ChannelGrid->setFocus();
        // Return on row 1, column 1 starts an edit, and the typed frequency stays pending. The
        // later channel check therefore shows that the gesture committed the edit before any
        // dialog opened.
        ui(w).ChannelGrid->setCell(1, 1);
        QTest::keyClick(ui(w).ChannelGrid, Qt::Key_Return);
        QTest::keyClicks(w.channelArea(0).text, "446.1");
        QString login, adv, advTitle;
        bool overMain = false, ownedByLogin = false;
        // Runs when the next modal appears. It records the modal's class and checks that it is
        // modal and parented to the main window. Anything other than frmLogin is closed, so the
        // test cannot block.
        testsupport::onNextModal([&](QWidget* modal) {
            login = QString::fromLatin1(modal->metaObject()->className());
            overMain = modal->parentWidget() == &w && modal->isModal();
            auto* l = qobject_cast<frmLogin*>(modal);
            if (!l) {
                modal->close();
                return;
            }
            QTest::keyClicks(l->txtPassword, "738514");
            // Armed before OK is clicked so that it catches the factory window. It checks that
            // this window is parented to the password dialog and that the dialog is already
            // hidden, then closes it.
            testsupport::onNextModal([&, l](QWidget* factory) {
                adv = QString::fromLatin1(factory->metaObject()->className());
                advTitle = factory->windowTitle();
                ownedByLogin = factory->parentWidget() == l && l->isHidden();
                factory->close();
            });
            l->CmdOk->click();
        });
        // Ctrl with the left button on the date-time panel of the status bar is the gesture; (5,
        // 5) lies inside that panel.
        QTest::mousePress(ui(w).staDateTime, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
        // QTRY_COMPARE keeps processing events until the nested handlers have run and recorded the
        // factory window's class.
        QTRY_COMPARE(adv, QStringLiteral("frmAdv"));
        QCOMPARE(login, QStringLiteral("frmLogin"));
        QVERIFY(overMain);
        QVERIFY(ownedByLogin);
        QCOMPARE(advTitle, QStringLiteral("Advanded"));
        // Committing the pending "446.1" stores it as 44610000, that is 446.1 × 100000.
        QCOMPARE(channelRecord(1).rxFreq(), 44610000u);
        // Once the factory window closes, no modal may remain, and neither dialog may be left as a
        // child of the main window.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(!w.findChild<frmLogin*>());
        QVERIFY(!w.findChild<frmAdv*>());
    }
};

QUARNEL_TEST(TestW6Login)
#include "tst_w6login.moc"
