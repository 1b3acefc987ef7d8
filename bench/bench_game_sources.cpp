// Scan times of the game sources on generated folders: a ROM folder of 50,000 files in 500
// folders (page cache warm) and a Steam folder with 1,000 app manifests. Each is scanned once to
// warm up, then seven times; the median, fastest and slowest scan are printed. Then a ROM folder of
// 200,000 files in 2,000 folders, with the process's peak resident memory while it is scanned and
// its games made into the preview's rows, as the import dialog's thread does.
#include "import/ImportPreview.h"
#include "import/RomFolderSource.h"
#include "import/SteamSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <ctime>

namespace {

void writeFile(const QString &path, const QByteArray &content = {})
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

// 25 console folders of `groups` folders of 100 files each: ROMs, disc sheets with their tracks,
// saves and pictures.
void makeRomTree(const QString &root, int groups)
{
    const QList<std::pair<const char *, const char *>> consoles = {
        {"snes", "sfc"}, {"gba", "gba"}, {"gbc", "gbc"}, {"nes", "nes"}, {"n64", "z64"}, {"nds", "nds"},
        {"3ds", "3ds"}, {"psx", "cue"}, {"ps2", "iso"}, {"psp", "cso"}, {"dreamcast", "gdi"},
        {"saturn", "cue"}, {"megadrive", "md"}, {"gamegear", "gg"}, {"ngp", "ngp"}, {"wii", "wbfs"},
        {"wiiu", "wux"}, {"switch", "nsp"}, {"vita", "vpk"}, {"android", "apk"}, {"ps3", "pkg"},
        {"Sega Mega Drive hacks", "bin"}, {"misc", "zip"}, {"arcade", "7z"}, {"imports", "chd"},
    };
    for (const auto &[console, extension] : consoles) {
        for (int group = 0; group < groups; ++group) {
            const QString folder = root + QStringLiteral("/%1/group %2").arg(QLatin1StringView(console)).arg(group);
            QDir().mkpath(folder);
            for (int game = 0; game < 90; game += 3) {
                const QString name = QStringLiteral("%1/Moon Hopper %2 (Europe) [Rev %3]").arg(folder).arg(group * 100 + game).arg(game % 7);
                if (qstrcmp(extension, "cue") == 0) {
                    writeFile(name + QStringLiteral(".cue"), "FILE \"" + QFileInfo(name).fileName().toUtf8() + " (Track 1).bin\" BINARY\n");
                    writeFile(name + QStringLiteral(" (Track 1).bin"));
                    writeFile(name + QStringLiteral(".txt"));
                } else {
                    for (int part = 0; part < 3; ++part)
                        writeFile(name + QStringLiteral(" part %1.").arg(part) + QLatin1StringView(extension));
                }
            }
            for (int extra = 0; extra < 10; ++extra)
                writeFile(folder + QStringLiteral("/cover %1.png").arg(extra));
        }
    }
}

void makeSteamFolder(const QString &root)
{
    QDir().mkpath(root + QStringLiteral("/steamapps"));
    QDir().mkpath(root + QStringLiteral("/appcache/librarycache"));
    writeFile(root + QStringLiteral("/steamapps/libraryfolders.vdf"),
        QStringLiteral("\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"%1\"\n\t}\n}\n").arg(root).toUtf8());
    for (int app = 0; app < 1000; ++app) {
        const QString id = QString::number(10000 + app);
        writeFile(root + QStringLiteral("/steamapps/appmanifest_") + id + QStringLiteral(".acf"),
            QStringLiteral("\"AppState\"\n{\n\t\"appid\"\t\t\"%1\"\n\t\"Universe\"\t\t\"1\"\n\t\"LauncherPath\"\t\t\"/usr/bin/steam\"\n"
                           "\t\"name\"\t\t\"Generated Game %1\"\n\t\"StateFlags\"\t\t\"%2\"\n\t\"installdir\"\t\t\"Generated %1\"\n"
                           "\t\"LastUpdated\"\t\t\"1700000000\"\n\t\"SizeOnDisk\"\t\t\"123456789\"\n\t\"buildid\"\t\t\"1\"\n"
                           "\t\"InstalledDepots\"\n\t{\n\t\t\"%3\"\n\t\t{\n\t\t\t\"manifest\"\t\t\"1234567890\"\n\t\t\t\"size\"\t\t\"1\"\n\t\t}\n\t}\n"
                           "\t\"UserConfig\"\n\t{\n\t\t\"language\"\t\t\"english\"\n\t}\n}\n")
                .arg(id)
                .arg(app % 10 == 0 ? 1026 : 4)
                .arg(10001 + app)
                .toUtf8());
        if (app % 2 == 0)
            writeFile(root + QStringLiteral("/appcache/librarycache/") + id + QStringLiteral("_library_600x900.jpg"));
    }
}

// A figure of /proc/self/status in MB ("VmHWM", "VmRSS").
double statusMb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key) + 1).trimmed().split(' ').first().toDouble() / 1024;
    }
    return -1;
}

// One scan as the import dialog makes it, from the folder to the preview's rows, with the peak
// resident memory it takes (the peak is set back to the current size first).
void measureMemory(const QString &what, const QString &root)
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    clear.close();
    const double before = statusMb("VmRSS:");
    QElapsedTimer clock;
    clock.start();
    ScanControl control;
    const QList<ImportRow> rows = LibraryKeys::of({}).rows(RomFolderSource(root, RomFolderSource::detect).findGames(control));
    QTextStream(stdout) << what << ": " << rows.size() << " games in " << clock.elapsed() << " ms\n  resident before "
                        << before << " MB, peak " << statusMb("VmHWM:") << " MB\n";
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

QString figures(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return QStringLiteral("median %1 ms (fastest %2, slowest %3)")
        .arg(times.at(times.size() / 2), 0, 'f', 1)
        .arg(times.first(), 0, 'f', 1)
        .arg(times.last(), 0, 'f', 1);
}

// Wall-clock time, and the scanning thread's processor time, which a busy machine leaves as it is.
void measure(const QString &what, const GameSource &source)
{
    QList<double> wall;
    QList<double> cpu;
    qsizetype found = 0;
    for (int round = 0; round < 8; ++round) {
        ScanControl control;
        QElapsedTimer clock;
        clock.start();
        const double cpuStart = threadCpuMs();
        found = source.findGames(control).size();
        if (round > 0) {
            wall << clock.nsecsElapsed() / 1e6;
            cpu << threadCpuMs() - cpuStart;
        }
    }
    QTextStream(stdout) << what << ": " << found << " games\n  wall " << figures(wall) << "\n  cpu  " << figures(cpu) << "\n";
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    makeRomTree(folder.filePath(QStringLiteral("roms")), 20);
    makeSteamFolder(folder.filePath(QStringLiteral("Steam")));
    measure(QStringLiteral("ROM folder, 50,000 files in 500 folders"), RomFolderSource(folder.filePath(QStringLiteral("roms")), RomFolderSource::detect));
    measure(QStringLiteral("Steam, 1,000 app manifests"), SteamSource({folder.filePath(QStringLiteral("Steam"))}));
    makeRomTree(folder.filePath(QStringLiteral("big")), 80);
    measureMemory(QStringLiteral("ROM folder, 200,000 files in 2,000 folders"), folder.filePath(QStringLiteral("big")));
    return 0;
}
