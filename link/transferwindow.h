#pragma once
// What the clone and factory transfer windows share: progress bar, percentage and packet log,
// the link that drives them, and one way out through Unload however the window is closed.

#include "link/clonelink.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QProgressBar;

class TransferWindow : public QDialog, protected CloneLinkOwner {
    Q_OBJECT

public:
    CloneLink& link() { return link_; }

    QProgressBar* prgPercent;
    QLabel* lblPercent;
    QPlainTextEdit* Text1;

    // Esc closes the window the way its close box does, through Unload.
    void reject() override;

protected:
    explicit TransferWindow(QWidget* parent);
    void closeEvent(QCloseEvent* event) override;
    virtual void Unload() = 0;
    // The debug log box shows the log with plain line breaks.
    void showLog(QString log);

    CloneLink link_;
};
