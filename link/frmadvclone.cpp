#include "link/frmadvclone.h"

#include "image/state.h"
#include "platform/prompts.h"

#include <QPlainTextEdit>
#include <QProgressBar>

namespace {

QPointer<frmAdvClone> theWindow;

}  // namespace

void StartAdvTransfer(FactoryWindow& adv)
{
    QPointer<frmAdvClone> w = frmAdvClone::loaded();
    if (!w)
        w = new frmAdvClone(adv);  // in debug mode this starts the transfer
    if (!st().DebugMode) {
        w->TransferDatas();
        return;
    }
    // When the port would not open, the load has already unloaded it; deleteLater has not yet
    // cleared w, so ask whether it is still the loaded window.
    if (w && frmAdvClone::loaded() == w)
        w->exec();
}

frmAdvClone* frmAdvClone::loaded()
{
    return theWindow;
}

frmAdvClone::frmAdvClone(FactoryWindow& adv)
    : TransferWindow(adv.widget()), adv_(&adv), advWidget_(adv.widget())
{
    theWindow = this;
    setWindowTitle(QStringLiteral("Form1"));

    link_.machine.TransferLog.clear();
    link_.machine.ResendCount = 0;
    if (st().DebugMode)
        TransferDatas();
    else
        Text1->hide();
}

frmAdvClone::~frmAdvClone()
{
    if (theWindow == this)
        theWindow = nullptr;
    if (!unloading_) {
        // The factory window is going away under a running transfer: end it here, tell the
        // radio, and call nothing of the window that is being destroyed.
        unloading_ = true;
        link_.sayGoodbye(false);
    }
    link_.halt();
}

void frmAdvClone::TransferDatas()
{
    QString error;
    if (!link_.openPort(error)) {
        platform::msgBox(error, platform::Buttons::Ok, platform::Icon::Exclamation, QString());
        // Unloading gives the factory window its busy label and buttons back.
        Unload();
        return;
    }
    status_ = adv_->CloneTunStatus();
    link_.machine.setJob(factoryJob(st().profile->link, status_));
    link_.begin();
}

void frmAdvClone::endReported()
{
    if (!st().DebugMode)
        return;
    showLog(link_.machine.debugBoxLog());
    link_.MSComm1.sleep(cloneTiming().debugEndWait);
}

void frmAdvClone::retry()
{
    TransferDatas();
}

void frmAdvClone::finished()
{
    link_.MSComm1.close();
    // Also after a failed or cancelled read: the window shows what the image now holds.
    if (advWidget_) {
        if (status_ == 0) {
            ReadFreqLimits();
            adv_->RefreshFreqSet();
        } else if (status_ == 2) {
            adv_->RefreshAnalogSet();
            adv_->RefreshDevDatas();
        }
    }
    if (!st().DebugMode)
        Unload();
}

void frmAdvClone::Unload()
{
    if (unloading_)
        return;
    unloading_ = true;
    link_.sayGoodbye();
    if (advWidget_) {
        if (QWidget* l = adv_->Label2())
            l->hide();
        for (int i = 0; i < 4; ++i)
            if (QWidget* b = adv_->CmdAdv(i))
                b->setEnabled(true);
    }
    if (theWindow == this)
        theWindow = nullptr;
    if (isModal() && isVisible())
        done(QDialog::Rejected);
    hide();
    deleteLater();
}
