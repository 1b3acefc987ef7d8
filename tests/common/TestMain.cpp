#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "app/QmlModules.h"

#include <QApplication>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
struct Entry {
    const char *name;
    TestRegistry::Factory factory;
};
std::vector<Entry> &entries()
{
    static std::vector<Entry> all;
    return all;
}
}

int TestRegistry::add(const char *name, Factory factory)
{
    entries().push_back({name, std::move(factory)});
    return int(entries().size());
}

// Runs every registered class. "-only Name" picks one class; other arguments go to QTest.
int TestRegistry::runAll(int argc, char **argv)
{
    QStringList args;
    QString only;
    for (int i = 0; i < argc; ++i) {
        if (QString::fromLocal8Bit(argv[i]) == QLatin1String("-only") && i + 1 < argc)
            only = QString::fromLocal8Bit(argv[++i]);
        else
            args << QString::fromLocal8Bit(argv[i]);
    }
    int failures = 0;
    int run = 0;
    for (const Entry &entry : entries()) {
        if (!only.isEmpty() && only != QLatin1String(entry.name))
            continue;
        TestEnvironment::resetForNextClass();
        std::unique_ptr<QObject> test(entry.factory());
        failures += QTest::qExec(test.get(), args);
        ++run;
    }
    // A class renamed or gone fails its entry rather than passing without running anything.
    if (run == 0) {
        std::fprintf(stderr, "No test class named %s\n", qPrintable(only));
        return 1;
    }
    return failures;
}

int TestRegistry::listClasses()
{
    for (const Entry &entry : entries())
        std::printf("%s\n", entry.name);
    return 0;
}

int main(int argc, char **argv)
{
    // Asked by the build, which has no display: no application object is made.
    if (argc == 2 && qstrcmp(argv[1], "-classes") == 0)
        return TestRegistry::listClasses();
    TestEnvironment::prepareProcess();
    QApplication app(argc, argv);
    return TestRegistry::runAll(argc, argv);
}
