#include "import/HeroicReader.h"
#include "TestRegistry.h"

#include <QTest>

namespace {

using Reader = HeroicReader::Reading<QList<HeroicReader::InstalledGame>> (*)(QByteArrayView);

// "app name|title|install path" for each game.
QStringList describe(const QList<HeroicReader::InstalledGame> &games)
{
    QStringList lines;
    for (const HeroicReader::InstalledGame &game : games)
        lines << game.appName + u'|' + game.title + u'|' + game.installPath;
    return lines;
}

QByteArray nestedArrays(int depth)
{
    return QByteArray("[").repeated(depth) + QByteArray("]").repeated(depth);
}

}

Q_DECLARE_METATYPE(Reader)

class HeroicReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void installedLists_data()
    {
        QTest::addColumn<Reader>("reader");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("games");
        const Reader epic = HeroicReader::epicInstalled;
        const Reader gog = HeroicReader::gogInstalled;
        const Reader amazon = HeroicReader::amazonInstalled;
        const QByteArray longText = '"' + QByteArray(HeroicReader::maxTextLength + 1, 'x') + '"';

        QTest::newRow("epic")
            << epic
            << QByteArray(R"({"Sugar": {"app_name": "Sugar", "title": "Sugar Rush", "install_path": "/games/Sugar Rush",
                              "is_dlc": false, "version": "1.0", "executable": "Sugar.exe"},
                              "SugarMore": {"app_name": "SugarMore", "title": "More Sugar", "install_path": "/games/Sugar Rush", "is_dlc": true},
                              "Ōkami": {"app_name": "Ōkami", "title": "Ōkami HD", "install_path": "/games/大神"}})")
            << QStringList{"Sugar|Sugar Rush|/games/Sugar Rush", QStringLiteral("Ōkami|Ōkami HD|/games/大神")};
        QTest::newRow("epic entries of other shapes are left out")
            << epic
            << QByteArray(R"({"a": [], "b": {"app_name": "b", "title": "B"}, "c": {"app_name": 3, "title": "C", "install_path": "/c"},
                              "d": {"app_name": "d", "install_path": "/d"}, "e": {"app_name": "", "title": "E", "install_path": "/e"},
                              "f": {"app_name": "f", "title": "F", "install_path": )")
                   + longText + R"(}, "g": {"app_name": "g", "title": "G", "install_path": "/g", "is_dlc": "yes"}})"
            << QStringList{"d||/d", "g|G|/g"};
        QTest::newRow("a text starting with a byte-order mark keeps it")
            << epic << QByteArray("\xEF\xBB\xBF{\"a\": {\"app_name\": \"\xEF\xBB\xBF" "a\", \"title\": \"\xEF\xBB\xBF" "A\", \"install_path\": \"/a\"}}")
            << QStringList{QStringLiteral("\uFEFFa|\uFEFFA|/a")};
        QTest::newRow("epic, nothing installed") << epic << QByteArray("{}") << QStringList{};
        QTest::newRow("gog")
            << gog
            << QByteArray(R"({"installed": [{"platform": "windows", "executable": "", "install_path": "/games/Moon Hopper",
                              "install_size": "1 GiB", "is_dlc": false, "version": "1", "appName": "1207658924", "language": "en-US"},
                              {"appName": "1207658925", "install_path": "/games/Moon Hopper", "is_dlc": true},
                              {"appName": "1111", "install_path": "/games/Unnamed Quest", "platform": "linux"}, 5, null]})")
            << QStringList{"1207658924||/games/Moon Hopper", "1111||/games/Unnamed Quest"};
        QTest::newRow("amazon")
            << amazon
            << QByteArray(R"([{"id": "amzn1.adg.product.abc", "version": "v1", "path": "/games/Thing", "size": 1234},
                              {"id": "amzn1.adg.product.def"}, {"path": "/games/nameless"}])")
            << QStringList{"amzn1.adg.product.abc||/games/Thing"};
        const Reader sideload = HeroicReader::sideloaded;
        QTest::newRow("sideloaded")
            << sideload
            << QByteArray(R"({"games": [{"runner": "sideload", "app_name": "a1B2c3", "title": "Home Brew", "is_installed": true,
                              "install": {"executable": "/games/Home Brew/brew.sh", "platform": "linux"}, "folder_name": "/games/Home Brew"},
                              {"app_name": "gone", "title": "Removed", "is_installed": false, "install": {"executable": "/g/x.exe"}},
                              {"app_name": "web", "title": "A Page", "is_installed": true, "browserUrl": "https:\/\/example.org",
                               "install": {"executable": ""}},
                              {"app_name": "win", "title": "Win Game", "is_installed": true, "browserUrl": null,
                               "install": {"executable": "C:\\Games\\Win\\win.exe"}},
                              {"app_name": "bare", "title": "No Folder", "is_installed": true, "install": {"executable": "bare.exe"}},
                              {"app_name": "noinstall", "is_installed": true}, 4]})")
            << QStringList{"a1B2c3|Home Brew|/games/Home Brew", "win|Win Game|C:\\Games\\Win"};
    }
    void installedLists()
    {
        QFETCH(Reader, reader);
        QFETCH(QByteArray, json);
        QFETCH(QStringList, games);
        const auto reading = reader(json);
        QCOMPARE(reading.failure, QString());
        QCOMPARE(describe(reading.value), games);
    }

    void damagedListsGiveNothing_data()
    {
        QTest::addColumn<Reader>("reader");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("failure");  // the start of it
        const Reader epic = HeroicReader::epicInstalled;
        const Reader gog = HeroicReader::gogInstalled;
        const Reader amazon = HeroicReader::amazonInstalled;
        QTest::newRow("epic: a list") << epic << QByteArray("[]") << "the list is not an object";
        QTest::newRow("epic: cut short") << epic << QByteArray(R"({"a": {"app_name": "a")") << "[json.exception.parse_error.101]";
        QTest::newRow("epic: invalid UTF-8")
            << epic << QByteArray("{\"a\": {\"app_name\": \"\xff\", \"title\": \"A\", \"install_path\": \"/a\"}}") << "[json.exception.parse_error.101]";
        QTest::newRow("epic: empty") << epic << QByteArray() << "[json.exception.parse_error.101]";
        QTest::newRow("gog: no installed list") << gog << QByteArray(R"({"games": []})") << "\"installed\" is not a list";
        QTest::newRow("gog: installed is an object") << gog << QByteArray(R"({"installed": {}})") << "\"installed\" is not a list";
        QTest::newRow("amazon: an object") << amazon << QByteArray("{}") << "the list is not a list";
        QTest::newRow("too deep") << amazon << nestedArrays(HeroicReader::maxDepth + 1) << "nested deeper than 64";
        QTest::newRow("too large") << amazon << QByteArray(HeroicReader::maxBytes + 1, ' ') << "more than 67108864 bytes";
    }
    void damagedListsGiveNothing()
    {
        QFETCH(Reader, reader);
        QFETCH(QByteArray, json);
        QFETCH(QString, failure);
        const auto reading = reader(json);
        QVERIFY2(reading.failure.startsWith(failure), qPrintable(reading.failure));
        QVERIFY(reading.value.isEmpty());
    }

    void deepestNestingIsRead()
    {
        QByteArray json = "[{\"id\": \"a\", \"path\": \"/a\", \"extra\": " + nestedArrays(HeroicReader::maxDepth - 2) + "}]";
        const auto reading = HeroicReader::amazonInstalled(json);
        QCOMPARE(reading.failure, QString());
        QCOMPARE(describe(reading.value), QStringList{"a||/a"});
    }

    void titles_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("titles");  // "app name|title", sorted
        QTest::addColumn<QString>("failure");
        QTest::newRow("heroic's GOG cache")
            << QByteArray(R"({"games": [{"app_name": "1207658924", "title": "Moon Hopper", "runner": "gog", "art_square": "x.jpg"},
                              {"app_name": "1207658924", "title": "Later Duplicate"}, {"app_name": "9", "title": ""}, {"title": "No Name"}, 7]})")
            << QStringList{"1207658924|Moon Hopper"} << "";
        QTest::newRow("heroic's Amazon cache")
            << QByteArray(R"({"library": [{"app_name": "amzn1.adg.product.abc", "title": "Thing"}]})")
            << QStringList{"amzn1.adg.product.abc|Thing"} << "";
        QTest::newRow("amazon's own library: the product's id names it")
            << QByteArray(R"([{"id": "4c1a7b0e-entitlement", "product": {"id": "amzn1.adg.product.abc", "title": "Thing", "productDetail": {}}},
                              {"id": "amzn1.adg.product.def", "product": {"title": "No Product Id"}}, {"id": "x", "product": "y"}])")
            << QStringList{"amzn1.adg.product.abc|Thing"} << "";
        QTest::newRow("no list") << QByteArray(R"({"other": []})") << QStringList{} << "no \"games\" or \"library\" list";
        QTest::newRow("games not a list") << QByteArray(R"({"games": {}})") << QStringList{} << "the titles are not a list";
        QTest::newRow("text") << QByteArray(R"("games")") << QStringList{} << "the titles are not a list";
    }
    void titles()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, titles);
        QFETCH(QString, failure);
        const auto reading = HeroicReader::titles(json);
        QCOMPARE(reading.failure, failure);
        QStringList found;
        for (auto title = reading.value.cbegin(); title != reading.value.cend(); ++title)
            found << title.key() + u'|' + title.value();
        found.sort();
        QCOMPARE(found, titles);
    }

    void ownedGames_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("games");  // "app name|title", in the list's order
        QTest::addColumn<QString>("failure");
        const QByteArray longText = '"' + QByteArray(HeroicReader::maxTextLength + 1, 'x') + '"';
        QTest::newRow("epic cache, DLCs left out")
            << QByteArray(R"({"library": [{"runner": "legendary", "app_name": "Fjord", "title": "Fjord Tales", "install": {"is_dlc": false},
                              "is_installed": false}, {"app_name": "FjordPass", "title": "Pass", "install": {"is_dlc": true}},
                              {"app_name": "Old", "title": "Old DLC", "is_dlc": true}, {"app_name": "Bare", "title": "Bare"}]})")
            << QStringList{"Fjord|Fjord Tales", "Bare|Bare"} << "";
        QTest::newRow("gog cache")
            << QByteArray(R"({"games": [{"runner": "gog", "app_name": "1207658924", "title": "Moon Hopper", "install": {}}],
                              "totalGames": 1})")
            << QStringList{"1207658924|Moon Hopper"} << "";
        QTest::newRow("entries of other shapes are left out")
            << QByteArray(R"({"library": [7, [], {"app_name": 5, "title": "N"}, {"app_name": "a", "title": "  "}, {"app_name": "", "title": "E"},
                              {"app_name": "b"}, {"app_name": "c", "title": )") + longText + R"(}, {"app_name": "d", "title": "D", "install": "x"}]})"
            << QStringList{"d|D"} << "";
        QTest::newRow("no list") << QByteArray(R"({"other": []})") << QStringList{} << "no \"library\" or \"games\" list";
        QTest::newRow("list of another shape") << QByteArray(R"({"library": {}})") << QStringList{} << "no \"library\" or \"games\" list";
        QTest::newRow("not an object") << QByteArray("[]") << QStringList{} << "the library is not an object";
        QTest::newRow("cut short") << QByteArray(R"({"library": [{"app_name": "a", )") << QStringList{} << "*";
        QTest::newRow("nested too deep") << "{\"library\": " + nestedArrays(HeroicReader::maxDepth) + '}' << QStringList{}
                                         << "nested deeper than 64";
    }
    void ownedGames()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, games);
        QFETCH(QString, failure);
        const auto reading = HeroicReader::ownedGames(json);
        if (failure == u"*")
            QVERIFY(!reading.failure.isEmpty());
        else
            QCOMPARE(reading.failure, failure);
        QStringList found;
        for (const HeroicReader::OwnedGame &game : reading.value)
            found << game.appName + u'|' + game.title;
        QCOMPARE(found, games);
    }

    // Heroic's play records: the total in minutes, the moments as ISO 8601 text.
    void playRecords()
    {
        const auto reading = HeroicReader::playRecords(QByteArray(R"({
            "Sugar": {"firstPlayed": "2024-01-02T10:00:00.000Z", "lastPlayed": "2024-05-01T10:00:00.000Z", "totalPlayed": 754},
            "1207658924": {"lastPlayed": "2023-12-24T18:30:00.000Z"},
            "half": {"totalPlayed": 12.7},
            "odd": {"totalPlayed": -5, "lastPlayed": "yesterday"},
            "huge": {"totalPlayed": 1e300},
            "text": "not a record",
            "": {"totalPlayed": 3}})"));
        QCOMPARE(reading.failure, QString());
        using Record = HeroicReader::PlayRecord;
        const QHash<QString, Record> expected = {
            {"Sugar", Record{754, QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC)}},
            {"1207658924", Record{0, QDateTime(QDate(2023, 12, 24), QTime(18, 30), Qt::UTC)}},
            {"half", Record{12, {}}},
        };
        QCOMPARE(reading.value, expected);
        QCOMPARE(HeroicReader::playRecords("[]").failure, QStringLiteral("the records are not an object"));
    }
};

QUELO_TEST(HeroicReaderTest)
#include "HeroicReaderTest.moc"
