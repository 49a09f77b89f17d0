#include "features/frmembmsg.h"

#include "image/embmsg.h"
#include "image/state.h"
#include "platform/dialogsetup.h"
#include "platform/editboxhook.h"
#include "platform/editkit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmEmbMsg::frmEmbMsg(QWidget* owner) : QDialog(owner)
{
    platform::setUpFixedDialog(this, Txt(T::EmbeddedMessage1172), st().profile->icon);

    txtMsg = new QLineEdit(this);
    // A font with Chinese glyphs, whichever of them the desktop has.
    QFont font;
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Noto Sans SC")});
    font.setPointSizeF(10.5);
    txtMsg->setFont(font);
    // Room for a full message of the widest characters, with the box's margins and caret.
    txtMsg->setMinimumWidth(platform::lineEditWidthFor(
        txtMsg, platform::widestText(txtMsg->fontMetrics(), embeddedMessageAccepts, EmbeddedMessageLength)));
    platform::filterLineEdit(txtMsg, embeddedMessageAccepts, false, EmbeddedMessageLength);
    platform::onFocusIn(txtMsg, [this](Qt::FocusReason r) { platform::selectAllOf(txtMsg, r); });
    // No context menu: the hook takes the right button and shows nothing.
    hook = new EditBoxHook(txtMsg, {});

    CmdOk = new QPushButton(Txt(T::OK), this);
    CmdCancel = new QPushButton(Txt(T::Cancel), this);
    for (QPushButton* b : {CmdOk, CmdCancel})
        b->setAutoDefault(false);
    connect(CmdOk, &QPushButton::clicked, this, &frmEmbMsg::CmdOk_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    platform::keepOpenOnEscape(this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdOk);
    buttons->addWidget(CmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtMsg);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    txtMsg->setText(loadEmbeddedMessage(st().MemData));
    // The box has the focus as the window opens, with its text selected.
    txtMsg->selectAll();
}

void frmEmbMsg::CmdOk_Click()
{
    saveEmbeddedMessage(st().MemData, txtMsg->text());
    accept();
}
