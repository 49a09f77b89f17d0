#include "image/filecommands.h"
#include "image/profile.h"
#include "image/state.h"
#include "mainwin/frmmain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {

// The quarnel main window started as the program starts it, for the screenshot script and the
// start-up benchmark; not part of the program.
//   --open <file.dat>   opens the file before the window shows
//   --menu <name>       opens that menu of the menu bar once the window shows
//   --shot <file.png>   saves a picture of the window once shown, then ends
//   --report-shown      prints "shown rss_kb=N" once shown, then ends
class TestHooks : public QObject {
public:
    TestHooks(frmMain& w, const QCommandLineParser& args) : w_(w), args_(args) {}

    bool any() const { return !shot_.isEmpty() || report_; }

    void armBeforeShow()
    {
        const QString open = args_.value(QStringLiteral("open"));
        if (!open.isEmpty())
            FileCommands(w_).openPath(open);
        shot_ = args_.value(QStringLiteral("shot"));
        menu_ = args_.value(QStringLiteral("menu"));
        report_ = args_.isSet(QStringLiteral("report-shown"));
    }

    void armAfterShow()
    {
        if (any() && w_.windowHandle())
            w_.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !done_ && w_.windowHandle()->isExposed()) {
            done_ = true;
            // Exposed: the window paints in this same turn of the loop.
            QTimer::singleShot(0, this, [this] { shown(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static long residentKb()
    {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toLong();
        return -1;
    }

    void shown()
    {
        if (report_) {
            std::printf("shown rss_kb=%ld\n", residentKb());
            std::fflush(stdout);
            QCoreApplication::exit(0);
            return;
        }
        if (!menu_.isEmpty()) {
            if (auto* m = w_.findChild<QMenu*>(menu_)) {
                w_.menuBar()->setActiveAction(m->menuAction());
            }
        }
        QTimer::singleShot(600, this, [this] { save(); });
    }

    void save()
    {
        QPixmap pm;
        QScreen* screen = w_.screen();
        if (!menu_.isEmpty() && screen && QGuiApplication::platformName() == QLatin1String("xcb"))
            pm = screen->grabWindow(0).copy(w_.frameGeometry());
        else
            pm = w_.grab();
        const bool ok = pm.save(shot_);
        QCoreApplication::exit(ok ? 0 : 1);
    }

    frmMain& w_;
    const QCommandLineParser& args_;
    QString shot_;
    QString menu_;
    bool report_ = false;
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norvane"));
    QApplication::setApplicationName(QStringLiteral("Quarnel"));
    resetState(quarnelProfile());

    QCommandLineParser args;
    args.addOptions({{QStringLiteral("open"), QStringLiteral("Data file to open."), QStringLiteral("file")},
                     {QStringLiteral("menu"), QStringLiteral("Menu to open."), QStringLiteral("name")},
                     {QStringLiteral("shot"), QStringLiteral("Picture to save."), QStringLiteral("file")},
                     {QStringLiteral("report-shown"), QStringLiteral("Print the resident memory once shown.")}});
    args.process(app);

    frmMain w;
    TestHooks hooks(w, args);
    hooks.armBeforeShow();
    w.show();
    hooks.armAfterShow();
    return app.exec();
}
