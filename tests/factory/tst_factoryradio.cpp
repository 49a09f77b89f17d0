// The factory window's Read and Write against the fake radio: what the window shows while a
// transfer runs and after it, a close in the middle, a port that will not open, debug mode.

#include "factory/frmadv.h"
#include "image/state.h"
#include "link/frmadvclone.h"
#include "tests/factory/factoryfixture.h"
#include "tests/link/linkfixture.h"
#include "tests/support/modal.h"
#include "tests/support/testmain.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using platform::Answer;

namespace {

// The radio's limit row: UHF 420-480 and 425-470, VHF 144-170 and 145-160.
const QByteArray radioLimits = QByteArray::fromHex("42004800425047001440170014501600");

bool buttonsFree(frmAdv& w)
{
    for (int i = 0; i < 4; ++i)
        if (!w.CmdAdv(i)->isEnabled())
            return false;
    return w.Label2()->isHidden();
}

}  // namespace

class TestFactoryRadio : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        delete frmAdvClone::loaded();
        platform::setComPortOverride(6, QString());
    }

    // Read and Write pick the transfer by the page shown, show the notice and hold the window's
    // four buttons until the transfer ends; a second Read or Write meanwhile does nothing.
    void readAndWrite_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("other");  // the page's other transfer button
        QTest::addColumn<int>("status");
        QTest::newRow("band limits, Read") << "A" << 10 << 11 << 0;
        QTest::newRow("band limits, Write") << "A" << 11 << 10 << 1;
        QTest::newRow("band 136-174, Read") << "B1" << 8 << 9 << 2;
        QTest::newRow("band 400-490, Write") << "B0" << 5 << 4 << 3;
    }
    void readAndWrite()
    {
        QFETCH(QString, page);
        QFETCH(int, button);
        QFETCH(int, other);
        QFETCH(int, status);
        LinkFixture f;
        f.radio->memory().replace(0x0D00, 16, radioLimits);
        st().MemData.set(0x0D00, {0x42, 0x00, 0x48, 0x00, 0x42, 0x50, 0x47, 0x00,
                                  0x14, 0x40, 0x17, 0x00, 0x14, 0x50, 0x16, 0x00});  // the same, for the write's check
        const bool read = status % 2 == 0;
        QStringList spied;
        AdvSpy w(spied);
        w.show();
        w.selectNode(page);
        w.TreeAdv_NodeClick();
        spied.clear();

        w.CmdAdv(button)->click();
        QCOMPARE(int(w.CloneTunStatus()), status);
        QVERIFY(!w.Label2()->isHidden());
        QCOMPARE(w.Label2()->text(), read ? QStringLiteral("Now Reading !") : QStringLiteral("Now Writting !"));
        for (int i = 0; i < 4; ++i)
            QVERIFY(!w.CmdAdv(i)->isEnabled());
        QVERIFY(w.CmdAdv(button)->isEnabled() && w.CmdAdv(other)->isEnabled());

        // Meanwhile: no prompt, no new notice, no second start, with an edit on the page too.
        if (page == QLatin1String("A"))
            typeLimit(w, 1, 2, "485");
        else
            typeTuning(w, page.mid(1).toInt(), 1, 1, "7");
        QCOMPARE(w.AdvChanged(), -1);
        w.CmdAdv(other)->click();
        QVERIFY(f.prompts.messages.isEmpty());
        QCOMPARE(int(w.CloneTunStatus()), status);
        QCOMPARE(w.Label2()->text(), read ? QStringLiteral("Now Reading !") : QStringLiteral("Now Writting !"));

        QVERIFY(waitFor([&] { return buttonsFree(w); }));
        QCOMPARE(int(packetHex(*f.radio).count(hexOf("PROIDW6"))), 1);
        QVERIFY(f.prompts.messages.isEmpty());
        if (status == 0)
            QCOMPARE(limitCells(w), QStringList({"420", "480", "425", "470", "144", "170", "145", "160"}));
        QCOMPARE(spied, status == 2 ? QStringList({"RefreshAnalogSet", "RefreshDevDatas"}) : QStringList());
    }

    // While a transfer runs, the tree still switches pages, but nothing is applied: Apply and
    // leaving a page with edits ask nothing and keep the edits, so the image under the transfer
    // is neither changed nor renewed by File New. Once it has ended, Apply works again.
    void treeAndApplyDuringTransfer()
    {
        LinkFixture f(stoppingAfter(2));
        cloneTiming().replyTimeout = 100;
        QStringList spied;
        AdvSpy w(spied);
        w.show();
        w.CmdAdv(10)->click();
        QVERIFY(waitFor([&] { return f.radio->blocksAnswered() == 2; }));

        w.selectNode(QStringLiteral("B2"));
        w.TreeAdv_NodeClick();
        QCOMPARE(w.pageShown(), frmAdv::Page::tuning(2));
        w.selectNode(QStringLiteral("A"));
        w.TreeAdv_NodeClick();
        QCOMPARE(w.pageShown(), frmAdv::Page::freqSet());

        const QString save = QStringLiteral("Data has been changed,Save?");
        typeLimit(w, 1, 2, "480");
        w.CmdAdv(14)->click();
        w.selectNode(QStringLiteral("B2"));
        w.TreeAdv_NodeClick();
        QVERIFY(!f.prompts.texts().contains(save));
        QVERIFY(!f.host.calls.contains(QStringLiteral("New")));
        QCOMPARE(st().FreqHigh[0], int16_t(490));
        QCOMPARE(w.AdvChanged(), -1);
        QCOMPARE(w.pageShown(), frmAdv::Page::freqSet());
        QCOMPARE(nodeKey(w), QStringLiteral("A"));
        QVERIFY(!w.Label2()->isHidden());
        f.prompts.answers << Answer::Cancel;  // to the retry, once the radio has stopped answering
        QVERIFY(waitFor([&] { return buttonsFree(w); }));

        // The read's end showed the image's limits again; the edit goes in afresh.
        w.GridFreqSet->setTextMatrix(1, 2, QStringLiteral("480"));
        f.prompts.answers << Answer::Yes;
        w.CmdAdv(14)->click();
        QCOMPARE(f.prompts.texts().count(save), 1);
        QCOMPARE(st().FreqHigh[0], int16_t(480));
        QCOMPARE(f.host.calls.count(QStringLiteral("New")), 1);
        QCOMPARE(w.AdvChanged(), 0);
    }

    // Closing the window by its close box in the middle of a read ends the transfer: the radio
    // is told, and nothing reaches the discarded window.
    void closeMidTransfer()
    {
        LinkFixture f(stoppingAfter(4));
        QStringList spied;
        {
            AdvSpy w(spied);
            QTimer::singleShot(0, &w, [&] {
                w.selectNode(QStringLiteral("B1"));
                w.TreeAdv_NodeClick();
                w.CmdAdv(8)->click();
            });
            QTimer poll;
            connect(&poll, &QTimer::timeout, &w, [&] {
                if (f.radio->blocksAnswered() == 4 && frmAdvClone::loaded())
                    w.close();
            });
            poll.start(10);
            w.exec();
            QVERIFY(!w.CmdAdv(2)->isEnabled());  // Close itself was disabled
            spied.clear();
        }
        QVERIFY(!frmAdvClone::loaded());
        QTest::qWait(1500);  // longer than two reply timeouts
        QVERIFY(spied.isEmpty());
        QVERIFY(f.prompts.messages.isEmpty());
        QCOMPARE(packetHex(*f.radio).last(), QStringLiteral("45"));
        QCOMPARE(f.radio->blocksAnswered(), 4);
    }

    // A port that will not open says so and gives the window its buttons back.
    void portDoesNotOpen_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::newRow("hidden") << false;
        QTest::newRow("debug mode") << true;
    }
    void portDoesNotOpen()
    {
        QFETCH(bool, debug);
        LinkFixture f;
        st().DebugMode = debug;
        platform::setComPortOverride(6, QStringLiteral("/nonexistent/ttyACM3"));
        st().ComPortNo = 6;
        f.prompts.openMs = 20;
        QStringList spied;
        AdvSpy w(spied);
        w.show();
        w.selectNode(QStringLiteral("B1"));
        w.TreeAdv_NodeClick();
        spied.clear();
        // From a button inside a running event loop, as in the program.
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            w.CmdAdv(9)->click();
            loop.quit();
        });
        loop.exec();
        QVERIFY(waitFor([&] { return !frmAdvClone::loaded(); }));

        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.prompts.messages[0].icon, platform::Icon::Exclamation);
        QVERIFY(buttonsFree(w));
        QVERIFY(spied.isEmpty());
        // The window is usable as before: the next Read starts.
        st().ComPortNo = 1;
        st().DebugMode = false;
        w.CmdAdv(8)->click();
        QVERIFY(!w.Label2()->isHidden());
        QVERIFY(waitFor([&] { return buttonsFree(w); }));
    }

    // In debug mode the transfer window runs modally over the factory window and stays until
    // closed; then the window has its buttons back and shows what was read.
    void debugModeRunsModally()
    {
        LinkFixture f;
        f.radio->memory().replace(0x0D00, 16, radioLimits);
        st().DebugMode = true;
        QStringList spied;
        AdvSpy w(spied);
        w.show();
        QPointer<QWidget> transfer;
        bool ownedByWindow = false;
        QString log;
        testsupport::onNextModal([&](QWidget* modal) {
            transfer = modal;
            ownedByWindow = modal->parentWidget() == &w && qobject_cast<frmAdvClone*>(modal);
            auto* poll = new QTimer(modal);
            connect(poll, &QTimer::timeout, modal, [&, modal] {
                if (w.GridFreqSet->textMatrix(1, 2) != QLatin1String("480"))
                    return;
                log = static_cast<frmAdvClone*>(modal)->Text1->toPlainText();
                modal->close();
            });
            poll->start(20);
        });
        w.CmdAdv(10)->click();

        QVERIFY(ownedByWindow);
        QVERIFY(!transfer || transfer->isHidden());
        QVERIFY(log.contains(QStringLiteral("Complete!!")));
        QVERIFY(buttonsFree(w));
        QCOMPARE(limitCells(w).mid(0, 2), QStringList({"420", "480"}));
    }
};

QUARNEL_TEST(TestFactoryRadio)
#include "tst_factoryradio.moc"
