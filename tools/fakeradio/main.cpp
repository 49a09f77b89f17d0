// fakeradio: a radio on a pseudo-terminal for trying the programs without a radio.
// Prints the device path on the first line of its output, then answers until it is stopped.

#include "tools/fakeradio/fakeradio.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// Self-pipe for signals: the handler writes a byte to the write end, and a notifier on the read
// end ends the event loop; both stay -1 until pipe() succeeds.
int signalPipe[2] = {-1, -1};

// Only write() is called here, as it may be called from a signal handler; the byte's value is
// never read, only that the read end turns readable. A failed write is ignored: if the pipe is
// full, a byte is already waiting.
void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &c, 1);
}

// A value that is not a number becomes 0: for --model that is refused below, and for the packet
// options it matches no packet, since packets count from 1.
int intOption(const QCommandLineParser& p, const QString& name, int fallback)
{
    return p.isSet(name) ? p.value(name).toInt() : fallback;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fakeradio"));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Answers as a radio on a pseudo-terminal. Point a COM number at the printed path "
        "(Ports/COMn in the program's settings) or at the --link path. Packets and blocks count "
        "from 1 from the start, across transfers: in the first, the handshake is packet 1, the "
        "first data block packet 4."));
    p.addHelpOption();
    p.addOptions({
        {QStringLiteral("model"), QStringLiteral("Radio model: 1 (quarnel's, the default) or 2 (w6's): its handshake, memory size and band limits."), QStringLiteral("1|2")},
        {QStringLiteral("load"), QStringLiteral("Start with the memory held in a .dat file of the model."), QStringLiteral("file")},
        {QStringLiteral("save"), QStringLiteral("Save the memory to a .dat file on exit."), QStringLiteral("file")},
        {QStringLiteral("mode"), QStringLiteral("Signalling mode character: 0, 1 or 2 (default 0)."), QStringLiteral("c")},
        {QStringLiteral("ident"), QStringLiteral("16 ident bytes in hex (default: the radio's limit row)."), QStringLiteral("hex")},
        {QStringLiteral("handshake"), QStringLiteral("Handshake text (default the model's: PROIDW6, VBE8428)."), QStringLiteral("text")},
        {QStringLiteral("memory"), QStringLiteral("Memory size in bytes (default the model's: 16384, 8192)."), QStringLiteral("bytes")},
        {QStringLiteral("link"), QStringLiteral("Also make a symbolic link to the device at this path; it leads nowhere once the device is closed."), QStringLiteral("path")},
        {QStringLiteral("ignore"), QStringLiteral("Do not answer packet N."), QStringLiteral("N")},
        {QStringLiteral("corrupt"), QStringLiteral("Invert the first reply byte of packet N."), QStringLiteral("N")},
        {QStringLiteral("garbage"), QStringLiteral("Send stray bytes ahead of the reply to packet N."), QStringLiteral("N")},
        {QStringLiteral("repeat"), QStringLiteral("Send the reply to packet N twice."), QStringLiteral("N")},
        {QStringLiteral("late"), QStringLiteral("Answer packet N late (see --late-ms)."), QStringLiteral("N")},
        {QStringLiteral("late-ms"), QStringLiteral("How late --late answers (default 700 ms, after the program gave up waiting)."), QStringLiteral("ms")},
        {QStringLiteral("stop-after"), QStringLiteral("Stop answering after N blocks: exactly N block replies go out."), QStringLiteral("N")},
        {QStringLiteral("close-after"), QStringLiteral("Close the device after N blocks, once their replies are out."), QStringLiteral("N")},
        {QStringLiteral("pace"), QStringLiteral("Send each reply byte by byte at 9600 baud, as a cable does. Without it a reply goes out whole; either way no sooner than the request could have come over the wire at 9600 baud.")},
        {QStringLiteral("verbose"), QStringLiteral("Print every packet received and when its reply was out, in ms since the start.")},
    });
    p.process(app);

    // forModel treats every model but 2 as model 1, so without this check `--model 3` would
    // quietly run as model 1.
    const int model = intOption(p, QStringLiteral("model"), 1);
    if (model != 1 && model != 2) {
        std::fprintf(stderr, "fakeradio: --model takes 1 or 2\n");
        return 1;
    }
    // The model's defaults come first so that --handshake, --memory and the other options given
    // below replace them.
    FakeRadioOptions o = FakeRadioOptions::forModel(model);
    if (p.isSet(QStringLiteral("mode")))
        o.mode = p.value(QStringLiteral("mode")).toLatin1().append('0').at(0);
    if (p.isSet(QStringLiteral("ident")))
        o.ident = QByteArray::fromHex(p.value(QStringLiteral("ident")).toLatin1());
    if (p.isSet(QStringLiteral("handshake")))
        o.handshake = p.value(QStringLiteral("handshake")).toLatin1();
    // loadDataFile sizes the image it expects as memorySize / 16 rows, so --memory must be settled
    // before the radio is built and loads.
    o.memorySize = intOption(p, QStringLiteral("memory"), o.memorySize);
    o.ignorePacket = intOption(p, QStringLiteral("ignore"), 0);
    o.corruptPacket = intOption(p, QStringLiteral("corrupt"), 0);
    o.garbagePacket = intOption(p, QStringLiteral("garbage"), 0);
    o.repeatPacket = intOption(p, QStringLiteral("repeat"), 0);
    o.latePacket = intOption(p, QStringLiteral("late"), 0);
    o.lateMs = intOption(p, QStringLiteral("late-ms"), o.lateMs);
    o.stopAfterBlocks = intOption(p, QStringLiteral("stop-after"), -1);
    o.closeAfterBlocks = intOption(p, QStringLiteral("close-after"), -1);
    o.paced = p.isSet(QStringLiteral("pace"));

    FakeRadio radio(o);
    // The memory is loaded before the terminal exists, so no request can be answered from the
    // fresh memory; a bad file ends the run before any device appears.
    if (p.isSet(QStringLiteral("load")) && !radio.loadDataFile(p.value(QStringLiteral("load")))) {
        std::fprintf(stderr, "fakeradio: %s\n", qPrintable(radio.errorString()));
        return 1;
    }
    if (!radio.open()) {
        std::fprintf(stderr, "fakeradio: cannot open a pseudo-terminal: %s\n", qPrintable(radio.errorString()));
        return 1;
    }
    const QString link = p.value(QStringLiteral("link"));
    if (!link.isEmpty()) {
        // QFile::link fails on an existing path, so a stale link is removed first. The link leads
        // to the radio's own link, not to the terminal, so it also leads nowhere once the device
        // closes.
        QFile::remove(link);
        if (!QFile::link(radio.devicePath(), link)) {
            std::fprintf(stderr, "fakeradio: cannot make the link %s\n", qPrintable(link));
            return 1;
        }
    }
    // The radio's own link, not the terminal: it goes with the device, so a port opened again
    // after --close-after finds nothing instead of another process's terminal.
    std::printf("%s\n", qPrintable(radio.devicePath()));
    // stdout to a pipe is fully buffered: without the flush, a script waiting for the first line
    // would not get the path.
    std::fflush(stdout);

    if (p.isSet(QStringLiteral("verbose"))) {
        std::fprintf(stderr, "fakeradio: terminal %s\n", qPrintable(radio.ptyPath()));
        // Times in milliseconds since the radio started: a request that arrives before the
        // reply to the one before it is out shows a program out of step.
        QObject::connect(&radio, &FakeRadio::packetReceived, [&radio](const QByteArray& b) {
            // packetReceived is emitted right after the packet is appended, so last() is this
            // packet and size() is its number counted from 1; its time in ns becomes ms.
            std::fprintf(stderr, "%10.3f <- %d: %s\n", double(radio.packets().last().at) / 1e6,
                         int(radio.packets().size()), b.toHex(' ').constData());
        });
        QObject::connect(&radio, &FakeRadio::replySent, [](int packet, qint64 at) {
            // packet is an index into packets(), from 0; adding 1 prints the same number as the
            // line for its request and as --ignore and the other packet options take.
            std::fprintf(stderr, "%10.3f -> %d answered\n", double(at) / 1e6, packet + 1);
        });
    }
    QObject::connect(&radio, &FakeRadio::deviceClosed, [] {
        std::fprintf(stderr, "fakeradio: device closed\n");
    });

    // If pipe() fails, no handler is installed: SIGINT and SIGTERM then end the process at once,
    // with no save and the --link path left behind.
    if (::pipe(signalPipe) == 0) {
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
        auto* n = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(n, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    }
    // The loop ends only through the signal pipe; the radio is still alive afterwards, so the save
    // below sees every write the program made.
    const int rc = app.exec();

    // The user's --link is removed here; the radio's own link goes when the radio is destroyed at
    // the end of main.
    if (!link.isEmpty())
        QFile::remove(link);
    const QString save = p.value(QStringLiteral("save"));
    if (!save.isEmpty() && !radio.saveDataFile(save)) {
        std::fprintf(stderr, "fakeradio: cannot save %s\n", qPrintable(save));
        return 1;
    }
    return rc;
}
