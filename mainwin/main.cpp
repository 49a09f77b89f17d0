#include "image/defaults.h"
#include "image/filecommands.h"
#include "image/state.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norvane"));
    QApplication::setApplicationName(QStringLiteral("Quarnel"));
    resetState(quarnelProfile());
    InitMemData();
    BackupMemData();
    QMainWindow w;
    w.setWindowTitle(BuildCaption());
    w.resize(800, 600);
    w.show();
    return app.exec();
}
