#include "TestEnvironment.h"
#include "ScreenRegistry.h"

#include "model/DataService.h"
#include "FakeFileDialogs.h"
#include "model/Game.h"
#include "SteamGridFixture.h"
#include "model/Library.h"

#include <QMetaObject>
#include <memory>

// The add-game dialog, the cover picker and the now-playing curtain, with a local stand-in for
// SteamGridDB that serves real pictures.
namespace {

struct CoverArt {
    SteamGridFixture api;
    QStringList covers;
    QString brokenCover;

    CoverArt()
    {
        const QList<QPair<QColor, QColor>> colours = {{"#1565C0", "#0D1B2A"}, {"#AD1457", "#2A0D1B"},
                                                      {"#2E7D32", "#0D2A12"}, {"#EF6C00", "#2A1A0D"},
                                                      {"#6A1B9A", "#1B0D2A"}, {"#00838F", "#0D262A"}};
        for (int i = 0; i < colours.size(); ++i) {
            covers << api.servePicture("/covers/" + QByteArray::number(i) + ".png",
                                       SteamGridFixture::coverPng(QStringLiteral("Lantern\nFall %1").arg(i + 1),
                                                                  colours.at(i).first, colours.at(i).second));
        }
        brokenCover = api.server.url(QStringLiteral("/covers/missing.png")).toString();
        api.serveGame("Lanternfall", 7, covers + QStringList{brokenCover});
        api.server.serveJson(SteamGridFixture::searchTarget("Nothing%20Here"), R"({"success":true,"data":[]})");
        LocalHttpServer::Reply never;
        never.body = R"({"success":true,"data":[]})";
        never.delayMs = 60000;
        api.server.serve(SteamGridFixture::searchTarget("Slow%20Search"), never);
    }
};

// Lives for the whole run of the tool: pictures load while screens are taken.
CoverArt &coverArt()
{
    static CoverArt instance;
    return instance;
}

FakeFileDialogs &dialogs()
{
    static ScopedDouble<FakeFileDialogs, FileDialogs> installed;
    return installed.fake;
}

void seedUser()
{
    DataService::settings()->setUserName(QStringLiteral("Mira"));
    TestEnvironment::writeConfig({{QStringLiteral("steamGridBaseUrl"), coverArt().api.server.url(QStringLiteral("/api/v2")).toString()},
                                  {QStringLiteral("steamGridApiKey"), QString::fromLatin1(SteamGridFixture::apiKey)}});
}

QObject *openAddGameDialog(UiHarness &ui)
{
    if (!ui.waitUntilReady() || !UiHarness::waitFor([&ui] { return ui.item(QStringLiteral("addGameButton")); }))
        return nullptr;
    UiHarness::settle(600);
    ui.click(QStringLiteral("addGameButton"));
    UiHarness::settle(400);
    return ui.find(QStringLiteral("addGameState"));
}

void pick(UiHarness &ui, const QString &button, const QString &path)
{
    dialogs().answers << FakeFileDialogs::Prepared{path, {}};
    ui.click(button);
}

bool openPickerFor(UiHarness &ui, const QString &title)
{
    QObject *form = openAddGameDialog(ui);
    if (!form)
        return false;
    form->setProperty("title", title);
    UiHarness::settle(100);
    return ui.click(QStringLiteral("findCoverArtButton"));
}

}

QUELO_SCREEN(QStringLiteral("add-game-pc"), seedUser, [](UiHarness &ui) {
    QObject *form = openAddGameDialog(ui);
    if (!form)
        return false;
    pick(ui, QStringLiteral("addGameExecutableButton"), QStringLiteral("/games/Lanternfall/Lanternfall.exe"));
    form->setProperty("coverAddress", coverArt().covers.at(0));
    UiHarness::settle(800);
    return true;
})

QUELO_SCREEN(QStringLiteral("add-game-emulation"), [] {
    seedUser();
    DataService::settings()->setEmulator(QStringLiteral("PlayStation 2"), QStringLiteral("/emulators/pcsx2/pcsx2.exe"));
}, [](UiHarness &ui) {
    QObject *form = openAddGameDialog(ui);
    if (!form)
        return false;
    ui.click(QStringLiteral("modeEmulation"));
    ui.click(QStringLiteral("addGameConsoleField"));
    ui.type(QStringLiteral("ps2"));
    pick(ui, QStringLiteral("addGameRomButton"), QStringLiteral("/roms/ps2/Moon_Hopper (Europe).iso"));
    form->setProperty("coverAddress", coverArt().covers.at(1));
    UiHarness::settle(800);
    return true;
})

QUELO_SCREEN(QStringLiteral("cover-picker-searching"), seedUser, [](UiHarness &ui) {
    const bool opened = openPickerFor(ui, QStringLiteral("Slow Search"));
    UiHarness::settle(500);
    return opened;
})

QUELO_SCREEN(QStringLiteral("cover-picker-none-found"), seedUser, [](UiHarness &ui) {
    const bool opened = openPickerFor(ui, QStringLiteral("Nothing Here"));
    UiHarness::settle(800);
    return opened;
})

QUELO_SCREEN(QStringLiteral("cover-picker-no-key"), [] {
    DataService::settings()->setUserName(QStringLiteral("Mira"));
}, [](UiHarness &ui) {
    const bool opened = openPickerFor(ui, QStringLiteral("Lanternfall"));
    UiHarness::settle(800);
    return opened;
})

QUELO_SCREEN(QStringLiteral("cover-picker-results"), seedUser, [](UiHarness &ui) {
    const bool opened = openPickerFor(ui, QStringLiteral("Lanternfall"));
    UiHarness::settle(1500);
    return opened;
})

// The game "runs" as `sleep 4`, a program with its one argument.
QUELO_SCREEN(QStringLiteral("now-playing-curtain"), [] {
    seedUser();
    Game::Fields fields;
    fields.title = QStringLiteral("Lanternfall");
    fields.console = QStringLiteral("PC");
    fields.imagePath = coverArt().covers.at(3);
    fields.executablePath = QStringLiteral("/bin/sleep");
    fields.arguments = QStringLiteral("4");
    TestEnvironment::library().addGame(new Game(fields));
}, [](UiHarness &ui) {
    if (!ui.waitUntilReady())
        return false;
    UiHarness::settle(600);
    QObject *shell = ui.find(QStringLiteral("shellState"));
    QMetaObject::invokeMethod(shell, "launchGame", Q_ARG(Game *, TestEnvironment::games()->at(0)));
    UiHarness::settle(1200);
    return ui.item(QStringLiteral("nowPlayingCurtain")) != nullptr;
})
