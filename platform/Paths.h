#pragma once

#include <QString>

// Every location the program reads or writes. Tests redirect them all at once with
// QStandardPaths::setTestModeEnabled or the XDG_*_HOME variables.
namespace Paths {
void setApplicationIdentity();  // name used by QStandardPaths; call before anything else
QString dataDir();
QString storeDir();             // the key-value store, one file per list key
QString backupDir();            // copies of stored values that could not be read back
QString configFile();           // hand-editable settings (INI)
QString cacheDir();             // web image cache
QString imageCacheDir();        // the disk cache that web pictures load through
QString logDir();               // diagnostic log and per-launch game output
QString diagnosticLogFile();
QString fallbackLogFile();     // the diagnostic log while its own file cannot be written
QString gameOutputLogFile();   // output of the game started last, overwritten on each launch

// Where other programs of the desktop keep their files (the XDG base folders, which an unset,
// empty or relative variable leaves at their defaults under the home).
QString desktopConfigHome();   // XDG_CONFIG_HOME, ~/.config
QString desktopDataHome();     // XDG_DATA_HOME, ~/.local/share
}
