#pragma once
// The second password window: its right password only notes the success in LoginFlag and
// closes it. No command of the program shows it.

#include "factory/passwordwindow.h"

class frmLogin1 : public PasswordWindow {
    Q_OBJECT
public:
    // Centred on its owner.
    explicit frmLogin1(QWidget* owner);

    QLabel* lblLabels1;
    QLineEdit* txtPassword1;
    QPushButton* CmdOK1;
    QPushButton* CmdCancel1;

    void CmdOK1_Click();
    void CmdCancel1_Click();

protected:
    void rightPassword() override;
};
