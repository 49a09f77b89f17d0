#pragma once
// Doubles and helpers shared by the link tests: a main window double, prompts that can act
// when asked, and a fake radio on a pseudo-terminal that COM1 points at.

#include "image/filecommands.h"
#include "image/state.h"
#include "link/clonelink.h"
#include "link/frmclone.h"
#include "link/mainhost.h"
#include "model1/quarnelprofile.h"
#include "platform/comports.h"
#include "tests/support/scriptedprompts.h"
#include "tools/fakeradio/fakeradio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

struct HostDouble : MainHost {
    QWidget window;
    bool enabled = true;
    int disabledTimes = 0;
    QString status;
    QString comStatus;
    QString caption;
    QStringList calls;

    QWidget* widget() override { return &window; }
    void setMainEnabled(bool e) override
    {
        enabled = e;
        if (!e)
            ++disabledTimes;
    }
    bool caretToEnd = false;
    void setStatusText(const QString& t, bool toEnd) override
    {
        status = t;
        caretToEnd = toEnd;
    }
    void focusStatus() override { calls << "focusStatus"; }
    void setComStatus(const QString& t) override { comStatus = t; }
    void commitPendingEdit() override { calls << "commit"; }
    void saveChannelNames() override { calls << "names"; }
    void focusMainWindow() override {}
    void clearChannelGrids() override {}
    void refreshChannels() override { calls << "refresh"; }
    void refreshPanel() override {}
    void setPasteEnabled(bool) override {}
    void setCaption(const QString& c) override { caption = c; }
    // File New, answered as the test says.
    bool newRenews = false;
    bool fileNew() override
    {
        calls << "New";
        return newRenews;
    }
};

// Scripted prompts that can also act while a box is "open", as a user might. With openMs set,
// each box stays open that long running an event loop of its own, as a real one does: timers
// and serial events go on while the question waits for its answer.
struct ActingPrompts : ScriptedPrompts {
    std::function<void(const platform::MessageBox&)> onMessage;
    int openMs = 0;
    int open = 0;      // boxes open now
    int mostOpen = 0;  // most boxes ever open at once
    platform::Answer message(const platform::MessageBox& box) override
    {
        mostOpen = qMax(mostOpen, ++open);
        if (onMessage)
            onMessage(box);
        const platform::Answer answer = ScriptedPrompts::message(box);
        if (openMs > 0) {
            QEventLoop loop;
            QTimer::singleShot(openMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
        --open;
        return answer;
    }
};

// Fresh state for the program of `profile`, a main window double, and a radio behind COM1.
// The waits that only pace a real cable are shortened; the reply timeouts stay as they are.
struct LinkFixture {
    HostDouble host;
    ActingPrompts prompts;
    std::unique_ptr<FakeRadio> radio;

    explicit LinkFixture(const FakeRadioOptions& options = {}, const Profile& profile = quarnelProfile())
    {
        resetState(profile);
        InitMemData();
        BackupMemData();
        cloneTiming() = CloneTiming{};
        cloneTiming().replyWait = 0;
        cloneTiming().closeWait = 5;
        cloneTiming().debugEndWait = 0;
        setMainHost(&host);
        radio = std::make_unique<FakeRadio>(options);
        if (radio->open())
            platform::setComPortOverride(1, radio->devicePath());
        st().ComPortNo = 1;
    }
    ~LinkFixture()
    {
        if (frmClone* w = frmClone::loaded())
            delete w;
        setMainHost(nullptr);
        platform::setComPortOverride(1, QString());
        cloneTiming() = CloneTiming{};
    }
};

inline QByteArray imageBytes(int addr, int n)
{
    return QByteArray(reinterpret_cast<const char*>(st().MemData.ptr(addr)), n);
}

inline void fillImage(uint8_t (*f)(int addr))
{
    for (int a = 0; a < st().MemData.size(); ++a)
        st().MemData.at(a) = f(a);
}

inline QByteArray patternMemory(int size, int seed)
{
    QByteArray m(size, 0);
    for (int i = 0; i < size; ++i)
        m[i] = char((i * 7 + i / 256 + seed) & 0xFF);
    return m;
}

// The packets as hex strings, for readable comparisons.
inline QStringList packetHex(const FakeRadio& radio)
{
    QStringList out;
    for (const auto& p : radio.packets())
        out << QString::fromLatin1(p.bytes.toHex(' ').toUpper());
    return out;
}

inline QString hexOf(const QByteArray& b)
{
    return QString::fromLatin1(b.toHex(' ').toUpper());
}

// The head of a block packet: kind ('R' or 'W'), the address of a 16-byte row, high byte
// first, and the length.
inline QByteArray blockRequest(char kind, int row, int length)
{
    const int a = row * 16;
    return QByteArray() + kind + char(a >> 8) + char(a & 0xFF) + char(length);
}

inline FakeRadioOptions stoppingAfter(int blocks, int model = 1)
{
    FakeRadioOptions o = FakeRadioOptions::forModel(model);
    o.stopAfterBlocks = blocks;
    return o;
}

// A fault of the fake radio by its name in a test table: a reply lost ("ignore"), late, doubled
// ("repeat") or behind stray bytes ("garbage"), at packet `packet`.
inline void injectFault(FakeRadioOptions& o, const QString& fault, int packet)
{
    (fault == "ignore" ? o.ignorePacket : fault == "late" ? o.latePacket
     : fault == "repeat" ? o.repeatPacket : o.garbagePacket) = packet;
}

inline FakeRadioOptions closingAfter(int blocks)
{
    FakeRadioOptions o;
    o.closeAfterBlocks = blocks;
    return o;
}

// Runs the event loop until pred holds. Unlike QTRY_*, which sleeps 10 ms between passes, it
// lets a transfer run at its own pace.
inline bool waitFor(const std::function<bool()>& pred, int timeoutMs = 30000)
{
    QElapsedTimer clock;
    clock.start();
    QTimer heartbeat;
    heartbeat.start(20);
    while (!pred()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// A transfer is over when the main window is enabled again and the clone window has gone.
inline bool transferOver(const HostDouble& host)
{
    return host.enabled && !frmClone::loaded();
}

// Also lets the radio read the "E" that the unload sent last.
#define WAIT_FOR_END(host)                                  \
    QVERIFY(waitFor([&] { return transferOver(host); })); \
    QTest::qWait(20)
