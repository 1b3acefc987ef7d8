#include "TestEnvironment.h"
#include "model/DataService.h"
#include "model/EmulatorSetup.h"
#include "FakeFileDialogs.h"
#include "FixtureHome.h"
#include "FolderFixture.h"
#include "import/ImportDialogState.h"
#include "LocalHttpServer.h"
#include "platform/Paths.h"
#include "platform/QueloAudio.h"
#include "shell/QueloShellState.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <memory>

namespace {
using Stage = ImportDialogState::Stage;

// A source that finds nothing until it is cancelled, counting items as it goes: a scan that
// takes as long as the test wants.
class EndlessSource : public GameSource
{
public:
    QString name() const override { return QStringLiteral("Steam"); }
    QString unavailableReason() const override { return {}; }
    QList<FoundGame> findGames(ScanControl &control) const override
    {
        while (!control.cancelled) {
            ++control.itemsSeen;
            QThread::msleep(5);
        }
        return {FoundGame{QStringLiteral("Never Shown")}};
    }
};

// A source whose launcher holds its files locked.
class BusySource : public GameSource
{
public:
    QString name() const override { return QStringLiteral("Lutris"); }
    QString unavailableReason() const override { return {}; }
    QList<FoundGame> findGames(ScanControl &control) const override
    {
        control.failure = QStringLiteral("Lutris is busy, try again");
        return {};
    }
};

QStringList rowTexts(const ImportPreviewModel *preview)
{
    QStringList texts;
    for (const ImportRow &row : preview->rows())
        texts << row.game.title + QStringLiteral(" | ") + row.game.console + (row.ticked ? QStringLiteral(" | ticked") : QString())
                     + (row.inLibrary ? QStringLiteral(" | in library") : QString());
    return texts;
}

Game *addToLibrary(Game::Fields fields)
{
    auto *game = new Game(std::move(fields));
    TestEnvironment::games()->append(game);
    return game;
}
}

// The dialog's rules with the real sources on fixture folders, the real store and shell state, and
// the file-dialog double.
class ImportDialogStateTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScopedDouble<FakeFileDialogs, FileDialogs>> dialogs;
    std::unique_ptr<FixtureHome> home;
    std::unique_ptr<QueloShellState> shell;
    std::unique_ptr<ImportDialogState> dialog;

    void answerNextDialog(const QString &path) { dialogs->fake.answers << FakeFileDialogs::Prepared{path, {}}; }
    bool waitForStage(Stage stage) { return QTest::qWaitFor([&] { return dialog->stage() == stage; }, 5000); }

private slots:
    void init()
    {
        TestEnvironment::freshStore();
        dialogs = std::make_unique<ScopedDouble<FakeFileDialogs, FileDialogs>>();
        home = std::make_unique<FixtureHome>(QStringLiteral("home"));
        shell = std::make_unique<QueloShellState>();
        dialog = std::make_unique<ImportDialogState>();
        QueloAudio::resetCounts();
    }
    void cleanup()
    {
        dialog.reset();
        shell.reset();
        home.reset();
        dialogs.reset();
    }

    void sourcesNotOnThisMachineSayWhy()
    {
        home->addSteamGame(QStringLiteral("620"), QStringLiteral("Lantern Fall"), QStringLiteral("Lantern Fall"));
        dialog->start();
        QStringList offered;
        for (const QVariant &source : dialog->sources())
            offered << source.toMap().value(QStringLiteral("name")).toString() + QStringLiteral(": ")
                           + source.toMap().value(QStringLiteral("reason")).toString();
        QCOMPARE(offered, QStringList({"ROM Folder: ", "Steam: ", "Heroic: Heroic not found", "Lutris: Lutris not found"}));

        dialog->chooseSource(QStringLiteral("Heroic"));
        QCOMPARE(dialog->stage(), Stage::chooseSource);
        QVERIFY(!dialog->busy());
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 0);
    }

    // Steam: the library's copy of a game is recognised by its app id and left unticked; confirming
    // adds the rest at the front of the library in one change, stores them and says so.
    void steamGamesArePreviewedAndImported()
    {
        home->addSteamGame(QStringLiteral("620"), QStringLiteral("Lantern Fall"), QStringLiteral("Lantern Fall"));
        home->addSteamGame(QStringLiteral("440"), QStringLiteral("Moon Hopper"), QStringLiteral("Moon Hopper"));
        home->addSteamGame(QStringLiteral("730"), QStringLiteral("Star Drift"), QStringLiteral("Star Drift"));
        Game::Fields known;
        known.title = QStringLiteral("Moon Hopper (mine)");
        known.source = QStringLiteral("steam");
        known.sourceId = QStringLiteral("440");
        addToLibrary(known);
        Game::Fields handAdded;
        handAdded.title = QStringLiteral("By Hand");
        Game *byHand = addToLibrary(handAdded);

        dialog->start();
        dialog->chooseSource(QStringLiteral("Steam"));
        QVERIFY(dialog->busy());
        QVERIFY(waitForStage(Stage::preview));
        QStringList rows = rowTexts(dialog->preview());
        rows.sort();
        QCOMPARE(rows, QStringList({"Lantern Fall | PC | ticked", "Moon Hopper | PC | in library", "Star Drift | PC | ticked"}));
        QCOMPARE(dialog->summaryText(), QStringLiteral("3 games found, 1 already in your library."));
        QCOMPARE(dialog->confirmText(), QStringLiteral("Import 2 Games"));

        QSignalSpy inserted(TestEnvironment::games(), &QAbstractItemModel::rowsInserted);
        dialog->confirm();
        // The games are made on a thread; the button cannot import them twice meanwhile.
        QVERIFY(!dialog->canImport());
        QTRY_COMPARE(inserted.count(), 1);
        QCOMPARE(TestEnvironment::games()->count(), 4);
        QCOMPARE(TestEnvironment::games()->at(0)->thread(), QThread::currentThread());
        QCOMPARE(TestEnvironment::games()->at(0)->parent(), TestEnvironment::games());
        QCOMPARE(TestEnvironment::games()->at(2)->title(), QStringLiteral("Moon Hopper (mine)"));
        QCOMPARE(TestEnvironment::games()->at(3), byHand);
        QCOMPARE(dialog->stage(), Stage::imported);
        QCOMPARE(dialog->importedText(), QStringLiteral("Imported 2 games."));
        QCOMPARE(shell->statusMessage(), QStringLiteral("Imported 2 games."));

        TestEnvironment::reopenStore();
        QCOMPARE(TestEnvironment::games()->count(), 4);
        const Game *lantern = TestEnvironment::games()->at(0)->title() == QLatin1String("Lantern Fall") ? TestEnvironment::games()->at(0)
                                                                                                       : TestEnvironment::games()->at(1);
        QCOMPARE(lantern->title(), QStringLiteral("Lantern Fall"));
        QCOMPARE(lantern->launchUrl(), QStringLiteral("steam://rungameid/620"));
        QCOMPARE(lantern->installDir(), home->steamInstallDir(QStringLiteral("Lantern Fall")));
        QCOMPARE(lantern->source(), QStringLiteral("steam"));
        QCOMPARE(lantern->sourceId(), QStringLiteral("620"));
        QCOMPARE(lantern->console(), QStringLiteral("PC"));
        QCOMPARE(lantern->tags(), QStringList({"PC", "Steam"}));
        QCOMPARE(lantern->description(), QStringLiteral("Imported from Steam."));
        QVERIFY(lantern->imagePath().isEmpty());

        dialog->start();  // a second import knows them all
        dialog->chooseSource(QStringLiteral("Steam"));
        QVERIFY(waitForStage(Stage::preview));
        QCOMPARE(dialog->preview()->tickedCount(), 0);
        QVERIFY(!dialog->canImport());
        QCOMPARE(dialog->confirmText(), QStringLiteral("Import 0 Games"));
    }

    // The source's play history comes along with a new game, and reaches a game the library has
    // when the import is confirmed: the larger play time and the later last play win, and a
    // second import adds nothing up.
    void playHistoryComesAlongAndIsNeverCountedTwice()
    {
        home->addSteamGame(QStringLiteral("620"), QStringLiteral("Lantern Fall"), QStringLiteral("Lantern Fall"));
        home->addSteamGame(QStringLiteral("440"), QStringLiteral("Moon Hopper"), QStringLiteral("Moon Hopper"));
        home->addSteamGame(QStringLiteral("730"), QStringLiteral("Star Drift"), QStringLiteral("Star Drift"));
        home->setSteamPlay({{QStringLiteral("620"), 754, 1700000000}, {QStringLiteral("440"), 90, 1600000000},
                            {QStringLiteral("730"), 5, 1500000000}});
        Game::Fields moon;  // played longer in Steam than here, but here more lately
        moon.title = QStringLiteral("Moon Hopper");
        moon.source = QStringLiteral("steam");
        moon.sourceId = QStringLiteral("440");
        moon.playtime = QStringLiteral("0h 30m");
        moon.lastPlayed = QDateTime::fromSecsSinceEpoch(1650000000, Qt::UTC);
        Game *knownMoon = addToLibrary(moon);
        Game::Fields star;  // played longer here
        star.title = QStringLiteral("Star Drift");
        star.source = QStringLiteral("steam");
        star.sourceId = QStringLiteral("730");
        star.playtime = QStringLiteral("2h 0m");
        Game *knownStar = addToLibrary(star);

        dialog->start();
        dialog->chooseSource(QStringLiteral("Steam"));
        QVERIFY(waitForStage(Stage::preview));
        QCOMPARE(dialog->summaryText(), QStringLiteral("3 games found, 2 already in your library, play history for 3."));
        QCOMPARE(dialog->confirmText(), QStringLiteral("Import 1 Game"));
        dialog->confirm();
        QTRY_COMPARE(TestEnvironment::games()->count(), 3);
        const Game *lantern = TestEnvironment::games()->at(0);
        QCOMPARE(lantern->title(), QStringLiteral("Lantern Fall"));
        QCOMPARE(lantern->playtime(), QStringLiteral("12h 34m"));
        QCOMPARE(lantern->lastPlayed(), QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
        QCOMPARE(knownMoon->playtime(), QStringLiteral("1h 30m"));
        QCOMPARE(knownMoon->lastPlayed(), QDateTime::fromSecsSinceEpoch(1650000000, Qt::UTC));
        QCOMPARE(knownStar->playtime(), QStringLiteral("2h 0m"));
        QCOMPARE(knownStar->lastPlayed(), QDateTime::fromSecsSinceEpoch(1500000000, Qt::UTC));

        // Again: nothing new to import, the history is there already and stays as it is.
        dialog->start();
        dialog->chooseSource(QStringLiteral("Steam"));
        QVERIFY(waitForStage(Stage::preview));
        QCOMPARE(dialog->confirmText(), QStringLiteral("Bring In Play History"));
        QVERIFY(dialog->canImport());
        dialog->confirm();
        QTRY_COMPARE(dialog->stage(), Stage::imported);
        QCOMPARE(dialog->importedText(), QStringLiteral("Imported 0 games."));
        QCOMPARE(knownMoon->playtime(), QStringLiteral("1h 30m"));
        QCOMPARE(TestEnvironment::games()->at(0)->playtime(), QStringLiteral("12h 34m"));

        TestEnvironment::reopenStore();
        QCOMPARE(TestEnvironment::games()->count(), 3);
        QStringList stored;
        for (const Game *game : TestEnvironment::games()->items())
            stored << game->title() + QStringLiteral(" ") + game->playtime();
        stored.sort();
        QCOMPARE(stored, (QStringList{"Lantern Fall 12h 34m", "Moon Hopper 1h 30m", "Star Drift 2h 0m"}));
    }

    // With "Include games that are not installed", Steam's scan asks the Web API (here a local
    // server) for the account's games: the ones not installed come in marked so, with the address
    // that installs them; the installed ones take the longer play time. Without it, or without a
    // key, nothing is asked. A later import that finds the game installed makes it an installed
    // game, keeping what the player gave it.
    void steamOwnedGamesComeFromTheWebApi()
    {
        LocalHttpServer server;
        const QByteArray key = "0123456789ABCDEF0123456789ABCDEF";
        const QByteArray target = "/IPlayerService/GetOwnedGames/v1/?key=" + key
            + "&steamid=76561197960287930&include_appinfo=1&include_played_free_games=1&format=json";
        server.serveJson(target, R"({"response": {"game_count": 2, "games": [
            {"appid": 620, "name": "Lantern Fall", "playtime_forever": 800, "img_icon_url": "2e47", "rtime_last_played": 1700000000},
            {"appid": 570, "name": "Fjord Tales", "playtime_forever": 61, "playtime_linux_forever": 61, "rtime_last_played": 1600000000}]}})");
        TestEnvironment::writeConfig({{QStringLiteral("steamWebApiBaseUrl"), server.url().toString()},
                                      {QStringLiteral("steamWebApiKey"), QString::fromLatin1(key)},
                                      {QStringLiteral("steamId"), QStringLiteral("76561197960287930")}});
        home->addSteamGame(QStringLiteral("620"), QStringLiteral("Lantern Fall"), QStringLiteral("Lantern Fall"));
        home->setSteamPlay({{QStringLiteral("620"), 754, 1700000000}});

        dialog->start();
        QVERIFY(!dialog->includeNotInstalled());
        dialog->chooseSource(QStringLiteral("Steam"));
        QVERIFY(waitForStage(Stage::preview));
        QCOMPARE(rowTexts(dialog->preview()), QStringList{"Lantern Fall | PC | ticked"});
        QVERIFY(server.requests().isEmpty());

        dialog->start();
        dialog->setIncludeNotInstalled(true);
        dialog->chooseSource(QStringLiteral("Steam"));
        QVERIFY(waitForStage(Stage::preview));
        QCOMPARE(server.targets(), QList<QByteArray>{target});
        QCOMPARE(rowTexts(dialog->preview()), (QStringList{"Fjord Tales | PC | ticked", "Lantern Fall | PC | ticked"}));
        QCOMPARE(dialog->summaryText(), QStringLiteral("2 games found, play history for 2, 1 not installed."));
        dialog->confirm();
        QTRY_COMPARE(TestEnvironment::games()->count(), 2);

        TestEnvironment::reopenStore();
        Game *fjord = TestEnvironment::games()->at(0);
        const Game *lantern = TestEnvironment::games()->at(1);
        QCOMPARE(fjord->title(), QStringLiteral("Fjord Tales"));
        QVERIFY(fjord->notInstalled());
        QCOMPARE(fjord->launchUrl(), QStringLiteral("steam://install/570"));
        QVERIFY(fjord->installDir().isEmpty());
        QCOMPARE(fjord->sourceId(), QStringLiteral("570"));
        QCOMPARE(fjord->playtime(), QStringLiteral("1h 1m"));
        QVERIFY(!lantern->notInstalled());
        QCOMPARE(lantern->playtime(), QStringLiteral("13h 20m"));
        QCOMPARE(lantern->launchUrl(), QStringLiteral("steam://rungameid/620"));

        // Installed since, marked a favourite and with a cover of the player's: the next import,
        // with or without the owned games, installs it in the library.
        fjord->setFavourite(true);
        fjord->setImage(QStringLiteral("/covers/fjord.png"), true);
        home->addSteamGame(QStringLiteral("570"), QStringLiteral("Fjord Tales"), QStringLiteral("Fjord Tales"));
        dialog->start();
        dialog->setIncludeNotInstalled(false);
        dialog->chooseSource(QStringLiteral("Steam"));
        QVERIFY(waitForStage(Stage::preview));
        QCOMPARE(rowTexts(dialog->preview()), (QStringList{"Fjord Tales | PC | in library", "Lantern Fall | PC | in library"}));
        QCOMPARE(dialog->summaryText(), QStringLiteral("2 games found, 2 already in your library, play history for 1, 1 installed since."));
        QCOMPARE(dialog->confirmText(), QStringLiteral("Update Library"));
        dialog->confirm();
        QTRY_COMPARE(dialog->stage(), Stage::imported);
        TestEnvironment::reopenStore();
        QCOMPARE(TestEnvironment::games()->count(), 2);
        fjord = TestEnvironment::games()->at(0);
        QVERIFY(!fjord->notInstalled());
        QCOMPARE(fjord->launchUrl(), QStringLiteral("steam://rungameid/570"));
        QCOMPARE(fjord->installDir(), home->steamInstallDir(QStringLiteral("Fjord Tales")));
        QVERIFY(fjord->isFavourite());
        QCOMPARE(fjord->imagePath(), QStringLiteral("/covers/fjord.png"));
        QCOMPARE(fjord->playtime(), QStringLiteral("1h 1m"));
    }

    // A refused key: the installed games still come; the user is told the list could not be
    // fetched, and neither the key nor the address reaches the log or the screen.
    void aRefusedWebApiKeyIsToldWithoutTheKey()
    {
        LocalHttpServer server;
        const QString key = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");
        TestEnvironment::writeConfig({{QStringLiteral("steamWebApiBaseUrl"), server.url().toString()},
                                      {QStringLiteral("steamWebApiKey"), key},
                                      {QStringLiteral("steamId"), QStringLiteral("76561197960287930")}});
        home->addSteamGame(QStringLiteral("620"), QStringLiteral("Lantern Fall"), QStringLiteral("Lantern Fall"));
        QTest::ignoreMessage(QtWarningMsg, "Steam Web API: status 404");
        dialog->start();
        dialog->setIncludeNotInstalled(true);
        dialog->chooseSource(QStringLiteral("Steam"));
        QVERIFY(waitForStage(Stage::preview));
        QCOMPARE(server.requests().size(), 1);
        QVERIFY(server.requests().first().target.contains(key.toLatin1()));
        QCOMPARE(rowTexts(dialog->preview()), QStringList{"Lantern Fall | PC | ticked"});
        QCOMPARE(dialog->message(), QStringLiteral("Steam's list of owned games could not be fetched."));
        QVERIFY(!dialog->summaryText().contains(key));
    }

    void untickingChangesWhatIsImported()
    {
        home->addSteamGame(QStringLiteral("620"), QStringLiteral("Lantern Fall"), QStringLiteral("Lantern Fall"));
        home->addSteamGame(QStringLiteral("440"), QStringLiteral("Moon Hopper"), QStringLiteral("Moon Hopper"));
        dialog->start();
        dialog->chooseSource(QStringLiteral("Steam"));
        QVERIFY(waitForStage(Stage::preview));
        const QString kept = dialog->preview()->rows().at(1).game.title;
        dialog->setTicked(0, false);
        QCOMPARE(dialog->confirmText(), QStringLiteral("Import 1 Game"));
        dialog->setTicked(1, false);
        QVERIFY(!dialog->canImport());
        dialog->confirm();
        QCOMPARE(TestEnvironment::games()->count(), 0);
        dialog->setTicked(1, true);
        dialog->confirm();
        QTRY_COMPARE(TestEnvironment::games()->count(), 1);
        QCOMPARE(TestEnvironment::games()->at(0)->title(), kept);
        QCOMPARE(shell->statusMessage(), QStringLiteral("Imported 1 game."));
    }

    // A ROM folder: consoles detected, "Unknown" files and files the library has left unticked;
    // the emulator is the one remembered for a console, and asked for once for a console with none.
    void romFolderAsksOnceForEachConsoleWithoutAnEmulator()
    {
        const QString roms = FolderFixture::build(QStringLiteral("roms"), {"ps2/Racer.iso", "ps2/Okami.iso", "snes/Star.sfc",
                                                                          "gba/Moon Hopper (Europe).gba", "misc/Thing.iso"});
        DataService::settings()->setEmulator(QStringLiteral("Super Famicom"), QStringLiteral("/emu/snes9x"));
        Game::Fields known;
        known.title = QStringLiteral("Moon Hopper");
        known.romPath = roms + QStringLiteral("/gba/Moon Hopper (Europe).gba");
        addToLibrary(known);

        dialog->start();
        dialog->chooseSource(ImportDialogState::romFolderSource);
        QCOMPARE(dialog->stage(), Stage::romFolder);
        QVERIFY(!dialog->canScanRomFolder());
        answerNextDialog(roms);
        dialog->pickRomFolder();
        QCOMPARE(dialogs->fake.requests.last().title, QStringLiteral("Select ROM Folder"));
        QVERIFY(dialogs->fake.requests.last().folder);
        QCOMPARE(dialog->romFolderText(), QStringLiteral("Selected: ") + roms);
        QVERIFY(dialog->detectConsole());
        dialog->scanRomFolder();
        QVERIFY(waitForStage(Stage::preview));
        QStringList rows = rowTexts(dialog->preview());
        rows.sort();
        QCOMPARE(rows, QStringList({"Moon Hopper | Game Boy Advance | in library", "Okami | PlayStation 2 | ticked",
                                    "Racer | PlayStation 2 | ticked", "Star | Super Famicom | ticked", "Thing | Unknown"}));

        dialogs->fake.answers << FakeFileDialogs::Prepared{QStringLiteral("/emu/pcsx2"), {}};
        dialog->confirm();
        QCOMPARE(dialogs->fake.requests.size(), 2);
        QCOMPARE(dialogs->fake.requests.last().title, QStringLiteral("Select the emulator for PlayStation 2"));
        QTRY_COMPARE(TestEnvironment::games()->count(), 4);
        QStringList imported;
        for (int i = 0; i < 3; ++i) {
            const Game *game = TestEnvironment::games()->at(i);
            imported << game->title() + QStringLiteral(" | ") + game->executablePath() + QStringLiteral(" | ") + game->source();
            QCOMPARE(game->type(), GameType::emulation);
            QCOMPARE(game->sourceId(), game->romPath());
            QVERIFY(game->romPath().startsWith(roms + QLatin1Char('/')));
        }
        imported.sort();
        QCOMPARE(imported, QStringList({"Okami | /emu/pcsx2 | rom", "Racer | /emu/pcsx2 | rom", "Star | /emu/snes9x | rom"}));
        QCOMPARE(DataService::settings()->emulators().last(), qMakePair(QStringLiteral("PlayStation 2"), QStringLiteral("/emu/pcsx2")));
    }

    // A system with an emulator found on the machine asks nothing: its games start with that one.
    void romFolderAsksNothingForASystemWithAnEmulatorFound()
    {
        const QString machine = TestEnvironment::makeFolder(QStringLiteral("machine"));
        const QString mednafen = machine + QStringLiteral("/usr/games/mednafen");
        FolderFixture::writeFile(mednafen, "#!/bin/sh\n");
        QFile(mednafen).setPermissions(QFile(mednafen).permissions() | QFileDevice::ExeOwner);
        EmulatorFinder::Places places;
        places.home = machine;
        places.programFolders = {machine + QStringLiteral("/usr/games")};
        QSignalSpy found(EmulatorSetup::instance(), &EmulatorSetup::found);
        EmulatorSetup::instance()->load(places);
        QVERIFY(found.wait(5000));
        const QString roms = FolderFixture::build(QStringLiteral("roms-found"), {"psx/Racer.cue", "psx/Racer.bin"});

        dialog->start();
        dialog->chooseSource(ImportDialogState::romFolderSource);
        answerNextDialog(roms);
        dialog->pickRomFolder();
        dialog->scanRomFolder();
        QVERIFY(waitForStage(Stage::preview));
        const qsizetype asked = dialogs->fake.requests.size();
        dialog->confirm();
        QTRY_COMPARE(TestEnvironment::games()->count(), 1);
        QCOMPARE(dialogs->fake.requests.size(), asked);
        const Game *racer = TestEnvironment::games()->at(0);
        QCOMPARE(racer->console(), QStringLiteral("PlayStation"));
        QCOMPARE(racer->executablePath(), QString());
        QCOMPARE(racer->description(), QStringLiteral("An Emulated Game."));
        EmulatorSetup::instance()->load(EmulatorFinder::Places{});
    }

    // The preview lists the games system by system, in catalogue order, says how many each has
    // and ticks or unticks a whole system; discs without a playlist are imported as one game
    // starting from a playlist written into the program's data, never into the ROM folder.
    void romFolderPreviewBySystemAndDiscsInOne()
    {
        const QString roms = FolderFixture::build(QStringLiteral("collection"), {
            "snes/Star Fox (USA).sfc", "snes/Super Metroid (Japan, USA).sfc", "nes/Metroid (USA).nes",
            "nes/Metroid (USA) (Rev 1).nes", "psx/Final Fantasy VII (USA) (Disc 1).chd",
            "psx/Final Fantasy VII (USA) (Disc 2).chd", "psx/Final Fantasy VII (USA) (Disc 3).chd"});
        for (const char *console : {"Super Famicom", "Famicom", "PlayStation"})
            DataService::settings()->setEmulator(QString::fromLatin1(console), QStringLiteral("/emu/retroarch"));
        dialog->start();
        dialog->chooseSource(ImportDialogState::romFolderSource);
        answerNextDialog(roms);
        dialog->pickRomFolder();
        dialog->scanRomFolder();
        QVERIFY(waitForStage(Stage::preview));
        ImportPreviewModel *preview = dialog->preview();
        QCOMPARE(rowTexts(preview), QStringList({"Final Fantasy VII | PlayStation | ticked", "Metroid | Famicom | ticked",
                                                 "Metroid | Famicom | ticked", "Star Fox | Super Famicom | ticked",
                                                 "Super Metroid | Super Famicom | ticked"}));
        QCOMPARE(preview->data(preview->index(1), ImportPreviewModel::VariantRole).toString(), QStringLiteral("USA, Rev 1"));
        QCOMPARE(preview->data(preview->index(2), ImportPreviewModel::VariantRole).toString(), QStringLiteral("USA"));
        QCOMPARE(preview->systemText(QStringLiteral("Super Famicom")), QStringLiteral("Super Famicom \u00b7 2 games"));
        QCOMPARE(preview->systemText(QStringLiteral("PlayStation")), QStringLiteral("PlayStation \u00b7 1 game"));

        QSignalSpy ticks(preview, &ImportPreviewModel::tickedCountChanged);
        QSignalSpy rowsChanged(preview, &QAbstractItemModel::dataChanged);
        preview->setSystemTicked(QStringLiteral("Super Famicom"), false);
        QCOMPARE(ticks.count(), 1);
        QCOMPARE(rowsChanged.count(), 1);
        QCOMPARE(preview->systemTickedCount(QStringLiteral("Super Famicom")), 0);
        QCOMPARE(preview->systemTickedCount(QStringLiteral("Famicom")), 2);
        QCOMPARE(preview->tickedCount(), 3);
        dialog->setTicked(1, false);
        QCOMPARE(preview->systemTickedCount(QStringLiteral("Famicom")), 1);
        QCOMPARE(preview->systemTickState(QStringLiteral("Famicom")), 1);
        QCOMPARE(preview->systemTickState(QStringLiteral("Super Famicom")), 0);
        QCOMPARE(preview->systemTickState(QStringLiteral("PlayStation")), 2);
        preview->toggleSystem(QStringLiteral("Famicom"));  // some ticked: all
        QCOMPARE(preview->systemTickState(QStringLiteral("Famicom")), 2);
        preview->toggleSystem(QStringLiteral("Famicom"));  // all ticked: none
        QCOMPARE(preview->systemTickedCount(QStringLiteral("Famicom")), 0);
        preview->setSystemTicked(QStringLiteral("Famicom"), true);
        QCOMPARE(preview->tickedCount(), 3);
        QCOMPARE(dialog->confirmText(), QStringLiteral("Import 3 Games"));

        dialog->confirm();
        QTRY_COMPARE(TestEnvironment::games()->count(), 3);
        const Game *saga = TestEnvironment::games()->at(0);
        QCOMPARE(saga->title(), QStringLiteral("Final Fantasy VII"));
        QCOMPARE(saga->variant(), QStringLiteral("USA"));
        QCOMPARE(saga->sourceId(), roms + QStringLiteral("/psx/Final Fantasy VII (USA) (Disc 1).chd"));
        QVERIFY2(saga->romPath().startsWith(Paths::dataDir() + QStringLiteral("/playlists/")), qPrintable(saga->romPath()));
        QVERIFY(saga->romPath().endsWith(QStringLiteral(".m3u")));
        QFile playlist(saga->romPath());
        QVERIFY(playlist.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(playlist.readAll()).split(u'\n', Qt::SkipEmptyParts),
                 QStringList({roms + QStringLiteral("/psx/Final Fantasy VII (USA) (Disc 1).chd"),
                              roms + QStringLiteral("/psx/Final Fantasy VII (USA) (Disc 2).chd"),
                              roms + QStringLiteral("/psx/Final Fantasy VII (USA) (Disc 3).chd")}));
        QCOMPARE(QDir(roms + QStringLiteral("/psx")).entryList({QStringLiteral("*.m3u")}), QStringList());
        QCOMPARE(TestEnvironment::games()->at(1)->variant(), QStringLiteral("USA, Rev 1"));
        QCOMPARE(TestEnvironment::games()->at(2)->variant(), QStringLiteral("USA"));

        // Scanned again, every game is known, the discs by their first.
        dialog->start();
        dialog->chooseSource(ImportDialogState::romFolderSource);
        dialog->scanRomFolder();
        QVERIFY(waitForStage(Stage::preview));
        QCOMPARE(dialog->summaryText(), QStringLiteral("5 games found, 3 already in your library."));
    }

    // "Back" from a ROM folder's games returns to the folder's step, and from there to the sources.
    void backStepsOneStageAtATime()
    {
        const QString roms = FolderFixture::build(QStringLiteral("roms-back"), {"snes/Star.sfc"});
        dialog->start();
        dialog->chooseSource(ImportDialogState::romFolderSource);
        answerNextDialog(roms);
        dialog->pickRomFolder();
        dialog->scanRomFolder();
        QVERIFY(waitForStage(Stage::preview));
        dialog->back();
        QCOMPARE(dialog->stage(), Stage::romFolder);
        dialog->back();
        QCOMPARE(dialog->stage(), Stage::chooseSource);
    }

    void cancelledEmulatorQuestionImportsNothing()
    {
        const QString roms = FolderFixture::build(QStringLiteral("roms"), {"Racer.iso", "Star.sfc"});
        dialog->start();
        dialog->chooseSource(ImportDialogState::romFolderSource);
        answerNextDialog(roms);
        dialog->pickRomFolder();
        dialog->setConsoleText(QStringLiteral("ps2"));
        QCOMPARE(dialog->consoleHint(), QStringLiteral("Every game found is filed under PlayStation 2."));
        dialog->scanRomFolder();
        QVERIFY(waitForStage(Stage::preview));
        QCOMPARE(dialog->preview()->tickedCount(), 2);

        dialog->confirm();  // the emulator question is cancelled
        QCOMPARE(TestEnvironment::games()->count(), 0);
        QCOMPARE(dialog->stage(), Stage::preview);
        QCOMPARE(dialog->message(), QStringLiteral("Choose an emulator for PlayStation 2 to import its games."));
        QVERIFY(dialog->canImport());
        QVERIFY(DataService::settings()->emulators().isEmpty());
    }

    // A scan longer than half a second shows its progress and can be cancelled; nothing comes of it.
    void longScanShowsProgressAndCancelledImportsNothing()
    {
        dialog->setSourceMaker([](const QString &, const QString &, const QString &) { return std::make_unique<EndlessSource>(); });
        dialog->start();
        dialog->chooseSource(QStringLiteral("Steam"));
        QTest::qWait(ImportDialogState::progressDelayMs / 2);
        QCOMPARE(dialog->stage(), Stage::chooseSource);
        QVERIFY(dialog->busy());
        QVERIFY(waitForStage(Stage::scanning));
        QTRY_VERIFY(dialog->progressText().startsWith(QStringLiteral("Scanning Steam\u2026 ")));
        QVERIFY(dialog->progressText().endsWith(QStringLiteral(" looked at")));

        dialog->cancelScan();
        QCOMPARE(dialog->stage(), Stage::chooseSource);
        QVERIFY(!dialog->busy());
        QTest::qWait(300);
        QCOMPARE(dialog->stage(), Stage::chooseSource);
        QCOMPARE(dialog->preview()->rowCount(), 0);
        QCOMPARE(TestEnvironment::games()->count(), 0);
    }

    // What stood in a source's way is its summary instead of "No games found.", until the next start.
    void sourceThatCouldNotReadSaysWhy()
    {
        dialog->setSourceMaker([](const QString &, const QString &, const QString &) { return std::make_unique<BusySource>(); });
        dialog->start();
        dialog->chooseSource(QStringLiteral("Lutris"));
        QVERIFY(waitForStage(Stage::preview));
        QCOMPARE(dialog->summaryText(), QStringLiteral("Lutris is busy, try again"));
        dialog->start();
        QCOMPARE(dialog->summaryText(), QStringLiteral("No games found."));
    }

    void closingTheDialogDropsTheScan()
    {
        dialog->setSourceMaker([](const QString &, const QString &, const QString &) { return std::make_unique<EndlessSource>(); });
        dialog->start();
        dialog->chooseSource(QStringLiteral("Steam"));
        QVERIFY(dialog->busy());
        dialog->dismiss();
        QVERIFY(!dialog->busy());
        dialog.reset();  // a scan still ending on its thread finds nothing to report to
        QTest::qWait(100);
    }
};

QUELO_TEST(ImportDialogStateTest)
#include "ImportDialogStateTest.moc"
