/*
 * Filters a box's mouse events: left-button events pass, while presses and double-clicks of other
 * buttons set hooked_ and are eaten. Their release clears hooked_ and calls the reaction with the
 * global position; the filter, parented to the box, is deleted with it.
 */
#include "platform/editboxhook.h"

#include <QMouseEvent>
#include <QWidget>

EditBoxHook::EditBoxHook(QWidget* box, std::function<void(const QPoint&)> onRelease)
    : QObject(box), onRelease_(std::move(onRelease))
{
    box->setContextMenuPolicy(Qt::PreventContextMenu);
    box->installEventFilter(this);
}

bool EditBoxHook::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease
        && t != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(watched, event);
    const auto* me = static_cast<QMouseEvent*>(event);
    if (me->button() == Qt::LeftButton)
        return false;
    if (t == QEvent::MouseButtonRelease) {
        hooked_ = false;
        if (onRelease_)
            onRelease_(me->globalPosition().toPoint());
    } else {
        hooked_ = true;
    }
    return true;
}
