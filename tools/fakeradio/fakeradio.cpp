#include "tools/fakeradio/fakeradio.h"

#include "image/datafile.h"

#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr char Ack = 0x06;
// One byte on the line at 9600 baud: a start bit, 8 data bits and a stop bit.
constexpr qint64 ByteNs = 10 * 1000000000LL / 9600;

int baudOf(speed_t s)
{
    switch (s) {
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    default: return 0;
    }
}

}  // namespace

FakeRadio::FakeRadio(const FakeRadioOptions& options, QObject* parent)
    : QObject(parent), options_(options), memory_(freshMemory(options)), pump_(new QTimer(this)),
      closer_(new QTimer(this))
{
    clock_.start();
    pump_->setSingleShot(true);
    pump_->setTimerType(Qt::PreciseTimer);
    connect(pump_, &QTimer::timeout, this, &FakeRadio::pump);
    closer_->setSingleShot(true);
    connect(closer_, &QTimer::timeout, this, &FakeRadio::closeIfRead);
}

FakeRadio::~FakeRadio()
{
    closeDevice();
}

FakeRadioOptions FakeRadioOptions::forModel(int model)
{
    FakeRadioOptions o;
    if (model == 2) {
        o.handshake = QByteArrayLiteral("VBE8428");
        o.memorySize = 8192;
        // 400-470 MHz for receive, transmit and the tuning range.
        o.limitRow = QByteArray::fromHex("4000470040004700400047004000FFFF");
    }
    return o;
}

QByteArray FakeRadio::freshMemory(const FakeRadioOptions& options)
{
    QByteArray m(options.memorySize, char(0xFF));
    if (options.memorySize >= 0x0D00 + options.limitRow.size())
        m.replace(0x0D00, options.limitRow.size(), options.limitRow);
    return m;
}

bool FakeRadio::open()
{
    termios tio {};
    cfmakeraw(&tio);
    cfsetispeed(&tio, B9600);
    cfsetospeed(&tio, B9600);
    char name[256] = {};
    if (::openpty(&master_, &slave_, name, &tio, nullptr) != 0) {
        error_ = QString::fromLocal8Bit(strerror(errno));
        master_ = slave_ = -1;
        return false;
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
    pty_ = QString::fromLocal8Bit(name);
    path_ = linkDir_.filePath(QStringLiteral("radio"));
    if (!linkDir_.isValid() || !QFile::link(pty_, path_)) {
        error_ = QStringLiteral("cannot make a link to %1").arg(pty_);
        ::close(master_);
        ::close(slave_);
        master_ = slave_ = -1;
        return false;
    }
    notifier_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &FakeRadio::onReadable);
    writable_ = new QSocketNotifier(master_, QSocketNotifier::Write, this);
    writable_->setEnabled(false);
    connect(writable_, &QSocketNotifier::activated, this, &FakeRadio::flushOut);
    return true;
}

void FakeRadio::closeDevice()
{
    if (master_ < 0)
        return;
    delete notifier_;
    notifier_ = nullptr;
    delete writable_;
    writable_ = nullptr;
    pump_->stop();
    closer_->stop();
    outgoing_.clear();
    outgoingSent_ = 0;
    unsent_.clear();
    replyEnds_.clear();
    QFile::remove(path_);
    ::close(master_);
    ::close(slave_);
    master_ = slave_ = -1;
    emit deviceClosed();
}

bool FakeRadio::loadDataFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error_ = f.errorString();
        return false;
    }
    const auto image = decodeDataFile(f.read(kMaxDataFileSize + 1), options_.memorySize / 16);
    if (!image) {
        error_ = QStringLiteral("%1 is not a data file of this radio").arg(path);
        return false;
    }
    memory_ = image->toByteArray();
    return true;
}

bool FakeRadio::saveDataFile(const QString& path) const
{
    MemImage image(options_.memorySize / 16);
    image.assign(memory_.constData());
    const auto stored = encodeDataFile(image);
    QFile f(path);
    return stored && f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(*stored) == stored->size();
}

void FakeRadio::resume()
{
    stopped_ = false;
    options_.stopAfterBlocks = -1;
}

void FakeRadio::answerLastPacket()
{
    if (packets_.isEmpty())
        return;
    bool isBlock = false;
    const QByteArray reply = replyTo(packets_.last().bytes, &isBlock);
    blocksGiven_ += isBlock ? 1 : 0;
    if (!reply.isEmpty())
        transmit(reply, isBlock, clock_.nsecsElapsed(), int(packets_.size()) - 1);
}

int FakeRadio::currentBaud() const
{
    // On a pseudo-terminal the master reports the line settings the slave's user has made.
    termios tio {};
    if (master_ < 0 || ::tcgetattr(master_, &tio) != 0)
        return 0;
    return baudOf(cfgetospeed(&tio));
}

void FakeRadio::onReadable()
{
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n > 0) {
            lastRead_ = clock_.nsecsElapsed();
            if (in_.isEmpty())
                inSince_ = lastRead_;
            in_.append(buf, n);
            received_.append(buf, n);
            reads_.append({QByteArray(buf, n), currentBaud()});
            bytesIn_ += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    parse();
}

int FakeRadio::packetLength() const
{
    const QByteArray& hs = options_.handshake;
    if (!hs.isEmpty() && in_[0] == hs[0])
        return hs.startsWith(in_.left(hs.size())) ? int(hs.size()) : 1;
    if (!cloneMode_ || in_[0] == 'E')
        return 1;
    switch (in_[0]) {
    case 0x02:
    case Ack:
    case 'E':
        return 1;
    case 'R':
        return 4;
    case 'W':
        return in_.size() < 4 ? 4 : 4 + uint8_t(in_[3]);
    default:
        return 1;
    }
}

void FakeRadio::parse()
{
    while (!in_.isEmpty() && master_ >= 0) {
        const int len = packetLength();
        if (in_.size() < len)
            return;
        const QByteArray request = in_.left(len);
        in_.remove(0, len);
        const qint64 since = inSince_;
        inSince_ = lastRead_;  // what is left came with the last read, at the soonest
        const bool known = request == options_.handshake
            || request == "E" || (cloneMode_ && QByteArray("\x02\x06RW", 4).contains(request[0]));
        if (!known)
            continue;  // line noise, a modem probe, a stray byte
        ++packetNo_;
        packets_.append({request, currentBaud(), since});
        emit packetReceived(request);
        answer(request);
    }
}

void FakeRadio::answer(const QByteArray& request)
{
    // Counted as the replies are given, not as they get out: requests that come while replies
    // still wait for the line must not be answered past the limit.
    if (options_.closeAfterBlocks >= 0 && blocksGiven_ >= options_.closeAfterBlocks) {
        // The reply to the last block gets out whole; the request finds the device gone.
        closing_ = true;
        closeWhenSent();
        return;
    }
    if (options_.stopAfterBlocks >= 0 && blocksGiven_ >= options_.stopAfterBlocks)
        stopped_ = true;
    if (stopped_ || packetNo_ == options_.ignorePacket)
        return;
    bool isBlock = false;
    QByteArray reply = replyTo(request, &isBlock);
    if (reply.isEmpty())
        return;
    blocksGiven_ += isBlock ? 1 : 0;
    if (packetNo_ == options_.corruptPacket)
        reply[0] = char(~uint8_t(reply[0]));
    if (packetNo_ == options_.garbagePacket)
        reply.prepend(QByteArray::fromHex("55AA00FF13"));
    const int copies = packetNo_ == options_.repeatPacket ? 2 : 1;
    const int packet = int(packets_.size()) - 1;
    const auto send = [this, reply, isBlock, packet, copies](qint64 earliest) {
        for (int c = 0; c < copies; ++c)
            transmit(reply, isBlock && c == 0, earliest, packet);
    };
    if (packetNo_ == options_.latePacket) {
        QTimer::singleShot(options_.lateMs, Qt::PreciseTimer, this, [this, send] { send(clock_.nsecsElapsed()); });
        return;
    }
    // No sooner than the request could have come over the wire.
    send(clock_.nsecsElapsed() + request.size() * ByteNs);
}

void FakeRadio::transmit(const QByteArray& reply, bool isBlock, qint64 earliest, int packet)
{
    // A late reply may come after the device vanished: there is no line left to put it on.
    if (master_ < 0 || closing_)
        return;
    // One line: a reply waits for the one before it to leave; unpaced, it leaves at once.
    const qint64 start = qMax(earliest, lineFree_);
    lineFree_ = options_.paced ? start + reply.size() * ByteNs : start;
    outgoing_.append({reply, isBlock, start, packet});
    if (outgoing_.size() == 1)
        pump();
}

// Puts on the line every byte whose time has come: paced, byte by byte; unpaced, the whole
// reply once its time has come. The event loop's timers wake a millisecond or so late, so
// paced bytes may leave in small bursts, as an adapter hands them on; but the last byte of a
// reply leaves on time, so the radio is no slower than the wire it stands for.
void FakeRadio::pump()
{
    while (!outgoing_.isEmpty() && master_ >= 0) {
        const Outgoing& o = outgoing_.first();
        const qint64 now = clock_.nsecsElapsed();
        const qsizetype due = options_.paced ? qBound<qsizetype>(0, (now - o.start) / ByteNs, o.bytes.size())
                                             : (now >= o.start ? o.bytes.size() : 0);
        if (due > outgoingSent_) {
            writeOut(o.bytes.mid(outgoingSent_, due - outgoingSent_));
            outgoingSent_ = due;
        }
        if (outgoingSent_ == o.bytes.size()) {
            const Outgoing done = outgoing_.takeFirst();
            outgoingSent_ = 0;
            endReply(done.isBlock, done.packet);
            continue;
        }
        if (!options_.paced) {
            pump_->start(int((o.start - now + 999999) / 1000000));
            return;
        }
        const qint64 next = o.start + (outgoingSent_ + 1) * ByteNs;
        const bool last = outgoingSent_ + 1 == o.bytes.size();
        if (last && next - now < 3000000) {
            // Sleep to just short of the moment, then spin: a sleep alone overshoots by a
            // tenth of a millisecond or so.
            const qint64 rest = next - now - 150000;
            if (rest > 0)
                QThread::usleep(ulong(rest / 1000));
            while (clock_.nsecsElapsed() < next) {
            }
            continue;
        }
        // The last byte's timer wakes early, to be spun out above; the others' as it comes.
        const qint64 wait = last ? next - now - 2500000 : next - now + 999999;
        pump_->start(int(qMax<qint64>(0, wait / 1000000)));
        return;
    }
    closeWhenSent();
}

QByteArray FakeRadio::replyTo(const QByteArray& request, bool* isBlock)
{
    if (request == options_.handshake) {
        cloneMode_ = true;
        return QByteArray(1, Ack) + options_.mode;
    }
    const auto addrOf = [&] { return uint8_t(request[1]) * 256 + uint8_t(request[2]); };
    switch (request[0]) {
    case 0x02:
        return options_.ident.isEmpty() ? memory_.mid(options_.identAddr, 16).leftJustified(16, char(0xFF))
                                        : options_.ident.leftJustified(16, char(0xFF), true);
    case Ack:
        return QByteArray(1, Ack);
    case 'E':
        cloneMode_ = false;
        return {};
    case 'R': {
        *isBlock = true;
        const int addr = addrOf();
        const int len = uint8_t(request[3]);
        QByteArray data = memory_.mid(addr, len).leftJustified(len, char(0xFF), true);
        return request.left(4).replace(0, 1, "W") + data;
    }
    case 'W': {
        *isBlock = true;
        const int addr = addrOf();
        const QByteArray data = request.mid(4);
        for (int i = 0; i < data.size() && addr + i < memory_.size(); ++i)
            memory_[addr + i] = data[i];
        return QByteArray(1, Ack);
    }
    default:
        return {};
    }
}

void FakeRadio::writeOut(const QByteArray& bytes)
{
    unsent_ += bytes;
    flushOut();
}

// Only records where the reply ends: what the terminal did not take from writeOut goes out
// once it is writable, not by another write that would find it as full.
void FakeRadio::endReply(bool isBlock, int packet)
{
    replyEnds_.append({handed_ + unsent_.size(), isBlock, packet});
    settleReplies();
}

// A pseudo-terminal's master takes part of a write, or nothing, while the program has not
// read what came before: the rest goes out when it is writable again. A cable never drops a
// byte the radio sends, so neither does this.
void FakeRadio::flushOut()
{
    while (!unsent_.isEmpty()) {
        const ssize_t n = ::write(master_, unsent_.constData(), size_t(unsent_.size()));
        if (n > 0) {
            unsent_.remove(0, n);
            handed_ += n;
            bytesOut_ += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // The line itself failed: what is left is lost on it, as on a broken cable.
        handed_ += unsent_.size();
        unsent_.clear();
    }
    writable_->setEnabled(!unsent_.isEmpty());
    settleReplies();
}

// A block counts as answered once its last byte is out.
void FakeRadio::settleReplies()
{
    while (!replyEnds_.isEmpty() && replyEnds_.first().at <= handed_) {
        const ReplyEnd end = replyEnds_.takeFirst();
        blocks_ += end.isBlock ? 1 : 0;
        const qint64 now = clock_.nsecsElapsed();
        if (end.packet >= 0 && end.packet < packets_.size() && packets_[end.packet].answeredAt < 0)
            packets_[end.packet].answeredAt = now;
        emit replySent(end.packet, now);
    }
    closeWhenSent();
}

// --close-after: the device goes once the replies given before it are out.
void FakeRadio::closeWhenSent()
{
    if (closing_ && master_ >= 0 && outgoing_.isEmpty() && unsent_.isEmpty() && !closer_->isActive()) {
        if (!closeWait_.isValid())
            closeWait_.start();
        // The terminal counts what was written to it for the program only a moment later.
        closer_->start(20);
    }
}

// A terminal that goes away takes what the program has not read with it: the device waits
// until the program has read the replies, or a second at most.
void FakeRadio::closeIfRead()
{
    if (master_ < 0 || !outgoing_.isEmpty() || !unsent_.isEmpty())
        return;
    int unread = 0;
    if (::ioctl(slave_, TIOCINQ, &unread) == 0 && unread > 0 && !closeWait_.hasExpired(1000)) {
        closer_->start(5);
        return;
    }
    closeDevice();
}
