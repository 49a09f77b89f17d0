/*
 * Gives the window the resource's icon, or an empty icon when none is named.
 */
#include "platform/windowicon.h"

#include <QIcon>
#include <QWidget>

namespace platform {

void setProgramIcon(QWidget* window, const QString& resource)
{
    window->setWindowIcon(resource.isEmpty() ? QIcon() : QIcon(resource));
}

}  // namespace platform
