// The factory transfer end to end: frmAdvClone for a factory window double, over a
// pseudo-terminal to the fake radio.

#include "image/bandlimits.h"
#include "link/factorywindow.h"
#include "link/frmadvclone.h"
#include "tests/link/linkfixture.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using platform::Answer;

namespace {

// The factory window: its members the transfer uses, with every call recorded. The widget can
// go away on its own, as when the user closes the factory window.
struct FactoryDouble : FactoryWindow {
    QPointer<QWidget> window = new QWidget;
    QLabel* label = new QLabel(QStringLiteral("Now Reading !"), window);
    QList<QPushButton*> buttons;
    uint8_t status = 0;
    QStringList calls;

    FactoryDouble()
    {
        for (int i = 0; i < 5; ++i)
            buttons << new QPushButton(window);
    }
    ~FactoryDouble() override { delete window; }

    // What the factory window does before it starts a transfer.
    void start(uint8_t s)
    {
        status = s;
        label->show();
        for (int i = 0; i < 4; ++i)
            buttons[i]->setEnabled(false);
        StartAdvTransfer(*this);
    }
    bool busy() const
    {
        if (!window)
            return false;
        bool anyDisabled = false;
        for (int i = 0; i < 4; ++i)
            anyDisabled |= !buttons[i]->isEnabled();
        return !label->isHidden() || anyDisabled;
    }

    QWidget* widget() override { return window; }
    uint8_t CloneTunStatus() const override { return status; }
    void RefreshFreqSet() override { record("RefreshFreqSet"); }
    void RefreshAnalogSet() override { record("RefreshAnalogSet"); }
    void RefreshDevDatas() override { record("RefreshDevDatas"); }
    QWidget* Label2() override
    {
        record("Label2");
        return window ? label : nullptr;
    }
    QWidget* CmdAdv(int i) override
    {
        record("CmdAdv");
        return window ? buttons.value(i) : nullptr;
    }
    void record(const char* what) { calls << (window ? QString::fromLatin1(what) : QStringLiteral("after close: ") + what); }
};

QString rowRequest(char cmd, int row)
{
    const int a = row * 16;
    QByteArray p = QByteArray() + cmd + char(a >> 8) + char(a & 0xFF) + char(0x10);
    if (cmd == 'W')
        p += imageBytes(a, 16);
    return hexOf(p);
}

bool over(const FactoryDouble& adv)
{
    return !frmAdvClone::loaded() && !adv.busy();
}

}  // namespace

class TestFactoryTransfer : public QObject {
    Q_OBJECT

private slots:
    void transfers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("refresh");
        QTest::newRow("read band limits") << 0 << QList<int>{208, 129, 130} << QStringList{"RefreshFreqSet"};
        QTest::newRow("write band limits") << 1 << QList<int>{208, 129, 130} << QStringList{};
        QList<int> tuning;
        for (int r = 238; r <= 255; ++r)
            tuning << r;
        QTest::newRow("read tuning area") << 2 << tuning << QStringList{"RefreshAnalogSet", "RefreshDevDatas"};
        QTest::newRow("write tuning area") << 3 << tuning << QStringList{};
    }
    void transfers()
    {
        QFETCH(int, status);
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, refresh);
        LinkFixture f;
        FactoryDouble adv;
        const bool write = status & 1;
        QByteArray radioMem = FakeRadio::freshMemory();
        radioMem.replace(0, 0x4000, patternMemory(0x4000, 11));
        // The radio's limit row: plausible limits, so a read shows them.
        radioMem.replace(0x0D00, 16, QByteArray::fromHex("42004800420047001440170014501700"));
        f.radio->memory() = radioMem;
        fillImage([](int a) { return uint8_t(a * 3 + 1); });
        // Same limits in the image as in the radio, so the identity check passes.
        for (int k = 0; k < 16; ++k)
            st().MemData.at(0x0D00 + k) = uint8_t(radioMem[0x0D00 + k]);
        const MemImage imageBefore = st().MemData;
        st().FreqLow = {1, 1, 1, 1};

        adv.start(uint8_t(status));
        QVERIFY(waitFor([&] { return over(adv); }));
        QTest::qWait(20);

        QStringList expected{hexOf("PROIDW6"), "02", "06"};
        for (int r : rows) {
            expected << rowRequest(write ? 'W' : 'R', r);
            if (!write)
                expected << "06";
        }
        expected << "45" << "45";
        QCOMPARE(packetHex(*f.radio), expected);

        for (int r = 0; r < 1024; ++r) {
            const bool moved = rows.contains(r);
            const QByteArray radioRow = f.radio->memory().mid(r * 16, 16);
            if (write)
                QCOMPARE(radioRow, moved ? imageBytes(r * 16, 16) : radioMem.mid(r * 16, 16));
            else
                QCOMPARE(imageBytes(r * 16, 16), moved ? radioRow : imageBefore.toByteArray().mid(r * 16, 16));
        }
        QStringList calls = adv.calls;
        calls.removeAll("Label2");
        calls.removeAll("CmdAdv");
        QCOMPARE(calls, refresh);
        if (status == 0)
            QCOMPARE(st().FreqLow, (std::array<int16_t, 4>{420, 420, 144, 145}));
        // Nothing of the main window is touched.
        QVERIFY(f.host.status.isEmpty());
        QVERIFY(f.host.comStatus.isEmpty());
        QCOMPARE(f.host.disabledTimes, 0);
        QVERIFY(f.prompts.messages.isEmpty());
    }

    void identityCheck_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<int>>("differing");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("blocks");
        QTest::newRow("byte 12 differs, OK") << 1 << QList<int>{11} << int(Answer::Ok) << true << 3;
        QTest::newRow("byte 1 differs, Cancel") << 1 << QList<int>{0} << int(Answer::Cancel) << true << 0;
        QTest::newRow("only bytes 13-16 differ") << 1 << QList<int>{12, 15} << int(Answer::Cancel) << false << 3;
        QTest::newRow("tuning write checks nothing") << 3 << QList<int>{0, 11} << int(Answer::Cancel) << false << 18;
    }
    void identityCheck()
    {
        QFETCH(int, status);
        QFETCH(QList<int>, differing);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(int, blocks);
        LinkFixture f;
        FactoryDouble adv;
        QByteArray ident = imageBytes(0x0D00, 16);
        for (int k : differing)
            ident[k] = char(~uint8_t(ident[k]));
        f.radio->options().ident = ident;
        f.prompts.answers << Answer(answer);

        adv.start(uint8_t(status));
        QVERIFY(waitFor([&] { return over(adv); }));
        QTest::qWait(20);

        QCOMPARE(f.prompts.messages.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(f.prompts.messages[0].text, QStringLiteral("FrequencyRange has been changed!Go on?"));
            QCOMPARE(f.prompts.messages[0].title, QStringLiteral("Warning"));
            QCOMPARE(f.prompts.messages[0].icon, platform::Icon::Critical);
        }
        int sent = 0;
        for (const auto& p : f.radio->packets())
            sent += p.bytes.startsWith('W');
        QCOMPARE(sent, blocks);
    }

    // A port that does not open unloads the window and gives the factory window its buttons back.
    void portDoesNotOpenFreesTheWindow_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::newRow("hidden") << false;
        QTest::newRow("debug mode") << true;
    }
    void portDoesNotOpenFreesTheWindow()
    {
        QFETCH(bool, debug);
        LinkFixture f;
        FactoryDouble adv;
        st().DebugMode = debug;
        platform::setComPortOverride(6, QStringLiteral("/nonexistent/ttyACM3"));
        st().ComPortNo = 6;
        f.prompts.openMs = 20;
        // Started from a button, as in the program: inside a running event loop, where the
        // unloaded window's deleteLater waits. A transfer window that shows up is recorded and
        // closed, so the test does not hang on it.
        bool shown = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<frmAdvClone*>(w) && w->isVisible()) {
                    shown = true;
                    w->close();
                }
        });
        watch.start(10);
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            adv.start(2);
            loop.quit();
        });
        loop.exec();
        watch.stop();

        QVERIFY(!shown);
        QVERIFY(!frmAdvClone::loaded());
        QVERIFY(!adv.busy());
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.prompts.messages[0].icon, platform::Icon::Exclamation);
        QCOMPARE(f.prompts.messages[0].title, QString());
        QVERIFY(adv.calls.filter("Refresh").isEmpty());
        platform::setComPortOverride(6, QString());
    }

    // A tuning read that fails and is cancelled still refreshes the pages from the image.
    void failedReadStillRefreshes()
    {
        LinkFixture f(stoppingAfter(3));
        FactoryDouble adv;
        f.radio->memory() = patternMemory(0x4000, 21);
        st().MemData.fill(0x44);
        f.prompts.answers << Answer::Cancel;

        adv.start(2);
        QVERIFY(waitFor([&] { return over(adv); }));
        QTest::qWait(20);

        QCOMPARE(f.prompts.texts(), QStringList{QStringLiteral("Check Connection. Retry or Cancel?\t")});
        QCOMPARE(f.prompts.messages[0].title, QStringLiteral("Error"));
        QCOMPARE(imageBytes(238 * 16, 48), f.radio->memory().mid(238 * 16, 48));
        QCOMPARE(imageBytes(241 * 16, 15 * 16), QByteArray(15 * 16, 0x44));
        QStringList refreshes = adv.calls.filter("Refresh");
        QCOMPARE(refreshes, QStringList({"RefreshAnalogSet", "RefreshDevDatas"}));
        // Acknowledges after the ident and two rows, then the unanswered one sent once and resent seven times.
        QCOMPARE(int(packetHex(*f.radio).count("06")), 1 + 2 + 8);
    }

    // Each start, Retry included, allows seven resends of its own.
    void retryAllowsSevenMoreResends()
    {
        LinkFixture f(stoppingAfter(0));
        cloneTiming().replyTimeout = 60;  // the radio never answers, so nothing is lost by it
        FactoryDouble adv;
        f.prompts.answers << Answer::Retry << Answer::Cancel;

        adv.start(0);
        QVERIFY(waitFor([&] { return over(adv); }));
        QTest::qWait(20);

        QCOMPARE(f.prompts.messages.size(), 2);
        QCOMPARE(int(packetHex(*f.radio).count(hexOf("PROIDW6"))), 16);
        QCOMPARE(adv.calls.filter("Refresh"), QStringList{"RefreshFreqSet"});
    }

    // Closing the factory window mid-transfer ends the transfer; nothing calls into the
    // window afterwards, and the radio is told the transfer is over.
    void closingFactoryWindowEndsTransfer()
    {
        LinkFixture f(stoppingAfter(4));
        FactoryDouble adv;
        adv.start(3);
        QVERIFY(waitFor([&] { return f.radio->blocksAnswered() == 4; }));
        QVERIFY(frmAdvClone::loaded());

        delete adv.window.data();
        QVERIFY(!frmAdvClone::loaded());
        QTest::qWait(1500);  // longer than two reply timeouts

        QVERIFY(adv.calls.filter("after close").isEmpty());
        QVERIFY(f.prompts.messages.isEmpty());
        QCOMPARE(packetHex(*f.radio).last(), QStringLiteral("45"));
    }

    // In debug mode the window shows its log; every way of closing it unloads it and gives the
    // factory window its buttons back.
    void debugModeShowsLog_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("close()") << "close()";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("close box") << "close box";
    }
    void debugModeShowsLog()
    {
        QFETCH(QString, way);
        LinkFixture f(stoppingAfter(0));
        cloneTiming().replyTimeout = 40;
        FactoryDouble adv;
        st().DebugMode = true;
        f.prompts.answers << Answer::Cancel;
        QString shown;
        // The window runs modally: close it once the transfer has finished.
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            frmAdvClone* w = frmAdvClone::loaded();
            if (!w || !adv.calls.contains("RefreshFreqSet") || !shown.isEmpty())
                return;
            shown = w->Text1->toPlainText();
            if (way == "Esc") {
                QTest::keyClick(w->Text1, Qt::Key_Escape);
            } else if (way == "close box") {
                QCloseEvent event;
                QCoreApplication::sendEvent(w->windowHandle(), &event);
            } else {
                w->close();
            }
        });
        poll.start(20);
        adv.start(0);
        poll.stop();

        QVERIFY(!frmAdvClone::loaded());
        QVERIFY(!adv.busy());
        QTRY_COMPARE(packetHex(*f.radio).last(), QStringLiteral("45"));
        QVERIFY(shown.contains(QStringLiteral("PC       : &H50  &H52  &H4F  &H49  &H44  &H57  &H36  \n")));
        QVERIFY(shown.contains(QStringLiteral("           Error!! \n当前步（加开头两次应答共）：-2\n发送器状态：False\n缓冲期数据个数：0  0\n最近端口事件代码= ")));
    }
};

QUARNEL_TEST(TestFactoryTransfer)
#include "tst_factorytransfer.moc"
