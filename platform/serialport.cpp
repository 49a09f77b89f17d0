#include "platform/serialport.h"

#include "platform/comports.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSerialPort>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <optional>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>

namespace platform {

namespace {

struct LineSettings {
    qint32 baud = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};

std::optional<LineSettings> parseSettings(const QString& text)
{
    const QStringList f = text.split(QLatin1Char(','));
    if (f.size() != 4)
        return std::nullopt;
    LineSettings s;
    bool ok = false;
    s.baud = f[0].trimmed().toInt(&ok);
    if (!ok || s.baud <= 0)
        return std::nullopt;
    const QString p = f[1].trimmed().toUpper();
    if (p == QLatin1String("N"))
        s.parity = QSerialPort::NoParity;
    else if (p == QLatin1String("E"))
        s.parity = QSerialPort::EvenParity;
    else if (p == QLatin1String("O"))
        s.parity = QSerialPort::OddParity;
    else if (p == QLatin1String("M"))
        s.parity = QSerialPort::MarkParity;
    else if (p == QLatin1String("S"))
        s.parity = QSerialPort::SpaceParity;
    else
        return std::nullopt;
    const int bits = f[2].trimmed().toInt(&ok);
    if (!ok || bits < 5 || bits > 8)
        return std::nullopt;
    s.dataBits = QSerialPort::DataBits(bits);
    const QString stop = f[3].trimmed();
    if (stop == QLatin1String("1"))
        s.stopBits = QSerialPort::OneStop;
    else if (stop == QLatin1String("1.5"))
        s.stopBits = QSerialPort::OneAndHalfStop;
    else if (stop == QLatin1String("2"))
        s.stopBits = QSerialPort::TwoStop;
    else
        return std::nullopt;
    return s;
}

// A driver that still counts bytes a second after the wire would have taken them is stuck or
// not telling: it must not hold every reply back for good.
constexpr qint64 DriverTrustNs = 1000000000;

bool isCharDevice(const QString& path)
{
    struct stat sb {};
    return ::stat(QFile::encodeName(path).constData(), &sb) == 0 && S_ISCHR(sb.st_mode);
}

}  // namespace

SerialPort::SerialPort(QObject* parent) : QObject(parent), port_(new QSerialPort(this))
{
    clock_.start();
    setByteNsecs();
    port_->setReadBufferSize(inBufferSize_);
    connect(port_, &QSerialPort::readyRead, this, &SerialPort::onReadyRead);
    connect(port_, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError e) { onError(int(e)); });
}

SerialPort::~SerialPort()
{
    close();
}

bool SerialPort::setSettings(const QString& settings)
{
    if (!parseSettings(settings)) {
        error_ = QStringLiteral("Invalid port settings: %1").arg(settings);
        return false;
    }
    settings_ = settings;
    setByteNsecs();
    if (isOpen()) {
        const LineSettings s = *parseSettings(settings_);
        port_->setBaudRate(s.baud);
        port_->setParity(s.parity);
        port_->setDataBits(s.dataBits);
        port_->setStopBits(s.stopBits);
    }
    return true;
}

void SerialPort::setInBufferSize(int bytes)
{
    inBufferSize_ = bytes;
    port_->setReadBufferSize(bytes);
}

void SerialPort::setRThreshold(int bytes)
{
    rThreshold_ = qMax(0, bytes);
}

bool SerialPort::open()
{
    if (isOpen()) {
        error_ = QStringLiteral("Port already open");
        return false;
    }
    device_ = comPortDevice(commPort_);
    if (device_.isEmpty()) {
        error_ = QStringLiteral("COM%1: no such serial port").arg(commPort_);
        return false;
    }
    if (!QFileInfo::exists(device_)) {
        error_ = QStringLiteral("COM%1: %2 not found").arg(commPort_).arg(device_);
        return false;
    }
    if (!QFileInfo(device_).isAbsolute() || !isCharDevice(device_)) {
        error_ = QStringLiteral("COM%1: %2 is not a serial device").arg(commPort_).arg(device_);
        return false;
    }
    const LineSettings s = *parseSettings(settings_);
    port_->setPortName(device_);
    port_->setBaudRate(s.baud);
    port_->setParity(s.parity);
    port_->setDataBits(s.dataBits);
    port_->setStopBits(s.stopBits);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!port_->open(QIODevice::ReadWrite)) {
        error_ = QStringLiteral("COM%1 (%2): %3").arg(commPort_).arg(device_, port_->errorString());
        port_->clearError();
        return false;
    }
    commEvent_ = 0;
    error_.clear();
    held_.clear();
    return true;
}

bool SerialPort::isOpen() const
{
    return port_->isOpen();
}

void SerialPort::close()
{
    if (!port_->isOpen())
        return;
    flush();
    port_->close();
}

void SerialPort::clearInBuffer()
{
    held_.clear();
    if (isOpen())
        port_->clear(QSerialPort::Input);
}

void SerialPort::clearOutBuffer()
{
    if (isOpen())
        port_->clear(QSerialPort::Output);
}

// Also what the driver holds and Qt has not read yet: bytes that came while this thread slept.
int SerialPort::inBufferCount() const
{
    return isOpen() ? readable() + driverCount(TIOCINQ) : 0;
}

int SerialPort::readable() const
{
    return int(held_.size() + port_->bytesAvailable());
}

int SerialPort::outBufferCount() const
{
    return isOpen() ? int(port_->bytesToWrite()) : 0;
}

QByteArray SerialPort::input()
{
    if (!isOpen())
        return {};
    QByteArray bytes = inputLen_ > 0 ? held_.left(inputLen_) : held_;
    held_.remove(0, bytes.size());
    const qsizetype rest = inputLen_ > 0 ? inputLen_ - bytes.size() : -1;
    bytes += rest < 0 ? port_->readAll() : port_->read(rest);
    return bytes;
}

bool SerialPort::output(const QByteArray& data)
{
    if (!isOpen()) {
        error_ = QStringLiteral("Port is not open");
        return false;
    }
    // What the port has taken in already stays; what comes while these bytes go out is dropped.
    if (dropWhileSending_)
        held_ += port_->readAll();
    // Taken before the write: the far end cannot have had the bytes any sooner.
    const qint64 handed = clock_.nsecsElapsed();
    if (port_->write(data) != data.size()) {
        error_ = port_->errorString();
        return false;
    }
    // Hand the bytes to the driver now rather than on the next pass of the event loop.
    port_->flush();
    wireFreeAt_ = qMax(wireFreeAt_, handed) + data.size() * byteNsecs_;
    return true;
}

bool SerialPort::sending() const
{
    // On the wire by the clock alone, without asking the driver.
    return clock_.nsecsElapsed() < wireFreeAt_ || msecsUntilSent() > 0;
}

int SerialPort::msecsUntilSent() const
{
    const qint64 now = clock_.nsecsElapsed();
    const qint64 onWire = wireFreeAt_ - now;
    const qint64 queued = now < wireFreeAt_ + DriverTrustNs ? bytesQueued() * byteNsecs_ : 0;
    const qint64 ns = qMax(onWire, queued);
    return ns > 0 ? int((ns + 999999) / 1000000) : 0;
}

int SerialPort::wireMsecs(int bytes) const
{
    return int((qMax(0, bytes) * byteNsecs_ + 999999) / 1000000);
}

void SerialPort::setByteNsecs()
{
    const LineSettings s = parseSettings(settings_).value_or(LineSettings{});
    // In half bits, for 1.5 stop bits.
    const int stopHalves = s.stopBits == QSerialPort::OneStop ? 2 : s.stopBits == QSerialPort::OneAndHalfStop ? 3 : 4;
    const int halves = 2 * (1 + int(s.dataBits) + (s.parity == QSerialPort::NoParity ? 0 : 1)) + stopHalves;
    byteNsecs_ = halves * 500000000LL / s.baud;
}

// Bytes not yet on the wire: in Qt's buffer, or in the driver's, where it tells.
int SerialPort::bytesQueued() const
{
    return isOpen() ? int(port_->bytesToWrite()) + driverCount(TIOCOUTQ) : 0;
}

// The driver's count of bytes in (TIOCINQ) or out (TIOCOUTQ); 0 where it does not tell.
int SerialPort::driverCount(unsigned long request) const
{
    int count = 0;
    return ::ioctl(port_->handle(), request, &count) == 0 ? qMax(0, count) : 0;
}

bool SerialPort::flush(int msecs)
{
    if (!isOpen())
        return false;
    while (port_->bytesToWrite() > 0) {
        if (!port_->waitForBytesWritten(msecs))
            return false;
    }
    return true;
}

void SerialPort::sleep(int ms)
{
    flush();
    if (ms > 0)
        QThread::msleep(ulong(ms));
}

void SerialPort::onReadyRead()
{
    if (dropWhileSending_ && isOpen() && sending()) {
        port_->readAll();
        return;
    }
    checkThreshold();
}

void SerialPort::checkThreshold()
{
    // A handler that runs a nested event loop (a message box) must not be entered again by the
    // bytes that arrive meanwhile; they are looked at once it returns.
    if (inReceive_) {
        receivePending_ = true;
        return;
    }
    inReceive_ = true;
    do {
        receivePending_ = false;
        if (rThreshold_ > 0 && isOpen() && readable() >= rThreshold_) {
            commEvent_ = comEvReceive;
            QPointer<SerialPort> self(this);
            emit receive();
            if (!self)
                return;
        }
    } while (receivePending_);
    inReceive_ = false;
}

void SerialPort::onError(int error)
{
    const auto e = QSerialPort::SerialPortError(error);
    if (e == QSerialPort::NoError || e == QSerialPort::TimeoutError || e == QSerialPort::NotOpenError)
        return;
    if (!port_->isOpen())
        return;
    // A vanished device keeps raising errors for as long as it stays open.
    error_ = port_->errorString();
    commEvent_ = comEventErrorBase + error;
    port_->clearError();
    QTimer::singleShot(0, this, [this] {
        if (!port_->isOpen())
            return;
        port_->close();
        emit closedOnError(error_);
    });
}

}  // namespace platform
