#include "AppInfoFixture.h"
#include "FolderFixture.h"
#include "import/SteamSource.h"
#include "TestRegistry.h"

#include <QTest>

namespace {

QByteArray manifest(const QString &appId, const QString &name, const QString &installDir, int stateFlags)
{
    return QStringLiteral("\"AppState\"\n{\n\t\"appid\"\t\t\"%1\"\n\t\"Universe\"\t\t\"1\"\n\t\"name\"\t\t\"%2\"\n"
                          "\t\"StateFlags\"\t\t\"%3\"\n\t\"installdir\"\t\t\"%4\"\n\t\"SizeOnDisk\"\t\t\"1024\"\n}\n")
        .arg(appId, name, QString::number(stateFlags), installDir)
        .toUtf8();
}

void writeManifest(const QString &library, const QString &appId, const QString &name, const QString &installDir, int stateFlags)
{
    FolderFixture::writeFile(library + QStringLiteral("/steamapps/appmanifest_") + appId + QStringLiteral(".acf"),
        manifest(appId, name, installDir, stateFlags));
}

QByteArray libraryFolders(const QStringList &paths)
{
    QByteArray text = "\"libraryfolders\"\n{\n";
    for (int i = 0; i < paths.size(); ++i) {
        text += QStringLiteral("\t\"%1\"\n\t{\n\t\t\"path\"\t\t\"%2\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"620\"\t\t\"1\"\n\t\t}\n\t}\n")
                    .arg(i)
                    .arg(paths.at(i))
                    .toUtf8();
    }
    return text + "}\n";
}

QStringList titles(const QList<FoundGame> &games)
{
    QStringList list;
    for (const FoundGame &game : games)
        list << game.title;
    return list;
}

}

class SteamSourceTest : public QObject
{
    Q_OBJECT

    QString m_steam;
    QString m_library;

private slots:
    // A Steam folder whose games lie in its own library and in a second one, with the client's
    // tools, a half-installed game, damaged manifests and pictures in both cache layouts.
    void initTestCase()
    {
        m_steam = TestEnvironment::makeFolder(QStringLiteral("steam/Steam"));
        m_library = TestEnvironment::makeFolder(QStringLiteral("steam/Second Library"));
        FolderFixture::writeFile(m_steam + QStringLiteral("/steamapps/libraryfolders.vdf"), libraryFolders({m_steam, m_library, m_library + "/"}));
        writeManifest(m_steam, "620", "Portal Two", "Portal 2", 4);
        writeManifest(m_steam, "1493710", "Proton Experimental", "Proton - Experimental", 4);
        writeManifest(m_steam, "2805730", "Proton 9.0", "Proton 9.0", 4);
        writeManifest(m_steam, "2180100", "Proton Hotfix", "Proton Hotfix", 4);
        writeManifest(m_steam, "228980", "Steamworks Common Redistributables", "Steamworks Shared", 4);
        writeManifest(m_steam, "1628350", "Steam Linux Runtime 3.0 (sniper)", "SteamLinuxRuntime_sniper", 4);
        writeManifest(m_steam, "700", "Half Done", "Half Done", 1026);
        FolderFixture::writeFile(m_steam + QStringLiteral("/steamapps/appmanifest_800.acf"), "\"AppState\"\n{\n\t\"appid\" \"800\"\n");
        writeManifest(m_steam, "900", "Escape", "../../etc", 4);
        FolderFixture::writeFile(m_steam + QStringLiteral("/appcache/librarycache/620_library_600x900.jpg"), "jpg");
        writeManifest(m_library, "440", "Fortress", "Team Fortress 2", 1030);
        FolderFixture::writeFile(m_library + QStringLiteral("/steamapps/appmanifest_550.acf"),
            "\"appstate\" { \"APPID\" \"550\" \"name\" \"Dead Road \\\"Two\\\"\" \"stateflags\" \"4\" \"InstallDir\" \"left 4 dead 2\" }");
        writeManifest(m_library, "10", "Proton Arena", "Proton Arena", 4);
        FolderFixture::writeFile(m_steam + QStringLiteral("/appcache/librarycache/440/library_600x900.jpg"), "jpg");
        FolderFixture::writeFile(m_steam + QStringLiteral("/appcache/librarycache/550/header.jpg"), "jpg");
    }

    void findsInstalledGamesOfEveryLibrary()
    {
        const QString linkedRoot = TestEnvironment::root() + QStringLiteral("/files/steam/linked");
        QFile::link(m_steam, linkedRoot);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Steam file skipped: ") + m_steam
                                                      + QStringLiteral("/steamapps/appmanifest_800.acf: the text ends inside a block (line 4)")));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Steam file skipped: ") + m_steam
                                                      + QStringLiteral("/steamapps/appmanifest_900.acf: the install folder is not a folder name")));
        SteamSource source({m_steam, linkedRoot, TestEnvironment::root() + QStringLiteral("/no flatpak")});
        QCOMPARE(source.name(), QStringLiteral("Steam"));
        QCOMPARE(source.unavailableReason(), QString());
        ScanControl control;
        const QList<FoundGame> games = source.findGames(control);
        QCOMPARE(titles(games), (QStringList{"Dead Road \"Two\"", "Fortress", "Portal Two", "Proton Arena"}));
        QCOMPARE(control.itemsSeen.load(), 12);

        const FoundGame &fortress = games.at(1);
        QCOMPARE(fortress.console, QStringLiteral("PC"));
        QCOMPARE(fortress.type, GameType::pc);
        QCOMPARE(fortress.launchUrl, QStringLiteral("steam://rungameid/440"));
        QCOMPARE(fortress.installDir, m_library + QStringLiteral("/steamapps/common/Team Fortress 2"));
        QCOMPARE(fortress.location, fortress.installDir);
        QCOMPARE(fortress.imagePath, m_steam + QStringLiteral("/appcache/librarycache/440/library_600x900.jpg"));
        QCOMPARE(fortress.source, QStringLiteral("steam"));
        QCOMPARE(fortress.sourceId, QStringLiteral("440"));
        QVERIFY(fortress.romPath.isEmpty());

        QCOMPARE(games.at(0).installDir, m_library + QStringLiteral("/steamapps/common/left 4 dead 2"));
        QCOMPARE(games.at(0).imagePath, QString());
        QCOMPARE(games.at(2).imagePath, m_steam + QStringLiteral("/appcache/librarycache/620_library_600x900.jpg"));
        QCOMPARE(games.at(2).installDir, m_steam + QStringLiteral("/steamapps/common/Portal 2"));
    }

    void libraryListForms_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected");
        const QString library = TestEnvironment::root() + QStringLiteral("/files/forms/library");
        QTest::newRow("numbered blocks") << libraryFolders({library}) << QStringList{"Cart Racer"};
        QTest::newRow("older numbered texts")
            << QStringLiteral("\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n\t\"ContentStatsID\"\t\t\"-1\"\n"
                              "\t\"1\"\t\t\"%1\"\n}\n").arg(library).toUtf8()
            << QStringList{"Cart Racer"};
        QTest::newRow("no list") << QByteArray() << QStringList{};
        QTest::newRow("list of another name") << QByteArray("\"folders\" { \"1\" { \"path\" \"/\" } }") << QStringList{};
    }
    void libraryListForms()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        const QString steam = TestEnvironment::makeFolder(QStringLiteral("forms/steam"));
        const QString library = TestEnvironment::makeFolder(QStringLiteral("forms/library"));
        FolderFixture::writeFile(steam + QStringLiteral("/steamapps/libraryfolders.vdf"), text);
        writeManifest(library, "3000", "Cart Racer", "Cart Racer", 4);
        ScanControl control;
        QCOMPARE(titles(SteamSource({steam}).findGames(control)), expected);
    }

    void damagedLibraryListLeavesTheOwnLibrary()
    {
        const QString steam = TestEnvironment::makeFolder(QStringLiteral("damaged/steam"));
        FolderFixture::writeFile(steam + QStringLiteral("/steamapps/libraryfolders.vdf"), "\"libraryfolders\" { \"0\" {");
        writeManifest(steam, "3000", "Cart Racer", "Cart Racer", 4);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Steam file skipped: ") + steam
                                                      + QStringLiteral("/steamapps/libraryfolders.vdf: the text ends inside a block (line 1)")));
        ScanControl control;
        QCOMPARE(titles(SteamSource({steam}).findGames(control)), QStringList{"Cart Racer"});
    }

    void notFound_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("no folder") << QStringList{};
        QTest::newRow("a folder without steamapps") << QStringList{"config/config.vdf", "steamapps.txt"};
    }
    void notFound()
    {
        QFETCH(QStringList, entries);
        const QString steam = FolderFixture::build(QStringLiteral("absent"), entries);
        const QStringList roots = entries.isEmpty() ? QStringList{steam + QStringLiteral("/missing")} : QStringList{steam};
        SteamSource source(roots);
        QCOMPARE(source.unavailableReason(), QStringLiteral("Steam not found"));
        ScanControl control;
        QVERIFY(source.findGames(control).isEmpty());
        QCOMPARE(SteamSource(QStringList()).unavailableReason(), QStringLiteral("Steam not found"));
    }

    // Each layout alone in a home of its own: the client's links in ~/.steam, the Snap, and the
    // Flatpak's older data folder.
    void findsTheClientInEveryLayout_data()
    {
        QTest::addColumn<QString>("steamFolder");
        QTest::addColumn<QString>("link");
        QTest::newRow("only the ~/.steam/root link") << "elsewhere/Steam" << ".steam/root";
        QTest::newRow("Snap") << "snap/steam/common/.local/share/Steam" << "";
        QTest::newRow("older Flatpak") << ".var/app/com.valvesoftware.Steam/data/Steam" << "";
        QTest::newRow("newer Flatpak") << ".var/app/com.valvesoftware.Steam/.local/share/Steam" << "";
    }
    void findsTheClientInEveryLayout()
    {
        QFETCH(QString, steamFolder);
        QFETCH(QString, link);
        const QString home = TestEnvironment::makeFolder(QStringLiteral("homes/") + QString::fromLatin1(QTest::currentDataTag()));
        const QString steam = home + u'/' + steamFolder;
        writeManifest(steam, "3000", "Cart Racer", "Cart Racer", 4);
        if (!link.isEmpty()) {
            QDir().mkpath(QFileInfo(home + u'/' + link).absolutePath());
            QVERIFY(QFile::link(steam, home + u'/' + link));
        }
        SteamSource source(SteamSource::defaultRoots(home));
        QCOMPARE(source.unavailableReason(), QString());
        ScanControl control;
        const QList<FoundGame> games = source.findGames(control);
        QCOMPARE(titles(games), QStringList{"Cart Racer"});
        QVERIFY(games.first().installDir.startsWith(home));
    }

    // The client's app cache says what each app is; an app it does not describe is judged by the
    // list of the client's tools, as without a cache.
    void appCacheKeepsOnlyGames_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("40") << 40;
        QTest::newRow("41") << 41;
    }
    void appCacheKeepsOnlyGames()
    {
        QFETCH(int, version);
        const QString steam = TestEnvironment::makeFolder(QStringLiteral("cache/") + QString::number(version));
        writeManifest(steam, "620", "Portal 2", "Portal 2", 4);
        writeManifest(steam, "1007", "Steamworks SDK Redist", "Steamworks SDK Redist", 4);
        writeManifest(steam, "250820", "SteamVR", "SteamVR", 4);
        writeManifest(steam, "232250", "Team Fortress 2 Dedicated Server", "Team Fortress 2 Dedicated Server", 4);
        writeManifest(steam, "431960", "Wallpaper Engine", "wallpaper_engine", 4);
        writeManifest(steam, "1245040", "Cart Racer Demo", "Cart Racer Demo", 4);
        writeManifest(steam, "3000", "Not In The Cache", "Not In The Cache", 4);
        writeManifest(steam, "1493710", "Proton Experimental", "Proton - Experimental", 4);
        FolderFixture::writeFile(steam + QStringLiteral("/appcache/appinfo.vdf"),
            AppInfoFixture::Writer(version).file({{620, "game", "Portal 2"}, {1007, "Tool", "Steamworks SDK Redist"},
                {250820, "Tool", "SteamVR"}, {232250, "Tool", "Team Fortress 2 Dedicated Server"},
                {431960, "Application", "Wallpaper Engine"}, {1245040, "Demo", "Cart Racer Demo"}}));
        ScanControl control;
        QCOMPARE(titles(SteamSource({steam}).findGames(control)), (QStringList{"Cart Racer Demo", "Not In The Cache", "Portal 2"}));
    }

    void damagedAppCacheFallsBackToTheToolList()
    {
        const QString steam = TestEnvironment::makeFolder(QStringLiteral("cache/damaged"));
        writeManifest(steam, "620", "Portal 2", "Portal 2", 4);
        writeManifest(steam, "228980", "Steamworks Common Redistributables", "Steamworks Shared", 4);
        FolderFixture::writeFile(steam + QStringLiteral("/appcache/appinfo.vdf"), QByteArray("\x28\x44\x56\x08\x01\x00\x00\x00", 8));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Steam file skipped: ") + steam
                                                      + QStringLiteral("/appcache/appinfo.vdf: not an app cache of a known version")));
        ScanControl control;
        QCOMPARE(titles(SteamSource({steam}).findGames(control)), QStringList{"Portal 2"});
    }

    // Play time in minutes and the last play in seconds since 1970, per user; the most of each
    // user counts. Values that are no numbers or lie out of range are no history.
    void readsThePlayersHistory()
    {
        const QString steam = TestEnvironment::makeFolder(QStringLiteral("history/Steam"));
        writeManifest(steam, "620", "Portal 2", "Portal 2", 4);
        writeManifest(steam, "440", "Fortress", "Team Fortress 2", 4);
        writeManifest(steam, "3000", "Cart Racer", "Cart Racer", 4);
        writeManifest(steam, "4000", "Odd Values", "Odd Values", 4);
        FolderFixture::writeFile(steam + QStringLiteral("/userdata/11111/config/localconfig.vdf"),
            "\"UserLocalConfigStore\"\n{\n\t\"Software\"\n\t{\n\t\t\"Valve\"\n\t\t{\n\t\t\t\"Steam\"\n\t\t\t{\n"
            "\t\t\t\t\"apps\"\n\t\t\t\t{\n"
            "\t\t\t\t\t\"620\"\n\t\t\t\t\t{\n\t\t\t\t\t\t\"LastPlayed\"\t\t\"1700000000\"\n"
            "\t\t\t\t\t\t\"Playtime2wks\"\t\t\"30\"\n\t\t\t\t\t\t\"Playtime\"\t\t\"754\"\n\t\t\t\t\t}\n"
            "\t\t\t\t\t\"440\"\n\t\t\t\t\t{\n\t\t\t\t\t\t\"Playtime\"\t\t\"5\"\n\t\t\t\t\t}\n"
            "\t\t\t\t\t\"4000\"\n\t\t\t\t\t{\n\t\t\t\t\t\t\"Playtime\"\t\t\"-20\"\n"
            "\t\t\t\t\t\t\"LastPlayed\"\t\t\"99999999999999\"\n\t\t\t\t\t}\n"
            "\t\t\t\t}\n\t\t\t}\n\t\t}\n\t}\n}\n");
        FolderFixture::writeFile(steam + QStringLiteral("/userdata/22222/config/localconfig.vdf"),
            "\"UserLocalConfigStore\" { \"Software\" { \"valve\" { \"steam\" { \"Apps\" { "
            "\"440\" { \"Playtime\" \"90\" \"LastPlayed\" \"1600000000\" } \"620\" { \"Playtime\" \"1\" } } } } } }");
        ScanControl control;
        const QList<FoundGame> games = SteamSource({steam}).findGames(control);
        QCOMPARE(titles(games), (QStringList{"Cart Racer", "Fortress", "Odd Values", "Portal 2"}));
        QCOMPARE(games.at(0).playMinutes, 0);
        QVERIFY(!games.at(0).lastPlayed.isValid());
        QCOMPARE(games.at(1).playMinutes, 90);
        QCOMPARE(games.at(1).lastPlayed, QDateTime::fromSecsSinceEpoch(1600000000, Qt::UTC));
        QCOMPARE(games.at(2).playMinutes, 0);
        QVERIFY(!games.at(2).lastPlayed.isValid());
        QCOMPARE(games.at(3).playMinutes, 754);
        QCOMPARE(games.at(3).lastPlayed, QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    }

    void cancelledScanReadsNothing()
    {
        ScanControl control;
        control.cancelled = true;
        QVERIFY(SteamSource({m_steam}).findGames(control).isEmpty());
        QCOMPARE(control.itemsSeen.load(), 0);
    }
};

QUELO_TEST(SteamSourceTest)
#include "SteamSourceTest.moc"
