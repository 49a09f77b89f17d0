#include "tests/support/testmain.h"

#include <QApplication>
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
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norvane"));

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
