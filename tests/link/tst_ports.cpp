// COM numbers to devices, the serial port layer, the probe and the port window.

#include "link/frmcomport.h"
#include "model1/quarnelprofile.h"
#include "tests/link/linkfixture.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <pty.h>
#include <unistd.h>

class TestPorts : public QObject {
    Q_OBJECT

    static void clearOverrides()
    {
        for (int n = 1; n <= 20; ++n)
            platform::setComPortOverride(n, QString());
    }

private slots:
    void init()
    {
        resetState(quarnelProfile());
        clearOverrides();
    }
    void cleanup() { clearOverrides(); }

    void comOrder_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("ordered");
        QTest::newRow("usb, then acm, then the rest")
            << QStringList{"ttyS0", "ttyACM0", "ttyUSB1", "rfcomm0", "ttyUSB0"}
            << QStringList{"ttyUSB0", "ttyUSB1", "ttyACM0", "rfcomm0", "ttyS0"};
        QTest::newRow("numbers, not letters") << QStringList{"ttyUSB10", "ttyUSB2", "ttyACM11", "ttyACM3"}
                                              << QStringList{"ttyUSB2", "ttyUSB10", "ttyACM3", "ttyACM11"};
        QTest::newRow("none") << QStringList{} << QStringList{};
    }
    void comOrder()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, ordered);
        QCOMPARE(platform::orderedPortNames(names), ordered);
    }

    void overrideWins()
    {
        platform::setComPortOverride(4, QStringLiteral("/dev/pts/42"));
        QCOMPARE(platform::comPortDevice(4), QStringLiteral("/dev/pts/42"));
        QCOMPARE(QSettings().value("Ports/COM4").toString(), QStringLiteral("/dev/pts/42"));
        QCOMPARE(platform::comPortDevice(0), QString());
    }

    // COM numbers without an override take the devices no override names, in order.
    void overridesHideNoDevice_data()
    {
        QTest::addColumn<QStringList>("overrides");  // "n=path"
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<QStringList>("com");  // COM1, COM2, ... as resolved
        const QStringList two{"/dev/ttyUSB0", "/dev/ttyS0"};
        QTest::newRow("no override") << QStringList{} << two << QStringList{"/dev/ttyUSB0", "/dev/ttyS0", ""};
        QTest::newRow("COM1 elsewhere") << QStringList{"1=/tmp/radio"} << QStringList{"/dev/ttyS0"}
                                        << QStringList{"/tmp/radio", "/dev/ttyS0", ""};
        QTest::newRow("COM2 elsewhere") << QStringList{"2=/tmp/radio"} << two
                                        << QStringList{"/dev/ttyUSB0", "/tmp/radio", "/dev/ttyS0", ""};
        QTest::newRow("a device moved to COM3") << QStringList{"3=/dev/ttyUSB0"} << two
                                                << QStringList{"/dev/ttyS0", "", "/dev/ttyUSB0", ""};
        QTest::newRow("overrides beyond the devices") << QStringList{"1=/tmp/a", "4=/tmp/b"} << two
                                                      << QStringList{"/tmp/a", "/dev/ttyUSB0", "/dev/ttyS0", "/tmp/b", ""};
    }
    void overridesHideNoDevice()
    {
        QFETCH(QStringList, overrides);
        QFETCH(QStringList, devices);
        QFETCH(QStringList, com);
        QMap<int, QString> map;
        for (const QString& o : overrides)
            map.insert(o.section(QLatin1Char('='), 0, 0).toInt(), o.section(QLatin1Char('='), 1));
        QStringList resolved;
        for (int n = 1; n <= com.size(); ++n)
            resolved << platform::comPortDevice(n, map, devices);
        QCOMPARE(resolved, com);
        // The settings feed the same rule.
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            platform::setComPortOverride(it.key(), it.value());
        const QStringList system = platform::serialDevices();
        for (int n = 1; n <= com.size(); ++n)
            QCOMPARE(platform::comPortDevice(n), platform::comPortDevice(n, map, system));
    }

    // A settings string, and the time a 68-byte packet takes on the wire by it: a start bit,
    // the data and parity bits and the stop bits a byte.
    void settingsString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("wireMs");
        QTest::newRow("clone") << "9600,N,8,1" << true << 71;
        QTest::newRow("probe") << "19200,N,8,1" << true << 36;
        QTest::newRow("even, 7, 2") << "4800,e,7,2" << true << 156;
        QTest::newRow("one and a half") << "1200,O,5,1.5" << true << 482;
        QTest::newRow("three fields") << "9600,N,8" << false << 71;
        QTest::newRow("no speed") << "fast,N,8,1" << false << 71;
        QTest::newRow("parity X") << "9600,X,8,1" << false << 71;
        QTest::newRow("nine bits") << "9600,N,9,1" << false << 71;
        QTest::newRow("three stops") << "9600,N,8,3" << false << 71;
    }
    void settingsString()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, wireMs);
        platform::SerialPort port;
        QCOMPARE(port.setSettings(text), valid);
        QCOMPARE(port.settings(), valid ? text : QStringLiteral("9600,N,8,1"));
        QCOMPARE(port.wireMsecs(68), wireMs);
    }

    // What arrives while the port's own bytes are still on the wire cannot answer them: it is
    // dropped. What was there before, and what comes after, is kept.
    void inputWhileSendingIsDropped()
    {
        int master = -1;
        int slave = -1;
        char name[256] = {};
        QCOMPARE(::openpty(&master, &slave, name, nullptr, nullptr), 0);
        platform::setComPortOverride(2, QString::fromLocal8Bit(name));
        platform::SerialPort port;
        port.setCommPort(2);
        port.setDropWhileSending(true);
        QVERIFY2(port.open(), qPrintable(port.errorString()));
        // "a" is in before the port sends: the receive event says it has taken it in.
        QSignalSpy received(&port, &platform::SerialPort::receive);
        port.setRThreshold(1);
        QCOMPARE(::write(master, "a", 1), ssize_t(1));
        QTRY_COMPARE(received.size(), 1);
        port.setRThreshold(0);

        QVERIFY(!port.sending());
        // A second on the wire: long enough for "b" to be seen while it lasts, however busy
        // the machine.
        QVERIFY(port.output(QByteArray(960, 'W')));
        QVERIFY(port.sending());
        QVERIFY(port.msecsUntilSent() > 900 && port.msecsUntilSent() <= 1000);
        QCOMPARE(::write(master, "b", 1), ssize_t(1));
        QTRY_VERIFY_WITH_TIMEOUT(!port.sending(), 1500);
        QCOMPARE(port.msecsUntilSent(), 0);
        QCOMPARE(::write(master, "c", 1), ssize_t(1));
        QByteArray got;
        QTRY_COMPARE(got += port.input(), QByteArray("ac"));
        port.close();
        ::close(master);
        ::close(slave);
    }

    // The receive event comes once the threshold is reached, and not before.
    void receiveThreshold()
    {
        FakeRadio radio;
        QVERIFY(radio.open());
        platform::setComPortOverride(2, radio.devicePath());
        platform::SerialPort port;
        port.setCommPort(2);
        QVERIFY2(port.open(), qPrintable(port.errorString()));
        QSignalSpy events(&port, &platform::SerialPort::receive);

        port.setRThreshold(3);
        QVERIFY(port.output("PROIDW6"));
        QTRY_COMPARE(port.inBufferCount(), 2);
        QTest::qWait(50);
        QCOMPARE(events.size(), 0);

        port.clearInBuffer();
        port.setRThreshold(16);
        QVERIFY(port.output("\x02"));
        QTRY_COMPARE(events.size(), 1);
        QCOMPARE(port.commEvent(), int(platform::SerialPort::comEvReceive));
        port.setInputLen(10);
        QCOMPARE(port.input(), radio.memory().mid(0x0D00, 10));
        QCOMPARE(port.inBufferCount(), 6);
    }

    // A device that goes away closes the port instead of raising errors for ever.
    void vanishedDeviceClosesPort()
    {
        FakeRadio radio;
        QVERIFY(radio.open());
        platform::setComPortOverride(2, radio.devicePath());
        platform::SerialPort port;
        port.setCommPort(2);
        QVERIFY(port.open());
        QSignalSpy closed(&port, &platform::SerialPort::closedOnError);
        radio.closeDevice();
        QTRY_COMPARE(closed.size(), 1);
        QVERIFY(!port.isOpen());
        QVERIFY(!port.output("E"));
        QVERIFY(!port.open());
    }

    // The probe writes exactly "ATI1" and a carriage return at 19200 baud, then closes.
    void probeBytes()
    {
        auto* radio = new FakeRadio;
        QVERIFY(radio->open());
        platform::setComPortOverride(1, radio->devicePath());
        // The radio listens on a thread of its own while the probe blocks this one.
        QThread thread;
        radio->moveToThread(&thread);
        thread.start();

        QVERIFY(CheckPort(1));

        QThread* home = QThread::currentThread();
        QMetaObject::invokeMethod(radio, [radio, home] { radio->moveToThread(home); }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
        QCOMPARE(radio->received(), QByteArray("ATI1\r"));
        for (const auto& read : radio->reads())
            QCOMPARE(read.baud, 19200);
        delete radio;
    }

    void portWindowEnablesPortsThatOpen()
    {
        FakeRadio first, third;
        QVERIFY(first.open() && third.open());
        for (int n = 1; n <= 20; ++n)
            platform::setComPortOverride(n, QStringLiteral("/nonexistent/ttyUSB%1").arg(n));
        platform::setComPortOverride(1, first.devicePath());
        platform::setComPortOverride(3, third.devicePath());
        st().ComPortNo = 5;

        {
            frmComPort w;
            QCOMPARE(w.windowTitle(), QStringLiteral("Communication Port"));
            for (int i = 0; i < 20; ++i) {
                QCOMPARE(w.Option1[i]->text(), QStringLiteral("COM%1").arg(i + 1));
                QCOMPARE(w.Option1[i]->isEnabled(), i == 0 || i == 2);
            }
            // The port in use stays selected though it did not open, and OK keeps it.
            QVERIFY(w.Option1[4]->isChecked());
            w.Command1[0]->click();
            QCOMPARE(st().ComPortNo, uint8_t(5));
        }
        QTest::qWait(20);
        QCOMPARE(first.received(), QByteArray("ATI1\r"));
        QCOMPARE(third.received(), QByteArray("ATI1\r"));
        {
            frmComPort w;
            w.Option1[2]->setChecked(true);
            w.Command1[1]->click();
            QCOMPARE(st().ComPortNo, uint8_t(5));
        }
        {
            frmComPort w;
            w.Option1[2]->setChecked(true);
            w.Command1[0]->click();
            QCOMPARE(st().ComPortNo, uint8_t(3));
        }
    }

    // Settings > COM Port shows the window modally, as a window of its own.
    void portWindowIsModalWithoutOwner()
    {
        for (int n = 1; n <= 20; ++n)
            platform::setComPortOverride(n, QStringLiteral("/nonexistent/ttyUSB%1").arg(n));
        QWidget mainWindow;
        mainWindow.show();
        bool modal = false;
        QWidget* owner = &mainWindow;
        QTimer::singleShot(0, [&] {
            QWidget* shown = QApplication::activeModalWidget();
            if (auto* w = qobject_cast<frmComPort*>(shown)) {
                modal = w->isModal() && w->isVisible();
                owner = w->parentWidget();
                w->Command1[1]->click();
            } else if (shown) {
                shown->close();
            }
        });
        showComPortWindow(&mainWindow);
        QVERIFY(modal);
        QCOMPARE(owner, nullptr);
    }
};

QUARNEL_TEST(TestPorts)
#include "tst_ports.moc"
