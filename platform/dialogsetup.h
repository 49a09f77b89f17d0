#pragma once
// Our dialogs open at a fixed size with a title bar that holds only the close box: no help
// button, no minimise or maximise box.

#include <QString>

class QWidget;

namespace platform {

// The frame alone, for a window that names itself later.
void setUpFixedDialog(QWidget* window);
// The frame, the title and the icon resource; an empty resource leaves the window without an
// icon, not with the program's.
void setUpFixedDialog(QWidget* window, const QString& title, const QString& icon);

}  // namespace platform
