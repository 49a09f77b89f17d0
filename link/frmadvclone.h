#pragma once
// The factory transfer window: moves the band-limit rows or the tuning rows, one row per block,
// for the factory window. It writes nothing into the main window.

#include "link/factorywindow.h"
#include "link/transferwindow.h"

#include <QPointer>

class frmAdvClone : public TransferWindow {
    Q_OBJECT

public:
    // Loads the window, owned by the factory window; in debug mode the load starts the transfer.
    explicit frmAdvClone(FactoryWindow& adv);
    // Going away with the factory window ends the transfer without calling back into it.
    ~frmAdvClone() override;

    static frmAdvClone* loaded();

    // Starts the transfer chosen by the factory window's CloneTunStatus; returns at once.
    void TransferDatas();

private:
    void Unload() override;

    void endReported() override;
    void retry() override;
    void finished() override;

    FactoryWindow* adv_;
    QPointer<QWidget> advWidget_;
    uint8_t status_ = 0;
    bool unloading_ = false;
};
