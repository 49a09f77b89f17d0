#include "link/clonelink.h"

#include "image/state.h"
#include "platform/prompts.h"

#include <QPointer>

#include <sys/prctl.h>

CloneTiming& cloneTiming()
{
    static CloneTiming t;
    return t;
}

CloneLink::CloneLink(CloneLinkOwner& owner, QObject* parent) : QObject(parent), owner_(owner)
{
    for (QTimer* t : {&tmrSend, &tmrOvertime}) {
        t->setSingleShot(true);
        t->setTimerType(Qt::PreciseTimer);
    }
    connect(&tmrSend, &QTimer::timeout, this, &CloneLink::tmrSend_Timer);
    connect(&tmrOvertime, &QTimer::timeout, this, &CloneLink::tmrOvertime_Timer);
    connect(&MSComm1, &platform::SerialPort::receive, this, &CloneLink::MSComm1_OnComm);
    connect(&MSComm1, &platform::SerialPort::closedOnError, this, &CloneLink::portLost);
}

CloneLink::~CloneLink()
{
    halt();
    MSComm1.disconnect(this);
}

bool CloneLink::openPort(QString& error)
{
    // A transfer waits a few milliseconds some hundreds of times; the default 50 us of slack
    // on each wake-up would add up to a noticeable share of its time.
    ::prctl(PR_SET_TIMERSLACK, 1UL);
    halted_ = false;
    // A restart while a reply is awaited must not meet the old reply timer.
    tmrSend.stop();
    tmrOvertime.stop();
    MSComm1.setRThreshold(0);
    MSComm1.close();
    MSComm1.setInBufferSize(1024);
    MSComm1.setOutBufferSize(512);
    MSComm1.setCommPort(st().ComPortNo);
    MSComm1.setDropWhileSending(true);
    if (!MSComm1.setSettings(QStringLiteral("9600,N,8,1")) || !MSComm1.open()) {
        error = MSComm1.errorString();
        return false;
    }
    MSComm1.clearInBuffer();
    MSComm1.clearOutBuffer();
    return true;
}

void CloneLink::begin()
{
    awaitQuiet_ = false;
    machine.start();
    tmrSend.start(cloneTiming().sendInterval);
}

void CloneLink::halt()
{
    halted_ = true;
    tmrSend.stop();
    tmrOvertime.stop();
    MSComm1.setRThreshold(0);
}

void CloneLink::sayGoodbye(bool wait)
{
    halt();
    if (!MSComm1.isOpen()) {
        MSComm1.setCommPort(st().ComPortNo);
        MSComm1.open();
    }
    if (MSComm1.isOpen() && MSComm1.output(QByteArray(1, 'E')) && wait)
        MSComm1.sleep(cloneTiming().closeWait);
    MSComm1.close();
}

void CloneLink::tmrSend_Timer()
{
    if (idle())
        return;
    tmrSend.stop();
    if (awaitQuiet_ && !lineQuiet())
        return;
    if (!awaitQuiet_ && MSComm1.sending()) {
        // A packet goes out only once the one before it has left.
        tmrSend.start(MSComm1.msecsUntilSent());
        return;
    }
    awaitQuiet_ = false;
    MSComm1.clearOutBuffer();
    if (machine.clearsInputBeforeSend())
        MSComm1.clearInBuffer();
    const QByteArray packet = machine.send();
    awaited_ = machine.ReplyLength;
    MSComm1.setRThreshold(machine.ReplyLength);
    const bool sent = MSComm1.output(packet);
    sentClock_.start();
    replyDue_.setRemainingTime(MSComm1.msecsUntilSent() + MSComm1.wireMsecs(awaited_), Qt::PreciseTimer);
    const bool last = machine.CloneStep == StepEnd;
    tmrOvertime.start(last ? cloneTiming().endTimeout : cloneTiming().replyTimeout);
    owner_.packetSent();
    if (!sent && !last && !halted_) {
        // The device is gone: no reply can come, so fail now rather than after the timeout.
        machine.TransferError = true;
        tmrOvertime.start(1);
    }
}

void CloneLink::MSComm1_OnComm()
{
    if (idle() || !machine.expectsReply())
        return;
    MSComm1.sleep(cloneTiming().replyWait);
    tmrOvertime.stop();
    MSComm1.setInputLen(machine.ReplyLength);
    const QByteArray reply = MSComm1.input();
    // More came than the reply: the rest of a doubled reply, or noise, may still be arriving.
    const bool leftOver = MSComm1.inBufferCount() > 0;
    const int progress = machine.progressValue();
    QPointer<CloneLink> self(this);
    asking_ = true;
    const auto verdict = machine.reply(reply);  // may ask a question
    if (!self)
        return;
    asking_ = false;
    if (halted_)
        return;
    if (machine.progressValue() != progress)
        owner_.progressed();
    if (verdict == CloneMachine::Verdict::Next && (leftOver || lateReplyMayCome()))
        sendWhenQuiet(0, false);
    else if (verdict == CloneMachine::Verdict::Next)
        tmrSend.start(cloneTiming().sendInterval);
    else
        tmrOvertime.start(1);
}

void CloneLink::tmrOvertime_Timer()
{
    if (idle())
        return;
    tmrOvertime.stop();
    const CloneMachine::PortState port{MSComm1.inBufferCount(), MSComm1.outBufferCount(),
                                       MSComm1.commEvent(), tmrSend.isActive()};
    if (machine.expectsReply() && machine.job().write) {
        // Given up on: its reply may yet come.
        const qint64 left = cloneTiming().lateReplyWait - sentClock_.elapsed();
        if (left > lateReplyDue_.remainingTime())
            lateReplyDue_.setRemainingTime(left, Qt::PreciseTimer);
    }
    const auto action = machine.end(port);
    QPointer<CloneLink> self(this);
    owner_.endReported();
    if (!self || halted_)
        return;
    switch (action) {
    case CloneMachine::EndAction::Resend:
        MSComm1.setRThreshold(0);
        MSComm1.clearInBuffer();
        MSComm1.clearOutBuffer();
        // The failed packet's own reply may yet come: not before the packet has left and the
        // reply has had its time on the wire.
        sendWhenQuiet(int(qMax<qint64>(0, replyDue_.remainingTime())), true);
        return;
    case CloneMachine::EndAction::Ask: {
        // The reply given up on must not resume the transfer under the question if it comes
        // after all, and a port that fails meanwhile must not ask a second time.
        tmrSend.stop();
        MSComm1.setRThreshold(0);
        machine.ReplyLength = 0;
        asking_ = true;
        const auto answer = platform::msgBox(Txt(machine.job().texts.retryQuestion),
                                             platform::Buttons::RetryCancel, platform::Icon::Critical,
                                             QStringLiteral("Error"), 0);
        if (!self)
            return;
        asking_ = false;
        if (halted_)
            return;
        if (answer == platform::Answer::Retry) {
            owner_.retry();
            return;
        }
        break;
    }
    case CloneMachine::EndAction::Finish:
        break;
    }
    owner_.finished();
}

// A reply that failed, came too late or came with more behind it may still be arriving: a
// doubled or late one, the failed packet's own, or noise. A packet sent into it would take its
// tail for its own reply, and every reply after would answer the packet before. The next packet
// waits `settleMs` for the reply it may still have coming, then for a quiet line, but no longer
// than a reply may take. A new packet of a write (not a resend) also waits out a reply given
// up on.
void CloneLink::sendWhenQuiet(int settleMs, bool resend)
{
    awaitQuiet_ = true;
    resend_ = resend;
    quietOnce_ = false;
    settleMs_ = settleMs;
    quietClock_.start();
    tmrSend.start(settleMs + cloneTiming().quietWait);
}

bool CloneLink::lineQuiet()
{
    if (!resend_ && lateReplyMayCome()) {
        MSComm1.clearInBuffer();
        quietOnce_ = false;
        settleMs_ = 0;
        quietClock_.start();
        tmrSend.start(int(qMin<qint64>(lateReplyDue_.remainingTime(), cloneTiming().quietWait)));
        return false;
    }
    const bool waitedEnough = quietClock_.hasExpired(settleMs_ + cloneTiming().replyTimeout);
    if (MSComm1.sending() && !waitedEnough) {
        quietOnce_ = false;
        tmrSend.start(MSComm1.msecsUntilSent() + MSComm1.wireMsecs(awaited_) + cloneTiming().quietWait);
        return false;
    }
    if (MSComm1.inBufferCount() > 0 && !waitedEnough) {
        MSComm1.clearInBuffer();
        quietOnce_ = false;
        tmrSend.start(cloneTiming().quietWait);
        return false;
    }
    if (!quietOnce_ && !waitedEnough) {
        // Look once more after a pass of the event loop: bytes that reached the port while
        // this thread was held up are read only then.
        quietOnce_ = true;
        tmrSend.start(0);
        return false;
    }
    return true;
}

void CloneLink::portLost()
{
    // A reply that was awaited will not come: go to the end step now.
    if (idle() || !machine.expectsReply())
        return;
    machine.TransferError = true;
    tmrOvertime.start(1);
}
