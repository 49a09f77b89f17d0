/*
 * Builds the shared transfer window and the message boxes its checks raise. The constructor lays
 * out the progress bar, label and read-only log box. It then binds the link's machine to MemData,
 * SignalMode, DebugMode and the window's question boxes. The close box and Esc both end in the
 * subclass's Unload.
 */
#include "link/transferwindow.h"

#include "image/state.h"
#include "platform/dialogsetup.h"
#include "platform/prompts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QVBoxLayout>

using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

QString checkTitle(const CloneJob& job)
{
    // A zero warningTitle falls back to the fixed title "Warning".
    return job.warningTitle ? Txt(job.warningTitle) : QStringLiteral("Warning");
}

}  // namespace

void CloneQuestionBoxes::modelRefused(const CloneJob& job)
{
    platform::msgBox(Txt(job.modelWrongText), Buttons::Ok, Icon::Critical, checkTitle(job));
}

bool CloneQuestionBoxes::modelEnds(const CloneJob& job)
{
    return platform::msgBox(Txt(job.modelWrongText), Buttons::OkCancel, Icon::Critical, checkTitle(job))
           == Answer::Ok;
}

bool CloneQuestionBoxes::identGoesOn(const CloneJob& job)
{
    return platform::msgBox(Txt(job.identCheckText), Buttons::OkCancel, Icon::Critical, checkTitle(job), 0)
           == Answer::Ok;
}

TransferWindow::TransferWindow(QWidget* parent) : QDialog(parent), link_(*this, this)
{
    platform::setUpFixedDialog(this);
    prgPercent = new QProgressBar(this);
    prgPercent->setTextVisible(false);
    lblPercent = new QLabel(this);
    Text1 = new QPlainTextEdit(this);
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont logFont(QStringLiteral("Times New Roman"));
    logFont.setPointSizeF(8.25);
    Text1->setFont(logFont);
    // SetFixedSize sizes the dialog to what its layout needs, so with Text1 hidden, the window
    // fits just the bar and the label.
    Text1->setMinimumSize(420, 260);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prgPercent);
    layout->addWidget(lblPercent);
    layout->addWidget(Text1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The machine works on the image and modes in the shared state, and asks its check questions
    // through questions_.
    link_.machine.bind(st().MemData, st().SignalMode, st().DebugMode, questions_);
}

void TransferWindow::reject()
{
    // QDialog's own reject would only hide the window; going through close makes Esc pass
    // closeEvent and so Unload.
    close();
}

void TransferWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    Unload();
}

void TransferWindow::showLog(QString log)
{
    // log arrives as a copy, so replacing each CRLF with a single newline leaves the caller's
    // string as it was.
    Text1->setPlainText(log.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}
