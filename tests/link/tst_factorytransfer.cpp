// The factory transfer end to end: frmAdvClone for a factory window double, over a
// pseudo-terminal to the fake radio, for both programs, each with a radio of its own model.

#include "image/bandlimits.h"
#include "link/factorywindow.h"
#include "link/frmadvclone.h"
#include "model1/quarnelprofile.h"
#include "model2/w6profile.h"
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
    QByteArray p = blockRequest(cmd, row, 0x10);
    if (cmd == 'W')
        p += imageBytes(row * 16, 16);
    return hexOf(p);
}

bool over(const FactoryDouble& adv)
{
    return !frmAdvClone::loaded() && !adv.busy();
}

// A program and a radio of its model: model 1 is the first program's, model 2 the second's.
const Profile& profileOf(int model)
{
    return model == 2 ? w6Profile() : quarnelProfile();
}

FakeRadioOptions radioOf(int model, FakeRadioOptions faults = {})
{
    const FakeRadioOptions m = FakeRadioOptions::forModel(model);
    faults.handshake = m.handshake;
    faults.memorySize = m.memorySize;
    faults.limitRow = m.limitRow;
    return faults;
}

QList<int> rowsFrom(int first, int last)
{
    QList<int> rows;
    for (int r = first; r <= last; ++r)
        rows << r;
    return rows;
}

// The same rows for the first and the second program.
void bothModels(const char* name, const std::function<void(QTestData&)>& rest)
{
    for (int model : {1, 2})
        rest(QTest::addRow("%s, model %d", name, model) << model);
}

}  // namespace

class TestFactoryTransfer : public QObject {
    Q_OBJECT

private slots:
    // The packets of each transfer; only its rows change, on the radio or in the image; a
    // band-limit read shows the limits of the row it brought.
    void transfers_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("refresh");
        QTest::addColumn<QByteArray>("limitRow");
        QTest::addColumn<QList<int>>("limits");  // low and high of each pair after a read
        const QList<int> limits{208, 129, 130};
        const QByteArray quarnelRow = QByteArray::fromHex("42004800420047001440170014501700");
        const QByteArray w6Row = QByteArray::fromHex("420048004200470014401700144000FF");
        const QStringList tuningRefresh{"RefreshAnalogSet", "RefreshDevDatas"};
        QTest::newRow("read band limits, model 1") << 1 << 0 << limits << QStringList{"RefreshFreqSet"} << quarnelRow
                                                   << QList<int>{420, 480, 420, 470, 144, 170, 145, 170};
        QTest::newRow("write band limits, model 1") << 1 << 1 << limits << QStringList{} << quarnelRow << QList<int>{};
        QTest::newRow("read tuning area, model 1") << 1 << 2 << rowsFrom(238, 255) << tuningRefresh << quarnelRow
                                                   << QList<int>{};
        QTest::newRow("write tuning area, model 1") << 1 << 3 << rowsFrom(238, 255) << QStringList{} << quarnelRow
                                                    << QList<int>{};
        QTest::newRow("read band limits, model 2") << 2 << 0 << limits << QStringList{"RefreshFreqSet"} << w6Row
                                                   << QList<int>{420, 480, 420, 470, 144, 170};
        // A row that fails the plausibility test shows the default limits.
        QTest::newRow("read bad band limits, model 2") << 2 << 0 << limits << QStringList{"RefreshFreqSet"}
                                                       << QByteArray(16, char(0x99))
                                                       << QList<int>{400, 470, 400, 470, 400, 470};
        QTest::newRow("write band limits, model 2") << 2 << 1 << limits << QStringList{} << w6Row << QList<int>{};
        QTest::newRow("read tuning area, model 2") << 2 << 2 << rowsFrom(240, 255) << tuningRefresh << w6Row
                                                   << QList<int>{};
        QTest::newRow("write tuning area, model 2") << 2 << 3 << rowsFrom(240, 255) << QStringList{} << w6Row
                                                    << QList<int>{};
    }
    void transfers()
    {
        QFETCH(int, model);
        QFETCH(int, status);
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, refresh);
        QFETCH(QByteArray, limitRow);
        QFETCH(QList<int>, limits);
        LinkFixture f(radioOf(model), profileOf(model));
        FactoryDouble adv;
        const bool write = status & 1;
        const int size = st().MemData.size();
        QByteArray radioMem = patternMemory(size, 11);
        radioMem.replace(0x0D00, 16, limitRow);
        f.radio->memory() = radioMem;
        fillImage([](int a) { return uint8_t(a * 3 + 1); });
        // Same limits in the image as in the radio, so the identity check passes.
        for (int k = 0; k < 16; ++k)
            st().MemData.at(0x0D00 + k) = uint8_t(radioMem[0x0D00 + k]);
        const MemImage imageBefore = st().MemData;
        st().FreqLow = {1, 1, 1, 1};
        // The mode byte of the handshake reply means nothing here.
        f.radio->options().mode = '2';
        st().SignalMode = '1';

        adv.start(uint8_t(status));
        QVERIFY(waitFor([&] { return over(adv); }));
        QTest::qWait(20);

        QStringList expected{hexOf(st().profile->link.handshake), "02", "06"};
        for (int r : rows) {
            expected << rowRequest(write ? 'W' : 'R', r);
            if (!write)
                expected << "06";
        }
        expected << "45" << "45";
        QCOMPARE(packetHex(*f.radio), expected);

        for (int r = 0; r < st().profile->imageRows; ++r) {
            const bool moved = rows.contains(r);
            const QByteArray radioRow = f.radio->memory().mid(r * 16, 16);
            if (write)
                QCOMPARE(radioRow, moved ? imageBytes(r * 16, 16) : radioMem.mid(r * 16, 16));
            else
                QCOMPARE(imageBytes(r * 16, 16), moved ? radioRow : imageBefore.toByteArray().mid(r * 16, 16));
        }
        QCOMPARE(st().SignalMode, '1');
        QStringList calls = adv.calls;
        calls.removeAll("Label2");
        calls.removeAll("CmdAdv");
        QCOMPARE(calls, refresh);
        for (qsizetype k = 0; k < limits.size() / 2; ++k) {
            QCOMPARE(int(st().FreqLow[std::size_t(k)]), limits[2 * k]);
            QCOMPARE(int(st().FreqHigh[std::size_t(k)]), limits[2 * k + 1]);
        }
        // Nothing of the main window is touched.
        QVERIFY(f.host.status.isEmpty());
        QVERIFY(f.host.comStatus.isEmpty());
        QCOMPARE(f.host.disabledTimes, 0);
        QVERIFY(f.prompts.messages.isEmpty());
    }

    // Before a write the radio's limit bytes are compared with the image's: the first program
    // checks the band-limit write, the second both writes; a read is never checked.
    void identityCheck_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<int>>("differing");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("blocks");
        bothModels("byte 12 differs, OK", [](QTestData& d) { d << 1 << QList<int>{11} << int(Answer::Ok) << true << 3; });
        bothModels("byte 1 differs, Cancel",
                   [](QTestData& d) { d << 1 << QList<int>{0} << int(Answer::Cancel) << true << 0; });
        bothModels("only bytes 13-16 differ",
                   [](QTestData& d) { d << 1 << QList<int>{12, 15} << int(Answer::Cancel) << false << 3; });
        QTest::newRow("tuning write, model 1 checks nothing")
            << 1 << 3 << QList<int>{0, 11} << int(Answer::Cancel) << false << 18;
        QTest::newRow("tuning write, model 2, OK") << 2 << 3 << QList<int>{11} << int(Answer::Ok) << true << 16;
        QTest::newRow("tuning write, model 2, Cancel") << 2 << 3 << QList<int>{0} << int(Answer::Cancel) << true << 0;
        QTest::newRow("tuning write, model 2, bytes 13-16")
            << 2 << 3 << QList<int>{12, 13, 14, 15} << int(Answer::Cancel) << false << 16;
        bothModels("band-limit read", [](QTestData& d) { d << 0 << QList<int>{0} << int(Answer::Cancel) << false << 0; });
        bothModels("tuning read", [](QTestData& d) { d << 2 << QList<int>{0} << int(Answer::Cancel) << false << 0; });
    }
    void identityCheck()
    {
        QFETCH(int, model);
        QFETCH(int, status);
        QFETCH(QList<int>, differing);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(int, blocks);
        LinkFixture f(radioOf(model), profileOf(model));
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
        // A read goes on to its end, a Cancel ends before any row.
        const QStringList packets = packetHex(*f.radio);
        QCOMPARE(packets.last(), QStringLiteral("45"));
        if (asked && Answer(answer) == Answer::Cancel)
            QCOMPARE(packets.size(), 3);  // handshake, ident, and the end the unload sends
    }

    // A port that does not open unloads the window and gives the factory window its buttons back.
    void portDoesNotOpenFreesTheWindow_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("debug");
        QTest::newRow("hidden, model 1") << 1 << false;
        QTest::newRow("debug mode, model 1") << 1 << true;
        QTest::newRow("model 2") << 2 << false;
    }
    void portDoesNotOpenFreesTheWindow()
    {
        QFETCH(int, model);
        QFETCH(bool, debug);
        LinkFixture f(radioOf(model), profileOf(model));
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

    // A tuning read that fails and is cancelled still refreshes the pages from the image; the
    // question is each program's own text.
    void failedReadStillRefreshes_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<QString>("question");
        QTest::newRow("model 1") << 1 << 238 << "Check Connection. Retry or Cancel?\t";
        QTest::newRow("model 2") << 2 << 240 << "Check Connection. Retry or Cancel?";
    }
    void failedReadStillRefreshes()
    {
        QFETCH(int, model);
        QFETCH(int, firstRow);
        QFETCH(QString, question);
        LinkFixture f(radioOf(model, stoppingAfter(3)), profileOf(model));
        FactoryDouble adv;
        f.radio->memory() = patternMemory(st().MemData.size(), 21);
        st().MemData.fill(0x44);
        f.prompts.answers << Answer::Cancel;

        adv.start(2);
        QVERIFY(waitFor([&] { return over(adv); }));
        QTest::qWait(20);

        QCOMPARE(f.prompts.texts(), QStringList{question});
        QCOMPARE(f.prompts.messages[0].title, QStringLiteral("Error"));
        QCOMPARE(f.prompts.messages[0].icon, platform::Icon::Critical);
        QCOMPARE(imageBytes(firstRow * 16, 48), f.radio->memory().mid(firstRow * 16, 48));
        const int rest = 256 - firstRow - 3;
        QCOMPARE(imageBytes((firstRow + 3) * 16, rest * 16), QByteArray(rest * 16, 0x44));
        QStringList refreshes = adv.calls.filter("Refresh");
        QCOMPARE(refreshes, QStringList({"RefreshAnalogSet", "RefreshDevDatas"}));
        // Acknowledges after the ident and two rows, then the unanswered one sent once and resent seven times.
        QCOMPARE(int(packetHex(*f.radio).count("06")), 1 + 2 + 8);
    }

    // Each start, Retry included, allows seven resends of its own.
    void retryAllowsSevenMoreResends_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("model 1") << 1;
        QTest::newRow("model 2") << 2;
    }
    void retryAllowsSevenMoreResends()
    {
        QFETCH(int, model);
        LinkFixture f(radioOf(model, stoppingAfter(0)), profileOf(model));
        cloneTiming().replyTimeout = 60;  // the radio never answers, so nothing is lost by it
        FactoryDouble adv;
        f.prompts.answers << Answer::Retry << Answer::Cancel;

        adv.start(0);
        QVERIFY(waitFor([&] { return over(adv); }));
        QTest::qWait(20);

        QCOMPARE(f.prompts.messages.size(), 2);
        QCOMPARE(int(packetHex(*f.radio).count(hexOf(st().profile->link.handshake))), 16);
        QCOMPARE(adv.calls.filter("Refresh"), QStringList{"RefreshFreqSet"});
    }

    // Two faults in a factory write at cable speed, a first one early and a second at a later
    // row: the write ends with every row on the radio, each sent on its own acknowledge.
    void twoFaultsInAWrite_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("firstAt");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("secondAt");
        const auto row = [](int model, int status, const char* first, const char* firstAt, const char* second,
                            const char* secondAt) {
            QTest::addRow("model %d, %s: %s at %s, %s at %s", model, status == 1 ? "band limits" : "tuning area",
                          first, firstAt, second, secondAt)
                << model << status << QString::fromLatin1(first) << QString::fromLatin1(firstAt)
                << QString::fromLatin1(second) << QString::fromLatin1(secondAt);
        };
        for (int model : {1, 2}) {
            for (int status : {1, 3})
                row(model, status, "late", "ident", "ignore", "last");
            // The late acknowledge of a row comes while a later row is awaited.
            row(model, 3, "late", "block 1", "ignore", "last");
            row(model, 3, "late", "block 2", "ignore", "block 3");
        }
        row(1, 1, "repeat", "handshake", "corrupt", "last");
        row(1, 3, "garbage", "ack", "late", "middle");
        row(2, 1, "corrupt", "block 1", "ignore", "last");
        row(2, 3, "repeat", "ident", "corrupt", "last");
    }
    void twoFaultsInAWrite()
    {
        QFETCH(int, model);
        QFETCH(int, status);
        QFETCH(QString, first);
        QFETCH(QString, firstAt);
        QFETCH(QString, second);
        QFETCH(QString, secondAt);
        FakeRadioOptions o = radioOf(model);
        o.paced = true;
        LinkFixture f(o, profileOf(model));
        cloneTiming().replyWait = CloneTiming{}.replyWait;  // as the programs run
        FactoryDouble adv;
        const QByteArray radioBefore = patternMemory(st().MemData.size(), 17);
        f.radio->memory() = radioBefore;
        fillImage([](int a) { return uint8_t(a * 5 + 2); });
        f.radio->options().ident = imageBytes(0x0D00, 16);
        const auto rows = planBlocks(st().profile->link.factory[std::size_t(status)].blocks);
        faultAtFirst(*f.radio, first, transferPlace(firstAt, o.handshake, rows));
        faultAtFirst(*f.radio, second, transferPlace(secondAt, o.handshake, rows));
        // Noise on the ident may ask the band question about a radio whose limits are the
        // image's: OK writes on.
        f.prompts.onMessage = [&](const platform::MessageBox& box) {
            if (box.buttons == platform::Buttons::RetryCancel)
                f.prompts.answers << Answer::Cancel;
        };
        RadioThread own(*f.radio);

        adv.start(uint8_t(status));
        QVERIFY(waitFor([&] { return over(adv); }));
        QTest::qWait(20);
        own.join();

        for (const auto& box : f.prompts.messages)
            QVERIFY2(box.buttons != platform::Buttons::RetryCancel, "two faults used up the resends");
        QByteArray expected = radioBefore;
        for (const auto& [r, length] : rows)
            expected.replace(r * 16, length, imageBytes(r * 16, length));
        QCOMPARE(rowsDiffer(f.radio->memory(), expected), QString());
        QCOMPARE(outOfStep(*f.radio, o.handshake), QString());
    }

    // Closing the factory window mid-transfer ends the transfer; nothing calls into the
    // window afterwards, and the radio is told the transfer is over.
    void closingFactoryWindowEndsTransfer_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("model 1") << 1;
        QTest::newRow("model 2") << 2;
    }
    void closingFactoryWindowEndsTransfer()
    {
        QFETCH(int, model);
        LinkFixture f(radioOf(model, stoppingAfter(4)), profileOf(model));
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
