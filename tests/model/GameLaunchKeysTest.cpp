/*
 * Checks that the launch settings of a game survive being written as JSON and read back. Each test
 * writes with writeStoredGames or starts from literal JSON, then reads with readStoredGames, which
 * returns the records along with a text describing any damage. The records are plain pointers that
 * the tests delete themselves.
 */
#include "model/Game.h"
#include "model/GameListReader.h"
#include "model/GameListWriter.h"
#include "TestRegistry.h"

#include <QTest>

// How a game is started is stored in four keys after all others, each only when set; games
// stored before them read and write as they always did.
class GameLaunchKeysTest : public QObject
{
    Q_OBJECT

    static Game::Fields handAdded()
    {
        // Description, image and playtime are left unset on purpose, so the stored text shows
        // their defaults, such as "0h 0m".
        Game::Fields game;
        game.title = QStringLiteral("Metroid");
        game.console = QStringLiteral("Famicom");
        game.executablePath = QStringLiteral("/usr/bin/retroarch");
        game.romPath = QStringLiteral("/roms/Metroid (USA).nes");
        game.type = GameType::emulation;
        game.tags = {QStringLiteral("Famicom"), QStringLiteral("Manual Add")};
        return game;
    }

private slots:
    void aGameWithoutThemIsStoredAsBefore()
    {
        const QByteArray stored = writeStoredGames(QList<Game::Fields>{handAdded()});
        // Compares bytes, so the order of the keys counts as much as their values.
        QCOMPARE(stored, QByteArray(R"([{"title":"Metroid","console":"Famicom","imagePath":"","description":"",)"
                                    R"("executablePath":"/usr/bin/retroarch","romPath":"/roms/Metroid (USA).nes","type":1,)"
                                    R"("isCustomImage":false,"playtime":"0h 0m","tags":["Famicom","Manual Add"]}])"));
        // An older file, written so, reads back the same.
        StoredList<Game> read = readStoredGames(stored);
        QCOMPARE(read.damage, QString());
        QCOMPARE(read.records.size(), 1);
        QCOMPARE(read.records.first()->launch().emulator, QString());
        // Writing what was read must give the same bytes again, so opening and saving an old file
        // does not change it.
        QCOMPARE(writeStoredGames(QList<Game::Fields>{read.records.first()->fields()}), stored);
        qDeleteAll(read.records);
    }

    void setKeysAreStoredLastAndReadBack_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("workingFolder");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("emulator only") << "mgba" << "" << "" << "" << QByteArray(R"(,"emulator":"mgba"})");
        // The quotes in the arguments are escaped once for JSON and once more for C++, hence three
        // backslashes before each.
        QTest::newRow("all four") << "own:1" << "--max-frames=60 \"a b\"" << "/saves" << "wine"
                                  << QByteArray(",\"emulator\":\"own:1\",\"arguments\":\"--max-frames=60 \\\"a b\\\"\","
                                                "\"workingFolder\":\"/saves\",\"compatibilityTool\":\"wine\"}");
    }
    void setKeysAreStoredLastAndReadBack()
    {
        QFETCH(QString, emulator);
        QFETCH(QString, arguments);
        QFETCH(QString, workingFolder);
        QFETCH(QString, tool);
        QFETCH(QByteArray, tail);
        Game game(handAdded());
        // The favourite key is itself written only at the end, so setting it shows that the launch
        // keys come even after that.
        game.setFavourite(true);
        // The values go by position, and the game's own ROM path is passed back in so that it
        // stays the same.
        game.setLaunch({game.romPath(), emulator, arguments, workingFolder, tool});

        const QByteArray stored = writeStoredGames(QList<Game::Fields>{game.fields()});
        QVERIFY2(stored.endsWith(R"("isFavourite":true)" + tail + ']'), stored.constData());
        // Two ways lead to JSON, the list writer and toJson, and both must give the same bytes.
        QCOMPARE(QByteArray::fromStdString(ordered_json::array({game.toJson()}).dump()), stored);

        StoredList<Game> read = readStoredGames(stored);
        QCOMPARE(read.records.size(), 1);
        const Game::Launch back = read.records.first()->launch();
        QCOMPARE(back.emulator, emulator);
        QCOMPARE(back.arguments, arguments);
        QCOMPARE(back.workingFolder, workingFolder);
        QCOMPARE(back.compatibilityTool, tool);
        QCOMPARE(Game::fromJson(game.toJson())->launch().arguments, arguments);
        qDeleteAll(read.records);
    }

    void aKeyOfTheWrongFormIsNamed()
    {
        // The first record has a number where text belongs and is left out, while the second is
        // still read: one bad game does not cost the others.
        StoredList<Game> read = readStoredGames(R"([{"title":"A","emulator":5},{"title":"B"}])");
        QCOMPARE(read.records.size(), 1);
        QVERIFY2(read.damage.contains(QStringLiteral("\"emulator\" is not a string")), qPrintable(read.damage));
        qDeleteAll(read.records);
    }
};

QUELO_TEST(GameLaunchKeysTest)
#include "GameLaunchKeysTest.moc"
