#include "model/ArgumentTemplate.h"
#include "model/Library.h"
#include "model/DataService.h"
#include "import/DiscPlaylist.h"
#include "model/EmulatorSetup.h"
#include "model/Game.h"
#include "library/GameLauncher.h"
#include "platform/Paths.h"
#include "RunningCommands.h"
#include "FixtureFiles.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {
using FixtureFiles::readFile;
using FixtureFiles::writeFile;

// A disc as ripped: a sheet naming one data track, and the track.
QString writeDisc(const QString &folder, const QString &name)
{
    writeFile(folder + QLatin1Char('/') + name + QStringLiteral(".bin"), QByteArray(2352 * 300, '\0'));
    return writeFile(folder + QLatin1Char('/') + name + QStringLiteral(".cue"),
                     "FILE \"" + name.toUtf8() + ".bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n");
}
}

// A game of two discs started through a playlist: the player's own beside the discs, or the one
// the import wrote into the program's data folder (naming the discs by their whole paths). Debian's
// Mednafen reads the first, and refuses paths in a playlist, so it gets the first disc of the
// second; Debian's mGBA reads none and gets the first disc.
class PlaylistEmulatorTest : public QObject
{
    Q_OBJECT

private slots:
    void theEmulatorGetsThePlaylistOrItsFirstDisc_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("ownPlaylist");
        QTest::addColumn<bool>("getsPlaylist");
        QTest::newRow("Mednafen, the player's playlist") << "mednafen" << "/usr/games/mednafen" << "-sound 0" << true << true;
        QTest::newRow("Mednafen, the program's playlist") << "mednafen" << "/usr/games/mednafen" << "-sound 0" << false << false;
        QTest::newRow("mGBA, the program's playlist") << "mgba" << "/usr/games/mgba-qt" << "" << false << false;
    }
    void theEmulatorGetsThePlaylistOrItsFirstDisc()
    {
        QFETCH(QString, emulator);
        QFETCH(QString, program);
        QFETCH(QString, extra);
        QFETCH(bool, ownPlaylist);
        QFETCH(bool, getsPlaylist);
        if (!QFile::exists(program))
            QFAIL("mgba-qt and mednafen are not installed (scripts/packages.sh installs them)");
        const QString root = TestEnvironment::makeFolder(QStringLiteral("playlist-") + QString::fromLatin1(QTest::currentDataTag()));
        qputenv("MEDNAFEN_HOME", (root + QStringLiteral("/mednafen")).toLocal8Bit());
        qputenv("SDL_AUDIODRIVER", "dummy");
        const QString folder = root + QStringLiteral("/ROMs/psx/Long Night 'Two' $2");
        const QString first = writeDisc(folder, QStringLiteral("Long Night (Disc 1)"));
        const QString second = writeDisc(folder, QStringLiteral("Long Night (Disc 2)"));
        const QString playlist = ownPlaylist
            ? writeFile(folder + QStringLiteral("/Long Night.m3u"), "Long Night (Disc 1).cue\nLong Night (Disc 2).cue\n")
            : DiscPlaylist::write(QStringLiteral("Long Night"), {first, second});
        if (!ownPlaylist)
            QVERIFY(playlist.startsWith(Paths::dataDir() + QStringLiteral("/playlists/")));
        DataService::settings()->setFoundEmulators(QString());
        QSignalSpy found(EmulatorSetup::instance(), &EmulatorSetup::found);
        EmulatorSetup::instance()->load();
        QVERIFY(found.wait(10000));

        Game::Fields fields;
        fields.title = QStringLiteral("Long Night");
        fields.console = QStringLiteral("PlayStation");
        fields.type = GameType::emulation;
        fields.romPath = playlist;
        fields.emulator = emulator;
        fields.arguments = extra;
        Game game(fields);
        GameLauncher launcher(TestEnvironment::library());
        launcher.launchGame(&game);
        const QString started = getsPlaylist ? playlist : first;
        QStringList expected{program};
        expected << extra.split(QLatin1Char(' '), Qt::SkipEmptyParts) << started;
        QTRY_VERIFY(readFile(Paths::diagnosticLogFile()).contains(QStringLiteral("Starting game: Long Night: ") + ArgumentTemplate::join(expected)));
        if (emulator == QLatin1String("mednafen")) {
            // What it opened: the playlist and then its first disc, or the first disc alone (which
            // it cannot boot without a BIOS, and ends).
            const auto opened = [](const QString &path) {
                return readFile(Paths::gameOutputLogFile()).contains(QStringLiteral("Loading \"") + path + QStringLiteral("\"..."));
            };
            QTRY_VERIFY2_WITH_TIMEOUT(opened(started) && opened(first), qPrintable(readFile(Paths::gameOutputLogFile()).right(600)), 15000);
            QVERIFY(!readFile(Paths::gameOutputLogFile()).contains(QStringLiteral("unsafe")));
        } else {
            // It runs with the first disc, the one argument after its program.
            QList<QByteArrayList> commands;
            QTRY_VERIFY_WITH_TIMEOUT(!(commands = commandsHolding(first.toUtf8())).isEmpty(), 15000);
            QCOMPARE(commands.first(), (QByteArrayList{program.toUtf8(), first.toUtf8()}));
        }
        launcher.exitGame();
        QTRY_VERIFY_WITH_TIMEOUT(!launcher.hasProcess(), 10000);
        qunsetenv("MEDNAFEN_HOME");
        qunsetenv("SDL_AUDIODRIVER");
    }
};

QUELO_TEST(PlaylistEmulatorTest)
#include "PlaylistEmulatorTest.moc"
