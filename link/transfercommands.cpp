/*
 * Runs the two transfer menu commands. Each commits the pending edit and asks through confirm.
 * Only on OK does it set TransferDir (0 read, 1 write) before frmClone's TransferDatas starts the
 * transfer.
 */
#include "link/transfercommands.h"

#include "image/filecommands.h"
#include "image/state.h"
#include "link/frmclone.h"
#include "link/mainhost.h"
#include "platform/prompts.h"

#include <exception>

using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

// Joins the command's text and the continue question with a CRLF into one OK/Cancel box titled
// with the product; only OK counts as consent.
bool confirm(int captionText)
{
    const LinkTexts& t = st().profile->link.texts;
    return platform::msgBox(Txt(captionText) + QStringLiteral("\r\n") + Txt(t.continueQuestion),
                            Buttons::OkCancel, Icon::Question, st().profile->product, 0)
        == Answer::Ok;
}

}  // namespace

void mnuTransfer_Read_Click()
{
    MainHost* host = mainHost();
    if (host)
        host->commitPendingEdit();
    if (!confirm(st().profile->link.texts.readConfirm))
        return;
    st().TransferDir = 0;
    // The read itself takes the change snapshot once the whole image has come.
    frmClone::instance()->TransferDatas();
    if (host)
        host->setCaption(BuildCaption());
}

void mnuTransfer_Write_Click()
{
    MainHost* host = mainHost();
    // A std::exception thrown while preparing or starting the write is reported with the
    // cannotOpen text and goes no further.
    try {
        if (host) {
            host->focusStatus();
            host->commitPendingEdit();
            // Names are saved before the confirmation, so they are stored even when the user then
            // cancels.
            host->saveChannelNames();
        }
        if (!confirm(st().profile->link.texts.writeConfirm))
            return;
        st().TransferDir = 1;
        frmClone::instance()->TransferDatas();
    } catch (const std::exception&) {
        platform::msgBox(Txt(st().profile->link.texts.cannotOpen), Buttons::Ok, Icon::Critical,
                         st().profile->product);
    }
}
