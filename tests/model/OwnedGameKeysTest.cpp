/*
 * Follows the notInstalled key through both ways a game is stored and read: the list reader and
 * writer, and the game's own toJson and fromJson. Texts are compared byte for byte, so the two
 * writers must agree on key order and on when a key is left out. The tests go from a file without
 * the key, through a game that has it and values of the wrong form, to a game that gets installed
 * and loses it again.
 */
#include "model/Game.h"
#include "model/GameListReader.h"
#include "model/GameListWriter.h"
#include "TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

// A game the player owns but has not installed carries one key more, only while it is so; files
// written before it read and write exactly as they did.
class OwnedGameKeysTest : public QObject
{
    Q_OBJECT

    static Game::Fields owned()
    {
        // A store game not yet installed: its address asks the store to install it, and it has no
        // install folder.
        Game::Fields game;
        game.title = QStringLiteral("Lantern Fall");
        game.console = QStringLiteral("PC");
        game.description = QStringLiteral("Imported from Steam.");
        game.tags = {QStringLiteral("PC"), QStringLiteral("Steam")};
        game.launchUrl = QStringLiteral("steam://install/620");
        game.source = QStringLiteral("steam");
        game.sourceId = QStringLiteral("620");
        game.notInstalled = true;
        return game;
    }

    static QByteArray written(const Game::Fields &fields) { return writeStoredGames(QList<Game::Fields>{fields}); }

private slots:
    // A library of an older build: a store game played and marked, and a game added by hand.
    void anOlderFileReadsAsInstalledAndWritesAsBefore()
    {
        // The keys stand in exactly the order they are written and without spaces, since the text
        // is also the expected output. The second game has no source keys, so leaving them out is
        // checked as well.
        const QByteArray older(
            "[{\"title\":\"Lantern Fall\",\"console\":\"PC\",\"imagePath\":\"/c/620.jpg\",\"description\":\"Imported from Steam.\","
            "\"executablePath\":\"\",\"romPath\":\"\",\"type\":0,\"isCustomImage\":true,\"playtime\":\"3h 2m\","
            "\"tags\":[\"PC\",\"Steam\"],\"launchUrl\":\"steam://rungameid/620\",\"installDir\":\"/s/common/Lantern Fall\","
            "\"source\":\"steam\",\"sourceId\":\"620\",\"lastPlayed\":\"2026-12-14T21:04:05Z\",\"isFavourite\":true},"
            "{\"title\":\"Metroid\",\"console\":\"Famicom\",\"imagePath\":\"\",\"description\":\"\",\"executablePath\":\"/usr/bin/retroarch\","
            "\"romPath\":\"/roms/Metroid (USA).nes\",\"type\":1,\"isCustomImage\":false,\"playtime\":\"0h 0m\","
            "\"tags\":[\"Famicom\",\"Manual Add\"]}]");
        StoredList<Game> read = readStoredGames(older);
        // An empty damage text means that every element could be read.
        QCOMPARE(read.damage, QString());
        QCOMPARE(read.records.size(), 2);
        QList<Game::Fields> fields;
        for (const Game *game : read.records) {
            QVERIFY(!game->notInstalled());
            fields << game->fields();
        }
        QCOMPARE(writeStoredGames(fields), older);
        // Goes through toJson instead of the list writer; a key added to one of the two but not to
        // the other fails here.
        QCOMPARE(QByteArray::fromStdString(ordered_json::array({read.records[0]->toJson(), read.records[1]->toJson()}).dump()), older);
        // The reader hands over plain pointers, and the caller deletes them.
        qDeleteAll(read.records);
    }

    void aNotInstalledGameStoresTheKeyAfterTheFavouriteMark()
    {
        Game game(owned());
        game.setFavourite(true);
        const QByteArray stored = written(game.fields());
        // Only the tail is compared, which fixes the place of the new key: last, right behind
        // isFavourite.
        QVERIFY2(stored.endsWith(R"("sourceId":"620","isFavourite":true,"notInstalled":true}])"), stored.constData());
        QCOMPARE(QByteArray::fromStdString(ordered_json::array({game.toJson()}).dump()), stored);

        StoredList<Game> read = readStoredGames(stored);
        QCOMPARE(read.records.size(), 1);
        QVERIFY(read.records.first()->notInstalled());
        QVERIFY(Game::fromJson(game.toJson())->notInstalled());
        QCOMPARE(written(read.records.first()->fields()), stored);
        qDeleteAll(read.records);
    }

    void aKeyOfTheWrongFormIsNamed_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("notInstalled");
        QTest::newRow("true") << QByteArray(R"({"notInstalled":true})") << true << true;
        QTest::newRow("false, as if absent") << QByteArray(R"({"notInstalled":false})") << true << false;
        QTest::newRow("null, as if absent") << QByteArray(R"({"notInstalled":null})") << true << false;
        // Numbers are not converted: 1 is refused and not taken for true.
        QTest::newRow("a number") << QByteArray(R"({"notInstalled":1})") << false << false;
        QTest::newRow("a text") << QByteArray(R"({"notInstalled":"yes"})") << false << false;
    }
    // Runs each element through both readers, which refuse in different ways: the list reader
    // leaves the record out and describes the damage, while fromJson throws.
    void aKeyOfTheWrongFormIsNamed()
    {
        QFETCH(QByteArray, element);
        QFETCH(bool, readable);
        QFETCH(bool, notInstalled);
        // The brackets turn the single element into the list the reader expects.
        StoredList<Game> read = readStoredGames('[' + element + ']');
        QCOMPARE(read.records.size(), readable ? 1 : 0);
        if (readable)
            QCOMPARE(read.records.first()->notInstalled(), notInstalled);
        else
            QVERIFY2(read.damage.contains(QLatin1String("\"notInstalled\" is not a boolean")), qPrintable(read.damage));
        qDeleteAll(read.records);
        try {
            const auto game = Game::fromJson(ordered_json::parse(element.toStdString()));
            // Reached only when nothing was thrown, so a malformed element that got through fails
            // here.
            QVERIFY(readable);
            QCOMPARE(game->notInstalled(), notInstalled);
        } catch (const JsonFormError &error) {
            // An exception for a readable element fails too, as does a message that does not name
            // the key.
            QVERIFY2(!readable && error.text().contains(QLatin1String("notInstalled")), qPrintable(error.text()));
        }
    }

    // Installed since: the store's addresses and folder are taken; the rest of the game stays.
    void anInstalledGameKeepsItsHistoryAndMarks()
    {
        Game game(owned());
        game.setFavourite(true);
        game.setImage(QStringLiteral("/covers/lantern.png"), true);
        // 125 seconds are two whole minutes and a rest of 5; the full 125 must still be there
        // after the installation.
        game.addPlay(125, QDateTime(QDate(2026, 12, 14), QTime(21, 4, 5), Qt::UTC));
        QSignalSpy installed(&game, &Game::installedChanged);
        game.setInstalled({QStringLiteral("steam://rungameid/620"), QStringLiteral("/s/common/Lantern Fall"), QStringLiteral("620")});
        QCOMPARE(installed.size(), 1);
        QVERIFY(!game.notInstalled());
        QCOMPARE(game.launchUrl(), QStringLiteral("steam://rungameid/620"));
        QCOMPARE(game.installDir(), QStringLiteral("/s/common/Lantern Fall"));
        QCOMPARE(game.playedSeconds(), 125);
        QVERIFY(game.isFavourite());
        QCOMPARE(game.imagePath(), QStringLiteral("/covers/lantern.png"));
        // Searches the whole stored text for the name: once the game is installed the key is gone,
        // not written as false.
        QVERIFY(!written(game.fields()).contains("notInstalled"));
    }
};

QUELO_TEST(OwnedGameKeysTest)
#include "OwnedGameKeysTest.moc"
