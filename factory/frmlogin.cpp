#include "factory/frmlogin.h"

#include "factory/frmadv.h"
#include "factory/password.h"
#include "image/state.h"
#include "platform/editkit.h"
#include "platform/prompts.h"
#include "platform/screenplace.h"
#include "platform/twips.h"
#include "platform/windowicon.h"

#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>

namespace {

// The password box shows a "*" for each character, whatever the desktop's style would use.
class StarStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

}  // namespace

frmLogin::frmLogin(QWidget* owner) : QDialog(owner)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    platform::setProgramIcon(this, st().profile->icon);
    setFixedSize(twipsX(3360), twipsY(1380));
    setWindowTitle(Txt(1391));

    lblLabels = new QLabel(Txt(1392), this);
    lblLabels->setGeometry(twipsRect(240, 180, 1080, 270));
    txtPassword = new QLineEdit(this);
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setMaxLength(6);
    auto* stars = new StarStyle;
    stars->setParent(txtPassword);
    txtPassword->setStyle(stars);
    txtPassword->setGeometry(twipsRect(1320, 165, 1725, 270));
    CmdOk = new QPushButton(Txt(1058), this);
    CmdOk->setGeometry(twipsRect(360, 840, 1095, 375));
    CmdCancel = new QPushButton(Txt(1059), this);
    CmdCancel->setGeometry(twipsRect(1920, 840, 1095, 375));
    // The boxes keep at least the height their text needs.
    for (QWidget* w : std::initializer_list<QWidget*>{txtPassword, CmdOk, CmdCancel}) {
        QRect r = w->geometry();
        const int h = std::max(r.height(), w->sizeHint().height());
        r.moveTop(r.top() - (h - r.height()) / 2);
        r.setHeight(h);
        w->setGeometry(r);
    }

    // Enter in the box only moves on to OK; Enter on OK checks.
    platform::handleEditKeys(txtPassword, {[this] {
                                               CmdOk->setFocus(Qt::TabFocusReason);
                                               return true;
                                           },
                                           {}, {}, {}});
    platform::enterPressesButton(CmdOk);
    platform::enterPressesButton(CmdCancel);
    connect(CmdOk, &QPushButton::clicked, this, &frmLogin::CmdOk_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &frmLogin::CmdCancel_Click);
    txtPassword->setFocus();
}

void frmLogin::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!centred_) {
        centred_ = true;
        platform::centreOnScreen(this);
    }
}

void frmLogin::CmdOk_Click()
{
    const PasswordSetting& setting = st().profile->factory.login;
    if (!factory::passwordMatches(txtPassword->text(), setting.key, setting.defaultHash)) {
        platform::msgBox(Txt(1390), platform::Buttons::Ok, platform::Icon::None, Txt(1391));
        txtPassword->setFocus(Qt::OtherFocusReason);
        txtPassword->home(false);
        txtPassword->end(true);
        return;
    }
    LoginSucceeded = true;
    hide();
    {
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
    // A program whose profile has no factory window yet opens nothing.
    if (st().profile->factory.tree.empty())
        return;
    frmLogin login(owner);
    login.exec();
}
