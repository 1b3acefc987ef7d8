/*
 * Searches the file system, and on Windows the registry, for each emulator and tool of the
 * catalogue and reports at most one install of each. find() does the work that all entries share
 * once, looking up the flatpak command and listing the AppImages, then hands the results to
 * findOne for every entry. findOne records in `how` which kind of install it met, and
 * coreFoldersOf later reads that word to know where RetroArch keeps its cores. The Places passed
 * in are the only folders looked at outside Windows, apart from the core folders derived from an
 * install.
 */
#include "model/EmulatorFinder.h"

#include "model/EmulatorCatalogue.h"
#include "platform/WindowsRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace EmulatorFinder {
namespace {

using EmulatorCatalogue::Emulator;

// The file test is needed beside the executable one, because a folder usually has its execute bit
// set too and may bear an emulator's name.
bool isProgramFile(const QString &path)
{
    const QFileInfo file(path);
    return file.isFile() && file.isExecutable();
}

// The folders are the outer loop, so an earlier folder wins over an earlier name, as on the PATH.
// With names a, b and folders X, Y, a file X/b is taken before Y/a. Empty when nothing matches.
QString findOnFolders(const QStringList &names, const QStringList &folders)
{
    for (const QString &folder : folders) {
        for (const QString &name : names) {
            const QString path = QDir(folder).filePath(name);
            if (isProgramFile(path))
                return QFileInfo(path).absoluteFilePath();
        }
    }
    return {};
}

// The AppImages of the folders, listed once: one folder may hold dozens.
QStringList appImagesIn(const QStringList &folders)
{
    QStringList files;
    for (const QString &folder : folders) {
        const QFileInfoList entries = QDir(folder).entryInfoList({QStringLiteral("*.AppImage"), QStringLiteral("*.appimage")},
                                                                 QDir::Files, QDir::Name);
        for (const QFileInfo &entry : entries) {
            // An AppImage without the execute bit cannot be started, so it does not count as
            // installed.
            if (entry.isExecutable())
                files.append(entry.absoluteFilePath());
        }
    }
    return files;
}

// Compares only the start of the file name, since a version or an architecture often follows: the
// name "Abc" matches "abc-1.2-x86_64.AppImage". Here the names are the outer loop, so the
// catalogue's first name wins over the order of the files.
QString matchingAppImage(const Emulator &emulator, const QStringList &appImages)
{
    for (const QString &name : emulator.appImageNames) {
        for (const QString &path : appImages) {
            if (QFileInfo(path).fileName().startsWith(name, Qt::CaseInsensitive))
                return path;
        }
    }
    return {};
}

// Returns the application id and not a path, because that is what "flatpak run" takes. An
// application counts as installed when its folder holds "current", the link Flatpak keeps to the
// active version; a link that leads nowhere does not count.
QString installedFlatpak(const Emulator &emulator, const QStringList &appFolders)
{
    for (const QString &id : emulator.flatpakIds) {
        for (const QString &folder : appFolders) {
            if (QFileInfo(QDir(folder).filePath(id + QStringLiteral("/current"))).exists())
                return id;
        }
    }
    return {};
}

QStringList coreFiles(const QStringList &folders)
{
    QStringList cores;
    for (const QString &folder : folders) {
        const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo &entry : entries) {
            // An empty core name marks a file that is not a core, such as other files lying in the
            // same folder. A folder that does not exist simply adds nothing.
            if (!EmulatorCatalogue::coreNameOfFile(entry.fileName()).isEmpty())
                cores.append(entry.absoluteFilePath());
        }
    }
    return cores;
}

#ifdef Q_OS_WIN
QString expandWindowsFolder(QString folder)
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"ProgramFiles", "ProgramFiles(x86)", "LOCALAPPDATA", "APPDATA", "USERPROFILE"}) {
        // The closing percent sign is part of the key, so "%ProgramFiles%" does not match inside
        // "%ProgramFiles(x86)%".
        const QString key = QLatin1Char('%') + QLatin1StringView(name) + QLatin1Char('%');
        if (folder.contains(key, Qt::CaseInsensitive))
            folder.replace(key, environment.value(QLatin1StringView(name)), Qt::CaseInsensitive);
    }
    // Done last, because the values put in from the environment bring backslashes of their own.
    return QDir::fromNativeSeparators(folder);
}

QString findOnWindows(const Emulator &emulator)
{
    // The folders named by the registry come first, so an install in a place the user chose is
    // preferred to the catalogue's usual folders.
    QStringList folders;
    for (const QString &key : emulator.registryKeys) {
        const QString folder = WindowsRegistry::installFolder(key);
        if (!folder.isEmpty())
            folders.append(QDir::fromNativeSeparators(folder));
    }
    for (const QString &folder : emulator.windowsFolders)
        folders.append(expandWindowsFolder(folder));
    for (const QString &folder : folders) {
        for (const QString &name : emulator.windowsPrograms) {
            const QFileInfo file(QDir(folder).filePath(name));
            if (file.isFile())
                return file.absoluteFilePath();
        }
    }
    return {};
}
#endif

// The first kind of install that matches wins, in the order PATH, Flatpak, AppImage, Snap, so an
// emulator installed in two ways is listed once. The words given for `how` are compared literally
// in coreFoldersOf and must stay the same in both.
std::optional<Installed> findOne(const Emulator &emulator, const Places &places, const QString &flatpak,
                                 const QStringList &appImages)
{
#ifdef Q_OS_WIN
    Q_UNUSED(places);
    Q_UNUSED(flatpak);
    Q_UNUSED(appImages);
    if (const QString program = findOnWindows(emulator); !program.isEmpty())
        return Installed{emulator.id, program, {}, QStringLiteral("Windows"), {}};
#else
    if (const QString program = findOnFolders(emulator.programs, places.programFolders); !program.isEmpty())
        return Installed{emulator.id, program, {}, QStringLiteral("PATH"), {}};
    // Without the flatpak command an installed Flatpak could not be started, so its folders are
    // not even looked at.
    if (!flatpak.isEmpty()) {
        // The program is the flatpak command itself; the application id goes second in the
        // arguments, where coreFoldersOf reads it back.
        if (const QString id = installedFlatpak(emulator, places.flatpakAppFolders); !id.isEmpty())
            return Installed{emulator.id, flatpak, {QStringLiteral("run"), id}, QStringLiteral("Flatpak"), {}};
    }
    if (const QString program = matchingAppImage(emulator, appImages); !program.isEmpty())
        return Installed{emulator.id, program, {}, QStringLiteral("AppImage"), {}};
    if (const QString program = findOnFolders(emulator.snapNames, places.snapFolders); !program.isEmpty())
        return Installed{emulator.id, program, {}, QStringLiteral("Snap"), {}};
#endif
    return std::nullopt;
}

// Empty parts are dropped because QDir takes an empty path for the current folder: on Linux
// "/usr/bin::/bin" gives two folders, not three.
QStringList split(const QString &list)
{
    return list.split(QDir::listSeparator(), Qt::SkipEmptyParts);
}

}

// On Windows only the home and the program folders are filled in, and findOnWindows takes its
// folders from the registry and the catalogue instead.
Places Places::forThisMachine()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    Places places;
    places.home = QDir::homePath();
    places.programFolders = split(environment.value(QStringLiteral("PATH")));
#ifndef Q_OS_WIN
    // Debian puts emulators in its games folders, which a desktop session's PATH holds but a
    // program started otherwise may not.
    for (const QString &games : {QStringLiteral("/usr/games"), QStringLiteral("/usr/local/games")}) {
        // Added at the end, so the order of the PATH keeps its precedence, and only when absent,
        // so no folder is searched twice.
        if (!places.programFolders.contains(games))
            places.programFolders.append(games);
    }
    QString dataHome = environment.value(QStringLiteral("XDG_DATA_HOME"));
    // Empty counts as unset, as the XDG base directory rules ask, and ~/.local/share is their
    // default.
    if (dataHome.isEmpty())
        dataHome = places.home + QStringLiteral("/.local/share");
    // The user's own Flatpaks come before those installed for the whole system.
    places.flatpakAppFolders = {dataHome + QStringLiteral("/flatpak/app"), QStringLiteral("/var/lib/flatpak/app")};
    places.appImageFolders = {places.home + QStringLiteral("/Applications"), places.home + QStringLiteral("/AppImages"),
                              places.home + QStringLiteral("/.local/bin"), places.home + QStringLiteral("/Games")};
    places.snapFolders = {QStringLiteral("/snap/bin")};
    places.coreFolders = {QStringLiteral("/usr/lib/libretro"), QStringLiteral("/usr/lib64/libretro"),
                          QStringLiteral("/usr/local/lib/libretro")};
    // The distribution's multiarch folders: /usr/lib/x86_64-linux-gnu/libretro and the like.
    const QFileInfoList lib = QDir(QStringLiteral("/usr/lib")).entryInfoList({QStringLiteral("*-linux-gnu*")}, QDir::Dirs);
    // Added whether or not the libretro folder exists, since coreFiles gets no entries from a
    // missing one.
    for (const QFileInfo &arch : lib)
        places.coreFolders.append(arch.absoluteFilePath() + QStringLiteral("/libretro"));
#endif
    return places;
}

// Decides by `how`, so an install must have passed through findOne or have been stored with that
// word. An unknown word is treated like a PATH install.
QStringList coreFoldersOf(const Installed &retroarch, const Places &places)
{
    // The cores lie beside the program: C:/RetroArch/retroarch.exe gives C:/RetroArch/cores.
    if (retroarch.how == QLatin1StringView("Windows"))
        return {QFileInfo(retroarch.program).absolutePath() + QStringLiteral("/cores")};
    if (retroarch.how == QLatin1StringView("Flatpak")) {
        // Where the Flatpak's own updater puts the cores it downloads.
        const QString id = retroarch.arguments.value(1);
        return {places.home + QStringLiteral("/.var/app/") + id + QStringLiteral("/config/retroarch/cores")};
    }
    if (retroarch.how == QLatin1StringView("Snap"))
        return {places.home + QStringLiteral("/snap/retroarch/current/.config/retroarch/cores")};
    // Installed from the distribution or as an AppImage: its own folder, then the distribution's.
    return QStringList{places.home + QStringLiteral("/.config/retroarch/cores")} + places.coreFolders;
}

// The result follows the order of the catalogue. Everything is worked out anew on each call;
// nothing is kept between two searches.
QList<Installed> find(const Places &places)
{
    // Empty when there is no flatpak command, which findOne takes as a sign to skip the Flatpaks.
    const QString flatpak = findOnFolders({QStringLiteral("flatpak")}, places.programFolders);
    const QStringList appImages = appImagesIn(places.appImageFolders);
    QList<Installed> found;
    for (const Emulator &emulator : EmulatorCatalogue::all()) {
        std::optional<Installed> installed = findOne(emulator, places, flatpak, appImages);
        if (!installed)
            continue;
        // Comes after findOne because the core folders depend on how RetroArch was found and on
        // its program and arguments.
        if (emulator.id == QLatin1StringView("retroarch"))
            installed->cores = coreFiles(coreFoldersOf(*installed, places));
        found.append(std::move(*installed));
    }
    return found;
}

}
