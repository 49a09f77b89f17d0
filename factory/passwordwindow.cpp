/*
 * Builds the shared password dialog from twip places and checks its entry. The constructor lays
 * out the label, the masked box and the buttons and clears LoginFlag. checkPassword, which the
 * subclass calls for OK, runs factory::passwordMatches with the window's setting. A wrong entry is
 * reported and selected; a right one sets LoginFlag to -1 and hands over to the subclass's
 * rightPassword.
 */
#include "factory/passwordwindow.h"

#include "factory/password.h"
#include "image/state.h"
#include "platform/dialogsetup.h"
#include "platform/editkit.h"
#include "platform/prompts.h"
#include "platform/twips.h"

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

PasswordWindow::PasswordWindow(QWidget* owner, const Places& places, PasswordSetting setting)
    : QDialog(owner), setting_(std::move(setting))
{
    platform::setUpFixedDialog(this, Txt(T::Login), QString());
    // Places are in twips and are turned into pixels here and for each control below.
    setFixedSize(twipsX(places.size.width()), twipsY(places.size.height()));

    label_ = new QLabel(Txt(T::Password), this);
    label_->setGeometry(twipsRect(places.label));
    box_ = new QLineEdit(this);
    box_->setEchoMode(QLineEdit::Password);
    box_->setMaxLength(6);
    auto* stars = new StarStyle;
    // QWidget::setStyle does not take ownership, so making the box its parent deletes the style
    // together with the box.
    stars->setParent(box_);
    box_->setStyle(stars);
    box_->setGeometry(twipsRect(places.box));
    ok_ = new QPushButton(Txt(T::OK), this);
    ok_->setGeometry(twipsRect(places.ok));
    cancel_ = new QPushButton(Txt(T::Cancel), this);
    cancel_->setGeometry(twipsRect(places.cancel));
    // The boxes keep at least the height their text needs.
    for (QWidget* w : std::initializer_list<QWidget*>{box_, ok_, cancel_}) {
        QRect r = w->geometry();
        const int h = std::max(r.height(), w->sizeHint().height());
        // The box grows around its centre. An 18-pixel box whose text needs 24 grows to 24 and
        // moves up 3; for an odd difference the shift rounds down.
        r.moveTop(r.top() - (h - r.height()) / 2);
        r.setHeight(h);
        w->setGeometry(r);
    }

    // Enter in the box only moves on to OK; Enter on OK checks.
    platform::handleEditKeys(box_, {[this] {
                                        // Returning true consumes the Enter key, so it never
                                        // reaches the dialog's default button.
                                        ok_->setFocus(Qt::TabFocusReason);
                                        return true;
                                    },
                                    {}, {}, {}});
    platform::enterPressesButton(ok_);
    platform::enterPressesButton(cancel_);
    box_->setFocus();
    // Each opening starts without a success.
    st().LoginFlag = 0;
}

void PasswordWindow::checkPassword()
{
    if (!factory::passwordMatches(box_->text(), setting_.key, setting_.defaultHash)) {
        platform::msgBox(Txt(T::WrongPasswordPleaseTryAgain), platform::Buttons::Ok, platform::Icon::None, Txt(T::Login));
        box_->setFocus(Qt::OtherFocusReason);
        // Home, then End with selection, marks the whole wrong entry so that the next typing
        // replaces it.
        box_->home(false);
        box_->end(true);
        return;
    }
    // LoginFlag is set before rightPassword runs, so the subclass already sees the success.
    st().LoginFlag = -1;
    rightPassword();
}
