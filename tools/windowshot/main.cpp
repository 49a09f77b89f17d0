#include "image/filecommands.h"
#include "image/profile.h"
#include "image/state.h"
#include "mainwin/channelgridview.h"
#include "mainwin/frmmain.h"
#include "mainwin/mainwindowaccess.h"
#include "model1/quarnelprofile.h"
#include "model2/w6mainwindow.h"
#include "model2/w6profile.h"
#include "platform/dialogprompts.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <cstdio>

namespace {

// The main window of quarnel, or of w6 with --w6, started as the program starts it, for the
// screenshot script and the start-up benchmark; not part of the programs.
//   --open <file.dat>   opens the file before the window shows
//   --menu <name>       opens that menu of the menu bar once the window shows, or that submenu
//                       in its menu
//   --entry <name>      runs that menu entry once the window shows; the picture is then of the
//                       modal window it opens (without --shot the program stays open)
//   --advanced          runs the hidden Program > Advanced, as --entry does
//   --password <text>   types this into the first modal window and presses Enter twice (on to
//                       OK, then OK); the picture is then of the modal window that follows
//   --page <key>        clicks the tree node of that key in the modal window first
//   --mode <0|1|2>      the signalling mode, as a read from a radio of that mode sets it
//   --panel <row>       shows the single-channel panel on that row of the grid once the window
//                       shows, as Setup > Use Alternate GUI does
//   --shot <file.png>   saves a picture of the window once shown, then ends
//   --report-shown      prints "shown rss_kb=N" once shown, then ends
class TestHooks : public QObject {
public:
    TestHooks(frmMain& w, const QCommandLineParser& args) : w_(w), args_(args) {}

    bool any() const { return !shot_.isEmpty() || report_ || !entry_.isEmpty(); }

    void armBeforeShow()
    {
        const QString open = args_.value(QStringLiteral("open"));
        if (!open.isEmpty())
            FileCommands(w_).openPath(open);
        const QString mode = args_.value(QStringLiteral("mode"));
        if (mode.size() == 1 && mode[0] >= QLatin1Char('0') && mode[0] <= QLatin1Char('2')) {
            st().SignalMode = mode[0].toLatin1();
            // As after a read: the model buttons and the panel's type list follow the mode.
            w_.RefreshChannels();
        }
        shot_ = args_.value(QStringLiteral("shot"));
        menu_ = args_.value(QStringLiteral("menu"));
        entry_ = args_.value(QStringLiteral("entry"));
        if (args_.isSet(QStringLiteral("advanced")))
            entry_ = QStringLiteral("mnuProgram_Advanced");
        password_ = args_.value(QStringLiteral("password"));
        page_ = args_.value(QStringLiteral("page"));
        report_ = args_.isSet(QStringLiteral("report-shown"));
        panel_ = args_.value(QStringLiteral("panel")).toInt();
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
        if (panel_ > 0) {
            ui(w_).ChannelGrid->setCell(panel_, 1);
            ui(w_).mnuSet_GUI->trigger();
        }
        if (!menu_.isEmpty())
            openMenu();
        if (!entry_.isEmpty()) {
            runEntry();
            return;
        }
        if (!shot_.isEmpty())
            QTimer::singleShot(600, this, [this] { save(&w_, !menu_.isEmpty()); });
    }

    // A menu of the menu bar, or a submenu: its menu first, then the submenu as the Right key
    // opens it.
    void openMenu()
    {
        auto* m = w_.findChild<QMenu*>(menu_);
        if (!m)
            return;
        QMenu* parent = nullptr;
        for (auto* candidate : w_.findChildren<QMenu*>())
            if (candidate != m && candidate->actions().contains(m->menuAction()))
                parent = candidate;
        if (!parent) {
            w_.menuBar()->setActiveAction(m->menuAction());
            return;
        }
        w_.menuBar()->setActiveAction(parent->menuAction());
        QTimer::singleShot(300, this, [parent, m] {
            parent->setActiveAction(m->menuAction());
            QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QCoreApplication::sendEvent(parent, &right);
        });
    }

    // The entry's window is modal: its exec() runs until the picture is taken.
    void runEntry()
    {
        auto* action = w_.findChild<QAction*>(entry_);
        if (!action) {
            std::fprintf(stderr, "no menu entry %s\n", qPrintable(entry_));
            QCoreApplication::exit(1);
            return;
        }
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this, poll] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == typedInto_ || !modal->windowHandle() || !modal->windowHandle()->isExposed())
                return;
            if (!password_.isEmpty() && !typedInto_) {
                typedInto_ = modal;
                typeAndConfirm(modal, password_);
                return;
            }
            poll->stop();
            if (!page_.isEmpty() && !clickPage(modal)) {
                std::fprintf(stderr, "no page %s\n", qPrintable(page_));
                QCoreApplication::exit(1);
                return;
            }
            // Without a picture to take, the program stays for use by hand.
            if (!shot_.isEmpty())
                QTimer::singleShot(600, this, [this, modal] { save(modal, true); });
        });
        poll->start(20);
        QTimer::singleShot(0, action, &QAction::trigger);
    }

    // Types into the window's focused box as the user would, then Enter on it and on what it
    // moves the focus to.
    static void typeAndConfirm(QWidget* window, const QString& text)
    {
        auto key = [](QWidget* to, int code, const QString& t) {
            for (auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent e(type, code, Qt::NoModifier, t);
                QCoreApplication::sendEvent(to, &e);
            }
        };
        QWidget* box = window->focusWidget() ? window->focusWidget() : window;
        for (QChar c : text)
            key(box, 0, QString(c));
        key(box, Qt::Key_Return, QStringLiteral("\r"));
        // The check runs the next window modally: let this handler return first.
        QTimer::singleShot(0, window, [window, key] {
            if (QWidget* next = window->focusWidget())
                key(next, Qt::Key_Return, QStringLiteral("\r"));
        });
    }

    // Clicks the tree node whose key (data of role Qt::UserRole) is page_, as the user would.
    bool clickPage(QWidget* window)
    {
        for (auto* tree : window->findChildren<QTreeWidget*>()) {
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                if ((*it)->data(0, Qt::UserRole).toString() != page_)
                    continue;
                tree->scrollToItem(*it);
                const QPoint at = tree->visualItemRect(*it).center();
                for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                    QMouseEvent e(type, at, tree->viewport()->mapToGlobal(at), Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                  Qt::NoModifier);
                    QCoreApplication::sendEvent(tree->viewport(), &e);
                }
                return true;
            }
        }
        return false;
    }

    // With the window frame (title and border) where the screen can be read, as the user sees it.
    void save(QWidget* window, bool withFrame)
    {
        QPixmap pm;
        QScreen* screen = window->screen();
        if (withFrame && screen && QGuiApplication::platformName() == QLatin1String("xcb"))
            pm = screen->grabWindow(0).copy(window->frameGeometry());
        else
            pm = window->grab();
        const bool ok = pm.save(shot_);
        QCoreApplication::exit(ok ? 0 : 1);
    }

    frmMain& w_;
    const QCommandLineParser& args_;
    QString shot_;
    QString menu_;
    QString entry_;
    QString page_;
    QString password_;
    QPointer<QWidget> typedInto_;
    bool report_ = false;
    bool done_ = false;
    int panel_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norvane"));
    platform::useDialogPrompts();
    const bool w6 = app.arguments().contains(QStringLiteral("--w6"));
    resetState(w6 ? w6Profile() : quarnelProfile());
    QApplication::setApplicationName(st().profile->product);

    QCommandLineParser args;
    args.addOptions({{QStringLiteral("w6"), QStringLiteral("The w6 program's window.")},
                     {QStringLiteral("open"), QStringLiteral("Data file to open."), QStringLiteral("file")},
                     {QStringLiteral("menu"), QStringLiteral("Menu to open."), QStringLiteral("name")},
                     {QStringLiteral("entry"), QStringLiteral("Menu entry to run."), QStringLiteral("name")},
                     {QStringLiteral("advanced"), QStringLiteral("Run the hidden Program > Advanced.")},
                     {QStringLiteral("password"), QStringLiteral("Text to type into the first window."), QStringLiteral("text")},
                     {QStringLiteral("page"), QStringLiteral("Tree page to click."), QStringLiteral("key")},
                     {QStringLiteral("mode"), QStringLiteral("Signalling mode."), QStringLiteral("0|1|2")},
                     {QStringLiteral("panel"), QStringLiteral("Grid row to show in the panel."), QStringLiteral("row")},
                     {QStringLiteral("shot"), QStringLiteral("Picture to save."), QStringLiteral("file")},
                     {QStringLiteral("report-shown"), QStringLiteral("Print the resident memory once shown.")}});
    args.process(app);

    std::unique_ptr<frmMain> window(w6 ? new W6MainWindow : new frmMain);
    frmMain& w = *window;
    w.Form_Load();
    TestHooks hooks(w, args);
    hooks.armBeforeShow();
    w.show();
    hooks.armAfterShow();
    return app.exec();
}
