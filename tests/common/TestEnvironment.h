#pragma once

#include <QMap>
#include <QString>

class GameListModel;
class Library;
class Program;

// Every test process runs with its own temporary data, configuration and cache folders
// (XDG_*_HOME), so tests never touch a user's files. Each test class starts with an empty store.
namespace TestEnvironment {
void prepareProcess();       // before the application object
bool hasOwnMountNamespace();  // see SmallDisk
void resetForNextClass();    // empty store, default configuration, click counts at zero
QString root();              // the temporary folder holding everything
// The program as the tests, the screenshot tool and the benchmarks make it: the same assembly as
// the program's own (app/Program), over the temporary store.
Program &program();
Library &library();
GameListModel *games();  // the library's list
// Stores the list as the test shaped it through the model (the same games: none is deleted).
void storeLibrary();
// Opens a fresh, empty store (pending writes of the previous one are finished first).
void freshStore();
// Closes and reopens the store in the same folder, as a restart of the program would.
void reopenStore();
// Closes the store and opens the one in that folder, its library read.
void openStore(const QString &folder);
// Every pending write reaches the disk and the store closes.
void closeStore();
// Writes the configuration file ([Quelo] section) and reloads it.
void writeConfig(const QMap<QString, QString> &values);
// A new empty folder inside root() for a test's own files.
QString makeFolder(const QString &name);
}
