#pragma once
// Keeps a text box's own context menu (Undo, Cut, Copy, Paste ...) away: while a mouse button
// other than the left one is held over the box it is hooked, and on that button's release the
// owner's reaction runs instead (the grid editors pop up the Edit menu; a box without a
// reaction shows nothing). The box never sees those presses, so no middle-button paste either.

#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

class EditBoxHook : public QObject {
    Q_OBJECT
public:
    // `onRelease` gets the global mouse position; it may be empty.
    EditBoxHook(QWidget* box, std::function<void(const QPoint&)> onRelease);

    bool hooked() const { return hooked_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QPoint&)> onRelease_;
    bool hooked_ = false;
};
