// Start-up of the quarnel and w6 programs: time from process start to the main window shown,
// and the resident memory at that moment. Each run starts the real window with a fresh settings
// folder; the program reports once its window is exposed and ends. w6 probes COM1-COM4 as it
// starts; here they point at paths that do not exist, so no port opens (each that opens adds
// the prescribed 200 ms).
//
// Then, in this process, the opening of each window a user opens from the main window, for both
// programs: the time from the menu command (the entry's action triggered, as its click does) to
// the window shown; for each page of the features window, from the click on its tree node to the
// page shown; for the factory window, from OK on the right password to the window shown.
//
//   bench_startup [runs]
//
// Without a display it runs on Qt's offscreen platform; under xvfb-run on X11.

#include "factory/frmlogin.h"
#include "factory/password.h"
#include "features/frmopsign.h"
#include "image/state.h"
#include "mainwin/frmmain.h"
#include "mainwin/mainwindowaccess.h"
#include "model1/quarnelprofile.h"
#include "model2/w6mainwindow.h"
#include "model2/w6profile.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr double kTargetSeconds = 0.5;
constexpr double kTargetMegabytes = 80.0;

struct Run {
    double seconds = 0;
    double megabytes = 0;
};

bool startOnce(const QProcessEnvironment& env, const QStringList& args, Run& run)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    p.start(QStringLiteral(QUARNEL_BINARY), args + QStringList{QStringLiteral("--report-shown")});
    if (!p.waitForStarted(10000))
        return false;
    QByteArray out;
    while (!out.contains('\n')) {
        if (!p.waitForReadyRead(20000))
            return false;
        out += p.readAllStandardOutput();
    }
    run.seconds = clock.nsecsElapsed() / 1e9;
    p.waitForFinished(10000);
    const int at = out.indexOf("rss_kb=");
    if (at < 0)
        return false;
    run.megabytes = out.mid(at + 7).trimmed().toLong() / 1024.0;
    return true;
}

template <typename F>
double median(std::vector<Run> runs, F field)
{
    std::sort(runs.begin(), runs.end(), [&](const Run& a, const Run& b) { return field(a) < field(b); });
    return field(runs[runs.size() / 2]);
}

// The runs of one program, with its figures printed; false when a run failed.
bool benchProgram(const char* program, const QProcessEnvironment& env, const QStringList& args, int runs)
{
    // One run to warm the file cache, as a second start of the program would find it.
    Run warm;
    if (!startOnce(env, args, warm)) {
        std::fprintf(stderr, "%s did not report its window: %s\n", program, QUARNEL_BINARY);
        return false;
    }
    std::vector<Run> results;
    for (int i = 0; i < runs; ++i) {
        Run r;
        if (!startOnce(env, args, r)) {
            std::fprintf(stderr, "%s: run %d failed\n", program, i + 1);
            return false;
        }
        results.push_back(r);
    }
    const double worstSeconds =
        std::max_element(results.begin(), results.end(), [](const Run& a, const Run& b) {
            return a.seconds < b.seconds;
        })->seconds;
    const double seconds = median(results, [](const Run& r) { return r.seconds; });
    const double megabytes = median(results, [](const Run& r) { return r.megabytes; });

    const QString platform = env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    std::printf("%s: start-up to main window shown (%s, %d runs)\n", program, qPrintable(platform), runs);
    std::printf("  time      median %.3f s, worst %.3f s   (target < %.1f s)  %s\n", seconds, worstSeconds,
                kTargetSeconds, seconds < kTargetSeconds ? "ok" : "OVER");
    std::printf("  resident  median %.1f MB               (target < %.0f MB)  %s\n", megabytes,
                kTargetMegabytes, megabytes < kTargetMegabytes ? "ok" : "OVER");
    return true;
}

// ---- Opening of the windows

constexpr double kTargetMs = 50.0;
// The factory password of both programs while their settings hold none of their own.
const QString kFactoryPassword = QStringLiteral("738514");

// The end of a timing is the window shown: the turn of the event loop that delivered its first
// expose has ended. In that turn the window painted all its controls and flushed the picture
// (to the X server, or to the offscreen platform's store), so it is what the user sees, not
// just a widget made visible. A page of the features window is shown once the turn that painted
// it has ended.
class ShownWatch : public QObject {
public:
    // Reports the first top-level window of `className` shown.
    ShownWatch(const char* className, std::function<void(QWidget*)> shown)
        : className_(className), shown_(std::move(shown))
    {
        qApp->installEventFilter(this);
    }
    // Reports the first paint of `widget`.
    ShownWatch(QWidget* widget, std::function<void(QWidget*)> shown) : widget_(widget), shown_(std::move(shown))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (fired_)
            return false;
        QWidget* target = nullptr;
        if (widget_) {
            if (watched == widget_ && event->type() == QEvent::Paint)
                target = widget_;
        } else if (event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed())
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->windowHandle() == window && w->inherits(className_))
                        target = w;
        }
        if (target) {
            fired_ = true;
            QTimer::singleShot(0, this, [this, target] { shown_(target); });
        }
        return false;
    }

private:
    const char* className_ = nullptr;
    QWidget* widget_ = nullptr;
    std::function<void(QWidget*)> shown_;
    bool fired_ = false;
};

// Runs `command` from the event loop, as a menu click runs it; a modal window's exec() runs
// inside it, and what opened must close for it to return.
void runCommand(const std::function<void()>& command)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        command();
        loop.quit();
    });
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] {
        std::fprintf(stderr, "a window did not open or close in time\n");
        std::_Exit(1);
    });
    stuck.start(30000);
    loop.exec();
}

void closeWindow(QWidget* w)
{
    static_cast<QDialog*>(w)->reject();
}

// A mouse click on a tree node, as the user gives it.
void clickNode(QTreeWidget* tree, QTreeWidgetItem* item)
{
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, tree->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &e);
    }
}

// One timed opening: `open` runs the command and returns the milliseconds it measured.
using Opening = std::function<double()>;

// A window opened by a menu entry: from the entry triggered to the window shown.
Opening byEntry(QAction* entry, const char* className)
{
    return [entry, className] {
        QElapsedTimer clock;
        double ms = -1;
        ShownWatch watch(className, [&](QWidget* w) {
            ms = clock.nsecsElapsed() / 1e6;
            closeWindow(w);
        });
        runCommand([&] {
            clock.start();
            entry->trigger();
        });
        return ms;
    };
}

// A page of the features window: from the click on its tree node to the page shown.
Opening byPage(QAction* entry, const QString& key)
{
    return [entry, key] {
        QElapsedTimer clock;
        double ms = -1;
        std::unique_ptr<ShownWatch> pageWatch;
        ShownWatch windowWatch("FrmOpSign", [&](QWidget* w) {
            auto* window = static_cast<FrmOpSign*>(w);
            QTreeWidgetItem* node = nullptr;
            for (int i = 1; i <= window->nodeCount(); ++i)
                if (window->node(i)->data(0, Qt::UserRole).toString() == key)
                    node = window->node(i);
            if (!node) {
                closeWindow(w);
                return;
            }
            clock.start();
            clickNode(window->TreeOPS, node);
            // The click shows the page at once; it paints in a later turn of the loop.
            pageWatch = std::make_unique<ShownWatch>(window->FraOp[std::size_t(window->CurPage)], [&, w](QWidget*) {
                ms = clock.nsecsElapsed() / 1e6;
                closeWindow(w);
            });
        });
        runCommand([&] { entry->trigger(); });
        return ms;
    };
}

// The factory window: from OK pressed on the right password to the window shown. The password
// check is part of it, as the user waits for both.
Opening byPassword(QAction* entry)
{
    return [entry] {
        QElapsedTimer clock;
        double ms = -1;
        std::unique_ptr<ShownWatch> factoryWatch;
        ShownWatch loginWatch("frmLogin", [&](QWidget* w) {
            auto* login = static_cast<frmLogin*>(w);
            login->txtPassword->setText(kFactoryPassword);
            factoryWatch = std::make_unique<ShownWatch>("frmAdv", [&](QWidget* adv) {
                ms = clock.nsecsElapsed() / 1e6;
                closeWindow(adv);
            });
            clock.start();
            login->CmdOk->click();
            // A wrong password leaves the window open.
            if (login->isVisible())
                closeWindow(login);
        });
        runCommand([&] { entry->trigger(); });
        return ms;
    };
}

// The median, first and worst of `runs` openings after a first one; false if one failed. A part
// of another figure is shown without a verdict of its own.
bool timeWindow(const QString& label, const Opening& open, int runs, bool judged = true)
{
    const double first = open();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(open());
    std::sort(times.begin(), times.end());
    if (first < 0 || times.front() < 0) {
        std::fprintf(stderr, "%s: the window was not shown\n", qPrintable(label));
        return false;
    }
    const double median = times[times.size() / 2];
    std::printf("  %-60s median %6.1f ms  first %6.1f  worst %6.1f   %s\n", qPrintable(label), median, first,
                times.back(), !judged ? "" : median < kTargetMs ? "ok" : "OVER");
    std::fflush(stdout);
    return true;
}

// The right password checked against the program's stored hash, alone.
Opening passwordCheck()
{
    return [] {
        const PasswordSetting& login = st().profile->factory.login;
        QElapsedTimer clock;
        clock.start();
        const bool right = factory::passwordMatches(kFactoryPassword, login.key, login.defaultHash);
        return right ? clock.nsecsElapsed() / 1e6 : -1;
    };
}

struct FeatureNodes {
    QString shown;                      // the node the window opens on
    QList<QPair<QString, QString>> pages;  // key and caption of each node that shows a page
};

// The nodes of the features window as it opens in the signalling mode of the moment.
FeatureNodes featureNodes(QAction* entry)
{
    FeatureNodes nodes;
    ShownWatch watch("FrmOpSign", [&](QWidget* w) {
        auto* window = static_cast<FrmOpSign*>(w);
        nodes.shown = window->TreeOPS->currentItem()->text(0);
        for (int i = 1; i <= window->nodeCount(); ++i)
            if (window->node(i)->childCount() == 0)
                nodes.pages.append({window->node(i)->data(0, Qt::UserRole).toString(), window->node(i)->text(0)});
        closeWindow(w);
    });
    runCommand([&] { entry->trigger(); });
    return nodes;
}

bool benchWindows(const char* program, const Profile& profile, int runs)
{
    resetState(profile);
    QApplication::setApplicationName(st().profile->product);
    std::unique_ptr<frmMain> main(&profile == &w6Profile() ? new W6MainWindow : new frmMain);
    main->Form_Load();
    main->show();
    QElapsedTimer wait;
    wait.start();
    while (!main->windowHandle()->isExposed() && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    std::printf("%s: opening of each window, from its command to the window shown (%s, %d openings after a "
                "first; target < %.0f ms)\n",
                program, qPrintable(QGuiApplication::platformName()), runs, kTargetMs);
    const MainWidgets& controls = ui(*main);
    bool ok = true;
    QStringList pagesDone;
    for (char mode : {'0', '1', '2'}) {
        // As after a read from a radio of that mode: the features tree follows it.
        st().SignalMode = mode;
        main->RefreshChannels();
        const FeatureNodes nodes = featureNodes(controls.mnuProgram_OPSign);
        ok = ok && timeWindow(QStringLiteral("Optional features, signalling mode %1 (on %2)").arg(mode).arg(nodes.shown),
                              byEntry(controls.mnuProgram_OPSign, "FrmOpSign"), runs);
        for (const auto& [key, caption] : nodes.pages) {
            if (caption == nodes.shown || pagesDone.contains(key))
                continue;
            pagesDone << key;
            ok = ok && timeWindow(QStringLiteral("  page %1 (tree click)").arg(caption),
                                  byPage(controls.mnuProgram_OPSign, key), runs);
        }
    }
    st().SignalMode = '0';
    main->RefreshChannels();
    ok = ok && timeWindow(QStringLiteral("RADIO (FM presets)"), byEntry(controls.mnuProgram_ANI, "frmRadio"), runs);
    ok = ok && timeWindow(QStringLiteral("Embedded Message"), byEntry(controls.mnuProgram_EmbMsg, "frmEmbMsg"), runs);
    ok = ok && timeWindow(QStringLiteral("Password"), byEntry(controls.mnuProgram_Advanced, "frmLogin"), runs);
    ok = ok && timeWindow(QStringLiteral("Factory (from OK on the password)"),
                          byPassword(controls.mnuProgram_Advanced), runs);
    ok = ok && timeWindow(QStringLiteral("  of it, the password check"), passwordCheck(), runs, false);
    return ok;
}

// The offscreen platform warns of every fixed-size window; that says nothing about the figures.
QtMessageHandler previousHandler = nullptr;

void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != QLatin1String("This plugin does not support propagateSizeHints()"))
        previousHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;

    // The children and the windows of this process alike: a fresh settings folder, offscreen
    // without a display.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QDir(config.path()).mkpath(QStringLiteral("Norvane"));
    QFile w6conf(config.filePath(QStringLiteral("Norvane/W6.conf")));
    if (!w6conf.open(QIODevice::WriteOnly))
        return 1;
    w6conf.write("[Ports]\n");
    for (int n = 1; n <= 4; ++n)
        w6conf.write(QStringLiteral("COM%1=%2/absent-com%1\n").arg(n).arg(config.path()).toUtf8());
    w6conf.close();

    previousHandler = qInstallMessageHandler(quietOffscreen);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norvane"));
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const bool ok = benchProgram("quarnel", env, {}, runs) && benchProgram("w6", env, {QStringLiteral("--w6")}, runs)
        && benchWindows("quarnel", quarnelProfile(), runs) && benchWindows("w6", w6Profile(), runs);
    return ok ? 0 : 1;
}
