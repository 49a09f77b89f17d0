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
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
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

// A radio that keeps its own time on a thread of its own, as a real one does: the program's
// waits (the 10 ms before a reply is taken) do not hold its replies back. join() brings it back,
// idle, for the test to look at.
class RadioThread {
public:
    explicit RadioThread(FakeRadio& radio) : radio_(radio)
    {
        radio_.moveToThread(&thread_);
        thread_.start();
    }
    ~RadioThread() { join(); }
    void join()
    {
        if (!thread_.isRunning())
            return;
        QThread* home = QCoreApplication::instance()->thread();
        QMetaObject::invokeMethod(&radio_, [this, home] { radio_.moveToThread(home); }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }

private:
    FakeRadio& radio_;
    QThread thread_;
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
// ("repeat"), with its first byte spoilt ("corrupt") or behind stray bytes ("garbage"), at
// packet `packet`.
inline void injectFault(FakeRadioOptions& o, const QString& fault, int packet)
{
    (fault == "ignore" ? o.ignorePacket : fault == "late" ? o.latePacket : fault == "repeat" ? o.repeatPacket
     : fault == "corrupt" ? o.corruptPacket : o.garbagePacket) = packet;
}

using PacketMatch = std::function<bool(const QByteArray&)>;

inline PacketMatch packetIs(const QByteArray& bytes)
{
    return [bytes](const QByteArray& p) { return p == bytes; };
}

// A block request, read or write, for the block at `row`.
inline PacketMatch blockAt(int row)
{
    return [row](const QByteArray& p) {
        return p.size() >= 4 && (p[0] == 'R' || p[0] == 'W') && uint8_t(p[1]) * 256 + uint8_t(p[2]) == row * 16;
    };
}

// A place in a transfer by name: the handshake, "ident", "ack", or a block of `blocks` (first row
// and length): "block N" (from 1), "middle" or "last".
inline PacketMatch transferPlace(const QString& at, const QByteArray& handshake, const QList<QPair<int, int>>& blocks)
{
    if (at == "handshake")
        return packetIs(handshake);
    if (at == "ident")
        return packetIs("\x02");
    if (at == "ack")
        return packetIs("\x06");
    const qsizetype i = at.startsWith("block ") ? at.mid(6).toInt() - 1
                      : at == "middle"          ? blocks.size() / 2
                                                : blocks.size() - 1;
    return blockAt(blocks[i].first);
}

// The fault strikes the first packet that matches, whatever number resends have given it.
inline void faultAtFirst(FakeRadio& radio, const QString& fault, const PacketMatch& matches)
{
    auto struck = std::make_shared<bool>(false);
    QObject::connect(&radio, &FakeRadio::packetReceived, &radio, [&radio, fault, matches, struck](const QByteArray& p) {
        if (*struck || !matches(p))
            return;
        *struck = true;
        injectFault(radio.options(), fault, int(radio.packets().size()));
    });
}

// Empty when the program kept in step with the radio: every packet it sent on a reply (the
// ident, the acknowledge, a block) reached the radio only once the reply to the packet before
// was out. A program one reply behind sends on a reply meant for an earlier packet: its next
// packet arrives while the radio still answers, or after a packet the radio never answered.
inline QString outOfStep(const FakeRadio& radio, const QByteArray& handshake)
{
    const auto& p = radio.packets();
    for (qsizetype i = 1; i < p.size(); ++i) {
        const QByteArray& b = p[i].bytes;
        if (b == handshake || b == "E" || b == p[i - 1].bytes)
            continue;  // sent on no reply, or a resend
        if (p[i - 1].answeredAt < 0 || p[i].at < p[i - 1].answeredAt)
            return QStringLiteral("packet %1 (%2) was sent before a reply to packet %3 (%4)")
                .arg(i + 1).arg(hexOf(b.left(4))).arg(i).arg(hexOf(p[i - 1].bytes.left(4)));
    }
    return {};
}

// Empty when both memories are equal, else the first 16-byte row where they differ.
inline QString rowsDiffer(const QByteArray& actual, const QByteArray& expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("%1 bytes, not %2").arg(actual.size()).arg(expected.size());
    for (qsizetype r = 0; r * 16 < actual.size(); ++r)
        if (actual.mid(r * 16, 16) != expected.mid(r * 16, 16))
            return QStringLiteral("row %1: %2, not %3").arg(r).arg(hexOf(actual.mid(r * 16, 16)), hexOf(expected.mid(r * 16, 16)));
    return {};
}

// The blocks of a plan in the order they go: first row and length in bytes.
inline QList<QPair<int, int>> planBlocks(const BlockPlan& plan)
{
    QList<QPair<int, int>> blocks;
    for (const BlockRun& run : plan)
        for (int r = run.first; r <= run.last; r += run.rows)
            blocks << qMakePair(r, run.rows * 16);
    return blocks;
}

// The profile with every run of its clone plans cut to its first three blocks and its last:
// the plans' turns and short blocks stay, most of their time on the wire goes.
inline const Profile& shortPlans(const Profile& base)
{
    static std::map<const Profile*, Profile> made;
    const auto [it, fresh] = made.try_emplace(&base, base);
    if (fresh) {
        for (BlockPlan* plan : {&it->second.link.cloneRead, &it->second.link.cloneWrite}) {
            BlockPlan cut;
            for (const BlockRun& run : *plan) {
                const int third = run.first + 2 * run.rows;
                cut.push_back({run.first, qMin(run.last, third), run.rows});
                if (run.last > third)
                    cut.push_back({run.last, run.last, run.rows});
            }
            *plan = cut;
        }
    }
    return it->second;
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
