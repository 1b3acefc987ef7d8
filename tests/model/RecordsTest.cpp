#include "Buddy.h"
#include "DataService.h"
#include "Game.h"
#include "Note.h"
#include "TestRegistry.h"

#include <QTest>

class RecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void emptyObjectReadsAsDefaultPcGame()
    {
        const auto game = Game::fromJson(ordered_json::object());
        QCOMPARE(game->title(), QString());
        QCOMPARE(game->type(), GameType::pc);
        QCOMPARE(game->isCustomImage(), false);
        QCOMPARE(game->playtime(), QStringLiteral("0h 0m"));
        QVERIFY(game->tags().isEmpty());
        QCOMPARE(QString::fromStdString(game->toJson().dump()),
                 QStringLiteral(R"({"title":"","console":"","imagePath":"","description":"","executablePath":"",)"
                                R"("romPath":"","type":0,"isCustomImage":false,"playtime":"0h 0m","tags":[]})"));
    }

    void emulationGameRoundTrips()
    {
        const auto text = R"({"title":"Zelda","console":"Nintendo 64","imagePath":"http://x/y.png","description":"d",)"
                          R"("executablePath":"/emu","romPath":"/roms/z.z64","type":1,"isCustomImage":true,)"
                          R"("playtime":"3h 2m","tags":["Nintendo 64","Manual Add"]})";
        const auto game = Game::fromJson(ordered_json::parse(text));
        QCOMPARE(game->type(), GameType::emulation);
        QCOMPARE(game->tags(), QStringList({QStringLiteral("Nintendo 64"), QStringLiteral("Manual Add")}));
        QCOMPARE(game->toJson().dump(), std::string(text));
    }

    // An imported game keeps the ten keys of every game and adds its own after them, each only
    // when it is set, in one fixed order whatever order it was read in.
    void importedGameStoresOnlyItsSetKeysAfterTheTen_data()
    {
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("added");  // after "tags" in the stored form
        // (Addresses stay out of raw string literals: moc takes their "//" for a comment.)
        QTest::newRow("store game") << "{\"sourceId\":\"620\",\"source\":\"steam\",\"installDir\":\"/s/common/Lantern Fall\","
                                       "\"launchUrl\":\"steam://rungameid/620\"}"
                                    << ",\"launchUrl\":\"steam://rungameid/620\",\"installDir\":\"/s/common/Lantern Fall\","
                                       "\"source\":\"steam\",\"sourceId\":\"620\"";
        QTest::newRow("ROM game: source only") << R"({"source":"rom","launchUrl":""})" << R"(,"source":"rom")";
        QTest::newRow("nulls are absent keys") << R"({"launchUrl":null,"installDir":null,"source":null,"sourceId":null})" << "";
    }
    void importedGameStoresOnlyItsSetKeysAfterTheTen()
    {
        QFETCH(QString, read);
        QFETCH(QString, added);
        const auto game = Game::fromJson(ordered_json::parse(read.toStdString()));
        QCOMPARE(QString::fromStdString(game->toJson().dump()),
                 QStringLiteral(R"({"title":"","console":"","imagePath":"","description":"","executablePath":"",)"
                                R"("romPath":"","type":0,"isCustomImage":false,"playtime":"0h 0m","tags":[])")
                     + added + QLatin1Char('}'));
    }

    void malformedGameFailsNamingTheKey_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("key");
        QTest::newRow("title not a string") << R"({"title":5})" << "title";
        QTest::newRow("type index 2") << R"({"type":2})" << "type";
        QTest::newRow("type negative") << R"({"type":-1})" << "type";
        QTest::newRow("type as text") << R"({"type":"1"})" << "type";
        QTest::newRow("flag as number") << R"({"isCustomImage":1})" << "isCustomImage";
        QTest::newRow("tag not a string") << R"({"tags":["a",3]})" << "tags";
        QTest::newRow("tags not an array") << R"({"tags":"a"})" << "tags";
        QTest::newRow("launchUrl a number") << R"({"launchUrl":7})" << "launchUrl";
        QTest::newRow("installDir a list") << R"({"installDir":["/g"]})" << "installDir";
        QTest::newRow("source a flag") << R"({"source":true})" << "source";
        QTest::newRow("sourceId a number") << R"({"sourceId":620})" << "sourceId";
    }
    void malformedGameFailsNamingTheKey()
    {
        QFETCH(QString, json);
        QFETCH(QString, key);
        try {
            Game::fromJson(ordered_json::parse(json.toStdString()));
            QFAIL("fromJson accepted a malformed game");
        } catch (const JsonFormError &error) {
            QVERIFY2(error.text().contains(key), qPrintable(error.text()));
        }
    }

    void nullKeysTakeDefaults()
    {
        const auto game = Game::fromJson(ordered_json::parse(R"({"title":null,"type":null,"tags":null,"playtime":null})"));
        QCOMPARE(game->title(), QString());
        QCOMPARE(game->playtime(), QStringLiteral("0h 0m"));
        const auto note = Note::fromJson(ordered_json::parse(R"({"title":null})"));
        QCOMPARE(note->title(), QString());
        QVERIFY(qAbs(note->lastModified().time.secsTo(QDateTime::currentDateTime())) < 5);
    }

    void noteKeepsMicroseconds()
    {
        Note note(QStringLiteral("t"), QStringLiteral("c"));
        note.setLastModified({QDateTime(QDate(2026, 12, 14), QTime(13, 24, 32, 123)), 456});
        QCOMPARE(QString::fromStdString(note.toJson().dump()),
                 QStringLiteral(R"({"title":"t","content":"c","lastModified":"2026-12-14T13:24:32.123456"})"));
        const auto back = Note::fromJson(note.toJson());
        QCOMPARE(back->lastModified(), note.lastModified());
        note.setLastModified({QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 0)), 0});
        QCOMPARE(note.lastModified().text(), QStringLiteral("2026-01-02T03:04:05.000"));
    }

    void noteDateTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("milliseconds") << "2025-03-07T08:09:10.123" << true;
        QTest::newRow("no fraction") << "2025-03-07T08:09:10" << true;
        QTest::newRow("utc") << "2025-03-07T08:09:10.123Z" << true;
        QTest::newRow("offset") << "2025-03-07T08:09:10+02:00" << true;
        QTest::newRow("words") << "yesterday" << false;
        QTest::newRow("month 13") << "2025-13-07T08:09:10" << false;
        QTest::newRow("empty") << "" << false;
    }
    void noteDateTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(LocalMoment::parse(text).has_value(), valid);
        const std::string json = "{\"lastModified\":\"" + text.toStdString() + "\"}";
        bool read = true;
        try {
            Note::fromJson(ordered_json::parse(json));
        } catch (const JsonFormError &) {
            read = false;
        }
        QCOMPARE(read, valid);
    }

    void zonedTextBecomesLocalTime()
    {
        const auto moment = LocalMoment::parse(QStringLiteral("2025-03-07T08:09:10.123456Z"));
        QVERIFY(moment);
        QCOMPARE(moment->time.timeSpec(), Qt::LocalTime);
        QCOMPARE(moment->time.toUTC(), QDateTime(QDate(2025, 3, 7), QTime(8, 9, 10, 123), Qt::UTC));
        QCOMPARE(moment->extraMicroseconds, 456);
    }

    void removalIsByIdentity()
    {
        GameListModel list;
        auto *first = new Game({QStringLiteral("Same")});
        auto *second = new Game({QStringLiteral("Same")});
        list.append(first);
        list.append(second);
        QVERIFY(list.remove(second));
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.at(0), first);
        QVERIFY(!list.remove(second));
    }
};

QUELO_TEST(RecordsTest)
#include "RecordsTest.moc"
