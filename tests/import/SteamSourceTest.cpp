#include "FolderFixture.h"
#include "SteamSource.h"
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
