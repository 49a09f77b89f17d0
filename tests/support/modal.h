#pragma once
// Tests that open a modal window from a menu: the window's exec() only returns once it closes,
// so the test acts on it from the event loop that exec() runs.

#include <QString>
#include <functional>

class QObject;
class QWidget;

namespace testsupport {

// Runs `act` once, on the next modal window as soon as it is open. Deleting the watcher it
// returns stops the watch.
QObject* onNextModal(std::function<void(QWidget* modal)> act);
// Closes the next modal window as soon as it is open, and tells its class.
QObject* closeNextModal(QString& opened);

}  // namespace testsupport
