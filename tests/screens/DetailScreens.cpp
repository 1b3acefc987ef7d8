#include "TestEnvironment.h"
#include "ScreenRegistry.h"

#include "model/DataService.h"
#include "DetailSeed.h"
#include "model/EmulatorSetup.h"
#include "shell/QueloShellState.h"

#include "shell/GameContextMenuState.h"
#include "model/Library.h"

namespace {
QueloShellState *shellOf(UiHarness &ui)
{
    ui.moveTo(QPointF(5, 400));  // keep the pointer off the controls
    return qobject_cast<QueloShellState *>(ui.find(QStringLiteral("shellState")));
}

bool overlayOpen(UiHarness &ui)
{
    if (!ui.waitUntilReady())
        return false;
    UiHarness::settle(600);
    shellOf(ui)->openDetails(DetailSeed::gameTitled(QStringLiteral("Lantern Tides")));
    UiHarness::settle(900);
    return ui.item(QStringLiteral("detailPanel")) != nullptr;
}

bool settingsEditor(UiHarness &ui)
{
    if (!overlayOpen(ui) || !ui.click(QStringLiteral("detailSettingsButton")))
        return false;
    UiHarness::settle(600);
    return ui.item(QStringLiteral("gameSettingsTitleField")) != nullptr;
}

bool contextMenuInCorner(UiHarness &ui)
{
    if (!ui.waitUntilReady())
        return false;
    UiHarness::settle(600);
    shellOf(ui)->gameContextMenu()->showGameContextMenu(DetailSeed::gameTitled(QStringLiteral("Moss Garden")),
                                                      QPointF(1270, 710));
    UiHarness::settle(400);
    return ui.item(QStringLiteral("contextMenuRemove")) != nullptr;
}

bool removeQuestion(UiHarness &ui)
{
    if (!ui.waitUntilReady())
        return false;
    UiHarness::settle(600);
    shellOf(ui)->confirmRemoveGame(DetailSeed::gameTitled(QStringLiteral("The \"Best\" Game")));
    UiHarness::settle(400);
    return ui.item(QStringLiteral("removeGameQuestion")) != nullptr;
}

// A game imported from a ROM folder: its tags beside the console, its ROM file under the title.
void seedRomGame(bool dark)
{
    DetailSeed::seedLibrary();
    Game::Fields fields;
    fields.title = QStringLiteral("Super Mario Bros. 3");
    fields.console = QStringLiteral("Famicom");
    fields.type = GameType::emulation;
    fields.romPath = QStringLiteral("/home/mira/roms/nes/Super Mario Bros. 3 (USA) (Rev 1).nes");
    fields.variant = QStringLiteral("USA, Rev 1");
    fields.source = QStringLiteral("rom");
    fields.tags = {QStringLiteral("Famicom"), QStringLiteral("ROM Folder")};
    TestEnvironment::games()->append(new Game(fields));
    TestEnvironment::storeLibrary();
    DataService::settings()->setDarkMode(dark);
}

bool romOverlayOpen(UiHarness &ui)
{
    if (!ui.waitUntilReady())
        return false;
    UiHarness::settle(600);
    shellOf(ui)->openDetails(DetailSeed::gameTitled(QStringLiteral("Super Mario Bros. 3")));
    UiHarness::settle(900);
    return ui.item(QStringLiteral("detailRomFile")) != nullptr;
}

void seedDark()
{
    DetailSeed::seedLibrary();
    DataService::settings()->setDarkMode(true);
}

// An emulated game on a machine with RetroArch and mGBA, its settings open.
void seedEmulated()
{
    DetailSeed::seedLibrary();
    DataService::settings()->setFoundEmulators(QStringLiteral(R"([{"id":"retroarch","program":"/usr/bin/retroarch","how":"PATH",)"
                                                   R"("cores":["/usr/lib/x86_64-linux-gnu/libretro/nestopia_libretro.so"]},)"
                                                   R"({"id":"mgba","program":"/usr/games/mgba-qt","how":"PATH"}])"));
    EmulatorSetup::instance()->load(EmulatorFinder::Places{});
    Game::Fields fields;
    fields.title = QStringLiteral("Metroid");
    fields.console = QStringLiteral("Famicom");
    fields.type = GameType::emulation;
    fields.romPath = QStringLiteral("/roms/nes/Metroid (USA).nes");
    fields.imagePath = DetailSeed::paintCover(QStringLiteral("metroid"), QColor(0xFF1D2B53), QColor(0xFF7E2553));
    fields.isCustomImage = true;
    fields.arguments = QStringLiteral("--max-frames=600");
    TestEnvironment::library().addGame(new Game(fields));
}

void seedEmulatedDark()
{
    seedEmulated();
    DataService::settings()->setDarkMode(true);
}

bool emulatedSettings(UiHarness &ui)
{
    if (!ui.waitUntilReady())
        return false;
    UiHarness::settle(600);
    shellOf(ui)->openDetails(DetailSeed::gameTitled(QStringLiteral("Metroid")));
    UiHarness::settle(900);
    if (!ui.click(QStringLiteral("detailSettingsButton")))
        return false;
    UiHarness::settle(600);
    return ui.item(QStringLiteral("gameSettingsEmulator")) != nullptr;
}
}

QUELO_SCREEN(QStringLiteral("detail-overlay"), DetailSeed::seedLibrary, overlayOpen)
QUELO_SCREEN(QStringLiteral("detail-overlay-dark"), seedDark, overlayOpen)
QUELO_SCREEN(QStringLiteral("detail-settings"), DetailSeed::seedLibrary, settingsEditor)
QUELO_SCREEN(QStringLiteral("detail-settings-pc-dark"), seedDark, settingsEditor)
QUELO_SCREEN(QStringLiteral("detail-settings-emulated"), seedEmulated, emulatedSettings)
QUELO_SCREEN(QStringLiteral("detail-settings-emulated-dark"), seedEmulatedDark, emulatedSettings)
QUELO_SCREEN(QStringLiteral("detail-context-menu"), seedDark, contextMenuInCorner)
QUELO_SCREEN(QStringLiteral("detail-context-menu-light"), DetailSeed::seedLibrary, contextMenuInCorner)
QUELO_SCREEN(QStringLiteral("detail-remove-question"), DetailSeed::seedLibrary, removeQuestion)
QUELO_SCREEN(QStringLiteral("detail-overlay-rom"), [] { seedRomGame(false); }, romOverlayOpen)
QUELO_SCREEN(QStringLiteral("detail-overlay-rom-dark"), [] { seedRomGame(true); }, romOverlayOpen)

namespace {
// The emulator page from the control centre, on a machine with RetroArch, mGBA and Wine, and one
// emulator of the user's own.
void seedEmulatorPage()
{
    seedEmulated();
    DataService::settings()->setFoundEmulators(QStringLiteral(
        R"([{"id":"retroarch","program":"/usr/bin/retroarch","how":"PATH","cores":["/usr/lib/x86_64-linux-gnu/libretro/nestopia_libretro.so",)"
        R"("/usr/lib/x86_64-linux-gnu/libretro/mgba_libretro.so"]},{"id":"mgba","program":"/usr/games/mgba-qt","how":"PATH"},)"
        R"({"id":"dolphin","program":"/usr/bin/flatpak","how":"Flatpak","arguments":["run","org.DolphinEmu.dolphin-emu"]},)"
        R"({"id":"wine","program":"/usr/bin/wine","how":"PATH"}])"));
    DataService::settings()->setEmulatorChoices(QStringLiteral(
        R"({"systems":{"gba":"mgba"},"own":[{"id":"own:1","name":"Sharp Eye","program":"/opt/sharp eye/run","arguments":["-f","{rom}"]}]})"));
    EmulatorSetup::instance()->load(EmulatorFinder::Places{});
}

void seedEmulatorPageDark()
{
    seedEmulatorPage();
    DataService::settings()->setDarkMode(true);
}

bool emulatorPage(UiHarness &ui)
{
    if (!ui.waitUntilReady())
        return false;
    UiHarness::settle(600);
    shellOf(ui)->setShowControlCenter(true);
    UiHarness::settle(600);
    if (!ui.click(QStringLiteral("emulatorsButton")))
        return false;
    UiHarness::settle(700);
    ui.moveTo(QPointF(5, 700));
    return ui.item(QStringLiteral("emulatorsSystemList")) != nullptr;
}
}

QUELO_SCREEN(QStringLiteral("emulators-page"), seedEmulatorPage, emulatorPage)
QUELO_SCREEN(QStringLiteral("emulators-page-dark"), seedEmulatorPageDark, emulatorPage)

namespace {
// A list opened by keys: the ring goes into it, on the option after the current one.
void openListByKeys(UiHarness &ui, int downs)
{
    for (int i = 0; i < downs; ++i)
        ui.press(Qt::Key_Down);
    ui.press(Qt::Key_Return);
    UiHarness::settle(500);
    ui.press(Qt::Key_Down);
    UiHarness::settle(300);
}

bool emulatedSystemList(UiHarness &ui)
{
    if (!emulatedSettings(ui))
        return false;
    openListByKeys(ui, 5);  // the first key shows the ring on the title
    return ui.property(QStringLiteral("gameSettingsSystemList"), "opened").toBool();
}
}

QUELO_SCREEN(QStringLiteral("detail-settings-system-list"), seedEmulated, emulatedSystemList)
QUELO_SCREEN(QStringLiteral("detail-settings-system-list-dark"), seedEmulatedDark, emulatedSystemList)
