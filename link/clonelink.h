#pragma once
// Runs a CloneMachine over a serial port: the send timer, the reply timer and the port's
// receive event, with the resends and the Retry/Cancel question of the end step. frmClone and
// frmAdvClone each own one and supply what differs through CloneLinkOwner.

#include "link/clonemachine.h"
#include "platform/serialport.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

// The waits of a transfer, in milliseconds.
struct CloneTiming {
    int sendInterval = 1;    // tmrSend
    int replyTimeout = 600;  // tmrOvertime after a packet
    int endTimeout = 300;    // tmrOvertime after the end packet
    int replyWait = 10;      // before a reply is taken
    // A resend, or a packet after a reply with more behind it, waits until no byte has come for
    // this long: some byte times, and longer than a USB adapter holds bytes back.
    int quietWait = 20;
    // A reply given up on may still come, as late as it likes; in a write it would pass for the
    // acknowledge of a later block whose own is lost. After a resend the write goes on only once
    // that long has passed since the packet given up on.
    int lateReplyWait = 1800;
    int closeWait = 200;     // after the closing "E"
    int debugEndWait = 20;   // factory transfer, debug mode
};

// The timing every transfer uses; tests may shorten it.
CloneTiming& cloneTiming();

class CloneLinkOwner {
public:
    virtual ~CloneLinkOwner() = default;
    virtual void packetSent() {}
    virtual void progressed() {}
    // The end step has written its lines; resend, question or finish follow.
    virtual void endReported() {}
    // Retry in the question: TransferDatas again.
    virtual void retry() = 0;
    // Success, an end by a check, or Cancel in the question.
    virtual void finished() = 0;
};

class CloneLink : public QObject {
    Q_OBJECT

public:
    explicit CloneLink(CloneLinkOwner& owner, QObject* parent = nullptr);
    ~CloneLink() override;

    // TransferDatas' port part: close if open, buffers, port ComPortNo at "9600,N,8,1", open,
    // empty both buffers. False with the error's description.
    bool openPort(QString& error);
    // Resets the step machine to the handshake and starts the send timer.
    void begin();
    // Stops both timers; no event of this link reaches its owner afterwards.
    void halt();
    // The unload's port part, every error ignored: reopen on ComPortNo when closed, send "E",
    // wait, close. Without the wait when the window goes away with its owner.
    void sayGoodbye(bool wait = true);

    platform::SerialPort MSComm1;
    QTimer tmrSend;
    QTimer tmrOvertime;
    CloneMachine machine;

private:
    void tmrSend_Timer();
    void MSComm1_OnComm();
    void tmrOvertime_Timer();
    void portLost();
    void sendWhenQuiet(int settleMs, bool resend);
    bool lineQuiet();
    bool lateReplyMayCome() const { return !lateReplyDue_.hasExpired(); }

    // Nothing of the transfer may run while a question is open: not the timers, not a reply
    // that comes late, not a port that fails meanwhile.
    bool idle() const { return halted_ || asking_; }

    CloneLinkOwner& owner_;
    bool halted_ = false;
    bool asking_ = false;
    // tmrSend waits for a quiet line first: after a failure, or a reply with more behind it.
    bool awaitQuiet_ = false;
    bool resend_ = false;
    bool quietOnce_ = false;
    QElapsedTimer quietClock_;
    int settleMs_ = 0;
    int awaited_ = 0;         // reply bytes of the packet last sent
    QDeadlineTimer replyDue_;  // when its reply can have come whole, at the soonest
    QElapsedTimer sentClock_;  // since it was handed to the port
    QDeadlineTimer lateReplyDue_{0};  // until when a reply given up on may come
};
