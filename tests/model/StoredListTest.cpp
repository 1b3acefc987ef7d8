/*
 * Checks how stored lists of games and notes are read from JSON bytes, and how games are written
 * back. Reading gives the records that could be recovered together with a damage text, empty when
 * nothing was wrong; the helpers fold both into one string, so a single comparison covers records,
 * their order and the message. For single games the expected string comes from Game::fromJson,
 * which makes that function the yardstick for the library's faster reader. For whole lists the
 * expected outcomes are spelled out, above all for texts cut short or garbled. The writer is
 * checked against the JSON library's compact output and against a fixed earlier library.
 */
#include "model/Game.h"
#include "model/GameListWriter.h"
#include "model/Note.h"
#include "model/StoredList.h"
#include "TestRegistry.h"

#include <QTest>

namespace {
// What Game::fromJson makes of one element: the game's stored form, or its error text.
QString expectedOutcome(const QByteArray &element)
{
    // The element is to be sound JSON, for a syntax error is not the error caught here. A rule
    // broken inside it gives the message the list reader should report, with the count 1 because
    // the list under test has a single element.
    try {
        return QString::fromStdString(Game::fromJson(ordered_json::parse(element.toStdString()))->toJson().dump());
    } catch (const JsonFormError &error) {
        return QStringLiteral("1 unreadable record(s), first: ") + error.text();
    }
}

// Stored forms of the games {"title":"A"} and {"title":"B"}.
const QString storedA = QStringLiteral("{\"title\":\"A\",\"console\":\"\",\"imagePath\":\"\",\"description\":\"\","
                                       "\"executablePath\":\"\",\"romPath\":\"\",\"type\":0,\"isCustomImage\":false,"
                                       "\"playtime\":\"0h 0m\",\"tags\":[]}");
// The quotes are part of the search, so the title's value alone is replaced. It must stand below
// storedA, since constants in one file are initialised from top to bottom.
const QString storedB = QString(storedA).replace(QStringLiteral("\"A\""), QStringLiteral("\"B\""));

// The number counts records that were read, not positions: in [A, 7, B, { it is 2, since the 7 is
// no record.
QString cutAfter(int records)
{
    return QStringLiteral("not JSON: cut short or garbled after %1 readable record(s)").arg(records);
}

QString readOutcome(const QByteArray &list)
{
    const StoredList<Game> read = readStoredList<Game>(list);
    // The damage text comes first and the records follow in list order, with nothing between them.
    // A clean empty list therefore gives an empty string.
    QString outcome = read.damage;
    for (const Game *game : read.records)
        outcome += QString::fromStdString(game->toJson().dump());
    // The records are plain pointers without another owner here, so they are freed once their text
    // has been taken.
    qDeleteAll(read.records);
    return outcome;
}
}

// The library has a reader of its own (it does not build JSON values); it must keep every rule
// of Game::fromJson, so each case is checked against it.
class StoredListTest : public QObject
{
    Q_OBJECT

private slots:
    // Rows give the input alone; the outcome is not written down but taken from Game::fromJson, so
    // a rule changed there needs the same change in the library reader and no change here. A row's
    // name tells which rule it is about.
    void libraryReaderAgreesWithGameRules_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::newRow("every field") << QByteArray("{\"title\":\"Zelda \\u00e9\\ud83c\\udfae\",\"console\":\"Nintendo 64\","
                                                   "\"imagePath\":\"/c.png\",\"description\":\"d\",\"executablePath\":\"/emu\","
                                                   "\"romPath\":\"/z.z64\",\"type\":1,\"isCustomImage\":true,"
                                                   "\"playtime\":\"3h 2m\",\"tags\":[\"N64\",\"Manual Add\"]}");
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("imported game") << QByteArray("{\"title\":\"Lantern Fall\",\"tags\":[\"PC\"],\"sourceId\":\"620\",\"source\":\"steam\","
                                                     "\"installDir\":\"/s/Lantern Fall\",\"launchUrl\":\"steam://rungameid/620\"}");
        // Null and empty are mixed on purpose: both spellings must come out as they do with
        // Game::fromJson, also in which keys are written again.
        QTest::newRow("imported keys null or empty") << QByteArray("{\"launchUrl\":null,\"installDir\":\"\",\"source\":null,\"sourceId\":\"\"}");
        QTest::newRow("ROM game with its tags") << QByteArray("{\"title\":\"Metroid\",\"source\":\"rom\",\"sourceId\":\"/r/m.nes\","
                                                          "\"variant\":\"USA, Rev 1\"}");
        QTest::newRow("variant null or empty") << QByteArray("{\"variant\":null}");
        // Here the seconds (59) and the older text form of the play time (3h 2m) disagree, and the
        // date has milliseconds and an offset from UTC, so both readers must settle these in the
        // same way.
        QTest::newRow("played favourite") << QByteArray("{\"title\":\"A\",\"isFavourite\":true,\"playtimeSeconds\":59,"
                                                        "\"lastPlayed\":\"2026-12-14T23:04:05.678+02:00\",\"playtime\":\"3h 2m\"}");
        QTest::newRow("play keys null or unset") << QByteArray("{\"lastPlayed\":null,\"playtimeSeconds\":0,\"isFavourite\":false}");
        QTest::newRow("lastPlayed not a date") << QByteArray("{\"lastPlayed\":\"soon\"}");
        // The local time is still in 9999, but an offset of -02:00 makes it 01:30 on 1 January
        // 10000 in UTC, so the year passes the limit only after conversion.
        QTest::newRow("lastPlayed beyond year 9999") << QByteArray("{\"lastPlayed\":\"9999-12-31T23:30:00-02:00\"}");
        QTest::newRow("lastPlayed a flag") << QByteArray("{\"lastPlayed\":true}");
        // With the 59 in the row of the played favourite, this covers both sides of a full minute.
        QTest::newRow("playtimeSeconds 60") << QByteArray("{\"playtimeSeconds\":60}");
        QTest::newRow("playtimeSeconds negative") << QByteArray("{\"playtimeSeconds\":-3}");
        // The number is 2^64 - 1, the largest an unsigned 64-bit integer holds and about twice the
        // largest signed one. It would turn into -1 if it were simply cast.
        QTest::newRow("playtimeSeconds beyond 64 bits") << QByteArray("{\"playtimeSeconds\":18446744073709551615}");
        // A whole number by value, but the decimal point makes it a floating-point number to a
        // JSON parser.
        QTest::newRow("playtimeSeconds a fraction") << QByteArray("{\"playtimeSeconds\":5.0}");
        QTest::newRow("isFavourite a text") << QByteArray("{\"isFavourite\":\"yes\"}");
        QTest::newRow("not installed") << QByteArray("{\"title\":\"A\",\"launchUrl\":\"steam://install/620\",\"notInstalled\":true}");
        QTest::newRow("notInstalled a number") << QByteArray("{\"notInstalled\":1}");
        // Two faults in one element, with the date first in the text. A reader that stops at the
        // first fault it meets would name the date, so it has to hold faults back until the
        // element is complete.
        QTest::newRow("bad date, then type wrong: type named") << QByteArray("{\"lastPlayed\":\"x\",\"type\":3}");
        QTest::newRow("launchUrl a number") << QByteArray("{\"launchUrl\":7}");
        QTest::newRow("installDir an object") << QByteArray("{\"installDir\":{\"a\":\"b\"}}");
        QTest::newRow("sourceId a list") << QByteArray("{\"sourceId\":[\"620\"]}");
        QTest::newRow("variant a number") << QByteArray("{\"variant\":7}");
        // The same for two keys of the wrong kind: which one is named depends on the order in
        // which the game's keys are read, not on their order in the text.
        QTest::newRow("source wrong, then title wrong: title named") << QByteArray("{\"source\":1,\"title\":2}");
        QTest::newRow("nulls are defaults") << QByteArray("{\"title\":null,\"type\":null,\"isCustomImage\":null,"
                                                          "\"playtime\":null,\"tags\":null}");
        // The inner "title":5 belongs to the unknown key x, so it must neither set the game's
        // title nor count as a fault. The reader has to skip nested values as a whole and find its
        // way back to the right depth.
        QTest::newRow("unknown keys with nested values") << QByteArray("{\"x\":{\"title\":5,\"y\":[1,{\"z\":[]}]},\"title\":\"A\",\"w\":[[\"q\"]]}");
        QTest::newRow("title a number") << QByteArray("{\"title\":5}");
        QTest::newRow("console an object") << QByteArray("{\"console\":{\"a\":\"b\"}}");
        QTest::newRow("romPath an array") << QByteArray("{\"romPath\":[\"a\"]}");
        QTest::newRow("type 2") << QByteArray("{\"type\":2}");
        QTest::newRow("type negative") << QByteArray("{\"type\":-1}");
        QTest::newRow("type a fraction") << QByteArray("{\"type\":1.0}");
        QTest::newRow("type beyond 64 bits") << QByteArray("{\"type\":18446744073709551615}");
        QTest::newRow("type a string") << QByteArray("{\"type\":\"1\"}");
        QTest::newRow("isCustomImage a number") << QByteArray("{\"isCustomImage\":1}");
        QTest::newRow("tags with a number") << QByteArray("{\"tags\":[\"a\",2]}");
        // The inner list must not be flattened into the tags, nor may its closing bracket be taken
        // for the end of them.
        QTest::newRow("tags with a nested list") << QByteArray("{\"tags\":[\"a\",[\"b\"]]}");
        QTest::newRow("tags with an object") << QByteArray("{\"tags\":[{\"a\":\"b\"}]}");
        QTest::newRow("tags a string") << QByteArray("{\"tags\":\"a\"}");
        // In the text tags stands before title, the reverse of the order in which a game is
        // stored, so this row tells the two orders apart.
        QTest::newRow("two wrong keys: first in reading order named") << QByteArray("{\"tags\":5,\"title\":5}");
        // With a repeated key the later value replaces the earlier, so a fault noted for the first
        // must be forgotten; the next row needs the reverse, a good value undone by a later fault.
        QTest::newRow("wrong then right: last value counts") << QByteArray("{\"title\":5,\"title\":\"A\"}");
        QTest::newRow("right then wrong: last value counts") << QByteArray("{\"title\":\"A\",\"title\":5}");
        QTest::newRow("wrong then null") << QByteArray("{\"type\":7,\"type\":null}");
        // The last three rows have no object at all, so the fault is in the element itself and no
        // key can be named.
        QTest::newRow("a string, not an object") << QByteArray("\"Zelda\"");
        QTest::newRow("a list, not an object") << QByteArray("[{\"title\":\"A\"}]");
        QTest::newRow("null, not an object") << QByteArray("null");
    }
    void libraryReaderAgreesWithGameRules()
    {
        QFETCH(QByteArray, element);
        // The brackets make the element a list of one, the form the reader expects, while the
        // yardstick gets the bare element.
        QCOMPARE(readOutcome("[" + element + "]"), expectedOutcome(element));
    }

    void wholeLibraryValue_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("empty list") << QByteArray(" [ ] ") << QString();
        // A sound list with one wrong element: the 7 costs only itself, and reading goes on to B.
        QTest::newRow("records in order") << QByteArray("[{\"title\":\"A\"},7,{\"title\":\"B\"}]")
                                          << QStringLiteral("1 unreadable record(s), first: A game is not a JSON object") + storedA + storedB;
        // The second object breaks off after its key, so it is not whole and the count stays at 1.
        QTest::newRow("cut short: whole records kept") << QByteArray("[{\"title\":\"A\"},{\"title\"")
                                                       << cutAfter(1) + storedA;
        // Only the list's own bracket is missing. Both objects are closed, so both are kept, yet
        // the value still counts as damaged.
        QTest::newRow("cut short after a closing bracket") << QByteArray("[{\"title\":\"A\"},{\"title\":\"B\"}")
                                                           << cutAfter(2) + storedA + storedB;
        // The stray # comes before B's closing brace, so B is not whole. C would be readable by
        // itself but stands behind the damage, where nothing is read any more.
        QTest::newRow("garbled in the middle") << QByteArray("[{\"title\":\"A\"},{\"title\":\"B\"#},{\"title\":\"C\"}]")
                                               << cutAfter(1) + storedA;
        // Both kinds of damage in one value: the syntax message comes first, the unreadable record
        // after a semicolon. The 7 is left out of the count, which gives 2 for A and B.
        QTest::newRow("unreadable record, then cut short") << QByteArray("[{\"title\":\"A\"},7,{\"title\":\"B\"},{")
                                                           << cutAfter(2) + QStringLiteral("; 1 unreadable record(s), first: A game is not a JSON object")
                                                                  + storedA + storedB;
        // The list itself is complete, but a JSON text may hold nothing after its value, so this
        // is reported like a cut with the record kept.
        QTest::newRow("text after the list") << QByteArray("[{\"title\":\"A\"}] x") << cutAfter(1) + storedA;
        // The byte 0xFF cannot occur in UTF-8, so the text is refused at that point even though
        // its JSON structure is sound.
        QTest::newRow("invalid UTF-8") << QByteArray("[{\"title\":\"A\"},{\"title\":\"\xff\"}]") << cutAfter(1) + storedA;
        // No bytes at all is not the same as an empty list: it is reported as cut short after 0
        // records.
        QTest::newRow("empty text") << QByteArray() << cutAfter(0);
        // Sound JSON of another kind gets a message of its own, without a count, and the object is
        // not taken for a list of one game.
        QTest::newRow("an object") << QByteArray("{\"title\":\"A\"}") << QStringLiteral("not a JSON array");
        QTest::newRow("a number") << QByteArray("5") << QStringLiteral("not a JSON array");
    }
    void wholeLibraryValue()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, outcome);
        QCOMPARE(readOutcome(value), outcome);
    }

    // Notes, buddies and themes share one reader, built on the JSON library's.
    void noteListKeepsWholeRecordsBeforeTheDamage_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("damage");
        QTest::newRow("whole") << QByteArray(R"([{"title":"A"},{"title":"B"}])") << QStringList{"A", "B"} << QString();
        QTest::newRow("cut short") << QByteArray("[{\"title\":\"A\"},{\"title\":\"B\"},{\"title\":\"C\",\"cont")
                                   << QStringList{"A", "B"} << cutAfter(2);
        // The cut lies three levels deep, in an object in a list in the second note. What was
        // begun on any of these levels must be thrown away with that note.
        QTest::newRow("cut inside a nested value") << QByteArray(R"([{"title":"A"},{"title":"B","x":[{"y":)")
                                                   << QStringList{"A"} << cutAfter(1);
        // The extra brace comes after B is closed, so B is whole and counts, unlike in the library
        // row where the stray character is inside the record.
        QTest::newRow("garbled in the middle") << QByteArray(R"([{"title":"A"},{"title":"B"}},{"title":"C"}])")
                                               << QStringList{"A", "B"} << cutAfter(2);
        // The second note is sound JSON but has a date that cannot be read; B after it is still
        // kept, and the x then ends the reading. That makes two readable records and both
        // messages.
        QTest::newRow("unreadable record, then garbled") << QByteArray(R"([{"title":"A"},{"lastModified":"soon"},{"title":"B"}x])")
                                                         << QStringList{"A", "B"}
                                                         << cutAfter(2) + QStringLiteral("; 1 unreadable record(s), first: "
                                                                                         "\"lastModified\" is not an ISO-8601 date-time");
        QTest::newRow("an object") << QByteArray(R"({"title":"A"})") << QStringList() << QStringLiteral("not a JSON array");
    }
    void noteListKeepsWholeRecordsBeforeTheDamage()
    {
        QFETCH(QByteArray, value);
        QFETCH(QStringList, titles);
        QFETCH(QString, damage);
        const StoredList<Note> read = readStoredList<Note>(value);
        QStringList readTitles;
        for (const Note *note : read.records)
            readTitles << note->title();
        // Comes before the comparisons because a failing QCOMPARE returns at once and would leave
        // the records unfreed.
        qDeleteAll(read.records);
        QCOMPARE(readTitles, titles);
        QCOMPARE(read.damage, damage);
    }

    // The library's writer must give exactly the bytes of the games' JSON forms printed compactly.
    void libraryWriterMatchesJsonForms()
    {
        QString controls;
        // Collects the 32 characters from U+0000 to U+001F, which JSON allows in a string only in
        // escaped form. U+0000 is among them, so the writer must go by length and not stop at a
        // zero.
        for (char16_t c = 0; c < 0x20; ++c)
            controls += QChar(c);
        Game::Fields odd;
        // Mixes what must be escaped (quote and backslash) with what may stand as it is (slash,
        // U+007F, letters outside ASCII). The last character but two, U+1F3AE, takes two UTF-16
        // units and has to become one UTF-8 sequence.
        odd.title = QStringLiteral("Quote \" back\\slash / slash \u00e9 \U0001F3AE \u007f");
        odd.console = controls;
        odd.description = QStringLiteral("line\nbreak\ttab");
        odd.executablePath = QStringLiteral("C:\\Games\\Odd Game.exe");
        odd.type = GameType::emulation;
        odd.isCustomImage = true;
        // An empty tag must still be written as "" with its comma, and the last tag consists of
        // nothing but a character to escape.
        odd.tags = {QStringLiteral("a"), QString(), QStringLiteral("\"")};
        Game::Fields imported;
        imported.title = QStringLiteral("Lantern Fall");
        imported.launchUrl = QStringLiteral("steam://rungameid/620");
        imported.installDir = QStringLiteral("/s/common/Lantern \"Fall\"\n");
        imported.source = QStringLiteral("steam");
        imported.sourceId = QStringLiteral("620");
        // Leaves the title unset and fills the play fields instead, so keys are covered that the
        // other two games leave at their defaults.
        Game::Fields fromRoms;
        fromRoms.source = QStringLiteral("rom");
        fromRoms.lastPlayed = QDateTime(QDate(2026, 12, 14), QTime(21, 4, 5), Qt::UTC);
        fromRoms.playtimeSeconds = 42;
        fromRoms.isFavourite = true;
        // From no game at all, which must give [], to three. The same odd game stands on both
        // sides of a default one, so a value carried over from one record to the next would show.
        const QList<QList<Game::Fields>> lists = {{}, {Game::Fields()}, {odd, Game::Fields(), odd}, {imported, fromRoms, odd}};
        for (const QList<Game::Fields> &games : lists) {
            ordered_json array = ordered_json::array();
            for (const Game::Fields &fields : games)
                array.push_back(Game(fields).toJson());
            // Compares bytes, not parsed values, so key order, left-out keys, escapes and the lack
            // of spaces all have to agree.
            QCOMPARE(writeStoredGames(games), QByteArray::fromStdString(array.dump()));
        }
    }

    // A library written by an earlier build (games added by hand, in their ten keys) reads as it
    // did and is written back byte for byte.
    void earlierLibraryReadsAndWritesBackUnchanged()
    {
        // These are raw strings, so the \n in the second description is a backslash and an n, a
        // JSON escape. It becomes a real line break when read and must be written as the same two
        // characters again.
        const QByteArray earlier = R"([{"title":"Halo 2","console":"PC","imagePath":"C:/Covers/Halo 2.png",)"
                                   R"("description":"A local PC Game.","executablePath":"C:/Games/Halo 2/halo2.exe","romPath":"",)"
                                   R"("type":0,"isCustomImage":false,"playtime":"0h 0m","tags":["PC","Manual Add"]},)"
                                   R"({"title":"Ōkami","console":"PlayStation 2","imagePath":"/home/ana/okami.png",)"
                                   R"("description":"An Emulated Game.\nEmulator: /usr/bin/pcsx2","executablePath":"/usr/bin/pcsx2",)"
                                   R"("romPath":"/roms/Ōkami.iso","type":1,"isCustomImage":true,"playtime":"12h 5m","tags":[]}])";
        const StoredList<Game> read = readStoredList<Game>(earlier);
        QVERIFY(read.damage.isEmpty());
        QCOMPARE(read.records.size(), 2);
        QList<Game::Fields> games;
        for (const Game *game : read.records) {
            QVERIFY(!game->isStoreGame());
            QVERIFY(game->source().isEmpty() && game->sourceId().isEmpty() && game->installDir().isEmpty());
            // Takes the fields before the records are deleted below, since the writer works on
            // fields and not on Game objects.
            games << game->fields();
        }
        QCOMPARE(read.records.at(1)->title(), QStringLiteral("Ōkami"));
        QCOMPARE(read.records.at(1)->description(), QStringLiteral("An Emulated Game.\nEmulator: /usr/bin/pcsx2"));
        qDeleteAll(read.records);
        QCOMPARE(writeStoredGames(games), earlier);
    }

    void repeatedTextsAreStoredOnce()
    {
        const StoredList<Game> read = readStoredList<Game>(
            "[{\"console\":\"Nintendo 64\",\"tags\":[\"N64\"]},{\"console\":\"Nintendo 64\",\"tags\":[\"N64\"]}]");
        QCOMPARE(read.records.size(), 2);
        // Compares addresses, not contents: two equal texts pass only if they share one buffer.
        // QString and QList share their data when copied, so a reader that reuses a text it has
        // already seen saves memory in libraries where console names and tags repeat.
        QVERIFY(read.records.at(0)->console().constData() == read.records.at(1)->console().constData());
        QVERIFY(read.records.at(0)->tags().constData() == read.records.at(1)->tags().constData());
        qDeleteAll(read.records);
    }
};

QUELO_TEST(StoredListTest)
#include "StoredListTest.moc"
