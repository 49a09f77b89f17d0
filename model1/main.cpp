/*
 * Starts the application with platform dialog prompts, resets state with quarnelProfile(), runs
 * Form_Load, then shows the main window.
 */
#include "image/state.h"
#include "mainwin/frmmain.h"
#include "model1/quarnelprofile.h"
#include "platform/dialogprompts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norvane"));
    platform::useDialogPrompts();
    resetState(quarnelProfile());
    // The application name is set after resetState, since it is read from the profile that
    // resetState installs.
    QApplication::setApplicationName(st().profile->product);

    frmMain w;
    w.Form_Load();
    w.show();
    return app.exec();
}
