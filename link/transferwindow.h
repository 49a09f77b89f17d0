#pragma once
// What the clone and factory transfer windows share: progress bar, percentage and packet log,
// the link that drives them, and one way out through Unload however the window is closed.

#include "link/clonelink.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QProgressBar;

// The checks' questions of a transfer as both windows ask them: message boxes through the
// prompts, with the job's texts.
class CloneQuestionBoxes : public CloneQuestions {
public:
    void modelRefused(const CloneJob& job) override;
    bool modelEnds(const CloneJob& job) override;
    bool identGoesOn(const CloneJob& job) override;
};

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

private:
    CloneQuestionBoxes questions_;
};
