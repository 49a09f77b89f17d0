#pragma once
// The password window in front of the factory window: the right password hides it and opens
// the factory window over it; it goes away when that window closes.

#include "factory/passwordwindow.h"

class frmLogin : public PasswordWindow {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* owner);

    QLabel* lblLabels;
    QLineEdit* txtPassword;
    QPushButton* CmdOk;
    QPushButton* CmdCancel;

    // Set by the right password, cleared by Cancel; nothing reads it.
    bool LoginSucceeded = false;

    void CmdOk_Click();
    void CmdCancel_Click();

protected:
    void rightPassword() override;
};

// Program > Advanced after its commit: the password window, modal over `owner`, and behind it
// the factory window. Returns when both have closed.
void showFactoryLogin(QWidget* owner);
