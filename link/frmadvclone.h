#pragma once
// The factory transfer window: moves the band-limit rows or the tuning rows, one row per block,
// for the factory window. It writes nothing into the main window.

#include "link/clonelink.h"
#include "link/factorywindow.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QPlainTextEdit;
class QProgressBar;

class frmAdvClone : public QDialog, private CloneLinkOwner {
    Q_OBJECT

public:
    // Loads the window, owned by the factory window; in debug mode the load starts the transfer.
    explicit frmAdvClone(FactoryWindow& adv);
    // Going away with the factory window ends the transfer without calling back into it.
    ~frmAdvClone() override;

    static frmAdvClone* loaded();

    // Starts the transfer chosen by the factory window's CloneTunStatus; returns at once.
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
    void Unload();

    void endReported() override;
    void retry() override;
    void finished() override;

    FactoryWindow* adv_;
    QPointer<QWidget> advWidget_;
    CloneLink link_;
    uint8_t status_ = 0;
    bool unloading_ = false;
};
