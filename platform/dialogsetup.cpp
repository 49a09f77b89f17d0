/*
 * Gives a window the fixed-size dialog frame whose title bar holds only a close box; the longer
 * form also sets the title and the program icon.
 */
#include "platform/dialogsetup.h"

#include "platform/windowicon.h"

#include <QWidget>

namespace platform {

void setUpFixedDialog(QWidget* window)
{
    window->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
}

void setUpFixedDialog(QWidget* window, const QString& title, const QString& icon)
{
    setUpFixedDialog(window);
    window->setWindowTitle(title);
    setProgramIcon(window, icon);
}

}  // namespace platform
