#pragma once

#include <QDialog>

class EditBoxHook;
class QLineEdit;
class QPushButton;

// The embedded message: up to 16 characters in one box. OK writes them into the image; Cancel
// and the close box write nothing.
class frmEmbMsg : public QDialog {
    Q_OBJECT
public:
    explicit frmEmbMsg(QWidget* owner);

    QLineEdit* txtMsg = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;
    EditBoxHook* hook = nullptr;

private:
    void CmdOk_Click();
};
