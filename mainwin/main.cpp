#include "image/filecommands.h"
#include "image/profile.h"
#include "image/state.h"
#include "mainwin/frmmain.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {

// Hooks for the screenshot script and the start-up benchmark, set through the environment:
//   QUARNEL_TEST_OPEN=<file.dat>    opens the file before the window shows
//   QUARNEL_TEST_MENU=<menu name>   opens that menu of the menu bar once the window shows
//   QUARNEL_TEST_SHOT=<file.png>    saves a picture of the window once shown, then ends
//   QUARNEL_TEST_REPORT_SHOWN=1     prints "shown rss_kb=N" once shown, then ends
class TestHooks : public QObject {
public:
    explicit TestHooks(frmMain& w) : w_(w) {}

    bool any() const { return !shot_.isEmpty() || report_; }

    void armBeforeShow()
    {
        const QString open = qEnvironmentVariable("QUARNEL_TEST_OPEN");
        if (!open.isEmpty())
            FileCommands(w_).openPath(open);
        shot_ = qEnvironmentVariable("QUARNEL_TEST_SHOT");
        menu_ = qEnvironmentVariable("QUARNEL_TEST_MENU");
        report_ = qEnvironmentVariableIntValue("QUARNEL_TEST_REPORT_SHOWN") != 0;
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

    frmMain w;
    TestHooks hooks(w);
    hooks.armBeforeShow();
    w.show();
    hooks.armAfterShow();
    return app.exec();
}
