#include "ScreenRegistry.h"

#include "model/DataService.h"
#include "model/GameType.h"
#include "model/ViewMode.h"
#include "LibrarySeed.h"
#include "TestEnvironment.h"
#include "model/Library.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointingDevice>
#include <QWheelEvent>
#include <QQuickItem>

namespace {
// The mixed library with a few favourites among its first games.
void seedWithFavourites()
{
    LibrarySeed::storeMixedLibrary();
    for (const int row : {0, 2, 3})
        TestEnvironment::library().setFavourite(TestEnvironment::games()->at(row), true);
}

void seedDark()
{
    seedWithFavourites();
    DataService::settings()->setDarkMode(true);
}

// The mixed library whose first covers are big JPEG files, the first of them cut short and the
// second empty: both show the fallback, the others their picture.
void seedWithCoverFiles(bool dark)
{
    seedWithFavourites();
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("jpeg-covers"));
    for (int row = 0; row < 8; ++row) {
        QByteArray bytes = row == 1 ? QByteArray() : LibrarySeed::coverJpeg(row);
        if (row == 0)
            bytes.truncate(bytes.size() / 2);
        const QString path = folder + QStringLiteral("/cover-%1.jpg").arg(row);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        TestEnvironment::library().setCover(TestEnvironment::games()->at(row), path, true);
    }
    DataService::settings()->setDarkMode(dark);
}

// One game on each of a dozen systems beside the old consoles, for their pictures.
void seedSystems(bool dark)
{
    const char *const systems[] = {"Nintendo GameCube", "Game Boy Advance", "Virtual Boy", "Sega Master System",
                                   "SNK Neo Geo", "Xbox 360", "Atari 2600", "PC Engine", "Arcade", "Commodore 64",
                                   "Commodore Amiga", "DOS", "WonderSwan", "3DO"};
    int index = 0;
    for (const char *console : systems) {
        Game::Fields fields;
        fields.title = QStringLiteral("Game %1").arg(++index);
        fields.console = QString::fromLatin1(console);
        fields.type = GameType::emulation;
        if (index <= 3)  // copies told apart by their tags
            fields.variant = index == 1 ? QStringLiteral("USA, Rev 1") : QStringLiteral("Europe");
        TestEnvironment::games()->append(new Game(fields));
    }
    TestEnvironment::games()->append(new Game({QStringLiteral("Lanternfall"), QStringLiteral("PC")}));
    TestEnvironment::storeLibrary();
    DataService::settings()->setUserName(QStringLiteral("Ada"));
    DataService::settings()->setDarkMode(dark);
}

// 200 games with a cover file each, as an import brings them.
void seedCoveredLibrary(bool dark)
{
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("generated-covers"));
    for (int i = 0; i < 200; ++i) {
        QFile file(folder + QStringLiteral("/cover-%1.jpg").arg(i));
        file.open(QIODevice::WriteOnly);
        file.write(LibrarySeed::coverJpeg(i % 24));
    }
    LibrarySeed::storeGeneratedLibrary(200, folder);
    DataService::settings()->setDarkMode(dark);
}

bool setViewMode(UiHarness &ui, ViewMode mode);

// The grid turned by the wheel with the pointer over it: `notches` down, photographed once it
// has moved three rows (mid-scroll when it is on its way further, at rest when that was all).
bool gridTurnedByWheel(UiHarness &ui, int notches)
{
    if (!setViewMode(ui, ViewMode::grid))
        return false;
    QQuickItem *grid = ui.item(QStringLiteral("libraryGrid"));
    if (!grid || !UiHarness::waitFor([&] {
            QQuickItem *cover = ui.item(QStringLiteral("gameCard_9"));
            cover = cover ? cover->findChild<QQuickItem *>(QStringLiteral("gameCardCover")) : nullptr;
            return cover && cover->property("shown").toBool();
        }))
        return false;
    const QPointF point = grid->mapToScene(QPointF(grid->width() / 2, grid->height() / 2));
    ui.moveTo(point);
    UiHarness::settle(300);
    QWheelEvent wheel(point, ui.window()->mapToGlobal(point), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false, Qt::MouseEventNotSynthesized, QPointingDevice::primaryPointingDevice());
    QCoreApplication::sendEvent(ui.window(), &wheel);
    const qreal threeRows = 3 * grid->property("cellHeight").toReal();
    if (!UiHarness::waitFor([&] { return grid->property("contentY").toReal() >= threeRows - 1; }))
        return false;
    if (notches == 2)
        UiHarness::settle(900);
    return true;
}

bool setViewMode(UiHarness &ui, ViewMode mode)
{
    QObject *shell = ui.find(QStringLiteral("shellState"));
    if (!ui.waitUntilReady() || !shell)
        return false;
    shell->setProperty("viewMode", QVariant::fromValue(mode));
    UiHarness::settle(900);
    return ui.find(QStringLiteral("libraryView")) != nullptr;
}

bool gridWithHoveredCard(UiHarness &ui)
{
    if (!setViewMode(ui, ViewMode::grid))
        return false;
    QQuickItem *card = ui.item(QStringLiteral("gameCard_1"));
    if (!card)
        return false;
    // A move to where the pointer already was (the same card in the screen before) is dropped.
    ui.moveTo(QPointF(1, 1));
    ui.moveTo(ui.centreOf(card));
    UiHarness::settle(900);
    return true;
}

bool favouritesChip(UiHarness &ui)
{
    if (!setViewMode(ui, ViewMode::grid) || !ui.click(QStringLiteral("categoryChip_Favourites")))
        return false;
    UiHarness::settle(900);
    return true;
}

// The sort control's choices, open over the grid sorted by title.
bool sortChoices(UiHarness &ui)
{
    if (!setViewMode(ui, ViewMode::grid))
        return false;
    // The library page exists only once the window is ready.
    QObject *state = ui.find(QStringLiteral("libraryViewState"));
    if (!state)
        return false;
    QMetaObject::invokeMethod(state, "chooseSort", Q_ARG(QString, QStringLiteral("Title")));
    UiHarness::settle(600);
    if (!ui.click(QStringLiteral("sortButton")))
        return false;
    UiHarness::settle(600);
    return ui.item(QStringLiteral("sortChoice_Most Played")) != nullptr;
}

bool listWithOpenFolder(UiHarness &ui)
{
    if (!setViewMode(ui, ViewMode::list) || !ui.click(QStringLiteral("folderHeader_PC")))
        return false;
    UiHarness::settle(900);
    return true;
}

bool carouselOn(UiHarness &ui, const QString &console)
{
    if (!setViewMode(ui, ViewMode::carousel))
        return false;
    QQuickItem *carousel = ui.item(QStringLiteral("consoleCarousel"));
    QObject *state = ui.find(QStringLiteral("libraryViewState"));
    if (!carousel || !state)
        return false;
    carousel->setProperty("currentIndex", state->property("platforms").toStringList().indexOf(console));
    // The strip moves there; on a busy machine that takes longer than a fixed wait.
    const bool centred = UiHarness::waitFor([&] {
        const QQuickItem *card = ui.item(QStringLiteral("carouselCard_") + console);
        return card && card->width() == 300;
    }, 15000);
    UiHarness::settle(300);
    return centred;
}

bool gridOnly(UiHarness &ui)
{
    return setViewMode(ui, ViewMode::grid);
}

bool carouselOnCommodore64(UiHarness &ui)
{
    return carouselOn(ui, QStringLiteral("Commodore 64"));
}

bool carouselOnPlayStation2(UiHarness &ui)
{
    return carouselOn(ui, QStringLiteral("PlayStation 2"));
}

bool expandedPlayStation2(UiHarness &ui)
{
    if (!carouselOn(ui, QStringLiteral("PlayStation 2")) || !ui.click(QStringLiteral("carouselCard_PlayStation 2")))
        return false;
    UiHarness::settle(900);
    return ui.find(QStringLiteral("expanded_carousel_PlayStation 2")) != nullptr;
}
}

QUELO_SCREEN(QStringLiteral("library-grid-hover"), seedWithFavourites, gridWithHoveredCard)
QUELO_SCREEN(QStringLiteral("library-grid-cover-files"), [] { seedWithCoverFiles(false); }, gridWithHoveredCard)
QUELO_SCREEN(QStringLiteral("library-grid-cover-files-dark"), [] { seedWithCoverFiles(true); }, gridWithHoveredCard)
QUELO_SCREEN(QStringLiteral("library-grid-mid-scroll"), [] { seedCoveredLibrary(false); }, [](UiHarness &ui) { return gridTurnedByWheel(ui, 8); })
QUELO_SCREEN(QStringLiteral("library-grid-mid-scroll-dark"), [] { seedCoveredLibrary(true); }, [](UiHarness &ui) { return gridTurnedByWheel(ui, 8); })
QUELO_SCREEN(QStringLiteral("library-grid-scrolled-at-rest"), [] { seedCoveredLibrary(false); }, [](UiHarness &ui) { return gridTurnedByWheel(ui, 2); })
QUELO_SCREEN(QStringLiteral("library-grid-scrolled-at-rest-dark"), [] { seedCoveredLibrary(true); }, [](UiHarness &ui) { return gridTurnedByWheel(ui, 2); })
QUELO_SCREEN(QStringLiteral("library-favourites"), seedWithFavourites, favouritesChip)
QUELO_SCREEN(QStringLiteral("library-sort"), seedWithFavourites, sortChoices)
QUELO_SCREEN(QStringLiteral("library-sort-dark"), seedDark, sortChoices)
QUELO_SCREEN(QStringLiteral("library-favourites-dark"), seedDark, favouritesChip)
QUELO_SCREEN(QStringLiteral("library-grid-hover-dark"), seedDark, gridWithHoveredCard)
QUELO_SCREEN(QStringLiteral("library-list-open"), seedWithFavourites, listWithOpenFolder)
QUELO_SCREEN(QStringLiteral("library-list-open-dark"), seedDark, listWithOpenFolder)
QUELO_SCREEN(QStringLiteral("library-carousel"), LibrarySeed::storeMixedLibrary, carouselOnPlayStation2)
QUELO_SCREEN(QStringLiteral("library-carousel-dark"), seedDark, carouselOnPlayStation2)
QUELO_SCREEN(QStringLiteral("library-expanded"), LibrarySeed::storeMixedLibrary, expandedPlayStation2)
QUELO_SCREEN(QStringLiteral("library-expanded-dark"), seedDark, expandedPlayStation2)
QUELO_SCREEN(QStringLiteral("library-systems-grid"), [] { seedSystems(false); }, gridOnly)
QUELO_SCREEN(QStringLiteral("library-systems-grid-dark"), [] { seedSystems(true); }, gridOnly)
QUELO_SCREEN(QStringLiteral("library-systems-carousel"), [] { seedSystems(false); }, carouselOnCommodore64)
QUELO_SCREEN(QStringLiteral("library-systems-carousel-dark"), [] { seedSystems(true); }, carouselOnCommodore64)
