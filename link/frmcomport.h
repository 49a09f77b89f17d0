#pragma once
// Settings > COM Port: the port window lists COM1 to COM20, enables those that a quick probe
// opens, and sets ComPortNo on OK. The probe opens the port at 19200 baud, sends "ATI1" and a
// carriage return, waits 200 ms without reading and closes it; opening is what counts.

#include "platform/serialport.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;

// The probe on a given port control: true when COM n opens.
bool probeComPort(platform::SerialPort& port, int n);

// The main window's CheckPort, on a port control of its own.
bool CheckPort(int PortID);

class frmComPort : public QDialog {
    Q_OBJECT

public:
    // Loading probes the twenty ports, so the window opens only after them.
    explicit frmComPort(QWidget* parent = nullptr);

    bool ProbePort(int n);

    QGroupBox* Frame1;
    std::array<QRadioButton*, 20> Option1{};
    std::array<QPushButton*, 2> Command1{};
    platform::SerialPort MSComm1;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Command1_Click(int index);
};

// The Click of mnuSet_COM: commits the pending edit, then shows the port window modally as a
// window of its own, owned by no other (centred on the screen). The main window the menu
// belongs to is passed in but not used.
void showComPortWindow(QWidget* mainWindow = nullptr);
