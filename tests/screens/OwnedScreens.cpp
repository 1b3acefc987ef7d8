/*
 * Registers four screens of a library holding games that are not installed: the library and one
 * game's details, each in light and dark. The seed fills the store before the window exists. The
 * arrange step then waits for the window, goes to the screen and reports whether the expected item
 * is there, which decides if a picture is written.
 */
#include "ScreenRegistry.h"
#include "TestEnvironment.h"

#include "DetailSeed.h"
#include "model/DataService.h"
#include "shell/QueloShellState.h"

// Games the player owns but has not installed, in the library beside installed ones: their cards
// dimmed with a small mark, their details offering "Install".
namespace {

// Puts two uninstalled games in front of those from seedLibrary(). Each insert goes to index 0, so
// the one added last, Quiet Harbour, comes first in the list.
void seedOwned(bool dark)
{
    DetailSeed::seedLibrary();
    const auto owned = [](const QString &title, const QString &address, const QString &cover, bool favourite) {
        Game::Fields fields;
        fields.title = title;
        fields.console = QStringLiteral("PC");
        fields.description = QStringLiteral("Imported from Steam.");
        fields.tags = {QStringLiteral("PC"), QStringLiteral("Steam")};
        fields.launchUrl = address;
        fields.source = QStringLiteral("steam");
        fields.sourceId = address.section(u'/', -1);
        fields.imagePath = cover;
        fields.isCustomImage = !cover.isEmpty();
        fields.isFavourite = favourite;
        fields.playtime = QStringLiteral("1h 1m");
        fields.notInstalled = true;
        TestEnvironment::games()->insert(0, new Game(fields));
    };
    owned(QStringLiteral("Fjord Tales"), QStringLiteral("steam://install/570"),
          DetailSeed::paintCover(QStringLiteral("fjord"), QColor(0xFF2E86AB), QColor(0xFF1B264F)), true);
    owned(QStringLiteral("Quiet Harbour"), QStringLiteral("steam://install/571"), {}, false);
    TestEnvironment::storeLibrary();
    DataService::settings()->setDarkMode(dark);
}

QueloShellState *shellOf(UiHarness &ui)
{
    ui.moveTo(QPointF(5, 400));  // keep the pointer off the cards
    return qobject_cast<QueloShellState *>(ui.find(QStringLiteral("shellState")));
}

bool library(UiHarness &ui)
{
    if (!ui.waitUntilReady())
        return false;
    // Called for its pointer move alone; the returned state is not needed here.
    shellOf(ui);
    UiHarness::settle(900);
    return ui.item(QStringLiteral("gameCardNotInstalledMark")) != nullptr;
}

bool details(UiHarness &ui)
{
    if (!ui.waitUntilReady())
        return false;
    UiHarness::settle(600);
    // This title must stay in step with the one given in seedOwned().
    shellOf(ui)->openDetails(DetailSeed::gameTitled(QStringLiteral("Fjord Tales")));
    UiHarness::settle(900);
    return ui.item(QStringLiteral("detailPanel")) != nullptr;
}

}

QUELO_SCREEN(QStringLiteral("library-not-installed"), [] { seedOwned(false); }, library)
QUELO_SCREEN(QStringLiteral("library-not-installed-dark"), [] { seedOwned(true); }, library)
QUELO_SCREEN(QStringLiteral("detail-not-installed"), [] { seedOwned(false); }, details)
QUELO_SCREEN(QStringLiteral("detail-not-installed-dark"), [] { seedOwned(true); }, details)
