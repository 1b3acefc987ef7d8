/*
 * Starts each emulator through the launcher alone, without a window, and compares the command line
 * of the running process with the expected one word by word. Each data row writes its own ROM,
 * waits for the emulator search, then launches a game that names its emulator. The row ends by
 * asking the game to exit and waiting until no process holds the ROM's path.
 */
#include "model/DataService.h"
#include "model/EmulatorSetup.h"
#include "model/Library.h"
#include "model/Game.h"
#include "library/GameLauncher.h"
#include "RunningCommands.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

// Debian's mGBA and Mednafen, each found by itself, get the ROM as their one argument, exactly.
class StandaloneEmulatorTest : public QObject
{
    Q_OBJECT

private slots:
    void theEmulatorGetsTheRomExactly_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("console");
        QTest::addColumn<QString>("extra");
        // mGBA is handed the same NES image under another console's name, which is enough here:
        // its command line is checked, not its play.
        QTest::newRow("mGBA") << "mgba" << "/usr/games/mgba-qt" << "Game Boy Advance" << "";
        QTest::newRow("Mednafen") << "mednafen" << "/usr/games/mednafen" << "Famicom" << "-sound 0";
    }
    void theEmulatorGetsTheRomExactly()
    {
        QFETCH(QString, emulator);
        QFETCH(QString, program);
        QFETCH(QString, console);
        QFETCH(QString, extra);
        if (!QFile::exists(program))
            QFAIL("mgba-qt and mednafen are not installed (scripts/packages.sh installs them)");
        const QString root = TestEnvironment::makeFolder(QStringLiteral("standalone-") + emulator);
        qputenv("MEDNAFEN_HOME", (root + QStringLiteral("/mednafen")).toLocal8Bit());
        qputenv("SDL_AUDIODRIVER", "dummy");
        // A valid iNES image whose every vector jumps to itself, so Mednafen runs it until ended.
        const QString rom = root + QStringLiteral("/ROMs/Quiet 'Road' $1 (USA).nes");
        QDir().mkpath(QFileInfo(rom).path());
        QFile file(rom);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Zero filling already supplies the low byte of the jump's target and of the vectors, so
        // just the opcode and the high bytes are set.
        QByteArray image(16384, '\0');
        image[0] = char(0x4C);
        image[2] = char(0xC0);
        for (int vector : {0x3FFA, 0x3FFC, 0x3FFE})
            image[vector + 1] = char(0xC0);
        file.write(QByteArray("NES\x1a\x01\x01", 6) + QByteArray(10, '\0') + image + QByteArray(8192, '\0'));
        file.close();
        DataService::settings()->setFoundEmulators(QString());
        QSignalSpy found(EmulatorSetup::instance(), &EmulatorSetup::found);
        EmulatorSetup::instance()->load();
        QVERIFY(found.wait(10000));

        Game::Fields fields;
        fields.title = QStringLiteral("Quiet Road");
        fields.console = console;
        fields.type = GameType::emulation;
        fields.romPath = rom;
        fields.emulator = emulator;
        fields.arguments = extra;
        Game game(fields);
        // Declared after the game, so it is destroyed first and the game it was given outlives it.
        GameLauncher launcher(TestEnvironment::library());
        launcher.launchGame(&game);
        QList<QByteArrayList> commands;
        // Also stops waiting when the launcher no longer has a running game, so an emulator that
        // fails at once does not cost the full 15 seconds. The next check tells the two outcomes
        // apart.
        QTRY_VERIFY_WITH_TIMEOUT(!(commands = commandsHolding(rom.toUtf8())).isEmpty() || !launcher.runningGame(), 15000);
        QVERIFY(!commands.isEmpty());
        QByteArrayList expected{program.toUtf8()};
        // "-sound 0" gives two words, and the empty text of mGBA gives none; without
        // SkipEmptyParts it would add an empty argument.
        for (const QString &word : extra.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            expected << word.toUtf8();
        expected << rom.toUtf8();
        QCOMPARE(commands.first(), expected);
        launcher.exitGame();
        // Looks for the process itself, so the row does not pass merely because the launcher has
        // let go of the game.
        QTRY_VERIFY_WITH_TIMEOUT(commandsHolding(rom.toUtf8()).isEmpty(), 10000);
        qunsetenv("MEDNAFEN_HOME");
        qunsetenv("SDL_AUDIODRIVER");
    }
};

QUELO_TEST(StandaloneEmulatorTest)
#include "StandaloneEmulatorTest.moc"
