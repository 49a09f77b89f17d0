#include "mainwin/frmabout.h"

#include "image/state.h"
#include "platform/dialogsetup.h"

#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Returns the product name from the profile in the shared state; it is used in both the text and
// the window title.
QString product()
{
    return st().profile->product;
}
}  // namespace

QString frmAbout::aboutText()
{
    const QString sep = QStringLiteral("\r\n");
    // The lines are joined with CR LF, which the constructor turns into LF for the label, and the
    // release date uses the system locale's short format.
    return product() + QLatin1Char(' ') + Txt(T::RadioProgrammingSoftware) + sep
           + Txt(T::FOR) + QLatin1Char(' ') + product() + sep
           + sep
           + Txt(T::Version) + QLatin1Char(' ') + st().profile->aboutVersion + sep
           + Txt(T::Release) + QLatin1Char(' ') + QLocale::system().toString(st().profile->releaseDate, QLocale::ShortFormat)
           + sep
           + sep
           + Txt(T::CopyrightC2013Norvane) + sep
           + Txt(T::AllRightsReserved);
}

frmAbout::frmAbout(QWidget* owner) : QDialog(owner)
{
    platform::setUpFixedDialog(this, Txt(T::About1068) + QLatin1Char(' ') + product(), st().profile->icon);

    lblAbout = new QLabel(this);
    // The label shows line breaks, not carriage returns.
    lblAbout->setText(aboutText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    lblAbout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    CmdOk = new QPushButton(Txt(T::OK), this);
    CmdOk->setDefault(true);
    connect(CmdOk, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblAbout);
    layout->addWidget(line);
    layout->addWidget(CmdOk, 0, Qt::AlignRight);
    // SetFixedSize holds the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
