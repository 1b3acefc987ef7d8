// What the emulator setup costs a start, on a machine without emulators and on one with 20 (ten
// fake programs on PATH, ten Flatpak applications): the time the GUI thread spends in
// EmulatorSetup::load() at a first start (nothing stored: the search is only started) and at a
// later start (the stored list is read), and the background search itself. Medians of 30 rounds.
#include "BenchFigures.h"
#include "model/DataService.h"
#include "model/EmulatorSetup.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <cstdio>

namespace {
constexpr int rounds = 30;

// A machine's places, with `installed` emulators: half programs on PATH, half Flatpaks.
EmulatorFinder::Places machine(const QString &root, int installed)
{
    EmulatorFinder::Places places;
    places.home = root + QStringLiteral("/home");
    places.programFolders = {root + QStringLiteral("/usr/local/bin"), root + QStringLiteral("/usr/bin"), root + QStringLiteral("/usr/games")};
    places.flatpakAppFolders = {places.home + QStringLiteral("/.local/share/flatpak/app"), root + QStringLiteral("/var/lib/flatpak/app")};
    places.appImageFolders = {places.home + QStringLiteral("/Applications")};
    places.snapFolders = {root + QStringLiteral("/snap/bin")};
    places.coreFolders = {root + QStringLiteral("/usr/lib/x86_64-linux-gnu/libretro")};
    for (const QString &folder : places.programFolders)
        QDir().mkpath(folder);
    auto program = [&](const QString &path) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\n");
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    };
    if (installed > 0)
        program(root + QStringLiteral("/usr/bin/flatpak"));
    const QStringList onPath = {"retroarch", "dolphin-emu", "pcsx2-qt", "duckstation-qt", "PPSSPPSDL", "rpcs3", "cemu",
                                "Ryujinx", "azahar", "melonDS"};
    const QStringList flatpaks = {"io.mgba.mGBA", "org.desmume.DeSmuME", "org.flycast.Flycast", "org.mamedev.MAME", "app.xemu.xemu",
                                  "io.github.stella_emu.Stella", "com.snes9xgit.snes9x", "com.dosbox_x.DOSBox-X",
                                  "org.winehq.Wine", "org.scummvm.ScummVM"};
    for (int i = 0; i < installed / 2; ++i) {
        program(root + QStringLiteral("/usr/bin/") + onPath.at(i));
        QDir().mkpath(root + QStringLiteral("/var/lib/flatpak/app/") + flatpaks.at(i) + QStringLiteral("/current"));
    }
    if (installed > 0) {
        QDir().mkpath(places.coreFolders.first());
        for (const char *core : {"nestopia", "mgba", "snes9x", "genesis_plus_gx"})
            program(places.coreFolders.first() + QLatin1Char('/') + QLatin1StringView(core) + QStringLiteral("_libretro.so"));
    }
    return places;
}

struct Figures {
    double firstLoadMs, laterLoadMs, searchMs;
    int found;
};

Figures measure(const EmulatorFinder::Places &places)
{
    QList<double> first, later, search;
    int found = 0;
    EmulatorSetup *setup = EmulatorSetup::instance();
    for (int round = 0; round < rounds; ++round) {
        TestEnvironment::freshStore();
        QSignalSpy done(setup, &EmulatorSetup::found);
        QElapsedTimer clock;
        clock.start();
        setup->load(places);
        first << clock.nsecsElapsed() / 1e6;
        done.wait(10000);
        search << clock.nsecsElapsed() / 1e6;
        found = int(setup->choices().installed.size());
        DataService::flush();
        TestEnvironment::reopenStore();
        clock.restart();
        setup->load(places);
        later << clock.nsecsElapsed() / 1e6;
    }
    return {BenchFigures::median(first), BenchFigures::median(later), BenchFigures::median(search), found};
}
}

int main(int argc, char *argv[])
{
    TestEnvironment::prepareProcess();
    QApplication app(argc, argv);
    TestEnvironment::resetForNextClass();
    const Figures none = measure(machine(TestEnvironment::makeFolder(QStringLiteral("none")), 0));
    const Figures twenty = measure(machine(TestEnvironment::makeFolder(QStringLiteral("twenty")), 20));
    std::printf("%-26s %10s %10s %10s %6s\n", "machine", "first, ms", "later, ms", "search, ms", "found");
    std::printf("%-26s %10.3f %10.3f %10.2f %6d\n", "no emulators", none.firstLoadMs, none.laterLoadMs, none.searchMs, none.found);
    std::printf("%-26s %10.3f %10.3f %10.2f %6d\n", "20 emulators", twenty.firstLoadMs, twenty.laterLoadMs, twenty.searchMs,
                twenty.found);
    std::printf("GUI thread at a later start, 20 / none: %.2f\n", twenty.laterLoadMs / none.laterLoadMs);
    return 0;
}
