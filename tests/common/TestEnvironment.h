#pragma once

#include <QMap>
#include <QString>

// Every test process runs with its own temporary data, configuration and cache folders
// (XDG_*_HOME), so tests never touch a user's files. Each test class starts with an empty store.
namespace TestEnvironment {
void prepareProcess();       // before the application object
bool hasOwnMountNamespace();  // see SmallDisk
void resetForNextClass();    // empty store, default configuration, click counts at zero
QString root();              // the temporary folder holding everything
// Opens a fresh, empty store (pending writes of the previous one are finished first).
void freshStore();
// Closes and reopens the store in the same folder, as a restart of the program would.
void reopenStore();
// Writes the configuration file ([Quelo] section) and reloads it.
void writeConfig(const QMap<QString, QString> &values);
// A new empty folder inside root() for a test's own files.
QString makeFolder(const QString &name);
}
