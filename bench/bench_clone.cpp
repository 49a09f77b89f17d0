// A full read and a full write against the fake radio paced at 9600 baud: the time the bytes
// need on the wire (10 bits a byte), the time the transfer took, and their ratio.

#include "image/state.h"
#include "link/clonelink.h"
#include "link/frmclone.h"
#include "link/mainhost.h"
#include "platform/comports.h"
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
    std::printf("%-6s %6lld bytes   wire %7.3f s   measured %7.3f s   ratio %.3f   (prescribed waits %.3f s = %.1f%% of wire)%s\n",
                name, static_cast<long long>(bytes), wire, measured, measured / wire, waits, 100.0 * waits / wire,
                ok ? "" : "   FAILED");
    std::fflush(stdout);
    return ok;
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
    QApplication::setApplicationName(QStringLiteral("bench_clone"));

    resetState(quarnelProfile());
    st().profile->initMemData();
    Host host;
    setMainHost(&host);

    FakeRadioOptions options;
    options.paced = true;
    auto* radio = new FakeRadio(options);
    if (!radio->open()) {
        std::fprintf(stderr, "cannot open a pseudo-terminal: %s\n", qPrintable(radio->errorString()));
        return 1;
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

    std::printf("Clone transfer against the fake radio at 9600 baud (target ratio <= 1.20)\n");
    const bool readOk = measure("read", 0, host, *radio);
    const bool writeOk = measure("write", 1, host, *radio);
    setMainHost(nullptr);
    QMetaObject::invokeMethod(radio, [radio] { delete radio; }, Qt::BlockingQueuedConnection);
    radioThread.quit();
    radioThread.wait();
    return readOk && writeOk ? 0 : 1;
}
