/*
 * Checks the rule that tells the folder of a single game from one that holds many games or other
 * things, with the home folder passed in so that the rows do not depend on the machine.
 */
#include "model/GameFolder.h"
#include "TestRegistry.h"

#include <QTest>

class GameFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void tellsOneGamesFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("oneGame");
        QTest::newRow("a game's folder") << "/home/ann/Games/Heroic/Sugar Rush" << true;
        // The last name decides together with what stands above it: "common" itself holds all of a
        // library's games, while a folder inside it is one game.
        QTest::newRow("a Steam game") << "/mnt/ssd/SteamLibrary/steamapps/common/Portal 2" << true;
        QTest::newRow("with a trailing slash") << "/home/ann/Games/Moon Hopper/" << true;
        QTest::newRow("a Windows game") << "D:\\Games\\Moon Hopper" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("the root") << "/" << false;
        QTest::newRow("the root, doubled") << "//" << false;
        QTest::newRow("a top-level folder") << "/opt" << false;
        QTest::newRow("the folder of homes") << "/home" << false;
        QTest::newRow("the home") << "/home/ann" << false;
        // The ".." has to be resolved first. Taken as plain text, this path would look like a
        // folder inside Games.
        QTest::newRow("the home, spelled around") << "/home/ann/Games/.." << false;
        QTest::newRow("the games folder of the home") << "/home/ann/Games" << false;
        // As deep as "Moon Hopper" above, which is a game, so depth alone cannot tell the two
        // apart.
        QTest::newRow("Heroic's install folder") << "/home/ann/Games/Heroic" << false;
        QTest::newRow("the data folder") << "/home/ann/.local/share" << false;
        QTest::newRow("Lutris's folder") << "/home/ann/.local/share/lutris" << false;
        QTest::newRow("a Steam library") << "/mnt/ssd/SteamLibrary" << false;
        QTest::newRow("a Steam library's apps") << "/mnt/ssd/SteamLibrary/steamapps" << false;
        QTest::newRow("all of a library's games") << "/home/ann/.local/share/Steam/steamapps/common" << false;
        QTest::newRow("a drive") << "C:\\" << false;
        QTest::newRow("a drive's top folder") << "D:\\Games" << false;
        QTest::newRow("program files") << "C:\\Program Files (x86)" << false;
        QTest::newRow("Windows users") << "C:/Users" << false;
    }
    void tellsOneGamesFolder()
    {
        QFETCH(QString, path);
        QFETCH(bool, oneGame);
        QCOMPARE(GameFolder::isOneGamesFolder(path, QStringLiteral("/home/ann")), oneGame);
    }
};

QUELO_TEST(GameFolderTest)
#include "GameFolderTest.moc"
