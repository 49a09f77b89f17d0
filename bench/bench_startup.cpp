// Start-up of the quarnel program: time from process start to the main window shown, and the
// resident memory at that moment. Each run starts the real program with a fresh settings
// folder; the program reports once its window is exposed and ends.
//
//   bench_startup [runs]
//
// Without a display it runs on Qt's offscreen platform; under xvfb-run on X11.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double kTargetSeconds = 0.5;
constexpr double kTargetMegabytes = 80.0;

struct Run {
    double seconds = 0;
    double megabytes = 0;
};

bool startOnce(const QProcessEnvironment& env, Run& run)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    p.start(QStringLiteral(QUARNEL_BINARY), {QStringLiteral("--report-shown")});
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

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;

    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString platform = env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    // One run to warm the file cache, as a second start of the program would find it.
    Run warm;
    if (!startOnce(env, warm)) {
        std::fprintf(stderr, "quarnel did not report its window: %s\n", QUARNEL_BINARY);
        return 1;
    }
    std::vector<Run> results;
    for (int i = 0; i < runs; ++i) {
        Run r;
        if (!startOnce(env, r)) {
            std::fprintf(stderr, "run %d failed\n", i + 1);
            return 1;
        }
        results.push_back(r);
    }
    const double worstSeconds =
        std::max_element(results.begin(), results.end(), [](const Run& a, const Run& b) {
            return a.seconds < b.seconds;
        })->seconds;
    const double seconds = median(results, [](const Run& r) { return r.seconds; });
    const double megabytes = median(results, [](const Run& r) { return r.megabytes; });

    std::printf("start-up to main window shown (%s, %d runs)\n", qPrintable(platform), runs);
    std::printf("  time      median %.3f s, worst %.3f s   (target < %.1f s)  %s\n", seconds, worstSeconds,
                kTargetSeconds, seconds < kTargetSeconds ? "ok" : "OVER");
    std::printf("  resident  median %.1f MB               (target < %.0f MB)  %s\n", megabytes,
                kTargetMegabytes, megabytes < kTargetMegabytes ? "ok" : "OVER");
    return 0;
}
