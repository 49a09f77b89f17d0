#pragma once
// An up-down control: two arrow buttons that step a value within a range.

#include <QWidget>

class QToolButton;

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    void setRange(int min, int max);
    int value() const { return value_; }
    // Emits changed when the value differs.
    void setValue(int v);

signals:
    void changed(int value);
    // An arrow was clicked: +1 up, -1 down. Boxes with rules of their own step from this
    // rather than from the value.
    void stepped(int direction);

private:
    void step(int delta);

    QToolButton* up_;
    QToolButton* down_;
    int min_ = 0;
    int max_ = 100;
    int value_ = 0;
};
