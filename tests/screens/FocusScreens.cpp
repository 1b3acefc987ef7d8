#include "TestEnvironment.h"
#include "ScreenRegistry.h"

#include "model/DataService.h"
#include "model/ViewMode.h"
#include "model/Game.h"
#include "LibrarySeed.h"
#include "model/Note.h"
#include "shell/QueloShellState.h"

#include <QTest>

// The keyboard's focus ring on each screen, reached with keys only.
namespace {
void seedLight()
{
    LibrarySeed::storeMixedLibrary();
    DataService::notes()->append(new Note(QStringLiteral("Shelf"), QStringLiteral("more games")));
}
void seedDark()
{
    seedLight();
    DataService::settings()->setDarkMode(true);
}

bool ready(UiHarness &ui, ViewMode mode = ViewMode::grid)
{
    QObject *shell = ui.find(QStringLiteral("shellState"));
    if (!ui.waitUntilReady() || !shell)
        return false;
    shell->setProperty("viewMode", QVariant::fromValue(mode));
    UiHarness::settle(900);
    return ui.find(QStringLiteral("libraryView")) != nullptr;
}

void keys(UiHarness &ui, std::initializer_list<int> pressed, int settleMs = 900)
{
    for (int key : pressed) {
        const bool control = key & Qt::ControlModifier;
        QTest::keyClick(ui.window(), Qt::Key(key & ~Qt::KeyboardModifierMask),
                        control ? Qt::ControlModifier : Qt::NoModifier);
        QTest::qWait(80);
    }
    UiHarness::settle(settleMs);
}

bool gridCard(UiHarness &ui)
{
    if (!ready(ui))
        return false;
    keys(ui, {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down});
    return true;
}
bool sidebar(UiHarness &ui)
{
    if (!ready(ui))
        return false;
    keys(ui, {Qt::Key_Left, Qt::Key_Left, Qt::Key_Down});
    return true;
}
bool chips(UiHarness &ui)
{
    if (!ready(ui))
        return false;
    keys(ui, {Qt::Key_Up, Qt::Key_Up, Qt::Key_Right});
    return true;
}
bool topBar(UiHarness &ui)
{
    if (!ready(ui))
        return false;
    keys(ui, {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Right});
    return true;
}
bool dock(UiHarness &ui)
{
    if (!ready(ui))
        return false;
    keys(ui, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Right});
    return true;
}
bool folders(UiHarness &ui)
{
    if (!ready(ui, ViewMode::list))
        return false;
    // The PC folder opened, the focus on its second game.
    keys(ui, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return, Qt::Key_Down, Qt::Key_Right});
    return true;
}
bool carousel(UiHarness &ui)
{
    if (!ready(ui, ViewMode::carousel))
        return false;
    keys(ui, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right});
    return true;
}
bool openedConsole(UiHarness &ui)
{
    if (!ready(ui, ViewMode::carousel))
        return false;
    keys(ui, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Return, Qt::Key_Down, Qt::Key_Right});
    return true;
}
bool details(UiHarness &ui)
{
    if (!ready(ui))
        return false;
    keys(ui, {Qt::Key_Down, Qt::Key_Return});
    return ui.find(QStringLiteral("gameDetailOverlay")) != nullptr;
}
bool contextMenu(UiHarness &ui)
{
    if (!ready(ui))
        return false;
    keys(ui, {Qt::Key_Down, Qt::Key_Right, Qt::Key_Menu, Qt::Key_Down});
    return true;
}
bool addGame(UiHarness &ui)
{
    if (!ready(ui))
        return false;
    // "Add Game" is the last of the row above the grid.
    keys(ui, {Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
    keys(ui, {Qt::Key_Down, Qt::Key_Down});
    return ui.property(QStringLiteral("addGameDialog"), "opened").toBool();
}
bool controlCentre(UiHarness &ui)
{
    if (!ready(ui))
        return false;
    QObject *shell = ui.find(QStringLiteral("shellState"));
    QMetaObject::invokeMethod(shell, "toggleControlCenter");
    keys(ui, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
    return true;
}
bool notes(UiHarness &ui)
{
    if (!ready(ui))
        return false;
    keys(ui, {int(Qt::Key_4) | int(Qt::ControlModifier), Qt::Key_Down, Qt::Key_Down});
    return ui.find(QStringLiteral("notesView")) != nullptr;
}
bool noteDialog(UiHarness &ui)
{
    if (!notes(ui))
        return false;
    keys(ui, {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Tab});
    return ui.find(QStringLiteral("noteDialog")) != nullptr;
}
bool webToolbar(UiHarness &ui)
{
    if (!ready(ui))
        return false;
    // The web page, the ring on "Reload".
    keys(ui, {int(Qt::Key_3) | int(Qt::ControlModifier), Qt::Key_Right, Qt::Key_Right, Qt::Key_Right});
    return ui.find(QStringLiteral("mediaBrowserView")) != nullptr;
}
bool webPage(UiHarness &ui)
{
    if (!ready(ui))
        return false;
    // Below the toolbar, the page itself with the hint on how to go in.
    keys(ui, {int(Qt::Key_3) | int(Qt::ControlModifier), Qt::Key_Down, Qt::Key_Down}, 2500);
    return ui.find(QStringLiteral("webKeysHint")) != nullptr;
}
bool network(UiHarness &ui)
{
    if (!ready(ui))
        return false;
    keys(ui, {int(Qt::Key_2) | int(Qt::ControlModifier), Qt::Key_Down, Qt::Key_Right});
    return ui.find(QStringLiteral("networkView")) != nullptr;
}
bool gameSettings(UiHarness &ui)
{
    if (!details(ui))
        return false;
    // Play, favourite, settings.
    keys(ui, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
    keys(ui, {Qt::Key_Down});
    return true;
}
bool removeQuestion(UiHarness &ui)
{
    auto *shell = qobject_cast<QueloShellState *>(ui.find(QStringLiteral("shellState")));
    if (!ready(ui) || !shell)
        return false;
    // The question the context menu asks; the ring moved from "Cancel" to "Remove".
    keys(ui, {Qt::Key_Down});
    shell->confirmRemoveGame(qobject_cast<Game *>(TestEnvironment::games()->get(0)));
    keys(ui, {Qt::Key_Right});
    return ui.property(QStringLiteral("removeGameDialog"), "opened").toBool();
}
bool onboardingWelcome(UiHarness &ui)
{
    if (!ui.waitUntilReady())
        return false;
    keys(ui, {Qt::Key_Down});
    return ui.find(QStringLiteral("onboardingState")) != nullptr;
}
bool importSources(UiHarness &ui)
{
    if (!ready(ui))
        return false;
    // "Import Games" is the one before "Add Game"; the ring on the second source.
    keys(ui, {Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
    keys(ui, {Qt::Key_Down});
    return ui.property(QStringLiteral("importDialog"), "opened").toBool();
}
bool importRomFolder(UiHarness &ui)
{
    if (!importSources(ui))
        return false;
    keys(ui, {Qt::Key_Up, Qt::Key_Return, Qt::Key_Down, Qt::Key_Tab});
    return ui.find(QStringLiteral("importDetectChip")) != nullptr;
}
bool themeStudio(UiHarness &ui)
{
    if (!ready(ui) || !ui.click(QStringLiteral("themeSelectorChip")))
        return false;
    UiHarness::settle(500);
    if (!ui.click(QStringLiteral("themeMenuStudioEntry")))
        return false;
    UiHarness::settle(900);
    // The ring on the second colour.
    keys(ui, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right});
    return ui.property(QStringLiteral("themeStudio"), "opened").toBool();
}
bool colourPicker(UiHarness &ui)
{
    if (!themeStudio(ui))
        return false;
    // The picker on that colour, the ring on the hue bar.
    keys(ui, {Qt::Key_Return, Qt::Key_Tab});
    return ui.property(QStringLiteral("pickColorDialog"), "opened").toBool();
}
}

QUELO_SCREEN(QStringLiteral("focus-web-toolbar"), seedLight, webToolbar)
QUELO_SCREEN(QStringLiteral("focus-web-toolbar-dark"), seedDark, webToolbar)
QUELO_SCREEN(QStringLiteral("focus-web-page"), seedLight, webPage)
QUELO_SCREEN(QStringLiteral("focus-web-page-dark"), seedDark, webPage)
QUELO_SCREEN(QStringLiteral("focus-network"), seedLight, network)
QUELO_SCREEN(QStringLiteral("focus-network-dark"), seedDark, network)
QUELO_SCREEN(QStringLiteral("focus-game-settings"), seedLight, gameSettings)
QUELO_SCREEN(QStringLiteral("focus-game-settings-dark"), seedDark, gameSettings)
QUELO_SCREEN(QStringLiteral("focus-remove-question"), seedLight, removeQuestion)
QUELO_SCREEN(QStringLiteral("focus-remove-question-dark"), seedDark, removeQuestion)
QUELO_SCREEN(QStringLiteral("focus-onboarding"), nullptr, onboardingWelcome)
QUELO_SCREEN(QStringLiteral("focus-onboarding-dark"), [] { DataService::settings()->setDarkMode(true); }, onboardingWelcome)
QUELO_SCREEN(QStringLiteral("focus-import-sources"), seedLight, importSources)
QUELO_SCREEN(QStringLiteral("focus-import-sources-dark"), seedDark, importSources)
QUELO_SCREEN(QStringLiteral("focus-import-rom-folder"), seedLight, importRomFolder)
QUELO_SCREEN(QStringLiteral("focus-import-rom-folder-dark"), seedDark, importRomFolder)
QUELO_SCREEN(QStringLiteral("focus-theme-studio"), seedLight, themeStudio)
QUELO_SCREEN(QStringLiteral("focus-theme-studio-dark"), seedDark, themeStudio)
QUELO_SCREEN(QStringLiteral("focus-colour-picker"), seedLight, colourPicker)
QUELO_SCREEN(QStringLiteral("focus-colour-picker-dark"), seedDark, colourPicker)
QUELO_SCREEN(QStringLiteral("focus-grid"), seedLight, gridCard)
QUELO_SCREEN(QStringLiteral("focus-grid-dark"), seedDark, gridCard)
QUELO_SCREEN(QStringLiteral("focus-sidebar"), seedLight, sidebar)
QUELO_SCREEN(QStringLiteral("focus-sidebar-dark"), seedDark, sidebar)
QUELO_SCREEN(QStringLiteral("focus-chips"), seedLight, chips)
QUELO_SCREEN(QStringLiteral("focus-chips-dark"), seedDark, chips)
QUELO_SCREEN(QStringLiteral("focus-topbar"), seedLight, topBar)
QUELO_SCREEN(QStringLiteral("focus-topbar-dark"), seedDark, topBar)
QUELO_SCREEN(QStringLiteral("focus-dock"), seedLight, dock)
QUELO_SCREEN(QStringLiteral("focus-dock-dark"), seedDark, dock)
QUELO_SCREEN(QStringLiteral("focus-folders"), seedLight, folders)
QUELO_SCREEN(QStringLiteral("focus-folders-dark"), seedDark, folders)
QUELO_SCREEN(QStringLiteral("focus-carousel"), seedLight, carousel)
QUELO_SCREEN(QStringLiteral("focus-carousel-dark"), seedDark, carousel)
QUELO_SCREEN(QStringLiteral("focus-opened-console"), seedLight, openedConsole)
QUELO_SCREEN(QStringLiteral("focus-opened-console-dark"), seedDark, openedConsole)
QUELO_SCREEN(QStringLiteral("focus-details"), seedLight, details)
QUELO_SCREEN(QStringLiteral("focus-details-dark"), seedDark, details)
QUELO_SCREEN(QStringLiteral("focus-context-menu"), seedLight, contextMenu)
QUELO_SCREEN(QStringLiteral("focus-context-menu-dark"), seedDark, contextMenu)
QUELO_SCREEN(QStringLiteral("focus-add-game"), seedLight, addGame)
QUELO_SCREEN(QStringLiteral("focus-add-game-dark"), seedDark, addGame)
QUELO_SCREEN(QStringLiteral("focus-control-centre"), seedLight, controlCentre)
QUELO_SCREEN(QStringLiteral("focus-control-centre-dark"), seedDark, controlCentre)
QUELO_SCREEN(QStringLiteral("focus-notes"), seedLight, notes)
QUELO_SCREEN(QStringLiteral("focus-notes-dark"), seedDark, notes)
QUELO_SCREEN(QStringLiteral("focus-note-dialog"), seedLight, noteDialog)
QUELO_SCREEN(QStringLiteral("focus-note-dialog-dark"), seedDark, noteDialog)
