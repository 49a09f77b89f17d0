/*
 * Turns a link profile into a CloneJob and steps one transfer through it: handshake, ident, an
 * acknowledge, then each data block in plan order, then the end packet. A caller alternates
 * send(), which builds the packet of CloneStep and sets ReplyLength, with reply(), which tests the
 * reply and moves CloneStep and NextRow on, and calls end() when a reply fails or the transfer is
 * done. TransferDone, TransferError and ResendCount decide whether end() finishes, resends or
 * asks. bind() must come before start(), send(), reply() and end(), since they dereference the
 * bound pointers, which are null until then.
 */
#include "link/clonemachine.h"

#include "image/state.h"

#include <cmath>

namespace {

const QString CrLf = QStringLiteral("\r\n");

}  // namespace

// Any nonzero direction is a write. A read stores the radio's mode byte; a write refuses or asks
// on a different one and checks the band bytes at identAddr.
CloneJob cloneJob(const LinkProfile& link, int direction)
{
    CloneJob j;
    j.handshake = link.handshake;
    j.clearInputBeforeHandshake = link.clearInputBeforeHandshake;
    j.write = direction != 0;
    j.blocks = j.write ? link.cloneWrite : link.cloneRead;
    if (!j.write)
        j.modeByte = CloneJob::ModeByte::Store;
    else
        j.modeByte = link.modelCheckAsks ? CloneJob::ModeByte::Ask : CloneJob::ModeByte::Refuse;
    j.modelWrongText = link.texts.modelWrong;
    j.identAddr = link.identAddr;
    j.identCheckBytes = j.write ? link.bandCheckBytes : 0;
    j.identCheckText = link.texts.bandChanged;
    j.warningTitle = link.texts.warningTitle;
    j.progressMax = j.write ? link.progressWrite : link.progressRead;
    j.progressFullAtEnd = link.progressFullAtEnd;
    j.reportsToMain = true;
    j.texts = link.texts;
    return j;
}

// The status is clamped, so status 7 uses plan 3 and status -1 uses plan 0. Factory reads
// acknowledge every block. The resend count starts again at each start(), and without
// reportsToMain only debug lines are logged.
CloneJob factoryJob(const LinkProfile& link, int status)
{
    const FactoryPlan& plan = link.factory.at(std::size_t(qBound(0, status, 3)));
    CloneJob j;
    j.handshake = link.handshake;
    j.clearInputBeforeHandshake = link.clearInputBeforeHandshake;
    j.write = plan.write;
    j.blocks = plan.blocks;
    j.ackAfterReadBlock = !plan.write;
    j.identAddr = link.identAddr;
    j.identCheckBytes = plan.identCheckBytes;
    j.identCheckText = link.texts.factoryBandChanged;
    j.warningTitle = 0;
    j.factoryDebugLines = true;
    j.resetResendsOnStart = true;
    j.texts = link.texts;
    return j;
}

// Each byte becomes "&H", two uppercase hex digits and two spaces, six characters in all; bytes
// 0x06 0x52 give "&H06  &H52  ".
QString hexDump(const QByteArray& bytes)
{
    QString s;
    s.reserve(bytes.size() * 6);
    for (char c : bytes)
        s += QStringLiteral("&H%1  ").arg(uint8_t(c), 2, 16, QLatin1Char('0')).toUpper();
    return s;
}

// Examples: 3 of 8 is 37.5, rounded to the even 38, then down to 30; 1 of 8 is 12.5, rounded to
// 12, then down to 10. A max of zero or less shows 0.
int percentStep(int value, int max)
{
    if (max <= 0)
        return 0;
    // nearbyint rounds halves to the even number in the default rounding mode.
    const int p = int(std::nearbyint(double(value) * 100.0 / double(max)));
    return 10 * (p / 10);
}

// Only the addresses are kept, so every bound object must outlive the machine's use of it.
void CloneMachine::bind(MemImage& image, char& signalMode, const bool& debugMode, CloneQuestions& questions)
{
    image_ = &image;
    signalMode_ = &signalMode;
    debugMode_ = &debugMode;
    questions_ = &questions;
}

// Each run is split into blocks starting at first, first+rows and so on, while the start is not
// past last. For example, first 0x10, last 0x1F and rows 4 give blocks at 0x10, 0x14, 0x18 and
// 0x1C. A rows below 1 steps by one row. An empty plan makes FirstRow StepEnd, so the acknowledge
// after the ident goes straight to the end packet.
void CloneMachine::setJob(CloneJob job)
{
    job_ = std::move(job);
    blocks_.clear();
    for (const BlockRun& run : job_.blocks)
        for (int r = run.first; r <= run.last; r += qMax(1, run.rows))
            blocks_.push_back({int16_t(r), run.rows});
    FirstRow = blocks_.empty() ? int16_t(StepEnd) : blocks_.front().row;
    LastRow = blocks_.empty() ? int16_t(StepEnd) : blocks_.back().row;
}

// ResendCount survives unless the job resets it, so the resends of a retried transfer keep
// counting.
void CloneMachine::start()
{
    if (job_.progressMax > 0) {
        // The caption's own log line is lost: the log is emptied right after.
        setCaption(Txt(job_.texts.percent) + QStringLiteral(":  0%"));
    }
    progress_ = 0;
    TransferLog.clear();
    debugBoxEnd_ = 0;
    NextRow = StepHandshake;
    CloneStep = StepHandshake;
    TransferDone = false;
    TransferError = false;
    ReplyLength = 0;
    Packet.clear();
    if (job_.resetResendsOnStart)
        ResendCount = 0;
}

// A block's address is row*16, and its length is rows*16, sent as one byte. For example, row 0x0D
// with 2 rows sends 'R' 0x00 0xD0 0x20 and awaits 36 bytes: the four-byte head echoed, then 32
// data bytes. A write instead appends those 32 image bytes and awaits a single acknowledge.
QByteArray CloneMachine::send()
{
    MemImage& mem = *image_;
    switch (CloneStep) {
    case StepHandshake:
        Packet = job_.handshake;
        ReplyLength = 2;
        if (job_.reportsToMain)
            log(Txt(job_.texts.opening) + CrLf + Txt(job_.texts.transferring) + CrLf);
        break;
    case StepIdent:
        Packet = QByteArray(1, '\x02');
        ReplyLength = 16;
        break;
    case StepAck:
        Packet = QByteArray(1, '\x06');
        ReplyLength = 1;
        break;
    case StepEnd:
        Packet = QByteArray(1, 'E');
        ReplyLength = 0;
        TransferDone = true;
        if (job_.progressMax > 0 && job_.progressFullAtEnd) {
            progress_ = job_.progressMax;
            setCaption(Txt(job_.texts.percent) + QString::number(percentStep(progress_, job_.progressMax)));
        }
        break;
    default: {
        const int i = blockIndex(CloneStep);
        // A step that is not one of the plan's blocks is sent as a single row.
        const int rows = i < 0 ? 1 : blocks_[std::size_t(i)].rows;
        const int addr = CloneStep * 16;
        const int length = rows * 16;
        Packet = QByteArray(1, job_.write ? 'W' : 'R');
        Packet += char(addr >> 8);
        Packet += char(addr & 0xFF);
        Packet += char(length);
        if (job_.write) {
            Packet += QByteArray(reinterpret_cast<const char*>(mem.ptr(addr)), length);
            ReplyLength = 1;
        } else {
            ReplyLength = length + 4;
        }
        break;
    }
    }
    if (*debugMode_)
        log(QStringLiteral("PC       : ") + hexDump(Packet) + CrLf);
    return Packet;
}

// The order of steps is handshake, ident, StepAck, then blocks. After each read block of a factory
// job, StepAck comes before NextRow. A reply shorter than awaited, or one arriving when none is
// awaited, is Bad.
CloneMachine::Verdict CloneMachine::reply(const QByteArray& bytes)
{
    const int expected = ReplyLength;
    // Taken: bytes that arrive while a check's question is open must not be taken again.
    ReplyLength = 0;
    if (*debugMode_)
        log(QStringLiteral("RADIO: ") + hexDump(bytes) + CrLf);
    if (expected <= 0 || bytes.size() < expected)
        return bad();
    const auto byte = [&](int i) { return uint8_t(bytes[i]); };

    switch (CloneStep) {
    case StepHandshake:
        if (byte(0) != 0x06)
            return bad();
        if (!checkModel(bytes[1]))
            return bad();
        NextRow = StepIdent;
        CloneStep = StepIdent;
        return Verdict::Next;
    case StepIdent:
        if (!checkIdent(bytes))
            return bad();
        // NextRow holds the first block while the acknowledge packet goes out; the StepAck case
        // then moves to it.
        NextRow = FirstRow;
        CloneStep = StepAck;
        return Verdict::Next;
    case StepAck:
        if (byte(0) != 0x06)
            return bad();
        CloneStep = NextRow;
        return Verdict::Next;
    case StepEnd:
        return bad();
    default: {
        const int i = blockIndex(CloneStep);
        if (i < 0)
            return bad();
        if (job_.write) {
            if (byte(0) != 0x06)
                return bad();
        } else {
            const int rows = blocks_[std::size_t(i)].rows;
            if (!echoesRequest(CloneStep, rows, bytes))
                return bad();
            storeBlock(CloneStep, rows, bytes);
        }
        advance();
        return Verdict::Next;
    }
    }
}

// The end step writes its debug lines, marks where the debug box stops, then writes the result
// lines. A check that refused set TransferDone, so it finishes without a resend. Otherwise up to
// MaxResends resends follow, each clearing TransferError; the failure after the seventh resend
// asks.
CloneMachine::EndAction CloneMachine::end(const PortState& port)
{
    const bool ok = succeeded();
    if (*debugMode_) {
        if (job_.factoryDebugLines ? TransferDone : ok) {
            log(QStringLiteral("           Complete!! ") + CrLf + CrLf + CrLf);
        } else if (job_.factoryDebugLines) {
            log(QStringLiteral("           Error!! ") + CrLf);
            log(QStringLiteral("当前步（加开头两次应答共）：") + QString::number(CloneStep) + CrLf);
            log(QStringLiteral("发送器状态：") + (port.sendTimerOn ? QStringLiteral("True") : QStringLiteral("False")) + CrLf);
            log(QStringLiteral("缓冲期数据个数：") + QString::number(port.inCount) + QStringLiteral("  ")
                + QString::number(port.outCount) + CrLf);
            log(QStringLiteral("最近端口事件代码= ") + QString::number(port.lastEvent) + CrLf + CrLf);
        } else {
            log(QStringLiteral("           Error!! ") + CrLf + QStringLiteral("ComPort.inputlen= ")
                + QString::number(port.inCount) + CrLf + CrLf);
        }
    }
    debugBoxEnd_ = TransferLog.size();
    if (job_.reportsToMain) {
        if (ok) {
            log(Txt(job_.write ? job_.texts.writeDone : job_.texts.readDone));
            panel_ = Txt(job_.texts.panelComplete);
        } else {
            log(Txt(job_.texts.timeout));
            panel_ = Txt(job_.texts.panelError);
        }
        log(CrLf + Txt(job_.texts.portClosed) + CrLf);
    }
    if (TransferDone)
        return EndAction::Finish;
    if (ResendCount < MaxResends) {
        TransferError = false;
        ++ResendCount;
        return EndAction::Resend;
    }
    return EndAction::Ask;
}

// This is a linear search; -1 means the row starts no block of the plan.
int CloneMachine::blockIndex(int16_t row) const
{
    for (std::size_t i = 0; i < blocks_.size(); ++i)
        if (blocks_[i].row == row)
            return int(i);
    return -1;
}

// The last block, or a row that is no block, leads to the end packet.
int16_t CloneMachine::nextBlock(int16_t row) const
{
    const int i = blockIndex(row);
    if (i < 0 || i + 1 >= int(blocks_.size()))
        return StepEnd;
    return blocks_[std::size_t(i) + 1].row;
}

CloneMachine::Verdict CloneMachine::bad()
{
    TransferError = true;
    return Verdict::Bad;
}

// Returning false makes reply() Bad. Since TransferDone is set too, end() finishes instead of
// resending. Under Ask, a false modelEnds lets the transfer go on despite the mismatch.
bool CloneMachine::checkModel(char mode)
{
    switch (job_.modeByte) {
    case CloneJob::ModeByte::Ignore:
        return true;
    case CloneJob::ModeByte::Store:
        *signalMode_ = mode;
        return true;
    case CloneJob::ModeByte::Refuse:
        if (mode == *signalMode_)
            return true;
        questions_->modelRefused(job_);
        TransferDone = true;
        return false;
    case CloneJob::ModeByte::Ask:
        if (mode == *signalMode_)
            return true;
        if (!questions_->modelEnds(job_))
            return true;
        TransferDone = true;
        return false;
    }
    return true;
}

// The number of bytes checked is capped at the reply's size, and zero check bytes accept any
// ident. The first mismatching byte asks once, whatever the later bytes hold.
bool CloneMachine::checkIdent(const QByteArray& reply)
{
    const MemImage& mem = *image_;
    const int n = qMin(job_.identCheckBytes, int(reply.size()));
    for (int k = 0; k < n; ++k) {
        if (uint8_t(reply[k]) == mem.at(job_.identAddr + k))
            continue;
        if (questions_->identGoesOn(job_))
            return true;
        TransferDone = true;
        return false;
    }
    return true;
}

// A block reply starts as the radio's write of that block: "W", the address and the length.
// Anything else (stray bytes ahead of it, the reply of an earlier request) would shift the data.
bool CloneMachine::echoesRequest(int16_t row, int rows, const QByteArray& reply) const
{
    const int addr = row * 16;
    const char head[] = {'W', char(addr >> 8), char(addr & 0xFF), char(rows * 16)};
    return reply.startsWith(QByteArrayView(head, sizeof head));
}

// The data follows the four-byte head. Writing stops at the image's end, so a block running past
// it stores only what fits. reply() has already checked that the reply holds at least rows*16+4
// bytes.
void CloneMachine::storeBlock(int16_t row, int rows, const QByteArray& reply)
{
    MemImage& mem = *image_;
    const int addr = row * 16;
    const int length = qMin(rows * 16, mem.size() - addr);
    for (int k = 0; k < length; ++k)
        mem.at(addr + k) = uint8_t(reply[4 + k]);
}

// Progress counts blocks done, and each step updates the caption.
void CloneMachine::advance()
{
    if (job_.progressMax > 0) {
        ++progress_;
        setCaption(Txt(job_.texts.percent) + QString::number(percentStep(progress_, job_.progressMax)));
    }
    NextRow = nextBlock(CloneStep);
    CloneStep = (job_.ackAfterReadBlock && !job_.write) ? int16_t(StepAck) : int16_t(NextRow);
}

void CloneMachine::setCaption(const QString& caption)
{
    // lblPercent's Change: one log line per caption that really changes.
    if (caption == caption_)
        return;
    caption_ = caption;
    // The caption is stored without its "%". Only the log line adds it, so the percentage captions
    // set in send() and advance() carry no sign.
    log(caption + QStringLiteral("%") + CrLf);
}
