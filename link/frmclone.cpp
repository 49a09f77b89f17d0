#include "link/frmclone.h"

#include "image/state.h"
#include "link/mainhost.h"
#include "platform/prompts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>

namespace {

QPointer<frmClone> theWindow;

const LinkProfile& linkProfile()
{
    return st().profile->link;
}

}  // namespace

frmClone* frmClone::instance()
{
    if (!theWindow)
        theWindow = new frmClone;
    return theWindow;
}

frmClone* frmClone::loaded()
{
    return theWindow;
}

// Not owned by the main window: disabling it during the transfer must not disable this one.
frmClone::frmClone() : TransferWindow(nullptr)
{
    lblPercent->setText(QStringLiteral("Completion Percentage:  50%"));
    Form_Load();
}

frmClone::~frmClone()
{
    link_.halt();
}

void frmClone::Form_Load()
{
    link_.machine.TransferLog.clear();
    link_.machine.ResendCount = 0;
    Text1->clear();
    if (st().DebugMode) {
        if (MainHost* h = mainHost(); h && h->widget()) {
            adjustSize();
            move(h->widget()->geometry().center() - rect().center());
        }
        show();
    } else {
        Text1->hide();
    }
}

void frmClone::TransferDatas()
{
    MainHost* host = mainHost();
    if (host)
        host->setMainEnabled(false);
    // A new attempt: the one Retry cut short is not decoded. Only the end of a read decodes,
    // or closing the debug window in the middle of one; a port that will not open is neither.
    running_ = false;
    QString error;
    if (!link_.openPort(error)) {
        platform::msgBox(error, platform::Buttons::Ok, platform::Icon::Exclamation, QString());
        Unload();
        return;
    }
    const LinkProfile& l = linkProfile();
    const int dir = st().TransferDir;
    link_.machine.setJob(cloneJob(l, dir));
    setWindowTitle(Txt(dir ? l.texts.writeCaption : l.texts.readCaption));
    prgPercent->setMaximum(link_.machine.progressMax());
    running_ = true;
    link_.begin();
    showProgress();
    if (host)
        host->setStatusText(QString(), true);
}

void frmClone::showProgress()
{
    prgPercent->setValue(link_.machine.progressValue());
    lblPercent->setText(link_.machine.percentCaption());
}

void frmClone::packetSent()
{
    showProgress();
    if (MainHost* h = mainHost()) {
        h->setStatusText(link_.machine.TransferLog, true);
        h->setComStatus(Txt(linkProfile().texts.panelTransferring));
    }
}

void frmClone::progressed()
{
    showProgress();
}

void frmClone::endReported()
{
    if (st().DebugMode)
        showLog(link_.machine.debugBoxLog());
    if (MainHost* h = mainHost()) {
        h->setComStatus(link_.machine.panelText());
        h->setStatusText(link_.machine.TransferLog, linkProfile().caretToEndAtEnd);
    }
}

void frmClone::retry()
{
    TransferDatas();
}

void frmClone::finished()
{
    decodeRead();
    if (!st().DebugMode)
        Unload();
}

void frmClone::decodeRead()
{
    const bool wasRunning = running_;
    running_ = false;
    if (!wasRunning || link_.machine.job().write)
        return;
    // Also after a failed or cancelled read: the rows received so far are in the image.
    ReadFreqLimits();
    if (MainHost* h = mainHost())
        h->refreshChannels();
    // Only an image that came whole from the radio counts as saved. After a read that failed
    // or was cancelled, closing still asks about the edits made before it and the rows it brought.
    if (link_.machine.succeeded())
        BackupMemData();
}

void frmClone::Unload()
{
    if (unloading_)
        return;
    unloading_ = true;
    link_.sayGoodbye();
    // A debug window closed in the middle of a read: the grid must still show what the image
    // now holds.
    decodeRead();
    if (MainHost* h = mainHost())
        h->setMainEnabled(true);
    hide();
    if (theWindow == this)
        theWindow = nullptr;
    deleteLater();
}
