// What making every save durable costs: the sync of the file before its rename and of the folder
// after it, on the disk the benchmark runs on (run it on a real disk: a tmpfs syncs nothing).
//   bench_store_sync [folder]   prints, median of the rounds:
//     - a 40,000-game library save (its stored text made, written, synced, renamed, folder synced)
//       against the same text written and renamed with no sync at all, and written the way the
//       store did before (Qt 6.4's save file: it syncs the file's data, not the folder);
//     - one small settings change, the same three ways;
//     - a burst of 200 settings changes (a user dragging through a setting) as the store takes them:
//       each replaces the one still waiting, so the burst costs a few durable writes, not 200; and
//       what 200 durable writes one after another would cost.
// The folder defaults to "bench-store-sync" in the working folder; it is removed at the end.

#include "BenchFigures.h"
#include "platform/DurableFile.h"
#include "model/Game.h"
#include "model/GameListWriter.h"
#include "platform/KeyValueStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>
#include <sys/vfs.h>

namespace {
const int libraryGames = 40000;
const int rounds = 7;
const int burst = 200;

QList<Game::Fields> generatedLibrary()
{
    const QStringList consoles = {QStringLiteral("SNES"), QStringLiteral("PlayStation 2"), QStringLiteral("Game Boy Advance"),
                                  QStringLiteral("Nintendo 64"), QStringLiteral("PC")};
    QList<Game::Fields> games;
    games.reserve(libraryGames);
    for (int i = 0; i < libraryGames; ++i) {
        Game::Fields game;
        game.title = QStringLiteral("Generated Adventure %1").arg(i);
        game.console = consoles.at(i % consoles.size());
        game.romPath = QStringLiteral("/home/player/roms/%1/Generated Adventure %2 (Europe).bin").arg(game.console).arg(i);
        game.executablePath = QStringLiteral("/usr/games/emulator-%1").arg(i % consoles.size());
        game.description = QStringLiteral("An Emulated Game.\nEmulator: ") + game.executablePath;
        game.type = GameType::emulation;
        game.tags = {game.console, QStringLiteral("ROM Folder")};
        game.source = QStringLiteral("rom");
        game.sourceId = game.romPath;
        games << game;
    }
    return games;
}

double timedMs(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e6;
}

double medianMs(const std::function<void()> &work)
{
    QList<double> times;
    for (int round = 0; round < rounds; ++round)
        times << timedMs(work);
    return BenchFigures::median(times);
}

void unsyncedSave(const QString &path, const QByteArray &contents)
{
    QFile file(path + QStringLiteral(".saving"));
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.flush())
        qFatal("cannot write %s", qPrintable(path));
    file.close();
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        qFatal("cannot rename to %s", qPrintable(path));
}

void saveFileSave(const QString &path, const QByteArray &contents)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        qFatal("cannot write %s", qPrintable(path));
}

void durableSave(const QString &path, const QByteArray &contents)
{
    if (!DurableFile::replace(path, contents).saved())
        qFatal("cannot write %s", qPrintable(path));
}

QString fileSystemOf(const QString &folder)
{
    struct statfs info {};
    if (::statfs(QFile::encodeName(folder).constData(), &info) != 0)
        return QStringLiteral("?");
    switch (info.f_type) {
    case 0xEF53: return QStringLiteral("ext4");
    case 0x01021994: return QStringLiteral("tmpfs (syncs nothing)");
    case 0x9123683E: return QStringLiteral("btrfs");
    case 0x58465342: return QStringLiteral("xfs");
    case 0x794C7630: return QStringLiteral("overlayfs");
    default: return QStringLiteral("0x%1").arg(info.f_type, 0, 16);
    }
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString folder = QDir(app.arguments().value(1, QStringLiteral("bench-store-sync"))).absolutePath();
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QTextStream out(stdout);
    out << "folder " << folder << " on " << fileSystemOf(folder) << "\n";

    const QList<Game::Fields> library = generatedLibrary();
    QByteArray text;
    const double makeMs = medianMs([&] { text = writeStoredGames(library); });
    const QString libraryPath = folder + QStringLiteral("/myLibrary.json");
    const double unsyncedLibraryMs = medianMs([&] { unsyncedSave(libraryPath, text); });
    const double saveFileLibraryMs = medianMs([&] { saveFileSave(libraryPath, text); });
    const double durableLibraryMs = medianMs([&] { durableSave(libraryPath, text); });
    out << QStringLiteral("40,000-game library (%1 MB): text made %2 ms; written with no sync %3 ms, with Qt's save file "
                          "%4 ms, durable %5 ms (x%6 of no sync); the whole save %7 ms against %8 ms (x%9)\n")
               .arg(double(text.size()) / 1e6, 0, 'f', 1)
               .arg(makeMs, 0, 'f', 1)
               .arg(unsyncedLibraryMs, 0, 'f', 1)
               .arg(saveFileLibraryMs, 0, 'f', 1)
               .arg(durableLibraryMs, 0, 'f', 1)
               .arg(durableLibraryMs / unsyncedLibraryMs, 0, 'f', 1)
               .arg(makeMs + durableLibraryMs, 0, 'f', 1)
               .arg(makeMs + unsyncedLibraryMs, 0, 'f', 1)
               .arg((makeMs + durableLibraryMs) / (makeMs + unsyncedLibraryMs), 0, 'f', 2);

    const QByteArray settings = R"({"userName":"Mira","isDarkMode":true,"quickLaunch":false,"librarySort":"title"})";
    const QString settingsPath = folder + QStringLiteral("/settings.json");
    const double unsyncedSmallMs = medianMs([&] { unsyncedSave(settingsPath, settings); });
    const double saveFileSmallMs = medianMs([&] { saveFileSave(settingsPath, settings); });
    const double durableSmallMs = medianMs([&] { durableSave(settingsPath, settings); });
    out << QStringLiteral("one settings change: no sync %1 ms, Qt's save file %2 ms, durable %3 ms (x%4 of no sync)\n")
               .arg(unsyncedSmallMs, 0, 'f', 2)
               .arg(saveFileSmallMs, 0, 'f', 2)
               .arg(durableSmallMs, 0, 'f', 2)
               .arg(durableSmallMs / unsyncedSmallMs, 0, 'f', 0);

    const double oneByOneMs = timedMs([&] {
        for (int i = 0; i < burst; ++i)
            durableSave(settingsPath, settings);
    });
    QList<double> burstTimes;
    QList<double> callerTimes;
    for (int round = 0; round < rounds; ++round) {
        KeyValueStore store(folder + QStringLiteral("/store"));
        store.flush();
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < burst; ++i)
            store.setFlag(QStringLiteral("isDarkMode"), i % 2 == 0);
        callerTimes << double(clock.nsecsElapsed()) / 1e6;
        store.flush();
        burstTimes << double(clock.nsecsElapsed()) / 1e6;
    }
    const double burstMs = BenchFigures::median(burstTimes);
    out << QStringLiteral("burst of %1 settings changes: the caller's %2 ms, on disk after %3 ms (about %4 durable writes); "
                          "%1 durable writes one after another would take %5 ms\n")
               .arg(burst)
               .arg(BenchFigures::median(callerTimes), 0, 'f', 2)
               .arg(burstMs, 0, 'f', 1)
               .arg(qMax(1.0, burstMs / durableSmallMs), 0, 'f', 0)
               .arg(oneByOneMs, 0, 'f', 0);
    out.flush();
    QDir(folder).removeRecursively();
    return 0;
}
