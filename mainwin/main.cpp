/*
 * Sets the application names, resets the shared state with quarnelProfile(), then shows frmMain
 * and runs the event loop.
 */
#include "image/state.h"
#include "mainwin/frmmain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norvane"));
    QApplication::setApplicationName(QStringLiteral("Quarnel"));
    resetState(quarnelProfile());

    frmMain w;
    w.show();
    return app.exec();
}
