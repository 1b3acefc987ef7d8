#pragma once

#include <QList>
#include <QObject>
#include <functional>

// Test classes register themselves so that one executable per folder runs them all.
namespace TestRegistry {
using Factory = std::function<QObject *()>;
int add(const char *name, Factory factory);
int runAll(int argc, char **argv);
int listClasses();  // the registered names, one a line (the build makes a ctest entry of each)
}

#define QUELO_TEST(Class) \
    static const int quelo_registered_##Class = TestRegistry::add(#Class, [] { return new Class; });
