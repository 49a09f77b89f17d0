// A full read and a full write of each program against the fake radio of its model paced at
// 9600 baud: the time the bytes need on the wire (10 bits a byte), the time the transfer took,
// their ratio, the share of the waits the transfer prescribes, and what remains: our own
// overhead.

#include "image/state.h"
#include "link/clonelink.h"
#include "link/frmclone.h"
#include "link/mainhost.h"
#include "model1/quarnelprofile.h"
#include "model2/w6profile.h"
#include "platform/comports.h"
#include "platform/dialogprompts.h"
#include "tools/fakeradio/fakeradio.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

struct Host : MainHost {
    QWidget window;
    bool enabled = true;
    QString comStatus;
    QWidget* widget() override { return &window; }
    void setMainEnabled(bool e) override { enabled = e; }
    void setStatusText(const QString&, bool) override {}
    void focusStatus() override {}
    void setComStatus(const QString& t) override { comStatus = t; }
    void commitPendingEdit() override {}
    void saveChannelNames() override {}
    void focusMainWindow() override {}
    void clearChannelGrids() override {}
    void refreshChannels() override {}
    void refreshPanel() override {}
    void setPasteEnabled(bool) override {}
    void setCaption(const QString&) override {}
    bool fileNew() override { return false; }
};

void runUntil(const std::function<bool()>& done)
{
    QTimer heartbeat;
    heartbeat.start(50);
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// One transfer from TransferDatas until the main window is enabled again; false if it failed.
bool measure(const char* name, int direction, Host& host, FakeRadio& radio)
{
    const qint64 in0 = radio.bytesIn(), out0 = radio.bytesOut();
    st().TransferDir = uint8_t(direction);
    QElapsedTimer clock;
    clock.start();
    frmClone::instance()->TransferDatas();
    runUntil([&] { return host.enabled && !frmClone::loaded(); });
    const double measured = clock.nsecsElapsed() / 1e9;
    // Let the radio take the last "E" before counting.
    QElapsedTimer settle;
    settle.start();
    runUntil([&] { return settle.elapsed() > 50; });
    const qint64 bytes = radio.bytesIn() - in0 + radio.bytesOut() - out0;
    const double wire = double(bytes) * 10.0 / 9600.0;
    const bool ok = host.comStatus == QStringLiteral("Complete.");
    // What the prescribed waits alone add: 10 ms before each reply is taken, the 1 ms send timer
    // before each packet, 300 ms after the end packet and 200 ms after the closing "E".
    const int blocks = CloneMachine(cloneJob(st().profile->link, direction)).blockCount();
    const CloneTiming& t = cloneTiming();
    const double waits = ((blocks + 3) * t.replyWait + (blocks + 4) * t.sendInterval + t.endTimeout + t.closeWait) / 1000.0;
    const double own = 100.0 * (measured - wire - waits) / wire;
    std::printf("%-6s %6lld bytes   wire %7.3f s   measured %7.3f s   ratio %.3f   prescribed waits %.1f%% of wire"
                "   own overhead %.1f%%%s\n",
                name, static_cast<long long>(bytes), wire, measured, measured / wire, 100.0 * waits / wire, own,
                ok ? "" : "   FAILED");
    std::fflush(stdout);
    return ok;
}

// A read and a write of the program of `profile` against a paced radio of its model.
bool benchProgram(const char* program, const Profile& profile, int model, Host& host)
{
    resetState(profile);
    InitMemData();
    FakeRadioOptions options = FakeRadioOptions::forModel(model);
    options.paced = true;
    auto* radio = new FakeRadio(options);
    if (!radio->open()) {
        std::fprintf(stderr, "cannot open a pseudo-terminal: %s\n", qPrintable(radio->errorString()));
        delete radio;
        return false;
    }
    for (int i = 0; i < radio->memory().size(); ++i)
        if (i < 0x0D00 || i >= 0x0D10)
            radio->memory()[i] = char(i * 7 + i / 256);
    platform::setComPortOverride(1, radio->devicePath());
    st().ComPortNo = 1;
    // The radio is a device of its own: it keeps time on its own thread.
    QThread radioThread;
    radio->moveToThread(&radioThread);
    radioThread.start();

    std::printf("%s\n", program);
    const bool readOk = measure("read", 0, host, *radio);
    const bool writeOk = measure("write", 1, host, *radio);
    QMetaObject::invokeMethod(radio, [radio] { delete radio; }, Qt::BlockingQueuedConnection);
    radioThread.quit();
    radioThread.wait();
    return readOk && writeOk;
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norvane"));
    platform::useDialogPrompts();
    QApplication::setApplicationName(QStringLiteral("bench_clone"));

    Host host;
    setMainHost(&host);
    std::printf("Clone transfer against the fake radio at 9600 baud (targets: quarnel ratio <= 1.20; own overhead "
                "at most 1.5%%, where w6's prescribed waits alone weigh more on its 96 blocks)\n");
    bool ok = benchProgram("quarnel", quarnelProfile(), 1, host);
    ok = benchProgram("w6", w6Profile(), 2, host) && ok;
    setMainHost(nullptr);
    return ok ? 0 : 1;
}
