#include "TestEnvironment.h"
#include "ScreenRegistry.h"

#include "model/DataService.h"
#include "FakeFileDialogs.h"
#include "FixtureHome.h"
#include "import/ImportDialogState.h"
#include "platform/Paths.h"
#include "SteamGridFixture.h"

#include <QDir>
#include <QTest>
#include <QThread>
#include <optional>

// The import dialog's steps: the sources (Steam installed, Heroic and Lutris not), a ROM folder,
// a long scan, the preview and the end, over a Steam folder and a ROM tree made for the run.
namespace {

std::optional<FixtureHome> &home()
{
    static std::optional<FixtureHome> instance;
    return instance;
}

FakeFileDialogs &dialogs()
{
    static ScopedDouble<FakeFileDialogs, FileDialogs> installed;
    return installed.fake;
}

// Looks until it is cancelled: a scan that takes as long as the screen needs.
class EndlessSource : public GameSource
{
public:
    QString name() const override { return QStringLiteral("Steam"); }
    QString unavailableReason() const override { return {}; }
    QList<FoundGame> findGames(ScanControl &control) const override
    {
        while (!control.cancelled) {
            control.itemsSeen += 37;
            QThread::msleep(10);
        }
        return {};
    }
};

void seed(bool dark)
{
    DataService::settings()->setUserName(QStringLiteral("Mira"));
    DataService::settings()->setDarkMode(dark);
    home().reset();
    home().emplace(QStringLiteral("import-home"));
    const QStringList games = {"Lantern Fall", "Moon Hopper", "Star Drift: Remastered Edition of the Long Voyage", "Tidewater",
                               "Ōkami Tales", "Quiet Harbour", "Ember Road"};
    for (int i = 0; i < games.size(); ++i)
        home()->addSteamGame(QString::number(620 + i), games.at(i), games.at(i));
    home()->setSteamPlay({{QStringLiteral("620"), 754, 1700000000}, {QStringLiteral("621"), 90, 1600000000}});
    Game::Fields known;
    known.title = QStringLiteral("Moon Hopper");
    known.console = QStringLiteral("PC");
    known.source = QStringLiteral("steam");
    known.sourceId = QStringLiteral("621");
    TestEnvironment::games()->append(new Game(known));
    TestEnvironment::storeLibrary();
}

ImportDialogState *openImport(UiHarness &ui)
{
    if (!ui.waitUntilReady() || !UiHarness::waitFor([&ui] { return ui.item(QStringLiteral("importGamesButton")); }))
        return nullptr;
    UiHarness::settle(600);
    ui.click(QStringLiteral("importGamesButton"));
    UiHarness::settle(500);
    return qobject_cast<ImportDialogState *>(ui.find(QStringLiteral("importState")));
}

bool sources(UiHarness &ui)
{
    return openImport(ui) != nullptr;
}

bool romFolder(UiHarness &ui)
{
    if (!openImport(ui))
        return false;
    const QString roms = TestEnvironment::makeFolder(QStringLiteral("import-roms"));
    FixtureHome::write(roms + QStringLiteral("/ps2/Racer.iso"), {});
    ui.click(QStringLiteral("importSource_ROM Folder"));
    UiHarness::settle(300);
    dialogs().answers << FakeFileDialogs::Prepared{roms, {}};
    ui.click(QStringLiteral("importRomFolderButton"));
    ui.click(QStringLiteral("importConsoleField"));
    ui.type(QStringLiteral("ps2"));
    UiHarness::settle(400);
    return true;
}

bool scanning(UiHarness &ui)
{
    ImportDialogState *state = openImport(ui);
    if (!state)
        return false;
    state->setSourceMaker([](const QString &, const QString &, const QString &) { return std::make_unique<EndlessSource>(); });
    ui.click(QStringLiteral("importSource_Steam"));
    UiHarness::settle(1400);
    return state->stage() == ImportDialogState::Stage::scanning;
}

bool preview(UiHarness &ui)
{
    ImportDialogState *state = openImport(ui);
    if (!state)
        return false;
    ui.click(QStringLiteral("importSource_Steam"));
    if (!UiHarness::waitFor([state] { return state->stage() == ImportDialogState::Stage::preview; }))
        return false;
    state->setTicked(3, false);
    UiHarness::settle(500);
    return true;
}

// A ROM collection kept by system: the preview heads each system with its count and tick box;
// copies of one title differ by their tags; Super Famicom is unticked as a whole.
bool romPreview(UiHarness &ui)
{
    ImportDialogState *state = openImport(ui);
    if (!state)
        return false;
    const QString roms = TestEnvironment::makeFolder(QStringLiteral("import-collection"));
    for (const char *file : {"nes/Super Mario Bros. 3 (USA).nes", "nes/Super Mario Bros. 3 (USA) (Rev 1).nes",
                             "nes/Super Mario Bros. 3 (Europe).nes", "nes/Legend of Zelda, The (USA).nes",
                             "snes/Super Metroid (Japan, USA).sfc", "snes/Star Fox (USA) (Rev 2).sfc",
                             "psx/Final Fantasy VII (USA) (Disc 1).chd", "psx/Final Fantasy VII (USA) (Disc 2).chd",
                             "gba/Metroid Fusion (USA).gba", "gba/gba_bios.bin", "gba/._Metroid Fusion (USA).gba"})
        FixtureHome::write(roms + u'/' + QString::fromUtf8(file), {});
    ui.click(QStringLiteral("importSource_ROM Folder"));
    UiHarness::settle(300);
    dialogs().answers << FakeFileDialogs::Prepared{roms, {}};
    ui.click(QStringLiteral("importRomFolderButton"));
    state->scanRomFolder();
    if (!UiHarness::waitFor([state] { return state->stage() == ImportDialogState::Stage::preview; }))
        return false;
    state->preview()->setSystemTicked(QStringLiteral("Super Famicom"), false);
    state->setTicked(1, false);
    UiHarness::settle(600);
    return true;
}

// Heroic's games: one installed from a store, one added by hand, one whose folder is gone.
void seedHeroic(bool dark)
{
    seed(dark);
    const QString games = TestEnvironment::makeFolder(QStringLiteral("heroic-games"));
    QDir(games).mkpath(QStringLiteral("Sugar Rush"));
    FixtureHome::write(games + QStringLiteral("/Home Brew/brew.sh"), {});
    const QString heroic = Paths::desktopConfigHome() + QStringLiteral("/heroic");
    FixtureHome::write(heroic + QStringLiteral("/legendaryConfig/legendary/installed.json"),
        QStringLiteral(R"({"Sugar": {"app_name": "Sugar", "title": "Sugar Rush", "install_path": "%1/Sugar Rush"},
                          "Gone": {"app_name": "Gone", "title": "Tidewater Deluxe", "install_path": "%1/Tidewater Deluxe"}})")
            .arg(games).toUtf8());
    FixtureHome::write(heroic + QStringLiteral("/sideload_apps/library.json"),
        QStringLiteral(R"({"games": [{"app_name": "brew", "title": "Home Brew", "is_installed": true,
                          "install": {"executable": "%1/Home Brew/brew.sh"}}]})").arg(games).toUtf8());
    FixtureHome::write(heroic + QStringLiteral("/store/timestamp.json"), R"({"Sugar": {"totalPlayed": 754}})");
}

bool heroicPreview(UiHarness &ui)
{
    ImportDialogState *state = openImport(ui);
    if (!state)
        return false;
    ui.click(QStringLiteral("importSource_Heroic"));
    if (!UiHarness::waitFor([state] { return state->stage() == ImportDialogState::Stage::preview; }))
        return false;
    UiHarness::settle(500);
    return true;
}

// "Include games that are not installed" ticked: Heroic's Epic library cache adds the owned games
// it has not installed, marked so.
void seedHeroicOwned(bool dark)
{
    seedHeroic(dark);
    FixtureHome::write(Paths::desktopConfigHome() + QStringLiteral("/heroic/store_cache/legendary_library.json"),
        R"({"library": [{"runner": "legendary", "app_name": "Sugar", "title": "Sugar Rush", "install": {"is_dlc": false},
           "is_installed": true}, {"runner": "legendary", "app_name": "Fjord", "title": "Fjord Tales",
           "install": {"is_dlc": false}, "is_installed": false}, {"runner": "legendary", "app_name": "Ember",
           "title": "Ember Road Chronicles", "install": {"is_dlc": false}, "is_installed": false}]})");
    FixtureHome::write(Paths::desktopConfigHome() + QStringLiteral("/heroic/store/timestamp.json"),
                       R"({"Sugar": {"totalPlayed": 754}, "Fjord": {"totalPlayed": 61}})");
}

bool heroicOwnedPreview(UiHarness &ui)
{
    ImportDialogState *state = openImport(ui);
    if (!state)
        return false;
    ui.click(QStringLiteral("importIncludeNotInstalled"));
    UiHarness::settle(300);
    if (!state->includeNotInstalled())
        return false;
    ui.click(QStringLiteral("importSource_Heroic"));
    if (!UiHarness::waitFor([state] { return state->stage() == ImportDialogState::Stage::preview; }))
        return false;
    UiHarness::settle(500);
    return true;
}

bool sourcesWithNotInstalled(UiHarness &ui)
{
    ImportDialogState *state = openImport(ui);
    if (!state)
        return false;
    ui.click(QStringLiteral("importIncludeNotInstalled"));
    UiHarness::settle(400);
    return state->includeNotInstalled();
}

// The focus ring on the last game found, below the list's first view: the list follows it.
bool previewByKeys(UiHarness &ui)
{
    if (!preview(ui))
        return false;
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(ui.window(), Qt::Key_Down);
        QTest::qWait(80);
    }
    UiHarness::settle(600);
    return true;
}

bool imported(UiHarness &ui)
{
    if (!preview(ui))
        return false;
    ui.click(QStringLiteral("importDialogConfirm"));
    UiHarness::settle(900);
    return true;
}

// A cover service that takes its time: the covers are still being looked for.
void seedSlowCovers(bool dark)
{
    static SteamGridFixture api;
    LocalHttpServer::Reply never;
    never.body = R"({"success":true,"data":{"id":1}})";
    never.delayMs = 60000;
    for (int i = 0; i < 7; ++i)
        api.server.serve("/api/v2/games/steam/" + QByteArray::number(620 + i), never);
    seed(dark);
    TestEnvironment::writeConfig({{QStringLiteral("steamGridBaseUrl"), api.server.url(QStringLiteral("/api/v2")).toString()},
                                  {QStringLiteral("steamGridApiKey"), QString::fromLatin1(SteamGridFixture::apiKey)}});
}

bool findingCovers(UiHarness &ui)
{
    if (!imported(ui))
        return false;
    ui.click(QStringLiteral("importFindCovers"));
    UiHarness::settle(600);
    return true;
}

}

QUELO_SCREEN(QStringLiteral("import-sources"), [] { seed(false); }, sources)
QUELO_SCREEN(QStringLiteral("import-sources-dark"), [] { seed(true); }, sources)
QUELO_SCREEN(QStringLiteral("import-rom-folder-dark"), [] { seed(true); }, romFolder)
QUELO_SCREEN(QStringLiteral("import-scanning"), [] { seed(false); }, scanning)
QUELO_SCREEN(QStringLiteral("import-preview"), [] { seed(false); }, preview)
QUELO_SCREEN(QStringLiteral("import-preview-dark"), [] { seed(true); }, preview)
QUELO_SCREEN(QStringLiteral("focus-import-preview"), [] { seed(false); }, previewByKeys)
QUELO_SCREEN(QStringLiteral("focus-import-preview-dark"), [] { seed(true); }, previewByKeys)
QUELO_SCREEN(QStringLiteral("import-preview-heroic"), [] { seedHeroic(false); }, heroicPreview)
QUELO_SCREEN(QStringLiteral("import-preview-heroic-dark"), [] { seedHeroic(true); }, heroicPreview)
QUELO_SCREEN(QStringLiteral("import-preview-not-installed"), [] { seedHeroicOwned(false); }, heroicOwnedPreview)
QUELO_SCREEN(QStringLiteral("import-preview-not-installed-dark"), [] { seedHeroicOwned(true); }, heroicOwnedPreview)
QUELO_SCREEN(QStringLiteral("import-sources-not-installed-dark"), [] { seed(true); }, sourcesWithNotInstalled)
QUELO_SCREEN(QStringLiteral("import-done-dark"), [] { seed(true); }, imported)
QUELO_SCREEN(QStringLiteral("import-done-finding-covers"), [] { seedSlowCovers(false); }, findingCovers)
QUELO_SCREEN(QStringLiteral("import-preview-roms"), [] { seed(false); }, romPreview)
QUELO_SCREEN(QStringLiteral("import-preview-roms-dark"), [] { seed(true); }, romPreview)
