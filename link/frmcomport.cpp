/*
 * Builds the COM port window and the probe it runs. The constructor lays out twenty radio buttons
 * in a grid. It probes each port through ProbePort on the window's own MSComm1 and enables only
 * those that open. Command1_Click writes the checked port back into ComPortNo. CheckPort runs the
 * same probe on a fresh local port control.
 */
#include "link/frmcomport.h"

#include "image/state.h"
#include "link/mainhost.h"
#include "platform/dialogsetup.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int ProbeWait = 200;
}

bool probeComPort(platform::SerialPort& port, int n)
{
    port.setCommPort(n);
    if (!port.setSettings(QStringLiteral("19200,N,8,1")))
        return false;
    port.setInputLen(0);
    if (!port.open())
        return false;
    // A failed send closes the port that was just opened before reporting failure.
    if (!port.output(QByteArrayLiteral("ATI1\r"))) {
        port.close();
        return false;
    }
    // Whatever the device answers is never read.
    port.sleep(ProbeWait);
    port.close();
    return true;
}

bool CheckPort(int PortID)
{
    platform::SerialPort port;
    return probeComPort(port, PortID);
}

frmComPort::frmComPort(QWidget* parent) : QDialog(parent)
{
    const LinkTexts& t = st().profile->link.texts;
    platform::setUpFixedDialog(this, Txt(t.portWindow), st().profile->icon);
    Frame1 = new QGroupBox(Txt(t.portWindow), this);
    auto* grid = new QGridLayout(Frame1);
    for (int i = 0; i < 20; ++i) {
        Option1[std::size_t(i)] = new QRadioButton(QStringLiteral("COM%1").arg(i + 1), Frame1);
        // i / 5 and i % 5 fill the grid row by row, five to a row: COM7, index 6, lands in row 1,
        // column 1.
        grid->addWidget(Option1[std::size_t(i)], i / 5, i % 5);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        // Index 0 is OK and index 1 is Cancel; Command1_Click tells them apart only by that index.
        Command1[std::size_t(i)] = new QPushButton(Txt(i == 0 ? t.ok : t.cancel), this);
        // With autoDefault off, neither button becomes a default that Enter would press.
        Command1[std::size_t(i)]->setAutoDefault(false);
        buttons->addWidget(Command1[std::size_t(i)]);
        connect(Command1[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (int i = 0; i < 20; ++i)
        Option1[std::size_t(i)]->setEnabled(ProbePort(i + 1));
    // ComPortNo counts from 1 and the array from 0: ComPortNo 3 checks Option1[2], COM3, while 0
    // or anything above 20 checks nothing.
    const int chosen = st().ComPortNo - 1;
    // Shown selected even when that port did not open; OK then keeps it.
    if (chosen >= 0 && chosen < 20)
        Option1[std::size_t(chosen)]->setChecked(true);
}

bool frmComPort::ProbePort(int n)
{
    return probeComPort(MSComm1, n);
}

void frmComPort::Command1_Click(int index)
{
    if (index == 0) {
        // Radio buttons sharing Frame1 are exclusive, so at most one is checked; with none
        // checked, ComPortNo keeps its value. Cancel changes nothing, and both buttons close
        // through accept.
        for (int i = 0; i < 20; ++i)
            if (Option1[std::size_t(i)]->isChecked())
                st().ComPortNo = uint8_t(i + 1);
    }
    accept();
}

void frmComPort::keyPressEvent(QKeyEvent* event)
{
    // Neither Enter nor Esc closes this window; only its buttons and close box do.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void showComPortWindow(QWidget*)
{
    if (MainHost* h = mainHost())
        h->commitPendingEdit();
    // Modal to the whole application all the same: exec() blocks every other window.
    frmComPort w;
    w.exec();
}
