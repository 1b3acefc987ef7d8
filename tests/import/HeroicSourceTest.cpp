#include "FolderFixture.h"
#include "HeroicSource.h"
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
            R"j(nile_config/nile/library.json <<< [{"id": "amzn1.adg.product.abc", "product": {"title": "Thing From Amazon"}}])j",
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
