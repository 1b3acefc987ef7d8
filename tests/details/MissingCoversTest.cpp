#include "TestEnvironment.h"
#include "model/Library.h"
#include "platform/CachingNetworkFactory.h"
#include "model/DataService.h"
#include "model/PlaceholderCover.h"
#include "details/MissingCovers.h"
#include "platform/Paths.h"
#include "SteamGridFixture.h"
#include "TestRegistry.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QNetworkDiskCache>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>
#include <memory>

namespace {
Game *addGame(const QString &title, const QString &imagePath = {}, const QString &steamAppId = {})
{
    Game::Fields fields;
    fields.title = title;
    fields.imagePath = imagePath;
    if (!steamAppId.isEmpty()) {
        fields.source = QStringLiteral("steam");
        fields.sourceId = steamAppId;
    }
    auto *game = new Game(fields);
    TestEnvironment::games()->append(game);
    return game;
}

QByteArray steamGameTarget(const QByteArray &appId) { return "/api/v2/games/steam/" + appId; }

// A picture answer that caches may keep for a day.
QString serveCachedPicture(SteamGridFixture &api, const QByteArray &path, const QString &word)
{
    LocalHttpServer::Reply reply;
    reply.body = SteamGridFixture::coverPng(word, Qt::darkBlue, Qt::black);
    reply.contentType = "image/png";
    reply.headers << qMakePair(QByteArray("Cache-Control"), QByteArray("max-age=86400"));
    api.server.serve(path, reply);
    return api.server.url(QString::fromLatin1(path)).toString();
}

// The times (ms from `clock`'s start) at which the server read each request, once `count` came.
QList<qint64> arrivals(const LocalHttpServer &server, int count, const QElapsedTimer &clock, int timeoutMs = 8000)
{
    QTest::qWaitFor([&] { return server.requests().size() >= count; }, timeoutMs);
    QList<qint64> times;
    for (const LocalHttpServer::Request &request : server.requests())
        times << request.receivedMs - clock.msecsSinceReference();
    return times;
}
}

// Finding missing covers against a local stand-in for SteamGridDB, with the real store and the
// real disk cache.
class MissingCoversTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MissingCovers> covers;

private slots:
    void init()
    {
        TestEnvironment::freshStore();
        covers = std::make_unique<MissingCovers>(TestEnvironment::library());
        covers->setPace({20, 300, 1200, 5000});
    }
    void cleanup() { covers.reset(); }

    // Steam games by their app id, the others by title; a game with a cover of its own is left
    // alone, one with the placeholder is not. The covers are stored and cached, and show offline.
    void findsCoversForGamesWithoutOne()
    {
        QString lanternCover;
        QString moonCover;
        {
            SteamGridFixture api;
            lanternCover = serveCachedPicture(api, "/cdn/lantern.png", QStringLiteral("Lantern"));
            moonCover = serveCachedPicture(api, "/cdn/moon.png", QStringLiteral("Moon"));
            api.server.serveJson(steamGameTarget("620"), R"({"success":true,"data":{"id":5,"name":"Lantern Fall"}})");
            api.server.serveJson(SteamGridFixture::gridsTarget(5), SteamGridFixture::gridsAnswer({"file:///etc/passwd", lanternCover}));
            api.serveGame("Moon%20Hopper", 6, {moonCover});
            api.server.serveJson(SteamGridFixture::searchTarget("Tidewater"), R"({"success":true,"data":[]})");
            Game *lantern = addGame(QStringLiteral("Lantern Fall"), {}, QStringLiteral("620"));
            Game *moon = addGame(QStringLiteral("Moon Hopper"), PlaceholderCover::forTitle(QStringLiteral("Moon Hopper")));
            Game *tidewater = addGame(QStringLiteral("Tidewater"));
            Game *covered = addGame(QStringLiteral("Has One"), QStringLiteral("/pictures/has-one.png"));
            QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));

            covers->start();
            QVERIFY(covers->running());
            QTRY_VERIFY(!covers->running());
            QCOMPARE(lantern->imagePath(), lanternCover);
            QVERIFY(!lantern->isCustomImage());
            QCOMPARE(moon->imagePath(), moonCover);
            QVERIFY(tidewater->imagePath().isEmpty());
            QCOMPARE(covered->imagePath(), QStringLiteral("/pictures/has-one.png"));
            QCOMPARE(covers->statusText(), QStringLiteral("Found 2 covers. 1 still without one."));
            QCOMPARE(api.server.targets(),
                     QList<QByteArray>({steamGameTarget("620"), SteamGridFixture::gridsTarget(5), "/cdn/lantern.png",
                                        SteamGridFixture::searchTarget("Moon%20Hopper"), SteamGridFixture::gridsTarget(6),
                                        "/cdn/moon.png", SteamGridFixture::searchTarget("Tidewater")}));
            for (const LocalHttpServer::Request &request : api.server.requests()) {
                const bool picture = request.target.startsWith("/cdn/");
                QCOMPARE(request.header("Authorization"), picture ? QByteArray() : QByteArray("Bearer ") + SteamGridFixture::apiKey);
            }
        }

        TestEnvironment::reopenStore();
        QCOMPARE(TestEnvironment::games()->at(0)->imagePath(), lanternCover);
        QCOMPARE(TestEnvironment::games()->at(1)->imagePath(), moonCover);

        // The server is gone: the covers come from the disk cache the window's pictures load through.
        QQmlEngine engine;
        engine.setNetworkAccessManagerFactory(new CachingNetworkFactory(Paths::imageCacheDir()));
        for (const QString &cover : {lanternCover, moonCover}) {
            QQmlComponent component(&engine);
            component.setData("import QtQuick\nImage { source: \"" + cover.toUtf8() + "\" }", QUrl());
            std::unique_ptr<QObject> image(component.create());
            QVERIFY2(image, qPrintable(component.errorString()));
            QTRY_VERIFY(image->property("status").toInt() != 2);  // not loading
            QCOMPARE(image->property("status").toInt(), 1);        // ready
            QCOMPARE(image->property("sourceSize").toSize(), QSize(300, 450));
        }
    }

    // A cover found is on disk within a few seconds, while the run goes on: a kill loses no more.
    void coverFoundIsSavedWhileTheRunGoesOn()
    {
        SteamGridFixture api;
        const QString cover = serveCachedPicture(api, "/cdn/lantern.png", QStringLiteral("Lantern"));
        api.serveGame("Lantern%20Fall", 5, {cover});
        LocalHttpServer::Reply slow;
        slow.body = R"({"success":true,"data":[]})";
        slow.delayMs = 30000;
        api.server.serve(SteamGridFixture::searchTarget("Tidewater"), slow);
        Game *lantern = addGame(QStringLiteral("Lantern Fall"));
        addGame(QStringLiteral("Tidewater"));
        TestEnvironment::storeLibrary();
        const auto storedCover = [] {
            DataService::flush();
            return KeyValueStore::storedListBytes(Paths::storeDir(), QStringLiteral("myLibrary")).value_or(QByteArray());
        };

        covers->start();
        QTRY_COMPARE(lantern->imagePath(), cover);
        QVERIFY(!storedCover().contains(cover.toUtf8()));
        QTRY_VERIFY_WITH_TIMEOUT(storedCover().contains(cover.toUtf8()), Library::foundCoversSavedWithinMs + 2000);
        QVERIFY(covers->running());
        covers->cancel();
    }

    void steamGameUnknownByItsIdIsSearchedByTitle()
    {
        SteamGridFixture api;
        const QString cover = serveCachedPicture(api, "/cdn/star.png", QStringLiteral("Star"));
        api.server.serveJson(steamGameTarget("730"), R"({"success":false,"errors":["Game not found"]})", 404);
        api.serveGame("Star%20Drift", 8, {cover});
        Game *star = addGame(QStringLiteral("Star Drift"), {}, QStringLiteral("730"));

        covers->start();
        QTRY_VERIFY(!covers->running());
        QCOMPARE(star->imagePath(), cover);
        QCOMPARE(api.server.targets().mid(0, 2), QList<QByteArray>({steamGameTarget("730"), SteamGridFixture::searchTarget("Star%20Drift")}));
    }

    // A busy service (429 or 503) is asked again, no sooner than it asked for or, when it did not
    // say, after a wait that grows.
    void busyServiceIsAskedAgainLater_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("retryAfter");  // "in 2 s": an HTTP date two seconds ahead
        QTest::addColumn<int>("leastWaitMs");
        QTest::newRow("429, one second") << 429 << QByteArray("1") << 1000;
        QTest::newRow("503, as a date") << 503 << QByteArray("in 2 s") << 900;
        QTest::newRow("503, no wait said") << 503 << QByteArray() << 300;
        QTest::newRow("429, wait unreadable") << 429 << QByteArray("soon") << 300;
    }
    void busyServiceIsAskedAgainLater()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, retryAfter);
        QFETCH(int, leastWaitMs);
        if (retryAfter == "in 2 s")
            retryAfter = QLocale::c().toString(QDateTime::currentDateTimeUtc().addSecs(2), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'")).toLatin1();
        SteamGridFixture api;
        LocalHttpServer::Reply busy;
        busy.status = status;
        if (!retryAfter.isEmpty())
            busy.headers << qMakePair(QByteArray("Retry-After"), retryAfter);
        api.server.serve(SteamGridFixture::searchTarget("Tidewater"), busy);
        Game *tidewater = addGame(QStringLiteral("Tidewater"));

        QElapsedTimer clock;
        clock.start();
        covers->start();
        const QList<qint64> first = arrivals(api.server, 2, clock);
        QCOMPARE(first.size(), 2);
        QVERIFY2(first.at(1) - first.at(0) >= leastWaitMs, qPrintable(QString::number(first.at(1) - first.at(0))));
        QVERIFY(covers->running());
        api.serveGame("Tidewater", 9, {serveCachedPicture(api, "/cdn/tide.png", QStringLiteral("Tide"))});
        QTRY_VERIFY_WITH_TIMEOUT(!covers->running(), 8000);
        QVERIFY(!tidewater->imagePath().isEmpty());
    }

    void noUnansweredBackToBackRequests()
    {
        SteamGridFixture api;
        for (const char *title : {"One", "Two", "Three", "Four"}) {
            api.server.serveJson(SteamGridFixture::searchTarget(title), R"({"success":true,"data":[]})");
            addGame(QString::fromLatin1(title));
        }
        covers->setPace({250, 300, 1200, 5000});
        QElapsedTimer clock;
        clock.start();
        covers->start();
        const QList<qint64> times = arrivals(api.server, 4, clock);
        QCOMPARE(times.size(), 4);
        for (int i = 1; i < times.size(); ++i)
            QVERIFY2(times.at(i) - times.at(i - 1) >= 240, qPrintable(QString::number(times.at(i) - times.at(i - 1))));
        QTRY_COMPARE(covers->statusText(), QStringLiteral("Found 0 covers. 4 still without one."));
    }

    void cancellingKeepsWhatWasFound()
    {
        SteamGridFixture api;
        api.serveGame("One", 1, {serveCachedPicture(api, "/cdn/one.png", QStringLiteral("One"))});
        LocalHttpServer::Reply slow;
        slow.body = R"({"success":true,"data":[{"id":2}]})";
        slow.delayMs = 400;
        api.server.serve(SteamGridFixture::searchTarget("Two"), slow);
        Game *one = addGame(QStringLiteral("One"));
        Game *two = addGame(QStringLiteral("Two"));

        covers->start();
        QTRY_COMPARE(api.server.requests().size(), 4);  // the search for "Two" is on its way
        covers->cancel();
        QVERIFY(!covers->running());
        QCOMPARE(covers->statusText(), QStringLiteral("Stopped after finding 1 cover."));
        QTest::qWait(700);
        QCOMPARE(api.server.requests().size(), 4);
        QVERIFY(!one->imagePath().isEmpty());
        QVERIFY(two->imagePath().isEmpty());
        TestEnvironment::reopenStore();
        QCOMPARE(TestEnvironment::games()->at(0)->imagePath(), one->imagePath());
    }

    void nothingToAskFor_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QString>("text");
        QTest::newRow("no key") << "" << "" << "Finding covers needs a SteamGridDB API key in quelo.ini.";
        QTest::newRow("every game has one") << SteamGridFixture::apiKey << "/pictures/one.png" << "Every game has a cover.";
    }
    void nothingToAskFor()
    {
        QFETCH(QString, key);
        QFETCH(QString, cover);
        QFETCH(QString, text);
        SteamGridFixture api;
        TestEnvironment::writeConfig({{QStringLiteral("steamGridBaseUrl"), api.server.url(QStringLiteral("/api/v2")).toString()},
                                      {QStringLiteral("steamGridApiKey"), key}});
        addGame(QStringLiteral("Tidewater"), cover);
        covers->start();
        QVERIFY(!covers->running());
        QCOMPARE(covers->statusText(), text);
        QTest::qWait(100);
        QVERIFY(api.server.requests().isEmpty());
    }
};

QUELO_TEST(MissingCoversTest)
#include "MissingCoversTest.moc"
