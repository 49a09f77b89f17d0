#pragma once
// Several Qt Test classes in one executable: each file registers its class, main runs them all.
// `tst_image ClassName [qtest args]` runs one class; `tst_link ClassName --share k/n [qtest args]`
// runs every n-th of its test functions from the k-th.

#include <QObject>
#include <functional>

namespace testsupport {
int registerTest(const char* name, std::function<QObject*()> make);
int runAll(int argc, char** argv);
}  // namespace testsupport

#define QUARNEL_TEST(Class) \
    static const int Class##Registered = testsupport::registerTest(#Class, [] { return new Class; });
