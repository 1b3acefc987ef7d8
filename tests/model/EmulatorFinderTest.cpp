/*
 * Lays out a pretend Linux machine in a test folder and checks what is found on it. The init slot
 * builds the Places that say where to look, and each test then creates programs, Flatpak folders
 * and cores there. Two tests call EmulatorFinder::find directly. The other two go through the
 * EmulatorSetup singleton, which searches in the background, signals when it is done, and stores
 * both the result and the user's choices. That singleton and the settings outlive a test, so these
 * tests set the stored list of found emulators before they load it.
 */
#include "model/DataService.h"
#include "model/EmulatorFinder.h"
#include "model/EmulatorSetup.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {
// Returns the path it was given, so a test can create a file and keep the expected value in one
// line. With executable false it leaves a plain file, which serves for cores and for things that
// must not count as programs.
QString makeProgram(const QString &path, bool executable = true)
{
    // Opening a file for writing does not create its folders, so they come first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n");
    file.close();
    // The execute bit is added to the permissions already there; assigning it alone would take
    // away reading and writing.
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}
}

// Emulators found the ways they are installed on Linux, in folders laid out as the real ones.
class EmulatorFinderTest : public QObject
{
    Q_OBJECT

    QString root;
    EmulatorFinder::Places places;

    // The result points into the caller's list, so that list must outlive it and stay unchanged.
    // An id that is not there gives null.
    const EmulatorFinder::Installed *foundOf(const QList<EmulatorFinder::Installed> &found, const QString &id)
    {
        for (const auto &one : found) {
            if (one.id == id)
                return &one;
        }
        return nullptr;
    }

private slots:
    void init()
    {
        // Qt Test calls init before each test function. Naming the folder after the function keeps
        // one test's programs out of the next one's results.
        root = TestEnvironment::makeFolder(QStringLiteral("machine-") + QString::fromLatin1(QTest::currentTestFunction()));
        // Clears whatever the previous test left, including fields that are not set below.
        places = {};
        places.home = root + QStringLiteral("/home");
        places.programFolders = {root + QStringLiteral("/usr/bin"), root + QStringLiteral("/usr/games")};
        places.flatpakAppFolders = {places.home + QStringLiteral("/.local/share/flatpak/app"), root + QStringLiteral("/var/lib/flatpak/app")};
        places.appImageFolders = {places.home + QStringLiteral("/Applications")};
        places.snapFolders = {root + QStringLiteral("/snap/bin")};
        places.coreFolders = {root + QStringLiteral("/usr/lib/x86_64-linux-gnu/libretro")};
    }

    void eachWayOfInstallingIsFound()
    {
        const QString retroarch = makeProgram(root + QStringLiteral("/usr/bin/retroarch"));
        const QString mednafen = makeProgram(root + QStringLiteral("/usr/games/mednafen"));
        makeProgram(root + QStringLiteral("/usr/bin/mgba-qt"), false);  // not a program: not found
        // Flatpak apps are started through this program, so it is what Dolphin's entry is expected
        // to name, with the app's id among its arguments.
        const QString flatpak = makeProgram(root + QStringLiteral("/usr/bin/flatpak"));
        QDir().mkpath(root + QStringLiteral("/var/lib/flatpak/app/org.DolphinEmu.dolphin-emu/current"));
        QDir().mkpath(places.home + QStringLiteral("/.local/share/flatpak/app/net.pcsx2.PCSX2/current"));
        QDir().mkpath(root + QStringLiteral("/var/lib/flatpak/app/org.ppsspp.PPSSPP"));  // removed: no "current"
        // Recognised although the file name carries "-x64" and capitals that the id "duckstation"
        // lacks.
        const QString duckstation = makeProgram(places.home + QStringLiteral("/Applications/DuckStation-x64.AppImage"));
        const QString melonds = makeProgram(root + QStringLiteral("/snap/bin/melonds"));
        // Cores are libraries to be loaded, so they count without the execute bit. The
        // "nestopia.libretro" beside it describes a core and must not be listed as one.
        const QString nestopia = makeProgram(root + QStringLiteral("/usr/lib/x86_64-linux-gnu/libretro/nestopia_libretro.so"), false);
        makeProgram(root + QStringLiteral("/usr/lib/x86_64-linux-gnu/libretro/nestopia.libretro"), false);
        // This folder is not among coreFolders; it is reached through places.home, and its cores
        // come before those of the system.
        const QString own = makeProgram(places.home + QStringLiteral("/.config/retroarch/cores/mesen_libretro.so"), false);

        const QList<EmulatorFinder::Installed> found = EmulatorFinder::find(places);
        QStringList ids;
        for (const auto &one : found)
            ids << one.id;
        // Comparing the whole list also proves what is missing: mgba and ppsspp. It makes sure as
        // well that the lookups below do not give null.
        QCOMPARE(ids, (QStringList{"retroarch", "dolphin", "pcsx2", "duckstation", "melonds", "mednafen"}));
        QCOMPARE(foundOf(found, QStringLiteral("retroarch"))->program, retroarch);
        QCOMPARE(foundOf(found, QStringLiteral("retroarch"))->cores, (QStringList{own, nestopia}));
        QCOMPARE(foundOf(found, QStringLiteral("mednafen"))->program, mednafen);
        const auto *dolphin = foundOf(found, QStringLiteral("dolphin"));
        QCOMPARE(dolphin->program, flatpak);
        QCOMPARE(dolphin->arguments, (QStringList{"run", "org.DolphinEmu.dolphin-emu"}));
        QCOMPARE(dolphin->how, QStringLiteral("Flatpak"));
        QCOMPARE(foundOf(found, QStringLiteral("duckstation"))->program, duckstation);
        QCOMPARE(foundOf(found, QStringLiteral("melonds"))->how, QStringLiteral("Snap"));
        QCOMPARE(foundOf(found, QStringLiteral("melonds"))->program, melonds);
    }

    // A Flatpak app sees its own /usr instead of the machine's, so the core in the system folder
    // must not be offered; only those under the app's folder in .var count.
    void theFlatpaksCoresAreItsOwn()
    {
        makeProgram(root + QStringLiteral("/usr/bin/flatpak"));
        QDir().mkpath(places.home + QStringLiteral("/.local/share/flatpak/app/org.libretro.RetroArch/current"));
        makeProgram(root + QStringLiteral("/usr/lib/x86_64-linux-gnu/libretro/nestopia_libretro.so"), false);
        const QString inside = makeProgram(places.home + QStringLiteral("/.var/app/org.libretro.RetroArch/config/retroarch/cores/snes9x_libretro.so"), false);
        const auto found = EmulatorFinder::find(places);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().cores, QStringList{inside});
    }

    void foundOnceKeptBetweenStartsAndFoundAgainWhenAsked()
    {
        const QString retroarch = makeProgram(root + QStringLiteral("/usr/bin/retroarch"));
        DataService::settings()->setFoundEmulators({});
        TestEnvironment::freshStore();
        EmulatorSetup *setup = EmulatorSetup::instance();
        // The spy is connected before load, so the signal cannot slip past it.
        QSignalSpy found(setup, &EmulatorSetup::found);
        setup->load(places);  // nothing stored: found in the background
        QVERIFY(setup->isFinding());
        // Runs the event loop until the signal comes and returns false if it has not come within
        // five seconds, the default.
        QVERIFY(found.wait());
        QCOMPARE(setup->choices().installed.size(), 1);
        QCOMPARE(setup->choices().installed.first().program, retroarch);

        // The next start takes what was stored and looks for nothing.
        QFile::remove(retroarch);
        // RetroArch is gone from the disk by now, so still getting one entry proves that load
        // trusts the stored list and does not look at the files.
        TestEnvironment::reopenStore();
        setup->load(places);
        QVERIFY(!setup->isFinding());
        QCOMPARE(setup->choices().installed.size(), 1);

        setup->findAgain();
        QVERIFY(found.wait());
        QVERIFY(setup->choices().installed.isEmpty());
        // The empty result must have replaced the stored one, or loading would bring the removed
        // RetroArch back.
        TestEnvironment::reopenStore();
        setup->load(places);
        QVERIFY(setup->choices().installed.isEmpty());
    }

    void choicesAreStoredAsMade()
    {
        makeProgram(root + QStringLiteral("/usr/bin/retroarch"));
        makeProgram(root + QStringLiteral("/usr/bin/mgba-qt"));
        DataService::settings()->setFoundEmulators(QStringLiteral("[]"));
        EmulatorSetup *setup = EmulatorSetup::instance();
        setup->load(places);
        QSignalSpy found(setup, &EmulatorSetup::found);
        setup->findAgain();
        QVERIFY(found.wait());

        const QString program = makeProgram(root + QStringLiteral("/opt/my emu/run"));
        // An empty return value means success; otherwise it is the message for the user. A name of
        // blanks counts as no name.
        QCOMPARE(setup->addOwnEmulator(QStringLiteral(" "), program, {}), QStringLiteral("Give the emulator a name."));
        QCOMPARE(setup->addOwnEmulator(QStringLiteral("Mine"), root + QStringLiteral("/nothing"), {}),
                 QStringLiteral("Choose the emulator's program."));
        QCOMPARE(setup->addOwnEmulator(QStringLiteral("Mine"), program, QStringLiteral("--full \"{rom}\"")), QString());
        const QVariantList gba = setup->optionsFor(QStringLiteral("gba"), QStringLiteral("Game Boy Advance"));
        QStringList names;
        for (const QVariant &option : gba)
            names << option.toMap().value(QStringLiteral("name")).toString();
        // Both RetroArch and mGBA are installed here, and RetroArch is the one the system's choice
        // falls on.
        QCOMPARE(names.first(), QStringLiteral("System's choice: RetroArch"));
        QVERIFY(names.contains(QStringLiteral("Mine")));
        // The choice is passed as a position in the options just built for this system. The check
        // before it matters, since indexOf gives -1 for a missing name.
        setup->chooseForSystem(QStringLiteral("gba"), int(names.indexOf(QStringLiteral("Mine"))));

        TestEnvironment::reopenStore();
        setup->load(places);
        // Stored by id, not by position, so the choice holds even when the list of options
        // changes.
        QCOMPARE(setup->choices().systemChoices.value(QStringLiteral("gba")), QStringLiteral("own:1"));
        QCOMPARE(setup->choices().own.size(), 1);
        QCOMPARE(setup->choices().own.first().arguments, (QStringList{"--full", "{rom}"}));
        // Removing an emulator also drops the system choices that name it, so "gba" does not keep
        // pointing at "own:1".
        setup->removeOwnEmulator(QStringLiteral("own:1"));
        QVERIFY(setup->choices().systemChoices.isEmpty());
    }
};

QUELO_TEST(EmulatorFinderTest)
#include "EmulatorFinderTest.moc"
