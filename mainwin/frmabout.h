#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Product name, version and release date.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner);

    // The about text in the current language.
    static QString aboutText();

    QLabel* lblAbout = nullptr;
    QPushButton* CmdOk = nullptr;
};
