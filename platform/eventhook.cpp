/*
 * Wraps a callable as a Qt event filter, owned by and deleted with the object it watches.
 */
#include "platform/eventhook.h"

namespace platform {

EventHook::EventHook(QObject* target, std::function<bool(QEvent*)> handler)
    : QObject(target), handler_(std::move(handler))
{
    target->installEventFilter(this);
}

bool EventHook::eventFilter(QObject* watched, QEvent* event)
{
    // The base filter runs only when the handler declines the event.
    return handler_(event) || QObject::eventFilter(watched, event);
}

}  // namespace platform
