#pragma once
// A small password window: a label, a box that shows "*" for each of at most six characters,
// OK and Cancel. Enter in the box only moves on to OK. OK checks the entry against a password
// setting: a wrong one is said and selected for retyping, tries are unlimited; the right one
// sets LoginFlag and goes on as the window says. The icon is cleared, whatever the program's.

#include "image/profile.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class PasswordWindow : public QDialog {
    Q_OBJECT
public:
    // Design places in twips.
    struct Places {
        QSize size;
        QRect label;
        QRect box;
        QRect ok;
        QRect cancel;
    };
    PasswordWindow(QWidget* owner, const Places& places, PasswordSetting setting);

protected:
    QLabel* label_;
    QLineEdit* box_;
    QPushButton* ok_;
    QPushButton* cancel_;

    // OK's check.
    void checkPassword();
    virtual void rightPassword() = 0;

private:
    PasswordSetting setting_;
};
