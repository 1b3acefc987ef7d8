/*
 * Holds the emulator table to what the rest of the program asks of it, using table data and
 * strings alone. The first slots join EmulatorCatalogue and SystemCatalogue by their string ids in
 * both directions, so an id misspelt in either one shows up. Others look up emulators and cores by
 * file name. The last ones take ArgumentTemplate through its two jobs: expand fills placeholders
 * in a list of arguments, while split and join convert between such a list and the one line a user
 * types. The class has no fields, so the slots can run in any order.
 */
#include "model/ArgumentTemplate.h"
#include "model/EmulatorCatalogue.h"
#include "model/SystemCatalogue.h"
#include "TestRegistry.h"

#include <QTest>

// The emulator table read row by row, against the system table and the argument templates.
class EmulatorCatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void everyEmulatorASystemNamesIsKnown()
    {
        for (const auto &system : SystemCatalogue::all()) {
            for (const QString &id : system.emulators) {
                const auto *emulator = EmulatorCatalogue::byId(id);
                // A failed check leaves the slot at once, so the next line never reads through a
                // null pointer. The message pairs both ids, as in "gba names mgba".
                QVERIFY2(emulator, qPrintable(system.id + QStringLiteral(" names ") + id));
                // The table also holds compatibility tools such as wine, which a system must not
                // list as its emulator.
                QVERIFY(emulator->kind == EmulatorCatalogue::Kind::emulator);
            }
            // A system RetroArch is listed for says which cores run it.
            if (system.emulators.contains(QStringLiteral("retroarch")))
                QVERIFY2(!EmulatorCatalogue::preferredCores(system.id).isEmpty(), qPrintable(system.id));
        }
        // The other direction: a core list kept under an id that no system has could never be
        // reached from a system.
        for (const QString &id : EmulatorCatalogue::systemsWithCores())
            QVERIFY2(SystemCatalogue::byId(id), qPrintable(id));
    }

    void everyEmulatorCanBeFoundAndStartedWithTheRom_data()
    {
        QTest::addColumn<QString>("id");
        // The ids are written out instead of taken from all(), so an entry that is dropped or
        // renamed fails its row. An emulator added to the table gets this check only once its id
        // is added here.
        for (const char *id : {"retroarch", "dolphin", "pcsx2", "duckstation", "ppsspp", "rpcs3", "cemu", "ryujinx", "azahar",
                               "melonds", "desmume", "mgba", "mednafen", "flycast", "mupen64plus", "mame", "xemu", "vita3k",
                               "stella", "snes9x", "wine", "umu"})
            QTest::newRow(id) << QString::fromLatin1(id);
    }
    void everyEmulatorCanBeFoundAndStartedWithTheRom()
    {
        QFETCH(QString, id);
        const auto *emulator = EmulatorCatalogue::byId(id);
        QVERIFY(emulator);
        QVERIFY(!emulator->displayName.isEmpty());
        QVERIFY(!emulator->programs.isEmpty());
        // Windows names and folders are required of emulators only; an entry of another kind may
        // leave them empty.
        if (emulator->kind == EmulatorCatalogue::Kind::emulator)
            QVERIFY(!emulator->windowsPrograms.isEmpty() && !emulator->windowsFolders.isEmpty());
        // The second value is the core's path, left empty because only the ROM is looked for
        // below. The ROM's name has a space and parentheses in it.
        const QStringList arguments = ArgumentTemplate::expand(emulator->arguments, {QStringLiteral("/roms/Game (USA).bin"), {}});
        // The ROM reaches it: its path, or its folder and name, or its name alone (a title id).
        const QString joined = arguments.join(QLatin1Char('|'));
        // The text searched for leaves out ".bin" because {romname} drops the extension, so one
        // check fits all the forms a template may use.
        QVERIFY2(joined.contains(QStringLiteral("Game (USA)")), qPrintable(joined));
        // Compares two truth values, so it fails both when retroarch lacks the core placeholder
        // and when another emulator has it.
        QCOMPARE(ArgumentTemplate::usesCore(emulator->arguments), id == QStringLiteral("retroarch"));
    }

    void idsAreUnique()
    {
        QSet<QString> ids;
        for (const auto &emulator : EmulatorCatalogue::all()) {
            // Looked up before it is inserted, as a set swallows a second copy without a word.
            QVERIFY2(!ids.contains(emulator.id), qPrintable(emulator.id));
            ids.insert(emulator.id);
        }
    }

    void programsAreKnownByTheirFileName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("id");
        QTest::newRow("Linux") << "retroarch" << "retroarch";
        QTest::newRow("Windows, other case") << "RetroArch.EXE" << "retroarch";
        QTest::newRow("Qt front end") << "mgba-qt" << "mgba";
        QTest::newRow("Debian's Dolphin") << "dolphin-emu" << "dolphin";
        QTest::newRow("tool") << "wine" << "wine";
        QTest::newRow("unknown") << "start-game.sh" << "";
    }
    void programsAreKnownByTheirFileName()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, id);
        const auto *emulator = EmulatorCatalogue::byProgramFileName(fileName);
        // An unknown program gives a null pointer, which is turned into an empty string to match
        // the empty cell of its row.
        QCOMPARE(emulator ? emulator->id : QString(), id);
    }

    void coresAreNamedByTheirFiles_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("core");
        QTest::newRow("Linux") << "nestopia_libretro.so" << "nestopia";
        QTest::newRow("Windows") << "mgba_libretro.dll" << "mgba";
        // Only the ending "_libretro" with its extension is cut, so the earlier underscores remain
        // part of the core's name.
        QTest::newRow("underscores inside") << "genesis_plus_gx_libretro.so" << "genesis_plus_gx";
        QTest::newRow("core info file") << "nestopia.libretro" << "";
        QTest::newRow("suffix alone") << "_libretro.so" << "";
    }
    void coresAreNamedByTheirFiles()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, core);
        QCOMPARE(EmulatorCatalogue::coreNameOfFile(fileName), core);
    }

    void preferredCoresComeInOrder()
    {
        // Only the first two are compared, so cores can be added further down the list without
        // touching this test.
        QCOMPARE(EmulatorCatalogue::preferredCores(u"nes").mid(0, 2), (QStringList{QStringLiteral("mesen"), QStringLiteral("nestopia")}));
        QCOMPARE(EmulatorCatalogue::preferredCores(u"gba").first(), QStringLiteral("mgba"));
        QVERIFY(EmulatorCatalogue::preferredCores(u"xbox360").isEmpty());
    }

    void templatesKeepEachArgumentWhole_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("rom");
        QTest::addColumn<QString>("core");
        QTest::addColumn<QStringList>("expanded");
        const QStringList retroarch{QStringLiteral("-L"), QStringLiteral("{core}"), QStringLiteral("{rom}")};
        const QString core = QStringLiteral("/usr/lib/libretro/nestopia_libretro.so");
        QTest::newRow("spaces") << retroarch << "/roms/Metroid (USA) [!].nes" << core
                                << QStringList{"-L", core, "/roms/Metroid (USA) [!].nes"};
        QTest::newRow("quotes and dollar") << QStringList{"{rom}"} << "/roms/Bob's \"Big\" $HOME `x`.nes" << ""
                                           << QStringList{"/roms/Bob's \"Big\" $HOME `x`.nes"};
        // Nothing is escaped or put in front of the ROM, and "--" passes through like any other
        // argument.
        QTest::newRow("leading dash") << QStringList{"--", "{rom}"} << "-v.nes" << "" << QStringList{"--", "-v.nes"};
        // Text that was filled in is not searched again. Replacing {rom} first and {core} after it
        // would put the core's path into the middle of the ROM's.
        QTest::newRow("placeholder in a path stays") << retroarch << "/roms/{core}.nes" << core
                                                     << QStringList{"-L", core, "/roms/{core}.nes"};
        // {romdir} comes without a trailing slash and {romname} without its extension:
        // "/arcade/sets" and "pacman".
        QTest::newRow("folder and name") << QStringList{"-rompath", "{romdir}", "{romname}"} << "/arcade/sets/pacman.zip" << ""
                                         << QStringList{"-rompath", "/arcade/sets", "pacman"};
        QTest::newRow("inside an argument") << QStringList{"--floppy_drive_0={rom}"} << "/amiga/A B.adf" << ""
                                            << QStringList{"--floppy_drive_0=/amiga/A B.adf"};
        QTest::newRow("unknown braces stay") << QStringList{"{fullscreen}", "{rom}"} << "/r.nes" << ""
                                             << QStringList{"{fullscreen}", "/r.nes"};
    }
    void templatesKeepEachArgumentWhole()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, rom);
        QFETCH(QString, core);
        QFETCH(QStringList, expanded);
        QCOMPARE(ArgumentTemplate::expand(arguments, {rom, core}), expanded);
    }

    void typedArgumentsSplitAndJoinBack_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("empty") << "   " << QStringList{};
        // Two blanks in a row separate just once and make no empty argument between them.
        QTest::newRow("plain") << "--max-frames=60  -v" << QStringList{"--max-frames=60", "-v"};
        QTest::newRow("double quotes") << "--config \"/my cfg/ra.cfg\"" << QStringList{"--config", "/my cfg/ra.cfg"};
        QTest::newRow("single quotes hold double") << "'say \"hi\"'" << QStringList{"say \"hi\""};
        // Quotes may open and close inside a word; the parts touching them form one argument.
        QTest::newRow("joined parts") << "--name=\"A B\"x" << QStringList{"--name=A Bx"};
        // A quoted nothing is still an argument, unlike blanks alone.
        QTest::newRow("empty argument") << "-a \"\" -b" << QStringList{"-a", "", "-b"};
        // A backslash escapes nothing, so Windows paths can be typed as they are.
        QTest::newRow("backslashes stay") << "C:\\Emu\\cores\\x.dll" << QStringList{"C:\\Emu\\cores\\x.dll"};
        QTest::newRow("placeholders") << "-L {core} \"{rom}\"" << QStringList{"-L", "{core}", "{rom}"};
    }
    void typedArgumentsSplitAndJoinBack()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, arguments);
        QCOMPARE(ArgumentTemplate::split(typed), arguments);
        // The list must survive the round trip, not the typed line: join may choose other quotes,
        // as long as split gives back the same arguments, including empty ones and those holding
        // quotes.
        QCOMPARE(ArgumentTemplate::split(ArgumentTemplate::join(arguments)), arguments);
    }
};

QUELO_TEST(EmulatorCatalogueTest)
#include "EmulatorCatalogueTest.moc"
