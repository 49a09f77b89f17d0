/*
 * Starts the second program. The organization name is set before any default QSettings is opened,
 * as comPortDevice does. resetState must run before the application name is read from st().
 */
#include "image/state.h"
#include "model2/w6mainwindow.h"
#include "model2/w6profile.h"
#include "platform/dialogprompts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norvane"));
    platform::useDialogPrompts();
    resetState(w6Profile());
    QApplication::setApplicationName(st().profile->product);

    W6MainWindow w;
    w.Form_Load();
    w.show();
    return app.exec();
}
