#pragma once
// The clone step machine: the packet of each step, the test of each reply, the next block by
// the program's block plan, progress with its percentage rule, and the transfer log. It has no
// port and no timers: CloneLink drives it for frmClone and frmAdvClone, and tests drive it
// directly. It works on the image and signalling mode it is bound to and puts its checks'
// questions to whoever binds it.

#include "image/memimage.h"
#include "image/profile.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// Steps other than data blocks, whose step is the block's first row.
enum CloneStepCode : int16_t {
    StepHandshake = -2,
    StepIdent = -1,
    StepAck = -9,
    StepEnd = 999,
};

// What one transfer does: a clone read or write, or one of the factory transfers.
struct CloneJob {
    QByteArray handshake;
    bool clearInputBeforeHandshake = true;
    bool write = false;
    BlockPlan blocks;
    bool ackAfterReadBlock = false;  // factory reads acknowledge every block

    // Byte 2 of the handshake reply: the radio's signalling mode.
    enum class ModeByte { Ignore, Store, Refuse, Ask };
    ModeByte modeByte = ModeByte::Ignore;
    int modelWrongText = 0;

    int identAddr = 0x0D00;
    int identCheckBytes = 0;
    int identCheckText = 0;
    int warningTitle = 0;  // string id of the checks' title; 0 the fixed "Warning"

    int progressMax = 0;  // 0: the transfer shows no progress
    bool progressFullAtEnd = true;

    // The clone window logs its way into the main window's status box; the factory transfer
    // logs nothing but its debug lines.
    bool reportsToMain = false;
    bool factoryDebugLines = false;
    bool resetResendsOnStart = false;
    LinkTexts texts;
};

// The questions of a transfer's checks. The transfer windows ask them with message boxes.
class CloneQuestions {
public:
    virtual ~CloneQuestions() = default;
    // The radio is of another model than the image: the user is told, and the transfer ends.
    virtual void modelRefused(const CloneJob& job) = 0;
    // The same, asked: whether the transfer ends (OK) rather than goes on (Cancel).
    virtual bool modelEnds(const CloneJob& job) = 0;
    // The radio's band limits differ from the image's: whether the transfer goes on (OK).
    virtual bool identGoesOn(const CloneJob& job) = 0;
};

// The clone transfer of the direction (0 read, 1 write), and the factory transfer of a
// CloneTunStatus (0-3), by a program's link profile.
CloneJob cloneJob(const LinkProfile& link, int direction);
CloneJob factoryJob(const LinkProfile& link, int status);

// "&H06  &H52  " as the debug log writes bytes.
QString hexDump(const QByteArray& bytes);

// Text N followed by 0, 10, ... 100: value * 100 / max rounded (halves to even), then down to
// a multiple of ten.
int percentStep(int value, int max);

class CloneMachine {
public:
    static constexpr int MaxResends = 7;
    enum class Verdict { Next, Bad };
    enum class EndAction { Resend, Ask, Finish };
    // What the debug lines of the end step tell about the port.
    struct PortState {
        int inCount = 0;
        int outCount = 0;
        int lastEvent = 0;
        bool sendTimerOn = false;
    };

    CloneMachine() = default;
    explicit CloneMachine(CloneJob job) { setJob(std::move(job)); }

    // What a transfer works on, all of it the binder's and outliving the transfer: the image
    // its blocks come from and go to, the signalling mode a read stores and a write is checked
    // against, whether the log takes every packet, and who answers the checks' questions.
    void bind(MemImage& image, char& signalMode, const bool& debugMode, CloneQuestions& questions);

    // A new job keeps the resend count, which belongs to the window.
    void setJob(CloneJob job);
    const CloneJob& job() const { return job_; }

    // TransferDatas: back to the handshake, log and progress emptied.
    void start();
    // The send timer: the packet of CloneStep. Sets ReplyLength; the end packet also sets
    // TransferDone and, where the plan says so, fills the progress bar.
    QByteArray send();
    // Whatever is still in the input belongs to an earlier packet: a late or repeated reply, or
    // line noise. Only a plan may leave it before the handshake.
    bool clearsInputBeforeSend() const
    {
        return CloneStep != StepHandshake || job_.clearInputBeforeHandshake;
    }
    // The receive event only counts while a reply is awaited and no error is pending.
    bool expectsReply() const { return ReplyLength > 0 && !TransferError; }
    // The reply of the packet sent. Bad sets TransferError; the end step is then due.
    Verdict reply(const QByteArray& bytes);
    // The reply timer: the end step's log lines, then whether to resend, ask or finish.
    EndAction end(const PortState& port);
    EndAction end() { return end(PortState{}); }
    bool succeeded() const { return TransferDone && !TransferError; }

    int blockCount() const { return int(blocks_.size()); }
    int progressValue() const { return progress_; }
    int progressMax() const { return job_.progressMax; }
    // lblPercent's caption, and the ComStatus panel text of the last end step.
    QString percentCaption() const { return caption_; }
    QString panelText() const { return panel_; }
    // What the debug log box shows after an end step: the log up to that step's debug lines,
    // without the result and "Port Closed." lines that follow them.
    QString debugBoxLog() const { return TransferLog.left(debugBoxEnd_); }

    // The window-level state, by the names the transfer windows have always used.
    int16_t CloneStep = StepHandshake;
    int16_t NextRow = StepHandshake;
    int16_t FirstRow = 0;
    int16_t LastRow = 0;
    bool TransferDone = false;
    bool TransferError = false;
    int ReplyLength = 0;
    QString TransferLog;
    QByteArray Packet;
    int ResendCount = 0;

private:
    struct Block {
        int16_t row;
        int rows;
    };
    int blockIndex(int16_t row) const;
    int16_t nextBlock(int16_t row) const;
    Verdict bad();
    bool checkModel(char mode);
    bool checkIdent(const QByteArray& reply);
    bool echoesRequest(int16_t row, int rows, const QByteArray& reply) const;
    void storeBlock(int16_t row, int rows, const QByteArray& reply);
    void advance();
    void setCaption(const QString& caption);
    void log(const QString& text) { TransferLog += text; }

    CloneJob job_;
    MemImage* image_ = nullptr;
    char* signalMode_ = nullptr;
    const bool* debugMode_ = nullptr;
    CloneQuestions* questions_ = nullptr;
    std::vector<Block> blocks_;
    int progress_ = 0;
    QString caption_;
    QString panel_;
    qsizetype debugBoxEnd_ = 0;
};
