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
#include <QTemporaryDir>
#include <QTest>
#include <memory>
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
    std::vector<char*> args(argv, argv + argc);
    if (argc > 1 && argv[1][0] != '-') {
        only = argv[1];
        args.erase(args.begin() + 1);
    }
    int failed = 0;
    bool ran = false;
    for (const Entry& e : registry()) {
        if (only && qstrcmp(only, e.name) != 0)
            continue;
        ran = true;
        std::unique_ptr<QObject> test(e.make());
        failed += QTest::qExec(test.get(), int(args.size()), args.data());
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
