/*
 * The factory login window: a PasswordWindow built from the places below and the profile's factory
 * login setting. The right password hides it and runs frmAdv modally, and only then does the login
 * close as accepted.
 */
#include "factory/frmlogin.h"

#include "factory/frmadv.h"
#include "image/state.h"
#include "platform/screenplace.h"

#include <QPushButton>

namespace {

const PasswordWindow::Places places = {
    {3360, 1380}, {240, 180, 1080, 270}, {1320, 165, 1725, 270}, {360, 840, 1095, 375}, {1920, 840, 1095, 375},
};

}  // namespace

frmLogin::frmLogin(QWidget* owner)
    : PasswordWindow(owner, places, st().profile->factory.login),
      lblLabels(label_), txtPassword(box_), CmdOk(ok_), CmdCancel(cancel_)
{
    connect(CmdOk, &QPushButton::clicked, this, &frmLogin::CmdOk_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &frmLogin::CmdCancel_Click);
    platform::centreOnFirstShow(this);
}

void frmLogin::CmdOk_Click()
{
    checkPassword();
}

void frmLogin::rightPassword()
{
    LoginSucceeded = true;
    hide();
    {
        // The scope destroys frmAdv before done() ends the login's exec, so showFactoryLogin
        // returns only after both windows have closed.
        frmAdv adv(this);
        adv.exec();
    }
    done(QDialog::Accepted);
}

void frmLogin::CmdCancel_Click()
{
    LoginSucceeded = false;
    done(QDialog::Rejected);
}

void showFactoryLogin(QWidget* owner)
{
    frmLogin login(owner);
    login.exec();
}
