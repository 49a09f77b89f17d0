// Program > Optional Features from a real main window: edits saved into the image go out to a
// file and come back with it.

#include "features/frmopsign.h"
#include "image/state.h"
#include "mainwin/mainwindowaccess.h"
#include "tests/features/featurefixture.h"
#include "tests/support/modal.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What the window shows of the settings this test changes.
struct Shown {
    QString title;
    // The -1 and false values hold only if the next modal is not an FrmOpSign, so a wrong window
    // fails every comparison in the test instead of passing by default.
    int squelch = -1;
    bool sideTone = false;
    int pttType = -1;
    QString bot;
    bool manual = false;
};

// Opens the window from the menu, runs `act` on it, then closes it with its Close button.
Shown openFeatures(frmMain& w, const std::function<void(FrmOpSign&)>& act = {})
{
    Shown shown;
    // The callback is armed before the menu action opens the window. The window is modal, so
    // everything done to it happens inside this callback.
    testsupport::onNextModal([&](QWidget* modal) {
        auto* f = qobject_cast<FrmOpSign*>(modal);
        // Any other modal is closed at once so the run does not wait on it.
        if (!f) {
            modal->close();
            return;
        }
        // These are read before `act` runs, so they are what the window loaded from the image, not
        // the edits made next.
        shown = {f->windowTitle(), f->list(QStringLiteral("cboSqLevel"))->currentIndex(), f->ChkOPSet->isChecked(),
                 f->list(QStringLiteral("CboPttID"))->currentIndex(), f->TxtPtt1->text(),
                 f->check(QStringLiteral("ChkManual"))->isChecked()};
        if (act)
            act(*f);
        // CmdOps[2] is the Close button, and closing ends the modal.
        QTest::mouseClick(f->CmdOps[2], Qt::LeftButton);
    });
    ui(w).mnuProgram_OPSign->trigger();
    return shown;
}

// A click on a check box's square, where a user clicks.
void clickBox(QCheckBox* box)
{
    // x = 8 aims at the indicator at the box's left edge, halfway down, rather than at its label
    // text.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// Edits on three pages, as the user makes them, then Save.
void editAndSave(FrmOpSign& f)
{
    QComboBox* squelch = f.list(QStringLiteral("cboSqLevel"));
    squelch->setFocus();
    // A fresh image shows squelch index 5. One Down makes it 6, which roundTrip reads back at
    // 0x0834.
    QTest::keyClick(squelch, Qt::Key_Down);
    // One click clears ChkManual. After Save, bit 0x10 of 0x0831 and the main window's Manual
    // entry are both expected to be off.
    clickBox(f.check(QStringLiteral("ChkManual")));
    clickNode(f.TreeOPS, nodeOf(f, QStringLiteral("C0")));
    clickBox(f.ChkOPSet);
    clickNode(f.TreeOPS, nodeOf(f, QStringLiteral("B1")));
    QComboBox* type = f.list(QStringLiteral("CboPttID"));
    type->setFocus();
    // One Down moves the PTT ID type from index 0 to 1, the DTMF type.
    QTest::keyClick(type, Qt::Key_Down);
    f.TxtPtt1->setFocus();
    // The lower-case a is shown as A, and the code is saved as the bytes 01 0A 0E followed by FF.
    QTest::keyClicks(f.TxtPtt1, QStringLiteral("1a*"));
    // CmdOps[0] is Save, which writes all three pages at once.
    QTest::mouseClick(f.CmdOps[0], Qt::LeftButton);
}

}  // namespace

class TestFeaturesFromMain : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << 0 << "Optional Features";
        QTest::newRow("Chinese") << 1 << "可选功能";
    }
    void roundTrip()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        freshStart(language);
        MainWindow w;
        QVERIFY(showActive(w));
        // ScriptedPrompts answers file dialogs and questions from its queues and records messages,
        // so it must live across every menu action below.
        ScriptedPrompts prompts;
        QCOMPARE(ui(w).mnuProgram_OPSign->text(), language == 0 ? QStringLiteral("&Optional Features")
                                                             : QStringLiteral("可选功能(&O)"));
        QVERIFY(ui(w).mnuSet_Manual->isChecked());

        const Shown first = openFeatures(w, editAndSave);
        QCOMPARE(first.title, title);
        QCOMPARE(first.squelch, 5);
        const MemImage& m = st().MemData;
        QCOMPARE(int(m.at(0x0834)), 6);
        QCOMPARE(int(m.at(0x0832) & 0x30), 0x30);  // side tone, PTT ID type DTMF
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(m.ptr(0x0D90)), 4), QByteArray::fromHex("010A0EFF"));
        QCOMPARE(int(m.at(0x0831) & 0x10), 0);
        QVERIFY(!ui(w).mnuSet_Manual->isChecked());
        // Saving through the window marks the image as changed.
        QVERIFY(MemDataChanged());

        const QString file = dir.filePath(QStringLiteral("features%1.dat").arg(language));
        // Save As takes its file name from this queue, so the name is queued before the trigger.
        prompts.files.enqueue(file);
        ui(w).mnuFile_SaveAs->trigger();
        // Ok lets New go ahead. The squelch byte falls back to 5, so the values checked after Open
        // can only come from the file.
        prompts.answers.enqueue(platform::Answer::Ok);
        ui(w).mnuFile_New->trigger();
        QCOMPARE(int(st().MemData.at(0x0834)), 5);
        prompts.files.enqueue(file);
        ui(w).mnuFile_Open->trigger();
        QVERIFY(!ui(w).mnuSet_Manual->isChecked());

        const Shown again = openFeatures(w);
        QCOMPARE(again.squelch, 6);
        QVERIFY(again.sideTone);
        QCOMPARE(again.pttType, 1);
        QCOMPARE(again.bot, QStringLiteral("1A*"));
        QVERIFY(!again.manual);
        // Opening the file clears the changed flag, and opening and closing the window without
        // Save does not set it.
        QVERIFY(!MemDataChanged());
        QVERIFY(prompts.messages.size() == 1);
    }

    // The window sits over the main window and leaves the hidden entry alone.
    void menuEntries()
    {
        freshStart();
        MainWindow w;
        QVERIFY(showActive(w));
        // The entry is hidden, but its action can still be triggered.
        QVERIFY(!ui(w).mnuProgram_OptFeatures->isVisible());
        QString opened;
        // The watcher records the class name of any modal that opens, then closes it.
        const QPointer<QObject> watch = testsupport::closeNextModal(opened);
        ui(w).mnuProgram_OptFeatures->trigger();
        QTest::qWait(50);
        // Deleting the watcher, if it is still waiting, keeps it from catching the window opened
        // below. A QPointer gives null once its object is gone, and deleting null does nothing.
        delete watch.data();
        QVERIFY(opened.isEmpty());
        testsupport::onNextModal([&](QWidget* modal) {
            opened = QString::fromLatin1(modal->metaObject()->className());
            QVERIFY(modal->isModal());
            // The window's parent is the main window.
            QCOMPARE(modal->parentWidget(), &w);
            modal->close();
        });
        ui(w).mnuProgram_OPSign->trigger();
        QCOMPARE(opened, QStringLiteral("FrmOpSign"));
    }
};

QUARNEL_TEST(TestFeaturesFromMain)
#include "tst_featuresfrommain.moc"
