#pragma once
// The second program's main window: the shared main window over the W6 profile, with what it
// truly replaces. Setup > Communication Port is a submenu of COM1 to COM4, enabled by a probe at
// start-up; a left press with Ctrl alone on the status bar runs the hidden Program > Advanced.

#include "mainwin/frmmain.h"

#include <array>

class W6MainWindow : public frmMain {
    Q_OBJECT
public:
    explicit W6MainWindow(QWidget* parent = nullptr);

    // mnuSet_COM1 to mnuSet_COM4.
    std::array<QAction*, 4> mnuSet_COMn{};

    // Entry n (1-4): commits the pending edit, makes port n the port of the next transfer and
    // moves the check mark to it. Nothing is probed or stored.
    void SelectComPort(int n);

    // The port menu has no command of its own.
    void mnuSet_COM_Click() override {}

protected:
    void startUpPorts() override;
    void staDateTime_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) override;

private:
    void markComPort();
};
