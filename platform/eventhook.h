#pragma once
// A plain event hook: the one event filter the windows and the editor kit build their own
// watchers on.

#include <QObject>
#include <functional>

class QEvent;

namespace platform {

// Hands every event of `target` to `handler`; a true result swallows the event. Lives as long
// as the target.
class EventHook : public QObject {
public:
    EventHook(QObject* target, std::function<bool(QEvent*)> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(QEvent*)> handler_;
};

}  // namespace platform
