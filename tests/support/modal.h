#pragma once
// Tests that open a modal window from a menu: the window's exec() only returns once it closes,
// so the test acts on it from the event loop that exec() runs.

#include <QString>
#include <functional>

class QWidget;

namespace testsupport {

// Runs `act` once, on the next modal window as soon as it is open.
void onNextModal(std::function<void(QWidget* modal)> act);
// Closes the next modal window as soon as it is open, and tells its class.
void closeNextModal(QString& opened);

}  // namespace testsupport
