#include "tests/support/testmain.h"

// One source for both kinds of test: the windows' tests run with the real dialogs in force, the
// logic's tests without any widget.
#ifdef QUARNEL_TEST_WIDGETS
#include "platform/dialogprompts.h"

#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif
#include <QMetaMethod>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace testsupport {

namespace {
struct Entry {
    const char* name;
    std::function<QObject*()> make;
};
std::vector<Entry>& registry()
{
    static std::vector<Entry> r;
    return r;
}
// The test functions of a class, in order: its own private slots but the fixture hooks and the
// data functions, as Qt Test picks them.
std::vector<QByteArray> testFunctions(const QMetaObject* mo)
{
    static const QByteArrayList hooks = {"initTestCase", "initTestCase_data", "cleanupTestCase",
                                         "init", "cleanup"};
    std::vector<QByteArray> names;
    for (int i = QObject::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() != QMetaMethod::Slot || m.access() != QMetaMethod::Private
            || m.parameterCount() != 0 || m.name().endsWith("_data") || hooks.contains(m.name()))
            continue;
        names.push_back(m.name());
    }
    return names;
}

// "k/n": the k-th of n shares (from 1), else nothing.
std::optional<std::pair<int, int>> share(const char* text)
{
    const QList<QByteArray> parts = QByteArray(text).split('/');
    bool okK = false;
    bool okN = false;
    const int k = parts.size() == 2 ? parts[0].toInt(&okK) : 0;
    const int n = parts.size() == 2 ? parts[1].toInt(&okN) : 0;
    if (!okK || !okN || n < 1 || k < 1 || k > n)
        return std::nullopt;
    return std::pair{k, n};
}

}  // namespace

int registerTest(const char* name, std::function<QObject*()> make)
{
    registry().push_back({name, std::move(make)});
    return int(registry().size());
}

int runAll(int argc, char** argv)
{
    // Never touch a user's settings, never need a display.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    TestApplication::setOrganizationName(QStringLiteral("Norvane"));
#ifdef QUARNEL_TEST_WIDGETS
    platform::useDialogPrompts();
#endif

    const char* only = nullptr;
    std::optional<std::pair<int, int>> shareOf;
    std::vector<char*> args(argv, argv + argc);
    if (argc > 1 && argv[1][0] != '-') {
        only = argv[1];
        args.erase(args.begin() + 1);
        if (args.size() > 2 && qstrcmp(args[1], "--share") == 0) {
            shareOf = share(args[2]);
            if (!shareOf) {
                qWarning("--share takes k/n, 1 <= k <= n");
                return 1;
            }
            args.erase(args.begin() + 1, args.begin() + 3);
        }
    }
    int failed = 0;
    bool ran = false;
    for (const Entry& e : registry()) {
        if (only && qstrcmp(only, e.name) != 0)
            continue;
        ran = true;
        std::unique_ptr<QObject> test(e.make());
        std::vector<char*> run = args;
        std::vector<QByteArray> names;
        if (shareOf) {
            // Every n-th test function from the k-th: a long class runs as n tests side by side.
            const auto all = testFunctions(test->metaObject());
            for (size_t i = size_t(shareOf->first - 1); i < all.size(); i += size_t(shareOf->second))
                names.push_back(all[i]);
            if (names.empty())
                continue;
            for (QByteArray& name : names)
                run.push_back(name.data());
        }
        failed += QTest::qExec(test.get(), int(run.size()), run.data());
    }
    if (!ran) {
        qWarning("no test class named %s", only);
        return 1;
    }
    return failed;
}

}  // namespace testsupport

int main(int argc, char** argv)
{
    return testsupport::runAll(argc, argv);
}
