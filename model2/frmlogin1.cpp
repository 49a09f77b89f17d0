/*
 * Wires the second password window onto PasswordWindow. Its four named members alias the base's
 * label, box and buttons. OK runs the base's checkPassword, and a right password hides the window
 * and ends it accepted.
 */
#include "model2/frmlogin1.h"

#include "model2/w6factory.h"

#include <QPushButton>

namespace {

const PasswordWindow::Places places = {
    {4125, 1725}, {840, 255, 1080, 270}, {1920, 240, 1725, 270}, {960, 915, 1095, 375}, {2520, 915, 1095, 375},
};

}  // namespace

frmLogin1::frmLogin1(QWidget* owner)
    : PasswordWindow(owner, places, w6::login1Password()),
      lblLabels1(label_), txtPassword1(box_), CmdOK1(ok_), CmdCancel1(cancel_)
{
    connect(CmdOK1, &QPushButton::clicked, this, &frmLogin1::CmdOK1_Click);
    connect(CmdCancel1, &QPushButton::clicked, this, &frmLogin1::CmdCancel1_Click);
}

void frmLogin1::CmdOK1_Click()
{
    checkPassword();
}

void frmLogin1::rightPassword()
{
    hide();
    done(QDialog::Accepted);
}

void frmLogin1::CmdCancel1_Click()
{
    // Cancel ends the dialog rejected without any check.
    done(QDialog::Rejected);
}
