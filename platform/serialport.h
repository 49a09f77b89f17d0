#pragma once
// The serial port as the transfers use it: a port number, a "9600,N,8,1" settings string,
// input and output buffers, a receive threshold that raises a receive event, and raw bytes in
// and out. Built over QSerialPort; the port number goes through the COM resolver.
//
// Failures never throw: open(), output() and the setters report false and leave the reason in
// errorString(), the way a trapped run-time error leaves its description.

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QSerialPort;

namespace platform {

class SerialPort : public QObject {
    Q_OBJECT

public:
    // Codes of commEvent(): a receive, or 1000 + the QSerialPort error that closed the port.
    enum { comEvReceive = 2, comEventErrorBase = 1000 };

    explicit SerialPort(QObject* parent = nullptr);
    ~SerialPort() override;

    void setCommPort(int n) { commPort_ = n; }
    int commPort() const { return commPort_; }
    // "baud,parity,data bits,stop bits", parity one of N, E, O, M, S; stop bits 1, 1.5 or 2.
    bool setSettings(const QString& settings);
    QString settings() const { return settings_; }
    void setInBufferSize(int bytes);
    void setOutBufferSize(int bytes) { outBufferSize_ = bytes; }
    // A receive event is raised once the input buffer holds at least this many bytes; 0: never.
    void setRThreshold(int bytes);
    int rThreshold() const { return rThreshold_; }
    // Bytes that input() takes; 0 takes everything.
    void setInputLen(int bytes) { inputLen_ = bytes; }

    // Opens the device of commPort(). The device must be a character device: a path from the
    // settings is never opened as anything else.
    bool open();
    bool isOpen() const;
    // Flushes what is still to be written, then closes.
    void close();

    void clearInBuffer();
    void clearOutBuffer();
    int inBufferCount() const;
    int outBufferCount() const;

    QByteArray input();
    bool output(const QByteArray& data);
    // Whether bytes handed to output() may still be on their way out: held by Qt or the driver
    // (a USB adapter holds bytes back), or on the wire, which takes each byte its start, data,
    // parity and stop bits at the line's speed, counted from when it was handed to the port.
    bool sending() const;
    // Milliseconds until they have all left, as far as the port can tell; 0 once they have.
    int msecsUntilSent() const;
    // Milliseconds that `bytes` bytes take on the wire at the line's settings, rounded up.
    int wireMsecs(int bytes) const;
    // Drops what arrives while the port is still sending: the far end answers a packet only
    // once it has had all of it, so such bytes belong to something earlier.
    void setDropWhileSending(bool on) { dropWhileSending_ = on; }
    // Waits until the written bytes have left (waitForBytesWritten); before any sleep or close.
    bool flush(int msecs = 2000);
    // Flushes, then blocks the thread for ms milliseconds.
    void sleep(int ms);

    QString errorString() const { return error_; }
    int commEvent() const { return commEvent_; }

signals:
    // The receive event: the input buffer holds at least rThreshold() bytes.
    void receive();
    // The port was closed because the device failed (it vanished, or read or write failed).
    void closedOnError(const QString& reason);

private:
    void onReadyRead();
    void onError(int error);
    void checkThreshold();
    void setByteNsecs();
    int bytesQueued() const;
    int driverCount(unsigned long request) const;
    // What input() can take now.
    int readable() const;

    QSerialPort* port_;
    int commPort_ = 1;
    QString settings_ = QStringLiteral("9600,N,8,1");
    int inBufferSize_ = 1024;
    int outBufferSize_ = 512;
    int rThreshold_ = 0;
    int inputLen_ = 0;
    int commEvent_ = 0;
    QString error_;
    QString device_;
    bool inReceive_ = false;
    bool receivePending_ = false;
    bool dropWhileSending_ = false;
    QByteArray held_;  // input that came before the bytes now going out
    QElapsedTimer clock_;
    qint64 wireFreeAt_ = 0;  // on clock_, in nanoseconds
    qint64 byteNsecs_ = 0;   // one byte on the wire at the settings' speed
};

}  // namespace platform
