/*
 * Checks the state behind the library page: which games its grid, folders, opened console and
 * carousel show, and how they follow the shared game list. init() fills that list before each
 * test, and a test then makes its state objects, acts on them or on the games directly, and reads
 * the models back through titles() and platformData(). The list, the store and the click counts
 * live outside the tests, so a test that needs other games seeds again before making the state it
 * examines, and counts are reset just before the action measured. Model signals are spied on where
 * it matters that views get row changes instead of a reset.
 */
#include "library/ConsoleCarouselState.h"
#include "model/Library.h"
#include "model/DataService.h"
#include "library/ExpandedConsoleState.h"
#include "library/LibraryPlatforms.h"
#include "library/LibraryViewState.h"
#include "platform/Paths.h"
#include "platform/QueloAudio.h"
#include "shell/QueloShellState.h"
#include "model/SystemCatalogue.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {
// title, console
using Entries = QList<QPair<QString, QString>>;

// Starts from a fresh store and appends the games in the order given, so an entry's position is
// also its row in TestEnvironment::games(). It does not call storeLibrary(); a test that reads the
// store back has to do that itself first.
void seedLibrary(const Entries &entries)
{
    TestEnvironment::freshStore();
    for (const auto &[title, console] : entries) {
        Game::Fields fields;
        fields.title = title;
        fields.console = console;
        fields.type = console == QStringLiteral("PC") ? GameType::pc : GameType::emulation;
        TestEnvironment::games()->append(new Game(fields));
    }
}

// Tests address these games by row and write out counts and titles, so adding or reordering
// entries breaks expectations far from here. The mix is deliberate in its effect: two games share
// "Nintendo DS", two are on "PC", one title starts in lower case, and "Xbox One" is a console the
// platform list does not show.
const Entries mixedLibrary = {
    {QStringLiteral("Lanternfall"), QStringLiteral("PC")},
    {QStringLiteral("Moon Hopper"), QStringLiteral("Nintendo DS")},
    {QStringLiteral("Sky Fort"), QStringLiteral("Super Famicom")},
    {QStringLiteral("Tin Orchard"), QStringLiteral("PlayStation 3")},
    {QStringLiteral("moonlight Drive"), QStringLiteral("PC")},
    {QStringLiteral("Halo Hop"), QStringLiteral("Xbox One")},
    {QStringLiteral("Pocket Moon"), QStringLiteral("Nintendo DS")},
};

// A library for sorting, newest added first: (title, minutes played, days since last played or
// -1 for never).
void seedPlayedLibrary()
{
    // Throws away what init() seeded, so a caller must make its LibraryViewState after this call.
    TestEnvironment::freshStore();
    // Holds two ties: beta and Delta both have 120 minutes, and Alpha and "alpha two" were never
    // played. Mixed case lets the title order show that case is ignored.
    const QList<std::tuple<QString, int, int>> games = {
        {QStringLiteral("beta"), 120, 2}, {QStringLiteral("Alpha"), 0, -1}, {QStringLiteral("gamma"), 30, 0},
        {QStringLiteral("Delta"), 120, 10}, {QStringLiteral("alpha two"), 0, -1}};
    for (const auto &[title, minutes, daysAgo] : games) {
        Game::Fields fields;
        fields.title = title;
        fields.console = QStringLiteral("PC");
        auto *game = new Game(fields);
        // A game never played gets no play at all, rather than one of zero length. Otherwise 120
        // minutes go in as 120 * 60 = 7200, dated the given number of days before now.
        if (daysAgo >= 0)
            game->addPlay(minutes * 60, QDateTime::currentDateTimeUtc().addDays(-daysAgo));
        TestEnvironment::games()->append(game);
    }
    // Writes the games out, so that a test which reopens the store finds them again.
    TestEnvironment::storeLibrary();
}

// Reads the model row by row through count() and get(), so comparing the result checks the order
// of the games as well as which ones are shown.
QStringList titles(const GameFilterModel *model)
{
    QStringList list;
    for (int row = 0; row < model->count(); ++row)
        list << model->get(row)->title();
    return list;
}

// Finds the row by the name's position in platforms(), which relies on platformList() having the
// same order. A name that is not listed gives indexOf() = -1, which is no row, so ask only for
// listed names.
QVariant platformData(const LibraryViewState &state, const QString &name, int role)
{
    return state.platformList()->data(state.platformList()->index(int(state.platforms().indexOf(name))), role);
}
}

// Qt Test runs each private slot as a test, and a slot named with _data supplies the rows for the
// slot of the same name without it.
class LibraryViewStateTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so games
    // changed or added by one row never reach the next.
    void init() { seedLibrary(mixedLibrary); }

    void startsAtInitialValues()
    {
        LibraryViewState state;
        QCOMPARE(state.gridTileSize(), 240.0);
        QCOMPARE(state.selectedCategory(), QStringLiteral("All"));
        QCOMPARE(state.selectedPlatform(), QStringLiteral("All"));
        QCOMPARE(state.expandedPlatform(), QString());
        QCOMPARE(state.carouselPage(), 0);
        QCOMPARE(state.heading(), QStringLiteral("Your Sanctuary"));
        QCOMPARE(state.gridGames()->count(), mixedLibrary.size());
        // No folder is open, and that gives an empty model, not the whole library.
        QCOMPARE(state.expandedGames()->count(), 0);
        // "All", "PC", then the systems that have games, in catalogue order; "Xbox One" is none.
        QCOMPARE(state.platforms(), QStringList({"All", "PC", "Nintendo DS", "PlayStation 3", "Super Famicom"}));
    }

    // A page keeps the mode it was made in; a new mode comes with a new page.
    void keepsTheFirstViewModeGiven()
    {
        LibraryViewState state;
        QSignalSpy changed(&state, &LibraryViewState::viewModeChanged);
        state.setViewMode(ViewMode::list);
        state.setViewMode(ViewMode::carousel);
        QCOMPARE(state.viewMode(), ViewMode::list);
        // One signal for two calls: the second call is ignored and must not announce a change.
        QCOMPARE(changed.count(), 1);
    }

    // The category follows from the platform alone: "All" and "PC" map to themselves and another
    // console maps to "Emulation". "Sega Saturn" has no games and is not in the list, yet
    // selecting it is still accepted and gives an empty grid.
    void sidebarHighlightsTheMatchingCategory_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("console") << "Nintendo DS" << "Emulation" << QStringList{"Moon Hopper", "Pocket Moon"};
        QTest::newRow("PC") << "PC" << "PC" << QStringList{"Lanternfall", "moonlight Drive"};
        QTest::newRow("console without games") << "Sega Saturn" << "Emulation" << QStringList{};
        // Built from the seed in its own order, since the grid keeps library order until a sort is
        // chosen.
        QStringList everyGame;
        for (const auto &entry : mixedLibrary)
            everyGame << entry.first;
        QTest::newRow("All") << "All" << "All" << everyGame;
    }
    void sidebarHighlightsTheMatchingCategory()
    {
        QFETCH(QString, platform);
        QFETCH(QString, category);
        QFETCH(QStringList, shown);
        LibraryViewState state;
        // The counts are shared by all tests, so they are cleared after the state is made and
        // right before the one action measured.
        QueloAudio::resetCounts();
        state.selectPlatform(platform);
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 1);
        QCOMPARE(state.selectedPlatform(), platform);
        QCOMPARE(state.selectedCategory(), category);
        QCOMPARE(titles(state.gridGames()), shown);
    }

    // Choosing a chip also drops the console filter. The test first narrows the grid to "Nintendo
    // DS", so a selection that was left in place would show up as two games instead of seven.
    void chipShowsEveryConsoleAgain()
    {
        LibraryViewState state;
        state.selectPlatform(QStringLiteral("Nintendo DS"));
        QCOMPARE(state.selectedCategory(), QStringLiteral("Emulation"));
        QueloAudio::resetCounts();
        state.selectCategory(QStringLiteral("PC"));
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 1);
        QCOMPARE(state.selectedCategory(), QStringLiteral("PC"));
        QCOMPARE(state.selectedPlatform(), QStringLiteral("All"));
        // The chips highlight only: every console shows, not just the PC games.
        QCOMPARE(state.gridGames()->count(), mixedLibrary.size());
    }

    // The one chip that filters: only favourites, following marks made while it is chosen; a
    // console from the sidebar ends it.
    void favouritesChipShowsOnlyFavourites()
    {
        LibraryViewState state;
        QVERIFY(state.categories().contains(QStringLiteral("Favourites")));
        // Looks the game up by its row at the time of the call, so the same number means another
        // game once a row before it has been removed.
        const auto game = [](int row) { return TestEnvironment::games()->at(row); };
        // Marked before the chip is chosen; the marks further down are made while it is active,
        // which covers both ways into the filter.
        game(1)->setFavourite(true);
        game(4)->setFavourite(true);

        state.selectCategory(QStringLiteral("Favourites"));
        QCOMPARE(state.selectedCategory(), QStringLiteral("Favourites"));
        QCOMPARE(titles(state.gridGames()), QStringList({"Moon Hopper", "moonlight Drive"}));

        QSignalSpy inserted(state.gridGames(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(state.gridGames(), &QAbstractItemModel::rowsRemoved);
        // Sky Fort enters and Moon Hopper leaves. Sky Fort is row 2 of the library and moonlight
        // Drive row 4, so the new favourite appears before the old one, not at the end.
        game(2)->setFavourite(true);
        game(1)->setFavourite(false);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(titles(state.gridGames()), QStringList({"Sky Fort", "moonlight Drive"}));
        // The game is no favourite already, so setting the same value again must not remove
        // another row.
        game(1)->setFavourite(false);
        QCOMPARE(removed.count(), 1);

        // Lanternfall is not a favourite, so its return proves that picking a console ended the
        // favourites filter and did not combine with it.
        state.selectPlatform(QStringLiteral("PC"));
        QCOMPARE(state.selectedCategory(), QStringLiteral("PC"));
        QCOMPARE(titles(state.gridGames()), QStringList({"Lanternfall", "moonlight Drive"}));
        state.selectCategory(QStringLiteral("All"));
        QCOMPARE(state.gridGames()->count(), mixedLibrary.size());
        state.selectCategory(QStringLiteral("Favourites"));
        // Removes Sky Fort, one of the two favourites. moonlight Drive moves from row 4 to row 3,
        // which is why the next mark is taken from game(3).
        TestEnvironment::games()->removeAt(2);
        QCOMPARE(titles(state.gridGames()), QStringList({"moonlight Drive"}));
        QCOMPARE(state.emptyGridText(), QString());
        // Takes away the last favourite. The library still has games, so the text speaks of the
        // filter and not of an empty library.
        game(3)->setFavourite(false);
        QCOMPARE(state.emptyGridText(), QStringLiteral("No games match this filter."));
    }

    // "Installed" leaves out the games the player owns but has not installed, and takes one in
    // once an import installs it.
    void installedChipHidesGamesNotInstalled()
    {
        Game::Fields owned;
        owned.title = QStringLiteral("Fjord Tales");
        owned.console = QStringLiteral("PC");
        owned.launchUrl = QStringLiteral("steam://install/570");
        owned.source = QStringLiteral("steam");
        owned.sourceId = QStringLiteral("570");
        owned.notInstalled = true;
        LibraryViewState state;
        // The chip is offered only while the library has a game that is not installed; the seeded
        // games give no reason for it.
        QVERIFY(!state.categories().contains(QStringLiteral("Installed")));
        QSignalSpy categories(&state, &LibraryViewState::categoriesChanged);
        auto *fjord = new Game(owned);
        // Goes through the library object instead of the list used for seeding. The new game ends
        // up in front of the seeded ones, as the first title further down shows.
        TestEnvironment::library().addGame(fjord);
        // One change of the chips for one added game, since this is the first game that is not
        // installed.
        QCOMPARE(categories.count(), 1);
        QVERIFY(state.categories().contains(QStringLiteral("Installed")));
        QCOMPARE(state.gridGames()->count(), mixedLibrary.size() + 1);
        state.selectCategory(QStringLiteral("Installed"));
        QCOMPARE(state.gridGames()->count(), mixedLibrary.size());
        QVERIFY(!titles(state.gridGames()).contains(QStringLiteral("Fjord Tales")));

        // This was the only game not installed, so one call both lets it into the grid and removes
        // the reason for the chip that is currently selected.
        fjord->setInstalled({QStringLiteral("steam://rungameid/570"), QStringLiteral("/s/common/Fjord Tales"), QStringLiteral("570")});
        QCOMPARE(state.gridGames()->count(), mixedLibrary.size() + 1);
        QCOMPARE(titles(state.gridGames()).first(), QStringLiteral("Fjord Tales"));
        // The last one installed: the chip goes, and every game shows.
        QCOMPARE(categories.count(), 2);
        QVERIFY(!state.categories().contains(QStringLiteral("Installed")));
        QCOMPARE(state.selectedCategory(), QStringLiteral("All"));
        QCOMPARE(state.gridGames()->count(), mixedLibrary.size() + 1);
    }

    // Ties keep the library order; games never played come last in Recently Played.
    void sortOrders_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("shown");
        // gamma was played today, beta 2 days ago and Delta 10 days ago. Alpha and "alpha two"
        // have no play and follow in library order.
        QTest::newRow("Recently Played") << "Recently Played" << QStringList{"gamma", "beta", "Delta", "Alpha", "alpha two"};
        // beta and Delta tie at 120 minutes and keep their library rows, 0 before 3. The two games
        // without playtime tie at zero in the same way.
        QTest::newRow("Most Played") << "Most Played" << QStringList{"beta", "Delta", "gamma", "Alpha", "alpha two"};
        // Compared without regard to case: "alpha two" stands before "beta" and "Delta", where a
        // plain comparison of characters would put the capitals first.
        QTest::newRow("Title") << "Title" << QStringList{"Alpha", "alpha two", "beta", "Delta", "gamma"};
        // The same as the seeded order, because the library itself is kept with the newest game
        // first.
        QTest::newRow("Recently Added") << "Recently Added" << QStringList{"beta", "Alpha", "gamma", "Delta", "alpha two"};
    }
    void sortOrders()
    {
        QFETCH(QString, label);
        QFETCH(QStringList, shown);
        // Replaces the games from init() before the state is made, so the state never sees the
        // mixed library.
        seedPlayedLibrary();
        LibraryViewState state;
        QCOMPARE(state.sortLabels(), QStringList({"Recently Played", "Most Played", "Title", "Recently Added"}));
        QCOMPARE(state.sortLabel(), QStringLiteral("Recently Added"));
        state.chooseSort(QStringLiteral("Title"));  // from another order, so every row starts elsewhere
        QueloAudio::resetCounts();
        state.chooseSort(label);
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 1);
        QCOMPARE(state.sortLabel(), label);
        QCOMPARE(titles(state.gridGames()), shown);
        // An open folder uses the chosen order too. All five games are on "PC", so the folder must
        // list exactly what the grid does.
        state.toggleFolder(QStringLiteral("PC"));
        QCOMPARE(titles(state.expandedGames()), shown);
        state.selectCategory(QStringLiteral("Favourites"));
        // Rows 3 and 4 of the library are Delta and "alpha two". They are marked while the chip is
        // active, so they have to be inserted at their sorted places.
        TestEnvironment::games()->at(3)->setFavourite(true);
        TestEnvironment::games()->at(4)->setFavourite(true);
        QStringList favourites = shown;
        // Filtering the expected list keeps its order: sorted by title the result is "alpha two",
        // Delta, while Recently Added gives Delta, "alpha two".
        favourites.removeIf([](const QString &title) { return title != QStringLiteral("Delta") && title != QStringLiteral("alpha two"); });
        QCOMPARE(titles(state.gridGames()), favourites);
    }

    // A sorted view sorts again when a game is played, renamed, added or removed.
    void sortedViewFollowsTheLibrary()
    {
        seedPlayedLibrary();
        LibraryViewState state;
        state.chooseSort(QStringLiteral("Recently Played"));
        auto *library = TestEnvironment::games();
        // Alpha goes from never played to the front. gamma was dated to the moment of seeding, so
        // Alpha is normally later, and even at an equal time the tie rule favours Alpha, row 1
        // against row 2.
        library->at(1)->addPlay(600, QDateTime::currentDateTimeUtc());  // Alpha
        QCOMPARE(titles(state.gridGames()), QStringList({"Alpha", "gamma", "beta", "Delta", "alpha two"}));

        Game::Fields fields;
        fields.title = QStringLiteral("Epsilon");
        // Epsilon has no plays and is now library row 0, so it leads the never-played games and
        // stands before "alpha two", but after all games with a play.
        library->insert(0, new Game(fields));
        QCOMPARE(titles(state.gridGames()), QStringList({"Alpha", "gamma", "beta", "Delta", "Epsilon", "alpha two"}));
        QSignalSpy counted(state.gridGames(), &GameFilterModel::countChanged);
        // With Epsilon in front, the library reads Epsilon, beta, Alpha, gamma, Delta, "alpha
        // two", which puts gamma at row 3.
        library->removeAt(3);  // gamma
        QCOMPARE(titles(state.gridGames()), QStringList({"Alpha", "beta", "Delta", "Epsilon", "alpha two"}));
        // One removed game gives one change of the count, even though the view is sorted.
        QCOMPARE(counted.count(), 1);
        library->removeAt(0);  // Epsilon
        QCOMPARE(titles(state.gridGames()), QStringList({"Alpha", "beta", "Delta", "alpha two"}));
        // Compares the objects, not the titles. Two removals have shifted the library rows, and
        // grid row 1 must still lead to beta, which is now library row 0.
        QCOMPARE(state.gridGames()->get(1), library->at(0));

        state.chooseSort(QStringLiteral("Title"));
        // A rename moves the game within the sorted view: it stood between "alpha two" and Delta
        // and now belongs at the end.
        library->at(0)->setTitle(QStringLiteral("zeta"));  // was beta
        QCOMPARE(titles(state.gridGames()), QStringList({"Alpha", "alpha two", "Delta", "zeta"}));
    }

    // The sort order and the favourites are kept in the store: a restart finds them as they were.
    void sortAndFavouritesSurviveARestart()
    {
        seedPlayedLibrary();
        {
            QueloShellState shell;
            LibraryViewState state;
            state.chooseSort(QStringLiteral("Most Played"));
            TestEnvironment::library().toggleFavourite(TestEnvironment::games()->at(2));
        }
        // The block above has ended, so the first shell and page are gone and what the next page
        // shows has to come from the store.
        TestEnvironment::reopenStore();
        LibraryViewState state;
        QCOMPARE(state.sortLabel(), QStringLiteral("Most Played"));
        QCOMPARE(titles(state.gridGames()), QStringList({"beta", "Delta", "gamma", "Alpha", "alpha two"}));
        state.selectCategory(QStringLiteral("Favourites"));
        // gamma was row 2 when it was marked, and it is the only favourite found after reopening.
        QCOMPARE(titles(state.gridGames()), QStringList({"gamma"}));

        // A stored label that is no known sort order must not break the page: a new state falls
        // back to "Recently Added".
        DataService::settings()->setLibrarySort(QStringLiteral("sideways"));
        QCOMPARE(LibraryViewState().sortLabel(), QStringLiteral("Recently Added"));
    }

    // Queries are given as typed, in any case. "MOON" finds "Moon Hopper", "moonlight Drive" and
    // "Pocket Moon", and "t dr" matches across the space inside "moonlight Drive".
    void searchNarrowsOnlyTheGrid_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("any case, anywhere") << "MOON" << "All" << QStringList{"Moon Hopper", "moonlight Drive", "Pocket Moon"};
        QTest::newRow("with a console") << "moon" << "Nintendo DS" << QStringList{"Moon Hopper", "Pocket Moon"};
        QTest::newRow("inner text") << "t dr" << "All" << QStringList{"moonlight Drive"};
        QTest::newRow("no match") << "zelda" << "All" << QStringList{};
    }
    void searchNarrowsOnlyTheGrid()
    {
        QFETCH(QString, query);
        QFETCH(QString, platform);
        QFETCH(QStringList, shown);
        LibraryViewState state;
        // The folder is opened before the search starts, so there is something on the page that
        // the query could wrongly narrow.
        state.toggleFolder(QStringLiteral("Nintendo DS"));
        ExpandedConsoleState opened;
        // The opened view takes over the console that is expanded in the library at this moment,
        // so toggleFolder() has to come first.
        opened.setLibrary(&state);
        state.selectPlatform(platform);
        QSignalSpy headingChanged(&state, &LibraryViewState::searchQueryChanged);
        state.setSearchQuery(query);
        // The heading depends on the query and changes together with it; setting a query once
        // gives one signal.
        QCOMPARE(headingChanged.count(), 1);
        QCOMPARE(state.heading(), QStringLiteral("Search Results"));
        QCOMPARE(titles(state.gridGames()), shown);
        // Folders, the opened console and the counts ignore the search.
        QCOMPARE(titles(state.expandedGames()), QStringList({"Moon Hopper", "Pocket Moon"}));
        QCOMPARE(titles(opened.games()), QStringList({"Moon Hopper", "Pocket Moon"}));
        QCOMPARE(opened.countText(), QStringLiteral("2 Games"));
        QCOMPARE(platformData(state, QStringLiteral("All"), PlatformListModel::GameCountRole).toInt(), mixedLibrary.size());

        // Clearing the query brings the normal heading back but leaves the chosen console, since
        // the two filters are independent.
        state.setSearchQuery(QString());
        QCOMPARE(state.heading(), QStringLiteral("Your Sanctuary"));
        QCOMPARE(state.selectedPlatform(), platform);
    }

    // A rename while a search is open filters the grid again at once, row by row.
    void searchFollowsRenamedTitles()
    {
        LibraryViewState state;
        state.setSearchQuery(QStringLiteral("moon"));
        QCOMPARE(state.gridGames()->count(), 3);
        QSignalSpy reset(state.gridGames(), &QAbstractItemModel::modelReset);
        QSignalSpy countChanged(state.gridGames(), &GameFilterModel::countChanged);
        // Lanternfall did not match "moon" and now does, so it gets a row at its library place,
        // before the three already shown.
        TestEnvironment::games()->at(0)->setTitle(QStringLiteral("Moonfall"));
        QCOMPARE(titles(state.gridGames()), QStringList({"Moonfall", "Moon Hopper", "moonlight Drive", "Pocket Moon"}));
        TestEnvironment::games()->at(1)->setTitle(QStringLiteral("Sun Hopper"));
        QCOMPARE(titles(state.gridGames()), QStringList({"Moonfall", "moonlight Drive", "Pocket Moon"}));
        // Matches before and after the rename, so no row comes or goes. That leaves two count
        // changes in all: Lanternfall coming in and Moon Hopper going out.
        TestEnvironment::games()->at(4)->setTitle(QStringLiteral("Moonlit Drive"));
        QCOMPARE(titles(state.gridGames()), QStringList({"Moonfall", "Moonlit Drive", "Pocket Moon"}));
        QCOMPARE(countChanged.count(), 2);
        // A reset would make a view rebuild its contents for a single renamed game.
        QCOMPARE(reset.count(), 0);
        // A different query is matched against the titles as they are now: "Moonfall" is found,
        // and "Sun Hopper" stays out.
        state.setSearchQuery(QStringLiteral("moo"));
        QCOMPARE(titles(state.gridGames()), QStringList({"Moonfall", "Moonlit Drive", "Pocket Moon"}));
    }

    // The text is empty while the grid shows games. It names the filter when games exist but none
    // match, and an empty library goes before any search.
    void emptyGridTexts()
    {
        {
            LibraryViewState state;
            QCOMPARE(state.emptyGridText(), QString());
            QSignalSpy changed(&state, &LibraryViewState::emptyGridTextChanged);
            state.setSearchQuery(QStringLiteral("zelda"));
            QCOMPARE(state.emptyGridText(), QStringLiteral("No games match this filter."));
            // At least one signal is asked for, because the text may be announced more than once
            // during one search.
            QVERIFY(changed.count() >= 1);
        }
        // The first state lives in the block above and is gone by now, so the library is replaced
        // with no page following it.
        seedLibrary({});
        LibraryViewState state;
        QCOMPARE(state.emptyGridText(), QStringLiteral("Library empty. Click 'Add Game' to begin."));
        state.setSearchQuery(QStringLiteral("zelda"));
        QCOMPARE(state.emptyGridText(), QStringLiteral("Library empty. Click 'Add Game' to begin."));
    }

    // A game on a console that is not listed can be reached only through "All". Each listed
    // console is selected in turn to show that none of them takes the game in.
    void consoleOutsideTheListIsOnlyUnderAll()
    {
        LibraryViewState state;
        QVERIFY(titles(state.gridGames()).contains(QStringLiteral("Halo Hop")));
        int countedUnderAConsole = 0;
        // mid(1) skips "All", which is first in the list and would contain the game.
        for (const QString &platform : state.platforms().mid(1)) {
            state.selectPlatform(platform);
            QVERIFY2(!titles(state.gridGames()).contains(QStringLiteral("Halo Hop")), qPrintable(platform));
            countedUnderAConsole += platformData(state, platform, PlatformListModel::GameCountRole).toInt();
        }
        // PC 2, Nintendo DS 2, PlayStation 3 1 and Super Famicom 1 make 6, one less than the 7
        // games in the library.
        QCOMPARE(countedUnderAConsole, mixedLibrary.size() - 1);
        state.openConsole(QStringLiteral("All"));
        QVERIFY(titles(state.expandedGames()).contains(QStringLiteral("Halo Hop")));
    }

    // The text is a number followed by "Games" in every case, so a single game reads "1 Games". A
    // console without games has no row to ask, and its text is read from the opened console
    // instead.
    void countsReadNGames_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("countText");
        QTest::newRow("All") << "All" << "7 Games";
        QTest::newRow("two") << "Nintendo DS" << "2 Games";
        QTest::newRow("one") << "Super Famicom" << "1 Games";
        QTest::newRow("none, and not listed") << "Sega Saturn" << "0 Games";
    }
    void countsReadNGames()
    {
        QFETCH(QString, platform);
        QFETCH(QString, countText);
        LibraryViewState state;
        // platformData() needs a listed name, so the row without games checks that the console is
        // absent and does not ask for its data.
        if (countText == QStringLiteral("0 Games"))
            QVERIFY(!state.platforms().contains(platform));
        else
            QCOMPARE(platformData(state, platform, PlatformListModel::CountTextRole).toString(), countText);
        // openConsole() also takes a console that is not in the list, which is how "0 Games" can
        // be shown.
        state.openConsole(platform);
        ExpandedConsoleState opened;
        opened.setLibrary(&state);
        QCOMPARE(opened.countText(), countText);
    }

    // The view of an opened console fades out after going back: it keeps showing that console,
    // and its count and games still follow the library.
    void openedConsoleOutlivesGoingBack()
    {
        LibraryViewState state;
        state.openConsole(QStringLiteral("Nintendo DS"));
        ExpandedConsoleState opened;
        // Must come before closeConsole(): the view picks up its console here and keeps it by
        // itself afterwards.
        opened.setLibrary(&state);
        state.closeConsole();
        QCOMPARE(opened.platform(), QStringLiteral("Nintendo DS"));
        QCOMPARE(opened.fallbackLetter(), QStringLiteral("N"));
        QCOMPARE(opened.pictureKind(), LibraryPlatforms::PictureKind::asset);
        QCOMPARE(opened.countText(), QStringLiteral("2 Games"));
        QCOMPARE(titles(opened.games()), QStringList({"Moon Hopper", "Pocket Moon"}));

        // From here on the library has no console open, so the signal and the new count come from
        // the opened view still watching the games.
        QSignalSpy countChanged(&opened, &ExpandedConsoleState::countTextChanged);
        TestEnvironment::games()->append(new Game({QStringLiteral("Star Dust"), QStringLiteral("Nintendo DS")}));
        QVERIFY(countChanged.count() >= 1);
        QCOMPARE(opened.countText(), QStringLiteral("3 Games"));
        QCOMPARE(titles(opened.games()), QStringList({"Moon Hopper", "Pocket Moon", "Star Dust"}));

        // Opening another console must not switch the view that is fading out.
        state.openConsole(QStringLiteral("PC"));
        QCOMPARE(opened.platform(), QStringLiteral("Nintendo DS"));
    }

    // A library read from the store shares one text per console name; games added later have
    // their own copies, and a text may even start where a longer one does.
    void countsDoNotDependOnHowConsoleTextsAreHeld()
    {
        // Static, because fromRawData() does not copy: the strings below point straight into this
        // array, which has to outlive every game that uses them.
        static const char16_t nintendoDs[] = u"Nintendo DS";
        const QString shared = QStringLiteral("PlayStation 2");
        // The first 8 characters are "Nintendo" and all 11 are "Nintendo DS". Both strings begin
        // at the same address and differ only in length.
        const QString nintendo = QString::fromRawData(reinterpret_cast<const QChar *>(nintendoDs), 8);
        const QString ds = QString::fromRawData(reinterpret_cast<const QChar *>(nintendoDs), 11);
        QList<Game *> games;
        // Gives 3 games on "PlayStation 2", one of them with its own copy of the text, 2 on
        // "Nintendo" and 3 on "Nintendo DS". The last two alternate, so counting by the address of
        // the text alone would mix them up.
        for (const QString &console : {shared, shared, QString::fromLatin1("PlayStation 2"), nintendo, ds, nintendo, ds, ds})
            games << new Game({QStringLiteral("Game"), console});
        // Replaces the seeded games in one step, before the state is made.
        TestEnvironment::games()->reset(games);
        LibraryViewState state;
        QCOMPARE(platformData(state, QStringLiteral("PlayStation 2"), PlatformListModel::GameCountRole).toInt(), 3);
        QCOMPARE(platformData(state, QStringLiteral("Nintendo DS"), PlatformListModel::GameCountRole).toInt(), 3);
        // "All" counts all 8 games, including the two whose console is not listed.
        QCOMPARE(platformData(state, QStringLiteral("All"), PlatformListModel::GameCountRole).toInt(), 8);
        int counted = 0;
        for (const QString &platform : state.platforms().mid(1))
            counted += platformData(state, platform, PlatformListModel::GameCountRole).toInt();
        QCOMPARE(counted, 6);  // "Nintendo" is no console of the list
    }

    // Changes to the library must arrive as single row insertions and removals, with the rows
    // translated correctly although a search hides some of the games.
    void addsAndRemovalsReachViewsAsRowChanges()
    {
        LibraryViewState state;
        // Five of the seven titles contain an "r"; "Halo Hop" and "Pocket Moon" do not, so grid
        // rows and library rows differ from here on.
        state.setSearchQuery(QStringLiteral("r"));
        const QStringList before = titles(state.gridGames());
        QSignalSpy inserted(state.gridGames(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(state.gridGames(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(state.gridGames(), &QAbstractItemModel::modelReset);

        TestEnvironment::games()->insert(0, new Game({QStringLiteral("Star Dust"), QStringLiteral("Sega Saturn")}));
        // "Zzz" has no "r", so the grid gets one insertion from the two added games, while the
        // platform counts still include both.
        TestEnvironment::games()->insert(3, new Game({QStringLiteral("Zzz"), QStringLiteral("PC")}));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(titles(state.gridGames()), QStringList{QStringLiteral("Star Dust")} + before);
        // The console had no games before, so this also shows that it has joined the list.
        QCOMPARE(platformData(state, QStringLiteral("Sega Saturn"), PlatformListModel::GameCountRole).toInt(), 1);
        QCOMPARE(platformData(state, QStringLiteral("PC"), PlatformListModel::GameCountRole).toInt(), 3);
        QCOMPARE(platformData(state, QStringLiteral("All"), PlatformListModel::CountTextRole).toString(), QStringLiteral("9 Games"));

        // The two insertions moved the game from row 1 to row 2: Star Dust, Lanternfall, Moon
        // Hopper, Zzz.
        TestEnvironment::games()->removeAt(2);  // Moon Hopper
        QCOMPARE(removed.count(), 1);
        QVERIFY(!titles(state.gridGames()).contains(QStringLiteral("Moon Hopper")));
        QCOMPARE(state.gridGames()->count(), before.size());
        // Grid row 2 is library row 3 here, because the hidden "Zzz" lies between Lanternfall and
        // Sky Fort.
        QCOMPARE(state.gridGames()->get(2)->title(), QStringLiteral("Sky Fort"));
        QCOMPARE(platformData(state, QStringLiteral("Nintendo DS"), PlatformListModel::GameCountRole).toInt(), 1);
        QCOMPARE(platformData(state, QStringLiteral("All"), PlatformListModel::GameCountRole).toInt(), 8);
        QCOMPARE(reset.count(), 0);
    }

    // Both orders are needed because a sorted view places its rows differently from one in library
    // order. The empty label means that no sort is chosen.
    void aPageMadeAfreshForAddedGamesKeepsWhatItShows_data()
    {
        QTest::addColumn<QString>("sort");
        QTest::newRow("stored order") << QString();
        QTest::newRow("sorted by title") << QStringLiteral("Title");
    }

    // The shell makes a new library page whenever games are added; until it shows, the old page
    // shows the same games (no cards made for games it will never show), and still lets go of
    // removed ones.
    void aPageMadeAfreshForAddedGamesKeepsWhatItShows()
    {
        QFETCH(QString, sort);
        // Collects the objects themselves, so the comparisons below notice a game that was
        // exchanged for another with the same title.
        const auto gamesOf = [](const GameFilterModel *model) {
            QList<Game *> games;
            for (int row = 0; row < model->count(); ++row)
                games << model->get(row);
            return games;
        };
        LibraryViewState state;
        if (!sort.isEmpty())
            state.chooseSort(sort);
        // From this call on, added games are held back. It comes before openConsole(), so the
        // console opened afterwards has to obey it as well.
        state.setTakesAddedGames(false);
        state.openConsole(QStringLiteral("Nintendo DS"));
        ExpandedConsoleState opened;
        opened.setLibrary(&state);
        const QList<Game *> shown = gamesOf(state.gridGames());
        const QList<Game *> shownOpened = gamesOf(opened.games());
        QSignalSpy changes(state.gridGames(), &GameFilterModel::countChanged);
        QSignalSpy emptyText(&state, &LibraryViewState::emptyGridTextChanged);

        // "Aardvark" would come first in either order and belongs to the opened console, so it
        // would show in both views if it were let through. insertAll() is used next to cover the
        // other way of adding.
        TestEnvironment::games()->insert(0, new Game({QStringLiteral("Aardvark"), QStringLiteral("Nintendo DS")}));
        TestEnvironment::games()->insertAll(3, {new Game({QStringLiteral("Abacus"), QStringLiteral("PC")})});
        QCOMPARE(gamesOf(state.gridGames()), shown);
        QCOMPARE(gamesOf(opened.games()), shownOpened);
        QCOMPARE(changes.count(), 0);
        // Even without new rows, an unneeded signal would make the page evaluate its text again.
        QCOMPARE(emptyText.count(), 0);

        // Which game this is depends on the order: Moon Hopper as stored, Lanternfall by title.
        Game *removed = shown.at(1);
        TestEnvironment::games()->remove(removed);
        QList<Game *> left = shown;
        // Uses the pointer only as a value to find in the list. The game has left the library by
        // now, so its contents should not be read here.
        left.removeOne(removed);
        QCOMPARE(gamesOf(state.gridGames()), left);
    }

    // The rows aim at the places where a search on lower-cased text can go wrong: letters beyond
    // ASCII, a match at the very end, and a query that runs past the title.
    void titleMatchingLowerCasesBothSides_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("matches");
        QTest::newRow("empty query") << "Sky Fort" << "" << true;
        QTest::newRow("inner") << "Sky Fort" << "y f" << true;
        QTest::newRow("whole") << "SKY" << "sky" << true;
        QTest::newRow("longer query") << "Sky" << "skyf" << false;
        QTest::newRow("accented") << QStringLiteral("Pok\u00C9MON Caf\u00E9") << QStringLiteral("pok\u00E9mon") << true;
        // Only case is ignored; an accented letter and its plain form remain different.
        QTest::newRow("accent differs") << QStringLiteral("Pokemon") << QStringLiteral("pok\u00E9mon") << false;
        // The Kelvin sign is not ASCII but lower-cases to a plain "k", so a title with such a
        // character can still match a query made of ASCII letters.
        QTest::newRow("kelvin sign lower-cases to k") << QStringLiteral("\u212Aart") << "kart" << true;
        QTest::newRow("empty title") << "" << "a" << false;
        QTest::newRow("ASCII match before an accent") << QStringLiteral("Sky Fort \u00C9t\u00E9") << "sky" << true;
        QTest::newRow("match only after lower-casing, at the end") << QStringLiteral("Ar\u212A") << "ark" << true;
        // "fort" matches at the end of the title, but the query goes on. The comparison has to
        // stop there and not read beyond the text.
        QTest::newRow("query longer than the rest of the title") << QStringLiteral("Sky Fort") << "fortress" << false;
    }
    void titleMatchingLowerCasesBothSides()
    {
        QFETCH(QString, title);
        QFETCH(QString, query);
        QFETCH(bool, matches);
        QCOMPARE(GameFilterModel::titleMatches(title, query), matches);
        // A plain reference gives the same answer for each row. It lower-cases the title alone, so
        // the queries in the table have to be in lower case already.
        QCOMPARE(GameFilterModel::titleMatches(title, query), title.toLower().contains(query));
    }

    // Opening a folder closes the one before it, and toggling the open folder closes it. Each of
    // the three toggles clicks once, also for a console without games.
    void oneFolderOpenAtATime()
    {
        LibraryViewState state;
        QueloAudio::resetCounts();
        state.toggleFolder(QStringLiteral("PC"));
        QCOMPARE(state.expandedPlatform(), QStringLiteral("PC"));
        QCOMPARE(titles(state.expandedGames()), QStringList({"Lanternfall", "moonlight Drive"}));
        state.toggleFolder(QStringLiteral("Sega Saturn"));
        QCOMPARE(state.expandedPlatform(), QStringLiteral("Sega Saturn"));
        // The open folder has no games, and the two games of "PC" must not linger in the shared
        // model.
        QCOMPARE(state.expandedGames()->count(), 0);
        state.toggleFolder(QStringLiteral("Sega Saturn"));
        QCOMPARE(state.expandedPlatform(), QString());
        QCOMPARE(state.expandedGames()->count(), 0);
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 3);
    }

    // The keyboard sees list mode as rows: each header alone, the open folder's games in one row
    // under their header; a folder without games adds no row.
    void foldersAsKeyboardRows()
    {
        LibraryViewState state;
        state.setViewMode(ViewMode::list);
        QCOMPARE(state.contentFocusZone(), QStringLiteral("consoleFolders"));
        // Five folders, "All" among them, each a header row of its own with one item.
        QCOMPARE(state.folderFocusRows(), QList<int>(5, 1));
        QCOMPARE(state.folderFocusIndex(4), 4);

        QSignalSpy rowsChanged(&state, &LibraryViewState::folderFocusRowsChanged);
        state.toggleFolder(QStringLiteral("PC"));  // the second folder, two games
        QVERIFY(rowsChanged.count() > 0);
        QList<int> rows(5, 1);
        // The open folder's games follow its header as a single row of two, giving 1, 1, 2, 1, 1,
        // 1.
        rows.insert(2, 2);
        QCOMPARE(state.folderFocusRows(), rows);
        QCOMPARE(state.folderFocusIndex(0), 0);
        QCOMPARE(state.folderFocusIndex(1), 1);
        // Focus indexes count items across the rows: "All" is 0, "PC" is 1, its two games are 2
        // and 3, so the next header is 4.
        QCOMPARE(state.folderFocusIndex(2), 4);
        QCOMPARE(state.folderAtFocusIndex(1), 1);
        // The reverse lookup: an index on a game gives the folder that holds it, so 3 leads to
        // folder 1, and the last header at 6 to folder 4.
        QCOMPARE(state.folderAtFocusIndex(3), 1);
        QCOMPARE(state.folderAtFocusIndex(4), 2);
        QCOMPARE(state.folderAtFocusIndex(6), 4);

        // This closes "PC" as well, so its row of games goes and the indexes equal the folder
        // numbers again.
        state.toggleFolder(QStringLiteral("Sega Saturn"));  // not listed: it has no games
        QCOMPARE(state.folderFocusRows(), QList<int>(5, 1));
        QCOMPARE(state.folderFocusIndex(4), 4);
    }

    // An open console changes the zone in the carousel, where it replaces the page. In list mode
    // it is just an open folder, and the focus stays with the folders.
    void contentFocusZoneFollowsWhatThePageShows_data()
    {
        QTest::addColumn<ViewMode>("mode");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("zone");
        QTest::newRow("grid") << ViewMode::grid << false << "libraryGrid";
        QTest::newRow("list") << ViewMode::list << true << "consoleFolders";
        QTest::newRow("carousel") << ViewMode::carousel << false << "consoleCarousel";
        QTest::newRow("opened console") << ViewMode::carousel << true << "expandedConsole";
    }
    void contentFocusZoneFollowsWhatThePageShows()
    {
        QFETCH(ViewMode, mode);
        QFETCH(bool, opened);
        QFETCH(QString, zone);
        LibraryViewState state;
        state.setViewMode(mode);
        if (opened)
            state.openConsole(QStringLiteral("PC"));
        QCOMPARE(state.contentFocusZone(), zone);
    }

    void carouselPageSurvivesOpenAndBack()
    {
        LibraryViewState state;
        // Page numbers are positions in platforms(), so this is 3.
        const int page = int(state.platforms().indexOf(QStringLiteral("PlayStation 3")));
        state.setCarouselPage(page);
        state.openConsole(QStringLiteral("PlayStation 3"));
        QCOMPARE(state.expandedPlatform(), QStringLiteral("PlayStation 3"));
        QueloAudio::resetCounts();
        state.closeConsole();
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 1);
        QCOMPARE(state.expandedPlatform(), QString());
        QCOMPARE(state.carouselPage(), page);
        // Limited to the last page: five platforms give pages 0 to 4.
        state.setCarouselPage(99);
        QCOMPARE(state.carouselPage(), 4);
    }

    // The step acts on what the mode shows: the selected console in the grid, the page or the open
    // console in the carousel, and the open folder in the list. The platforms in order are All,
    // PC, Nintendo DS, PlayStation 3, Super Famicom.
    void stepConsole_data()
    {
        QTest::addColumn<ViewMode>("mode");
        QTest::addColumn<QString>("open");  // the open folder or console, if any
        QTest::addColumn<QString>("start");  // the selected console, or the carousel's page
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("expanded");
        QTest::addColumn<QString>("page");
        const QString all = LibraryPlatforms::allPlatforms;
        const QString third = QStringLiteral("Nintendo DS");  // the first console after "PC"
        const QString last = QStringLiteral("Super Famicom");
        const QString pc = QStringLiteral("PC");
        const QString none;
        QTest::newRow("grid: next console") << ViewMode::grid << none << pc << 1 << third << none << all;
        QTest::newRow("grid: back to All") << ViewMode::grid << none << pc << -1 << all << none << all;
        // Steps do not wrap round; at either end the selection stays where it is.
        QTest::newRow("grid: stops at the first") << ViewMode::grid << none << all << -1 << all << none << all;
        QTest::newRow("grid: stops at the last") << ViewMode::grid << none << last << 1 << last << none << all;
        QTest::newRow("carousel: next page") << ViewMode::carousel << none << pc << 1 << all << none << third;
        QTest::newRow("carousel: stops at the last page") << ViewMode::carousel << none << last << 1 << all << none << last;
        // The step starts from the open console, Nintendo DS, and opens PC. The page comes along,
        // so going back lands on the console last seen.
        QTest::newRow("carousel: the open console's neighbour, and its page")
            << ViewMode::carousel << third << all << -1 << all << pc << pc;
        // Stepping between folders leaves the carousel's page at "All".
        QTest::newRow("list: the open folder's neighbour") << ViewMode::list << pc << all << 1 << all << third << all;
        QTest::newRow("list: no folder open, nothing to step") << ViewMode::list << none << all << 1 << all << none << all;
    }

    void stepConsole()
    {
        QFETCH(ViewMode, mode);
        QFETCH(QString, open);
        QFETCH(QString, start);
        QFETCH(int, step);
        LibraryViewState state;
        state.setViewMode(mode);
        // The start column means the selected console in the grid and the page in the other two
        // modes.
        if (mode == ViewMode::grid)
            state.selectPlatform(start);
        else
            state.setCarouselPage(int(state.platforms().indexOf(start)));
        if (!open.isEmpty())
            state.openConsole(open);
        state.stepConsole(step);
        // QTEST fetches the expected value from the named column, so these columns need no QFETCH.
        QTEST(state.selectedPlatform(), "selected");
        QTEST(state.expandedPlatform(), "expanded");
        // Turned back into a name, so a failure shows a platform and not a bare number.
        QTEST(state.platforms().value(state.carouselPage()), "page");
    }

    // A carousel is placed on the library's page once it has its width; from then on, while on
    // screen, the library remembers the page it centres and it follows the library's steps.
    void carouselAndLibraryShareTheSettledPageWhileOnScreen()
    {
        LibraryViewState library;
        library.setViewMode(ViewMode::carousel);
        const int playStation3 = int(library.platforms().indexOf(QStringLiteral("PlayStation 3")));
        library.setCarouselPage(playStation3);
        ConsoleCarouselState carousel;
        QSignalSpy placements(&carousel, &ConsoleCarouselState::placeOnPage);
        QSignalSpy moves(&carousel, &ConsoleCarouselState::moveToPage);
        carousel.setLibrary(&library);
        // Gives a delayed placement the chance to arrive. There must be none, because the carousel
        // has no width yet.
        QCoreApplication::processEvents();
        QCOMPARE(placements.count(), 0);

        carousel.setLaidOut(true);
        // Reported before the placement has taken place, so it must not reach the library. If it
        // did, the step below would lead to page 1 and not to page 4.
        carousel.centre(0);
        library.stepConsole(1);
        QCOMPARE(library.carouselPage(), playStation3 + 1);
        QCOMPARE(placements.count(), 0);
        // The placement comes through the event loop, after setLaidOut() has returned. It uses the
        // page as it is then, 4, including the step made in between.
        QVERIFY(placements.wait());
        QCOMPARE(placements.takeFirst(), QVariantList{playStation3 + 1});
        // A step taken before the placement is part of it and must not also cause a move.
        QCOMPARE(moves.count(), 0);

        // Once placed, the same call does count, and the library takes over the centred page.
        carousel.centre(playStation3);
        QCOMPARE(library.carouselPage(), playStation3);
        library.stepConsole(-1);
        QCOMPARE(moves.takeLast(), QVariantList{playStation3 - 1});
        // Laying out again does not place the carousel a second time, which would throw it back
        // from where the user has scrolled.
        carousel.setLaidOut(false);
        carousel.setLaidOut(true);
        QCoreApplication::processEvents();
        QCOMPARE(placements.count(), 0);

        QSignalSpy leaving(&carousel, &ConsoleCarouselState::onScreenChanged);
        carousel.setOnScreen(false);
        // Leaving the screen is final: the later true is ignored, which gives one signal in all.
        carousel.setOnScreen(true);
        QCOMPARE(leaving.count(), 1);
        QVERIFY(!carousel.onScreen());
        // Off screen the link is cut both ways: the library stays on page 2 despite this call, and
        // its next step causes no move here.
        carousel.centre(0);
        QCOMPARE(library.carouselPage(), playStation3 - 1);
        moves.clear();
        library.stepConsole(1);
        QCOMPARE(moves.count(), 0);
    }

    // The size depends on the distance between the card's index and the position, on either side
    // alike. The centred card is 300 x 400, the cards keep that 3:4 shape as they shrink, and at
    // four pages away nothing is left.
    void carouselCardsShrinkWithDistance_data()
    {
        QTest::addColumn<qreal>("position");
        QTest::addColumn<int>("index");
        QTest::addColumn<QSizeF>("size");
        const QSizeF roomy(1000, 1000);
        QTest::newRow("centred") << 5.0 << 5 << QSizeF(300, 400);
        QTest::newRow("neighbour") << 5.0 << 6 << QSizeF(261, 348);
        QTest::newRow("two off, left") << 5.0 << 3 << QSizeF(171, 228);
        QTest::newRow("three off") << 5.0 << 8 << QSizeF(48, 64);
        QTest::newRow("four off") << 5.0 << 1 << QSizeF(0, 0);
        // In the middle of a swipe the position is a fraction, and a card half a page away is only
        // slightly smaller, 291 instead of 300 wide.
        QTest::newRow("between two pages") << 0.5 << 0 << QSizeF(291, 388);
    }
    void carouselCardsShrinkWithDistance()
    {
        QFETCH(qreal, position);
        QFETCH(int, index);
        QFETCH(QSizeF, size);
        const QSizeF card = LibraryViewState::carouselCardSize(position, index, QSizeF(1000, 1000));
        // The table holds approximate sizes, so a small difference is allowed, a little more for
        // the longer side.
        QVERIFY2(qAbs(card.width() - size.width()) < 2.5 && qAbs(card.height() - size.height()) < 3.5,
                 qPrintable(QStringLiteral("%1 x %2").arg(card.width()).arg(card.height())));
    }

    void carouselCardNeverOutgrowsItsPage()
    {
        // The centred card would be 300 x 400, which does not fit, so it takes the size of the
        // page, 280 x 350.
        QCOMPARE(LibraryViewState::carouselCardSize(2, 2, QSizeF(280, 350)), QSizeF(280, 350));
    }

    // The numbers fit gaps of 30 between cells. At width 1000 four cells have three gaps, so (1000
    // - 90) / 4 = 227.5. At 1050 four full tiles fit exactly, and at 1060 a fifth column is added:
    // (1060 - 120) / 5 = 188.
    void gridCellsAreAsWideAsTheTileSizeAllows_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("tileSize");
        QTest::addColumn<int>("columns");
        QTest::addColumn<qreal>("cellWidth");
        QTest::newRow("four narrower cells") << 1000.0 << 240.0 << 4 << 227.5;
        QTest::newRow("exact fit") << 1050.0 << 240.0 << 4 << 240.0;
        QTest::newRow("just over four tiles") << 1060.0 << 240.0 << 5 << 188.0;
        QTest::newRow("largest tiles") << 1000.0 << 400.0 << 3 << (1000.0 - 60) / 3;
        QTest::newRow("narrower than one tile") << 100.0 << 150.0 << 1 << 100.0;
    }
    void gridCellsAreAsWideAsTheTileSizeAllows()
    {
        QFETCH(qreal, width);
        QFETCH(qreal, tileSize);
        QFETCH(int, columns);
        QFETCH(qreal, cellWidth);
        QCOMPARE(LibraryViewState::gridColumns(width, tileSize), columns);
        QCOMPARE(LibraryViewState::gridCellWidth(width, tileSize), cellWidth);
        // The tile size is an upper limit: spare width leads to another column, not to wider
        // cells.
        QVERIFY(LibraryViewState::gridCellWidth(width, tileSize) <= tileSize);
    }

    // Values outside 150 to 400 are moved to the nearest limit, and those between are kept as they
    // are, fractions included.
    void tileSizeStaysInItsRange()
    {
        LibraryViewState state;
        state.setGridTileSize(90);
        QCOMPARE(state.gridTileSize(), 150.0);
        state.setGridTileSize(512);
        QCOMPARE(state.gridTileSize(), 400.0);
        state.setGridTileSize(333.5);
        QCOMPARE(state.gridTileSize(), 333.5);
    }

    void rescanReadsTheStoreAndLetsGoOfOldGames()
    {
        // The games are stored first and one is renamed only in memory afterwards, so the old
        // title coming back shows that the store was really read.
        TestEnvironment::storeLibrary();
        TestEnvironment::games()->at(0)->setTitle(QStringLiteral("Renamed, never stored"));
        QueloShellState shell;
        LibraryViewState state;
        // Connects the page to the shell, whose selected and hovered game have to be dropped when
        // the games are replaced.
        state.setGameActions(&shell);
        // Kept to check that the shell and the list have both let go of this object; it must not
        // be used as a game after the rescan.
        Game *stale = TestEnvironment::games()->at(1);
        shell.handleGameSelection(stale);
        shell.handleGameHover(stale);
        QCOMPARE(shell.selectedGame(), stale);
        QSignalSpy gridReset(state.gridGames(), &QAbstractItemModel::modelReset);
        QueloAudio::resetCounts();

        state.rescan();

        QCOMPARE(shell.selectedGame(), nullptr);
        QCOMPARE(shell.hoveredGame(), nullptr);
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 0);
        // Here one reset is right, unlike for single changes, because every game object is
        // replaced at once.
        QCOMPARE(gridReset.count(), 1);
        QCOMPARE(TestEnvironment::games()->indexOfRecord(stale), -1);
        QCOMPARE(state.gridGames()->get(0)->title(), QStringLiteral("Lanternfall"));
        // The grid has to hand out the newly read object at this row, not just one with the right
        // title.
        QCOMPARE(state.gridGames()->get(1), TestEnvironment::games()->at(1));
        QCOMPARE(state.gridGames()->count(), mixedLibrary.size());
    }

    // A picture is used when there is one for the exact name, otherwise the first letter in upper
    // case. "All" is matched with its case and has an icon of its own, while "all" is treated like
    // a typed console name.
    void consoleIconsComeFromAssetsOrTheirLetter_data()
    {
        using Kind = LibraryPlatforms::PictureKind;
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("iconSource");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<qreal>("carouselSide");
        QTest::newRow("asset, name kept") << "Nintendo Switch" << "qrc:/Quelo/assets/icons/Nintendo Switch.png" << "N"
                                          << Kind::asset << 100.0;
        QTest::newRow("PC has its picture") << "PC" << "qrc:/Quelo/assets/icons/PC.png" << "P" << Kind::asset << 100.0;
        QTest::newRow("typed console without asset") << "Atari lynx" << "" << "A" << Kind::letter << 80.0;
        QTest::newRow("lower-case first") << "eShop console" << "" << "E" << Kind::letter << 80.0;
        QTest::newRow("All never uses an asset") << "All" << "" << "A" << Kind::appsIcon << 80.0;
        QTest::newRow("all in lower case is a typed console") << "all" << "" << "A" << Kind::letter << 80.0;
    }
    void consoleIconsComeFromAssetsOrTheirLetter()
    {
        QFETCH(QString, platform);
        QFETCH(QString, iconSource);
        QFETCH(QString, letter);
        QFETCH(LibraryPlatforms::PictureKind, kind);
        QFETCH(qreal, carouselSide);
        QCOMPARE(LibraryPlatforms::iconSource(platform).toString(), iconSource);
        QCOMPARE(LibraryPlatforms::fallbackLetter(platform), letter);
        QCOMPARE(LibraryPlatforms::pictureKind(platform), kind);
        // Pictures from assets are drawn at 100 and the letter and the apps icon at 80.
        QCOMPARE(LibraryViewState::carouselPictureSide(kind), carouselSide);
    }

    // The list shows the systems that have games: one comes when its first game does, in its
    // catalogue place, and goes with its last one, taking its selection and open folder along.
    void consoleListFollowsTheGames()
    {
        LibraryViewState state;
        QSignalSpy inserted(state.platformList(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(state.platformList(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(state.platformList(), &QAbstractItemModel::modelReset);
        QSignalSpy listChanged(&state, &LibraryViewState::platformsChanged);
        Game *breakout = new Game({QStringLiteral("Breakout"), QStringLiteral("Commodore 64")});
        Game *orbit = new Game({QStringLiteral("Orbit"), QStringLiteral("Nintendo GameCube")});
        TestEnvironment::games()->append(breakout);
        TestEnvironment::games()->append(orbit);
        // The second game on the console changes its count but adds no row, so three new games
        // give two insertions.
        TestEnvironment::games()->append(new Game({QStringLiteral("Orbit II"), QStringLiteral("Nintendo GameCube")}));
        QCOMPARE(state.platforms(), QStringList({"All", "PC", "Nintendo DS", "Nintendo GameCube", "PlayStation 3",
                                                 "Super Famicom", "Commodore 64"}));
        QCOMPARE(inserted.count(), 2);
        // The second argument of rowsInserted is the first new row. Row 3 is the place after
        // "Nintendo DS", although the game itself was appended at the end.
        QCOMPARE(inserted.at(1).at(1).toInt(), 3);
        QCOMPARE(platformData(state, QStringLiteral("Nintendo GameCube"), PlatformListModel::CountTextRole).toString(),
                 QStringLiteral("2 Games"));
        QCOMPARE(state.platformList()->property("count").toInt(), 7);
        QVERIFY(listChanged.count() >= 2);

        state.selectPlatform(QStringLiteral("Nintendo GameCube"));
        state.toggleFolder(QStringLiteral("Commodore 64"));
        TestEnvironment::games()->remove(orbit);
        QCOMPARE(state.selectedPlatform(), QStringLiteral("Nintendo GameCube"));  // one game left
        // This was the console's only game, so its row goes and the folder that was open on it
        // closes.
        TestEnvironment::games()->remove(breakout);
        QCOMPARE(state.expandedPlatform(), QString());
        QCOMPARE(state.platforms().size(), 6);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(reset.count(), 0);
        // "Orbit II" was appended last and is still the last game. With it the selected console
        // disappears, and the selection falls back to "All".
        TestEnvironment::games()->removeAt(TestEnvironment::games()->count() - 1);
        QCOMPARE(state.selectedPlatform(), QStringLiteral("All"));
        QCOMPARE(state.selectedCategory(), QStringLiteral("All"));
        QCOMPARE(state.platforms(), QStringList({"All", "PC", "Nintendo DS", "PlayStation 3", "Super Famicom"}));
    }

    // A library stored by an earlier build, one game on each of the consoles the library has always
    // had and one on a typed name: every game keeps its console and is listed where it was.
    void storedGamesOfTheOldConsolesStayWhereTheyWere()
    {
        // Written in the order in which the list shows them, since the whole list is compared with
        // platforms() further down.
        const QStringList old = {"Nintendo Switch", "Nintendo Wii U", "Nintendo Wii", "Nintendo 3DS", "Nintendo DS",
                                 "Nintendo 64", "PlayStation 2", "PlayStation 3", "PlayStation Portable",
                                 "PlayStation VITA", "PlayStation", "Gameboy Color", "Gameboy", "Famicom", "Super Famicom",
                                 "Sega Dreamcast", "Sega Mega Drive", "Sega Saturn", "Sega Game Gear",
                                 "SNK Neo Geo Pocket Color", "Android", "Nintendo eShop"};
        QStringList games;
        // "Nes" comes last, as a typed name that is not in the list; its game has to survive with
        // the name unchanged.
        for (const QString &console : old + QStringList{QStringLiteral("Nes")}) {
            // arg() replaces each %1, so the title and the console both get the name.
            games << QStringLiteral("{\"title\":\"Game on %1\",\"console\":\"%1\",\"imagePath\":\"\",\"description\":\"\","
                                    "\"executablePath\":\"/usr/bin/emu\",\"romPath\":\"/roms/game\",\"type\":1,"
                                    "\"isCustomImage\":false,\"playtime\":\"0h 0m\",\"tags\":[]}")
                         .arg(console);
        }
        const QByteArray stored = '[' + games.join(u',').toUtf8() + ']';
        TestEnvironment::freshStore();
        // Closed before the file is written, so the open store cannot get in the way, and
        // openStore() then reads exactly this text.
        TestEnvironment::closeStore();
        QFile file(Paths::storeDir() + QStringLiteral("/myLibrary.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stored);
        file.close();
        TestEnvironment::openStore(Paths::storeDir());

        LibraryViewState state;
        QCOMPARE(state.platforms(), QStringList({"All", "PC"}) + old);
        for (const QString &console : old) {
            QCOMPARE(platformData(state, console, PlatformListModel::GameCountRole).toInt(), 1);
            state.selectPlatform(console);
            QCOMPARE(titles(state.gridGames()), QStringList{QStringLiteral("Game on ") + console});
        }
        // The games keep the order of the file, so the typed one follows the 22 others, at row 22.
        QCOMPARE(TestEnvironment::games()->at(old.size())->console(), QStringLiteral("Nes"));
        // 22 listed games and the typed one make 23, although the typed one has no row of its own.
        QCOMPARE(platformData(state, QStringLiteral("All"), PlatformListModel::GameCountRole).toInt(), old.size() + 1);
    }

    // The sidebar, the folders and the carousel take each platform's picture kind from the list.
    void platformListCarriesThePictureKind()
    {
        LibraryViewState state;
        // Compared as numbers, because the role's value comes out of a QVariant. "All" is
        // included, so its apps icon is covered too.
        for (const QString &platform : state.platforms()) {
            QCOMPARE(platformData(state, platform, PlatformListModel::PictureKindRole).toInt(),
                     int(LibraryPlatforms::pictureKind(platform)));
        }
    }

    // Every system the program names has its own picture, so no two read as the same letter.
    void everyNamedConsoleHasAnIcon()
    {
        // PC is put in by hand, next to the names from the catalogue.
        QStringList platforms{QStringLiteral("PC")};
        for (const SystemCatalogue::System &system : SystemCatalogue::all())
            platforms << system.displayName;
        for (const QString &platform : platforms) {
            const QUrl source = LibraryPlatforms::iconSource(platform);
            QVERIFY2(!source.isEmpty(), qPrintable(platform));
            // Turns "qrc:/Quelo/..." into ":/Quelo/...", the form in which QImage opens a
            // resource; it does not read qrc URLs.
            QImage icon(QLatin1Char(':') + source.path());
            // An image that fails to load has width 0 and fails here too. The minimum of 100
            // equals the side at which the carousel draws such pictures.
            QVERIFY2(icon.width() >= 100 && icon.width() == icon.height(), qPrintable(platform));
        }
    }
};

// The class has Q_OBJECT in a source file, so the moc output has to be included after it; without
// that the program does not link.
QUELO_TEST(LibraryViewStateTest)
#include "LibraryViewStateTest.moc"
