#pragma once
// The clone transfer window: reads the radio into MemData or writes MemData to the radio.
// Hidden in normal use; in debug mode it shows its packet log and stays open after the
// transfer, and the main window stays disabled until it is closed.

#include "link/clonelink.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QProgressBar;

class frmClone : public QDialog, private CloneLinkOwner {
    Q_OBJECT

public:
    // The window, loaded on first use; it unloads itself after every transfer outside debug mode.
    static frmClone* instance();
    // The loaded window, or nullptr.
    static frmClone* loaded();
    ~frmClone() override;

    // Starts a transfer in the direction TransferDir and returns at once.
    void TransferDatas();

    CloneLink& link() { return link_; }

    QProgressBar* prgPercent;
    QLabel* lblPercent;
    QPlainTextEdit* Text1;

    // Esc closes the window the way its close box does, through Unload.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmClone();
    void Form_Load();
    void Unload();
    void showProgress();

    void packetSent() override;
    void progressed() override;
    void endReported() override;
    void retry() override;
    void finished() override;

    void decodeRead();

    CloneLink link_;
    bool unloading_ = false;
    bool running_ = false;  // a transfer has started and not yet come to its end
};
