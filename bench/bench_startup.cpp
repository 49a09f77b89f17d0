// Start-up of the quarnel and w6 programs: time from process start to the main window shown,
// and the resident memory at that moment. Each run starts the real window with a fresh settings
// folder; the program reports once its window is exposed and ends. w6 probes COM1-COM4 as it
// starts; here they point at paths that do not exist, so no port opens (each that opens adds
// the prescribed 200 ms).
//
//   bench_startup [runs]
//
// Without a display it runs on Qt's offscreen platform; under xvfb-run on X11.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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
    QDir(config.path()).mkpath(QStringLiteral("Norvane"));
    QFile w6conf(config.filePath(QStringLiteral("Norvane/W6.conf")));
    if (!w6conf.open(QIODevice::WriteOnly))
        return 1;
    w6conf.write("[Ports]\n");
    for (int n = 1; n <= 4; ++n)
        w6conf.write(QStringLiteral("COM%1=%2/absent-com%1\n").arg(n).arg(config.path()).toUtf8());
    w6conf.close();

    const bool ok = benchProgram("quarnel", env, {}, runs) && benchProgram("w6", env, {QStringLiteral("--w6")}, runs);
    return ok ? 0 : 1;
}
