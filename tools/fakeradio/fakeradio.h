#pragma once
// A radio on a pseudo-terminal: answers the clone protocol from a memory of its own, with
// fault injection and optional 9600-baud pacing. Lives in the thread that creates it and runs
// on that thread's event loop.

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <atomic>

class QSocketNotifier;
class QTimer;

struct FakeRadioOptions {
    // The radio of the first model unless said otherwise.
    QByteArray handshake = QByteArrayLiteral("PROIDW6");
    char mode = '0';            // signalling mode reported in the handshake reply
    QByteArray ident;           // 16 bytes; empty: the radio's own limit row
    int identAddr = 0x0D00;
    int memorySize = 16384;
    QByteArray limitRow = QByteArray::fromHex("40004900400049001360174013601740");  // of a new radio

    // A radio of model 1 or 2 (the second program's), with that model's handshake, memory
    // size and limit row.
    static FakeRadioOptions forModel(int model);

    // Faults; packets and blocks count from 1, every request the radio recognises is a packet:
    // the handshake is packet 1.
    int ignorePacket = 0;       // this packet gets no answer
    int corruptPacket = 0;      // the first byte of this packet's reply is inverted
    int garbagePacket = 0;      // stray bytes go out ahead of this packet's reply
    int repeatPacket = 0;       // this packet's reply goes out twice
    int latePacket = 0;         // this packet's reply goes out lateMs after the request
    int lateMs = 700;           // later than the program waits for a reply
    int stopAfterBlocks = -1;   // silent once this many blocks were answered
    int closeAfterBlocks = -1;  // the device vanishes once this many blocks were answered

    // Replies go out as over a cable at 9600 baud (10 bits a byte): byte by byte, once the
    // request has had its own wire time, and after whatever the radio is still sending.
    // Unpaced, a reply goes out whole, but no sooner than its request could have come over
    // the wire either.
    bool paced = false;
};

class FakeRadio : public QObject {
    Q_OBJECT

public:
    struct Packet {
        QByteArray bytes;
        int baud = 0;  // line speed the program had set when the packet arrived
        // When its first byte was read, and when the last byte of its (first) reply was out, -1
        // while it is unanswered; in nanoseconds on the radio's clock.
        qint64 at = 0;
        qint64 answeredAt = -1;
    };

    explicit FakeRadio(const FakeRadioOptions& options = {}, QObject* parent = nullptr);
    ~FakeRadio() override;

    // Opens the pseudo-terminal; devicePath() is then the path for the program to open: a link
    // of the radio's own to the terminal, gone with the device. A terminal's number is soon
    // given to the next one opened, by any process: a port opened again after the device
    // vanished must not reach another radio.
    bool open();
    QString devicePath() const { return path_; }
    QString ptyPath() const { return pty_; }
    QString errorString() const { return error_; }
    bool isOpen() const { return master_ >= 0; }
    // The device vanishes: both ends close.
    void closeDevice();

    FakeRadioOptions& options() { return options_; }
    QByteArray& memory() { return memory_; }
    // A new radio's memory: 0xFF but for its limit row at 0x0D00.
    static QByteArray freshMemory(const FakeRadioOptions& options = {});
    bool loadDataFile(const QString& path);
    bool saveDataFile(const QString& path) const;

    // Answers again after stopAfterBlocks silenced it.
    void resume();
    // Answers the last packet now, also one it left unanswered: a reply that comes late.
    void answerLastPacket();

    const QList<Packet>& packets() const { return packets_; }
    QByteArray received() const { return received_; }
    // Every read from the line as it came, with the line speed at that moment.
    const QList<Packet>& reads() const { return reads_; }
    qint64 bytesIn() const { return bytesIn_; }
    qint64 bytesOut() const { return bytesOut_; }
    int blocksAnswered() const { return blocks_; }

signals:
    void packetReceived(const QByteArray& bytes);
    // A reply to packets()[packet] is out, its last byte handed to the terminal at `at` (ns on
    // the radio's clock).
    void replySent(int packet, qint64 at);
    void deviceClosed();

private:
    void onReadable();
    void parse();
    int packetLength() const;
    void answer(const QByteArray& request);
    QByteArray replyTo(const QByteArray& request, bool* isBlock);
    // Sends the reply to packets_[packet]; its first byte may start on the line at `earliest`
    // (on clock_).
    void transmit(const QByteArray& reply, bool isBlock, qint64 earliest, int packet);
    void pump();
    // Puts bytes on the line, while the device is open; the reply they end counts as sent once
    // all of them are out.
    void writeOut(const QByteArray& bytes);
    void endReply(bool isBlock, int packet);
    void closeWhenSent();
    void closeIfRead();
    void flushOut();
    void settleReplies();
    int currentBaud() const;

    // A reply on its way out; paced, its byte i is on the line at start + (i + 1) byte times.
    struct Outgoing {
        QByteArray bytes;
        bool isBlock = false;
        qint64 start = 0;
        int packet = -1;
    };

    FakeRadioOptions options_;
    QByteArray memory_;
    int master_ = -1;
    int slave_ = -1;  // held open so the master never sees a hang-up between the program's opens
    QSocketNotifier* notifier_ = nullptr;
    QSocketNotifier* writable_ = nullptr;
    QString path_;
    QString pty_;
    QTemporaryDir linkDir_;
    QString error_;
    QByteArray in_;
    QByteArray received_;
    QList<Packet> packets_;
    QList<Packet> reads_;
    bool cloneMode_ = false;
    bool stopped_ = false;
    bool closing_ = false;  // --close-after reached: the device goes once its replies are out
    int packetNo_ = 0;
    int blocks_ = 0;       // block replies out whole
    int blocksGiven_ = 0;  // block replies given, some perhaps still waiting for the line
    qint64 inSince_ = 0;   // when the first byte still in in_ was read
    qint64 lastRead_ = 0;
    QElapsedTimer clock_;
    QList<Outgoing> outgoing_;
    qsizetype outgoingSent_ = 0;  // bytes of the first outgoing reply already on the line
    qint64 lineFree_ = 0;         // when the last queued byte has left
    // Bytes the terminal has not taken yet, and where in all bytes handed to the line each
    // reply still waiting for them ends.
    QByteArray unsent_;
    qint64 handed_ = 0;
    struct ReplyEnd {
        qint64 at = 0;
        bool isBlock = false;
        int packet = -1;
    };
    QList<ReplyEnd> replyEnds_;
    QTimer* pump_ = nullptr;
    QTimer* closer_ = nullptr;
    QElapsedTimer closeWait_;
    // Read by a benchmark on another thread while the radio is idle.
    std::atomic<qint64> bytesIn_ = 0;
    std::atomic<qint64> bytesOut_ = 0;
};
