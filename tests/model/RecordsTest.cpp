#include "model/Buddy.h"
#include "model/DataService.h"
#include "model/Game.h"
#include "model/Note.h"
#include "model/PlayTime.h"
#include "TestRegistry.h"

#include <QTest>

#include <thread>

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
        QTest::newRow("ROM game with its tags") << R"({"variant":"USA, Rev 1","sourceId":"/r/a.nes","source":"rom"})"
                                                << R"(,"source":"rom","sourceId":"/r/a.nes","variant":"USA, Rev 1")";
        QTest::newRow("no tags, no key") << R"({"source":"rom","variant":""})" << R"(,"source":"rom")";
        QTest::newRow("played favourite, read in another order")
            << R"({"isFavourite":true,"playtimeSeconds":7,"lastPlayed":"2026-12-14T21:04:05Z","playtime":"0h 0m"})"
            << R"(,"lastPlayed":"2026-12-14T21:04:05Z","playtimeSeconds":7,"isFavourite":true)";
        QTest::newRow("played before the import keys") << R"({"lastPlayed":"2026-12-14T21:04:05Z","source":"rom"})"
                                                       << R"(,"source":"rom","lastPlayed":"2026-12-14T21:04:05Z")";
        QTest::newRow("moment with an offset is stored in UTC, to the second")
            << R"({"lastPlayed":"2026-12-14T23:04:05.678+02:00"})" << R"(,"lastPlayed":"2026-12-14T21:04:05Z")";
        QTest::newRow("unset play keys are left out") << R"({"isFavourite":false,"playtimeSeconds":0,"lastPlayed":null})" << "";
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
        QTest::newRow("variant a list") << R"({"variant":["USA"]})" << "variant";
        QTest::newRow("lastPlayed not a date") << R"({"lastPlayed":"yesterday"})" << "lastPlayed";
        QTest::newRow("lastPlayed a number") << R"({"lastPlayed":1765746245})" << "lastPlayed";
        QTest::newRow("lastPlayed beyond year 9999") << R"({"lastPlayed":"9999-12-31T23:30:00-02:00"})" << "lastPlayed";
        QTest::newRow("playtimeSeconds 60") << R"({"playtimeSeconds":60})" << "playtimeSeconds";
        QTest::newRow("playtimeSeconds negative") << R"({"playtimeSeconds":-1})" << "playtimeSeconds";
        QTest::newRow("playtimeSeconds a text") << R"({"playtimeSeconds":"5"})" << "playtimeSeconds";
        QTest::newRow("isFavourite a number") << R"({"isFavourite":1})" << "isFavourite";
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

    void playTimeTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("minutes");  // -1: not a play time
        QTest::newRow("none") << "0h 0m" << qint64(0);
        QTest::newRow("hours and minutes") << "12h 40m" << qint64(760);
        QTest::newRow("many hours") << "1234h 5m" << qint64(74045);
        QTest::newRow("minutes past the hour") << "1h 75m" << qint64(135);
        QTest::newRow("no space") << "12h40m" << qint64(-1);
        QTest::newRow("words") << "a while" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
        QTest::newRow("negative") << "-1h 0m" << qint64(-1);
        QTest::newRow("ten digits") << "1234567890h 0m" << qint64(-1);
    }
    void playTimeTexts()
    {
        QFETCH(QString, text);
        QFETCH(qint64, minutes);
        QCOMPARE(PlayTime::minutesOf(text).value_or(-1), minutes);
    }

    // A run adds its seconds; the text shows whole minutes and the rest is kept for the next run.
    // A play-time text of another form starts again from nothing.
    void runsAddToThePlayTime_data()
    {
        QTest::addColumn<QString>("playtime");
        QTest::addColumn<int>("rest");
        QTest::addColumn<qint64>("run");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("restAfter");
        QTest::newRow("first run") << "0h 0m" << 0 << qint64(754) << "0h 12m" << 34;
        QTest::newRow("rest carries into a minute") << "12h 40m" << 50 << qint64(15) << "12h 41m" << 5;
        QTest::newRow("into the next hour") << "1h 59m" << 59 << qint64(1) << "2h 0m" << 0;
        QTest::newRow("hand-written text") << "lots" << 0 << qint64(3600) << "1h 0m" << 0;
    }
    void runsAddToThePlayTime()
    {
        QFETCH(QString, playtime);
        QFETCH(int, rest);
        QFETCH(qint64, run);
        QFETCH(QString, after);
        QFETCH(int, restAfter);
        Game::Fields fields;
        fields.playtime = playtime;
        fields.playtimeSeconds = rest;
        Game game(fields);
        const QDateTime ended(QDate(2026, 12, 14), QTime(21, 4, 5), Qt::UTC);
        game.addPlay(run, ended);
        QCOMPARE(game.playtime(), after);
        QCOMPARE(game.fields().playtimeSeconds, restAfter);
        QCOMPARE(game.lastPlayed(), ended);
        const auto again = Game::fromJson(game.toJson());
        QCOMPARE(again->playedSeconds(), game.playedSeconds());
        QCOMPARE(again->lastPlayed(), ended);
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

    // The fields a save takes follow every kind of change to the list and to its games, also while
    // they are being gathered again after the list was replaced.
    void fieldsSnapshotFollowsTheList()
    {
        GameListModel list;
        const auto matches = [&list] {
            const QList<Game::SharedFields> snapshot = list.fieldsSnapshot();
            if (snapshot.size() != list.count())
                return false;
            for (int row = 0; row < list.count(); ++row) {
                if (snapshot.at(row) != list.at(row)->sharedFields())
                    return false;
            }
            return true;
        };
        const auto games = [](int count, const QString &title) {
            QList<Game *> made;
            for (int i = 0; i < count; ++i)
                made << new Game({title + QString::number(i)});
            return made;
        };
        list.insertAll(0, games(3, QStringLiteral("A")));
        QVERIFY(matches());
        list.insertAll(1, games(2, QStringLiteral("B")));
        list.removeAt(0);
        list.at(2)->setTitle(QStringLiteral("Renamed"));
        list.at(1)->setImage(QStringLiteral("/covers/b.png"), true);
        list.replace(3, new Game({QStringLiteral("Replacing")}));
        QVERIFY(matches());
        const Game::SharedFields before = list.at(0)->sharedFields();
        list.at(0)->setExecutablePath(QStringLiteral("/games/b0"));
        QCOMPARE(before->executablePath, QString());  // a save already holding them keeps them as they were
        QVERIFY(matches());

        // Replaced as a whole: gathered in slices later; changes meanwhile and a save before the
        // end are still right.
        list.reset(games(GameListModel::gatherSliceRows * 2 + 5, QStringLiteral("C")));
        list.insertAll(0, games(1, QStringLiteral("D")));
        QVERIFY(matches());
        list.reset(games(GameListModel::gatherSliceRows * 2 + 5, QStringLiteral("E")));
        QTest::qWait(GameListModel::gatherDelayMs + 50);
        list.at(list.count() - 1)->setTitle(QStringLiteral("Late"));
        list.removeAt(3);
        QTRY_VERIFY(matches());
    }

    // The console counts follow every kind of change, whether or not they were asked for in
    // between; equal console texts count together whether or not they share their storage.
    void consoleCountsFollowTheList()
    {
        GameListModel list;
        const auto counted = [&list] {
            QHash<QString, int> expected;
            for (const Game *game : list.items())
                ++expected[game->fields().console];
            return list.consoleCounts() == expected;
        };
        const QString shared = QStringLiteral("PlayStation 2");
        const auto game = [](const QString &console) {
            Game::Fields fields;
            fields.title = QStringLiteral("T");
            fields.console = console;
            return new Game(fields);
        };
        list.reset({game(shared), game(shared), game(QStringLiteral("PC"))});
        QVERIFY(counted());
        list.insertAll(1, {game(QString(shared.constData(), shared.size())), game(QStringLiteral("Gameboy"))});
        QVERIFY(counted());
        list.removeAt(list.count() - 1);  // the only "PC": its count goes, not to 0
        QVERIFY(counted());
        list.replace(0, game(QStringLiteral("PC")));
        list.append(game(QStringLiteral("Gameboy")));  // changes before the counts are asked for again
        QVERIFY(counted());
        list.reset({});
        QVERIFY(counted());
    }

    // The titles a search reads follow every kind of change, asked for in between or not.
    void packedTitlesFollowTheList()
    {
        GameListModel list;
        const auto packed = [&list] {
            for (int row = 0; row < list.count(); ++row) {
                if (list.packedTitle(row) != list.at(row)->title())
                    return false;
            }
            return true;
        };
        list.reset({new Game({QStringLiteral("Sky Fort")}), new Game({QStringLiteral("Tin")})});
        QVERIFY(packed());
        list.insertAll(1, {new Game({QStringLiteral("Moon Hopper")})});
        QVERIFY(packed());
        list.at(0)->setTitle(QStringLiteral("Sky Fortress"));  // longer: the later titles move
        QVERIFY(packed());
        list.removeAt(1);
        list.replace(1, new Game({QStringLiteral("")}));
        QVERIFY(packed());
        list.reset({new Game({QStringLiteral("Only")})});
        QVERIFY(packed());
    }

    // A list replaced as a whole lets go of the records that left once the event loop comes
    // back (views may still show them until then), and keeps those still in it.
    void replacedRecordsGoLater()
    {
        GameListModel list;
        auto *kept = new Game({QStringLiteral("Kept")});
        QPointer<Game> left = new Game({QStringLiteral("Left")});
        QPointer<Game> alsoLeft = new Game({QStringLiteral("Also left")});
        list.reset({left, kept, alsoLeft});
        list.reset({kept});
        QVERIFY(left && alsoLeft);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!left && !alsoLeft);
        QCOMPARE(list.at(0)->title(), QStringLiteral("Kept"));
        QCOMPARE(kept->parent(), &list);
    }

    // The program empties its lists before the application (and its timers) exist: emptying starts
    // nothing that needs them.
    void emptyingTheListNeedsNoRunningThread()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Timers")));
        std::thread([] {
            GameListModel list;
            list.reset({});
        }).join();
    }
};

QUELO_TEST(RecordsTest)
#include "RecordsTest.moc"
