#include "TestEnvironment.h"

#include "platform/Config.h"
#include "model/DataService.h"
#include "model/EmulatorSetup.h"
#include "platform/Paths.h"
#include "platform/QueloAudio.h"
#include "app/Program.h"
#include "app/QueloRuntime.h"
#include "model/Library.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {
QTemporaryDir &tempRoot()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quelo-test-XXXXXX"));
    return dir;
}
bool applicationPrepared = false;
Program *testProgram = nullptr;  // lives as long as the process, like the program's own
bool ownMountNamespace = false;
}

namespace TestEnvironment {

void prepareProcess()
{
    // Run as root (as CI does), the tests get a mount namespace of their own, before any thread
    // starts: a test can mount a small or read-only file system that no one else sees.
    ownMountNamespace = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0
        && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    const QString base = tempRoot().path();
    qputenv("XDG_DATA_HOME", (base + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (base + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (base + QStringLiteral("/cache")).toLocal8Bit());
    const QString runtime = base + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    // The desktop's settings (the click sound's switch) stay out of the tests.
    qputenv("GSETTINGS_BACKEND", "memory");
    QueloRuntime::prepareProcess();
}

bool hasOwnMountNamespace()
{
    return ownMountNamespace;
}

QString root()
{
    return tempRoot().path();
}

Program &program()
{
    if (!testProgram)
        testProgram = new Program(Paths::storeDir());
    return *testProgram;
}

Library &library()
{
    return program().library();
}

GameListModel *games()
{
    return program().library().games();
}

void storeLibrary()
{
    library().replaceAll(games()->items());
}

void freshStore()
{
    program().closeStore();
    QDir(Paths::storeDir()).removeRecursively();
    QDir(Paths::backupDir()).removeRecursively();
    program().reopen(Paths::storeDir());
}

void reopenStore()
{
    openStore(Paths::storeDir());
}

void openStore(const QString &folder)
{
    program().reopen(folder);
}

void closeStore()
{
    program().closeStore();
}

void resetForNextClass()
{
    if (!applicationPrepared) {
        QueloRuntime::prepareApplication();
        applicationPrepared = true;
    }
    QFile::remove(Paths::configFile());
    Config::reload();
    freshStore();
    // Nothing installed, and nothing looked for, until a test says so.
    DataService::settings()->setFoundEmulators(QStringLiteral("[]"));
    EmulatorSetup::instance()->load(EmulatorFinder::Places{});
    QueloAudio::resetCounts();
}

void writeConfig(const QMap<QString, QString> &values)
{
    QFile::remove(Paths::configFile());
    {
        QSettings settings(Paths::configFile(), QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(QStringLiteral("Quelo/") + it.key(), it.value());
    }
    Config::reload();
}

QString makeFolder(const QString &name)
{
    const QString path = root() + QStringLiteral("/files/") + name;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

}
