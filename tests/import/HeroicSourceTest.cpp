#include "FolderFixture.h"
#include "import/HeroicSource.h"
#include "TestRegistry.h"

#include <QTest>

namespace {

// "title | launch address | install folder" for each game.
QStringList describe(const QList<FoundGame> &games)
{
    QStringList lines;
    for (const FoundGame &game : games)
        lines << game.title + QStringLiteral(" | ") + game.launchUrl + QStringLiteral(" | ") + game.installDir;
    return lines;
}

}

class HeroicSourceTest : public QObject
{
    Q_OBJECT

private slots:
    // Heroic's usual folder with games from all three stores, and a Flatpak one that repeats a
    // game and has a damaged list.
    void findsInstalledGamesOfEveryStore()
    {
        const QString config = FolderFixture::build(QStringLiteral("heroic/config/heroic"), {
            R"j(legendaryConfig/legendary/installed.json <<< {"Sugar": {"app_name": "Sugar", "title": "Sugar Rush",
                "install_path": "/games/Sugar Rush", "is_dlc": false}, "SugarMore": {"app_name": "SugarMore", "title": "More",
                "install_path": "/games/Sugar Rush", "is_dlc": true}, "odd name/x": {"app_name": "odd name/x", "title": "Odd",
                "install_path": "/games/Odd"}})j",
            R"j(gog_store/installed.json <<< {"installed": [{"platform": "windows", "install_path": "/games/Moon Hopper",
                "appName": "1207658924"}, {"platform": "linux", "install_path": "/games/Unnamed_Quest (GOG)", "appName": "1111"}]})j",
            R"j(store_cache/gog_library.json <<< {"games": [{"app_name": "1207658924", "title": "Moon Hopper"}]})j",
            R"j(gog_store/library.json <<< {"games": [{"app_name": "1207658924", "title": "Old Name"}, {"app_name": "2", "title": "B"}]})j",
            R"j(nile_config/nile/installed.json <<< [{"id": "amzn1.adg.product.abc", "path": "/games/Thing", "version": "1", "size": 5}])j",
            R"j(nile_config/nile/library.json <<< [{"id": "0b3c-entitlement", "product": {"id": "amzn1.adg.product.abc",
                "title": "Thing From Amazon"}}])j",
        });
        FolderFixture::writeFile(config + QStringLiteral("/../legendary/installed.json"),
            R"j({"Other": {"app_name": "Other", "title": "Not Heroic", "install_path": "/x"}})j");
        const QString flatpak = FolderFixture::build(QStringLiteral("heroic/flatpak/heroic"), {
            R"j(gog_store/installed.json <<< {"installed": [{"install_path": "/flatpak/Moon Hopper", "appName": "1207658924"}]})j",
            R"j(nile_config/nile/installed.json <<< [{"id": "amzn1.adg.product.abc", "path": )j",
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Heroic list skipped: ") + QRegularExpression::escape(flatpak)
                                                              + QStringLiteral("/nile_config/nile/installed.json: \\[json.exception.parse_error.101\\] .*")));
        HeroicSource source({config, flatpak, TestEnvironment::root() + QStringLiteral("/missing")});
        QCOMPARE(source.name(), QStringLiteral("Heroic"));
        QCOMPARE(source.unavailableReason(), QString());
        ScanControl control;
        const QList<FoundGame> games = source.findGames(control);
        QCOMPARE(describe(games), (QStringList{
            "Moon Hopper | heroic://launch/gog/1207658924 | /games/Moon Hopper",
            "Odd | heroic://launch/legendary/odd%20name%2Fx | /games/Odd",
            "Sugar Rush | heroic://launch/legendary/Sugar | /games/Sugar Rush",
            "Thing From Amazon | heroic://launch/nile/amzn1.adg.product.abc | /games/Thing",
            "Unnamed Quest | heroic://launch/gog/1111 | /games/Unnamed_Quest (GOG)",
        }));
        QCOMPARE(control.itemsSeen.load(), 6);
        const FoundGame &moon = games.at(0);
        QCOMPARE(moon.console, QStringLiteral("PC"));
        QCOMPARE(moon.type, GameType::pc);
        QCOMPARE(moon.location, moon.installDir);
        QCOMPARE(moon.source, QStringLiteral("heroic"));
        QCOMPARE(moon.sourceId, QStringLiteral("1207658924"));
        QVERIFY(moon.romPath.isEmpty() && moon.imagePath.isEmpty());
    }

    // Programs added by hand, a game whose folder is gone (marked, for the preview to leave it
    // unticked), a title with white space around it, and the play records Heroic keeps.
    void sideloadedGamesVanishedFoldersAndHistory()
    {
        const QString games = FolderFixture::build(QStringLiteral("history/games"), {"Home Brew/brew.sh", "Sugar Rush/"});
        const QString config = FolderFixture::build(QStringLiteral("history/heroic"), {
            QStringLiteral(R"j(sideload_apps/library.json <<< {"games": [{"runner": "sideload", "app_name": "a1B2", "title": "Home Brew",
                "is_installed": true, "install": {"executable": "%1/Home Brew/brew.sh", "platform": "linux"}}]})j").arg(games),
            QStringLiteral(R"j(legendaryConfig/legendary/installed.json <<< {"Sugar": {"app_name": "Sugar", "title": "Sugar Rush\t",
                "install_path": "%1/Sugar Rush"}, "Gone": {"app_name": "Gone", "title": " Gone Game ", "install_path": "%1/Gone Game"}})j").arg(games),
            R"j(store/timestamp.json <<< {"Sugar": {"firstPlayed": "2024-01-02T10:00:00.000Z",
                "lastPlayed": "2024-05-01T10:00:00.000Z", "totalPlayed": 754}, "a1B2": {"totalPlayed": 3}})j",
        });
        ScanControl control;
        const QList<FoundGame> found = HeroicSource({config}).findGames(control);
        QCOMPARE(describe(found), (QStringList{
            "Gone Game | heroic://launch/legendary/Gone | " + games + "/Gone Game",
            "Home Brew | heroic://launch/sideload/a1B2 | " + games + "/Home Brew",
            "Sugar Rush | heroic://launch/legendary/Sugar | " + games + "/Sugar Rush",
        }));
        QVERIFY(found.at(0).installGone);
        QVERIFY(!found.at(1).installGone);
        QVERIFY(!found.at(2).installGone);
        QCOMPARE(found.at(1).playMinutes, 3);
        QCOMPARE(found.at(2).playMinutes, 754);
        QCOMPARE(found.at(2).lastPlayed, QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));
        QVERIFY(!found.at(0).lastPlayed.isValid());
    }

    // Heroic's caches of what each store account owns, shaped as Heroic writes them: owned games
    // come in only when asked for, marked not installed, once each, and never in place of a game
    // installed by the Flatpak Heroic.
    void ownedGamesThatAreNotInstalled()
    {
        const QString config = FolderFixture::build(QStringLiteral("owned/heroic"), {
            R"j(legendaryConfig/legendary/installed.json <<< {"Sugar": {"app_name": "Sugar", "title": "Sugar Rush",
                "install_path": "/games/Sugar Rush", "is_dlc": false}})j",
            R"j(store_cache/legendary_library.json <<< {"library": [{"runner": "legendary", "app_name": "Sugar",
                "art_cover": "s.jpg", "art_square": "t.jpg",
                "canRunOffline": true, "folder_name": "SugarRush", "install": {"executable": "Sugar.exe",
                "install_path": "/games/Sugar Rush", "is_dlc": false, "platform": "Windows"}, "is_installed": true,
                "namespace": "n1", "title": "Sugar Rush"}, {"runner": "legendary", "app_name": "Fjord", "art_cover": "",
                "art_square": "", "canRunOffline": false, "install": {"is_dlc": false}, "is_installed": false,
                "namespace": "n2", "title": " Fjord Tales "}, {"runner": "legendary", "app_name": "FjordSeason",
                "install": {"is_dlc": true}, "is_installed": false, "title": "Fjord Tales Season Pass"},
                {"runner": "legendary", "app_name": "", "install": {}, "title": "No Name"}]})j",
            R"j(store_cache/gog_library.json <<< {"games": [{"runner": "gog", "app_name": "1207658924",
                "title": "Moon Hopper", "install": {"is_dlc": false}, "is_installed": false, "art_cover": "",
                "art_square": "", "canRunOffline": true, "store_url": "moon_hopper"}],
                "totalGames": 1, "totalMovies": 0})j",
            R"j(store_cache/nile_library.json <<< {"library": [{"runner": "nile", "app_name": "amzn1.adg.product.abc",
                "title": "Thing From Amazon", "install": {"is_dlc": false}, "is_installed": false, "art_cover": "",
                "art_square": "", "canRunOffline": true}]})j",
            R"j(store/timestamp.json <<< {"Fjord": {"lastPlayed": "2023-03-01T10:00:00.000Z", "totalPlayed": 90}})j",
        });
        const QString flatpak = FolderFixture::build(QStringLiteral("owned/flatpak"), {
            R"j(gog_store/installed.json <<< {"installed": [{"install_path": "/flatpak/Moon Hopper", "appName": "1207658924"}]})j",
        });
        const HeroicSource source({config, flatpak});
        ScanControl installedOnly;
        QCOMPARE(describe(source.findGames(installedOnly)), (QStringList{
            "Moon Hopper | heroic://launch/gog/1207658924 | /flatpak/Moon Hopper",
            "Sugar Rush | heroic://launch/legendary/Sugar | /games/Sugar Rush",
        }));

        ScanControl control;
        control.includeNotInstalled = true;
        const QList<FoundGame> found = source.findGames(control);
        QCOMPARE(describe(found), (QStringList{
            "Fjord Tales | heroic://launch/legendary/Fjord | ",
            "Moon Hopper | heroic://launch/gog/1207658924 | /flatpak/Moon Hopper",
            "Sugar Rush | heroic://launch/legendary/Sugar | /games/Sugar Rush",
            "Thing From Amazon | heroic://launch/nile/amzn1.adg.product.abc | ",
        }));
        QList<bool> notInstalled;
        for (const FoundGame &game : found)
            notInstalled << game.notInstalled;
        QCOMPARE(notInstalled, (QList<bool>{true, false, false, true}));
        const FoundGame &fjord = found.at(0);
        QCOMPARE(fjord.sourceId, QStringLiteral("Fjord"));
        QCOMPARE(fjord.source, QStringLiteral("heroic"));
        QCOMPARE(fjord.console, QStringLiteral("PC"));
        QVERIFY(!fjord.installGone);
        QCOMPARE(fjord.playMinutes, 90);
        QCOMPARE(fjord.location, config + QStringLiteral("/store_cache/legendary_library.json"));
    }

    void followsTheDesktopsConfigurationFolder()
    {
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", "/elsewhere/config");
        const QStringList moved = HeroicSource::defaultConfigFolders();
        qputenv("XDG_CONFIG_HOME", "relative/is/ignored");
        const QStringList relative = HeroicSource::defaultConfigFolders();
        qputenv("XDG_CONFIG_HOME", saved);
        QCOMPARE(moved.value(0), QStringLiteral("/elsewhere/config/heroic"));
        QCOMPARE(relative.value(0), QDir::homePath() + QStringLiteral("/.config/heroic"));
    }

    // Heroic before 2.5 kept no Epic list of its own and used Legendary's beside its folder.
    void olderEpicList()
    {
        const QString root = FolderFixture::build(QStringLiteral("older"), {
            "config/heroic/config.json <<< {}",
            R"j(config/legendary/installed.json <<< {"Sugar": {"app_name": "Sugar", "title": "Sugar Rush", "install_path": "/games/Sugar"}})j",
        });
        ScanControl control;
        QCOMPARE(describe(HeroicSource({root + QStringLiteral("/config/heroic")}).findGames(control)),
            QStringList{"Sugar Rush | heroic://launch/legendary/Sugar | /games/Sugar"});
    }

    void notFound()
    {
        const HeroicSource source({TestEnvironment::root() + QStringLiteral("/no heroic")});
        QCOMPARE(source.unavailableReason(), QStringLiteral("Heroic not found"));
        ScanControl control;
        QVERIFY(source.findGames(control).isEmpty());
    }

    void cancelledScanReadsNothing()
    {
        const QString config = FolderFixture::build(QStringLiteral("cancelled"), {
            R"j(gog_store/installed.json <<< {"installed": [{"install_path": "/g", "appName": "1"}]})j",
        });
        ScanControl control;
        control.cancelled = true;
        QVERIFY(HeroicSource({config}).findGames(control).isEmpty());
        QCOMPARE(control.itemsSeen.load(), 0);
    }
};

QUELO_TEST(HeroicSourceTest)
#include "HeroicSourceTest.moc"
