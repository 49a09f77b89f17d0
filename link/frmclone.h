#pragma once
// The clone transfer window: reads the radio into MemData or writes MemData to the radio.
// Hidden in normal use; in debug mode it shows its packet log and stays open after the
// transfer, and the main window stays disabled until it is closed.

#include "link/transferwindow.h"

class frmClone : public TransferWindow {
    Q_OBJECT

public:
    // The window, loaded on first use; it unloads itself after every transfer outside debug mode.
    static frmClone* instance();
    // The loaded window, or nullptr.
    static frmClone* loaded();
    ~frmClone() override;

    // Starts a transfer in the direction TransferDir and returns at once.
    void TransferDatas();

private:
    frmClone();
    void Form_Load();
    void Unload() override;
    void showProgress();

    void packetSent() override;
    void progressed() override;
    void endReported() override;
    void retry() override;
    void finished() override;

    void decodeRead();

    bool unloading_ = false;
    bool running_ = false;  // a transfer has started and not yet come to its end
};
