#pragma once

#include <QString>

class QWidget;

namespace platform {

// Gives a window the program's icon; an empty resource clears the icon.
void setProgramIcon(QWidget* window, const QString& resource);

}  // namespace platform
