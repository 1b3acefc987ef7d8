#include "SteamGridFixture.h"
#include "details/SteamGridService.h"
#include "TestRegistry.h"

#include <QRegularExpression>
#include <QTest>
#include <optional>

namespace {
std::optional<QStringList> findCovers(const QString &title, QObject *context)
{
    std::optional<QStringList> result;
    SteamGridService::findCovers(title, context, [&result](const QStringList &covers) { result = covers; });
    (void)QTest::qWaitFor([&result] { return result.has_value(); }, 5000);  // nullopt when no answer came
    return result;
}

// A diagnostic line with the prefix that does not give the key away.
QRegularExpression logLine(const QString &prefix)
{
    return QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(prefix)
                              + QStringLiteral("(?!.*") + QString::fromLatin1(SteamGridFixture::apiKey) + QStringLiteral(").+$"));
}

const QRegularExpression anySteamGridLine(QStringLiteral("SteamGridDB"));
}

// The client against a real HTTP server on 127.0.0.1.
class SteamGridServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void searchSendsTheTrimmedEncodedTitleWithTheKey_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("trimmed, space and hyphen") << "  Half-Life 2 " << QByteArray("Half-Life%202");
        QTest::newRow("slash") << "AC/DC" << QByteArray("AC%2FDC");
        QTest::newRow("marks kept") << "A & B's (Game)!*~_." << QByteArray("A%20%26%20B's%20(Game)!*~_.");
        QTest::newRow("UTF-8, percent and hash") << "Pokémon 100%#?" << QByteArray("Pok%C3%A9mon%20100%25%23%3F");
    }
    void searchSendsTheTrimmedEncodedTitleWithTheKey()
    {
        QFETCH(QString, title);
        QFETCH(QByteArray, encoded);
        SteamGridFixture api;
        api.server.serveJson(SteamGridFixture::searchTarget(encoded), R"({"success":true,"data":[]})");
        QTest::failOnWarning(anySteamGridLine);

        QCOMPARE(findCovers(title, this), QStringList());
        QCOMPARE(api.server.targets(), QList<QByteArray>{SteamGridFixture::searchTarget(encoded)});
        QCOMPARE(api.server.requests().first().header("Authorization"),
                 QByteArray("Bearer ") + SteamGridFixture::apiKey);
    }

    void noRequestWithoutTitleOrKey_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("key");
        QTest::newRow("blank title") << " \t " << SteamGridFixture::apiKey;
        QTest::newRow("empty title") << "" << SteamGridFixture::apiKey;
        QTest::newRow("no key") << "Halo" << "";
        QTest::newRow("key that cannot be a header") << "Halo" << "abc def";
    }
    void noRequestWithoutTitleOrKey()
    {
        QFETCH(QString, title);
        QFETCH(QString, key);
        SteamGridFixture api;
        TestEnvironment::writeConfig({{QStringLiteral("steamGridBaseUrl"), api.server.url(QStringLiteral("/api/v2")).toString()},
                                      {QStringLiteral("steamGridApiKey"), key}});
        QCOMPARE(findCovers(title, this), QStringList());
        QTest::qWait(100);
        QVERIFY(api.server.requests().isEmpty());
    }

    void coversComeFromTheFirstMatchInTheServiceOrder()
    {
        SteamGridFixture api;
        api.server.serveJson(SteamGridFixture::searchTarget("Halo"),
                             R"({"success":true,"data":[{"id":42,"name":"Halo"},{"id":7}],"extra":1})");
        api.server.serveJson(SteamGridFixture::gridsTarget(42),
                             "{\"success\":true,\"data\":[{\"url\":\"https://cdn/a.png\"},{\"url\":\"\"},{\"id\":3},"
                             "{\"url\":null},{\"url\":\"https://cdn/b.png\"},{\"url\":\"https://cdn/a.png\"}]}");
        QTest::failOnWarning(anySteamGridLine);

        QCOMPARE(findCovers(QStringLiteral("Halo"), this),
                 QStringList({"https://cdn/a.png", "https://cdn/b.png", "https://cdn/a.png"}));
        QCOMPARE(api.server.targets(),
                 QList<QByteArray>({SteamGridFixture::searchTarget("Halo"), SteamGridFixture::gridsTarget(42)}));
        QCOMPARE(api.server.requests().last().header("Authorization"), QByteArray("Bearer ") + SteamGridFixture::apiKey);
    }

    void unusableSearchAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("logged");
        QTest::newRow("401") << 401 << QByteArray(R"({"success":false})") << false;
        QTest::newRow("404") << 404 << QByteArray("not found") << false;
        QTest::newRow("success as text") << 200 << QByteArray(R"({"success":"true","data":[{"id":1}]})") << false;
        QTest::newRow("success false") << 200 << QByteArray(R"({"success":false,"data":[{"id":1}]})") << false;
        QTest::newRow("no success") << 200 << QByteArray(R"({"data":[{"id":1}]})") << false;
        QTest::newRow("not JSON") << 200 << QByteArray("<html>busy</html>") << true;
        QTest::newRow("data not a list") << 200 << QByteArray(R"({"success":true,"data":{"id":1}})") << true;
        QTest::newRow("id as text") << 200 << QByteArray(R"({"success":true,"data":[{"id":"1"}]})") << true;
        QTest::newRow("id not whole") << 200 << QByteArray(R"({"success":true,"data":[{"id":1.5}]})") << true;
        QTest::newRow("match not an object") << 200 << QByteArray(R"({"success":true,"data":[1]})") << true;
        QTest::newRow("fuzz: id beyond 64 bits")
            << 200 << QByteArray(R"({"success":true,"data":[{"id":18446744073709551615,"release_date":true},{"ixeme":"Halo"}]})")
            << true;
    }
    void unusableSearchAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, logged);
        SteamGridFixture api;
        api.server.serveJson(SteamGridFixture::searchTarget("Halo"), body, status);
        if (logged)
            QTest::ignoreMessage(QtWarningMsg, logLine(QStringLiteral("SteamGridDB search failed: ")));
        else
            QTest::failOnWarning(anySteamGridLine);

        QCOMPARE(findCovers(QStringLiteral("Halo"), this), QStringList());
        QCOMPARE(api.server.requests().size(), 1);
    }

    void unusableGridsAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("logged");
        QTest::newRow("401") << 401 << QByteArray(R"({"success":false})") << false;
        QTest::newRow("success as text") << 200 << QByteArray(R"({"success":"true","data":[{"url":"u"}]})") << false;
        QTest::newRow("not JSON") << 200 << QByteArray("{") << true;
        QTest::newRow("data not a list") << 200 << QByteArray(R"({"success":true,"data":null})") << true;
        QTest::newRow("url not text") << 200 << QByteArray(R"({"success":true,"data":[{"url":"u"},{"url":5}]})") << true;
        QTest::newRow("grid not an object") << 200 << QByteArray(R"({"success":true,"data":["u"]})") << true;
    }
    void unusableGridsAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, logged);
        SteamGridFixture api;
        api.server.serveJson(SteamGridFixture::searchTarget("Halo"), R"({"success":true,"data":[{"id":9}]})");
        api.server.serveJson(SteamGridFixture::gridsTarget(9), body, status);
        if (logged)
            QTest::ignoreMessage(QtWarningMsg, logLine(QStringLiteral("SteamGridDB grids failed: ")));
        else
            QTest::failOnWarning(anySteamGridLine);

        QCOMPARE(findCovers(QStringLiteral("Halo"), this), QStringList());
        QCOMPARE(api.server.requests().size(), 2);
    }

    // An answer past the cap fails as soon as that is known, whether its length is announced or not.
    void answersAreCapped_data()
    {
        QTest::addColumn<bool>("grids");  // else the search answer
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("announceLength");
        const qint64 cap = SteamGridService::maxAnswerBytes;
        QTest::newRow("search at the cap") << false << cap << true;
        QTest::newRow("search past the cap") << false << cap + 1 << true;
        QTest::newRow("search far past the cap, length not announced") << false << 8 * cap << false;
        QTest::newRow("grids at the cap, length not announced") << true << cap << false;
        QTest::newRow("grids past the cap") << true << cap + 1 << true;
        QTest::newRow("grids past the cap, length not announced") << true << cap + 1 << false;
    }
    void answersAreCapped()
    {
        QFETCH(bool, grids);
        QFETCH(qint64, size);
        QFETCH(bool, announceLength);
        const auto padded = [size](const QByteArray &json) { return json + QByteArray(size - json.size(), ' '); };
        SteamGridFixture api;
        LocalHttpServer::Reply search{200, R"({"success":true,"data":[{"id":9}]})"};
        LocalHttpServer::Reply covers{200, SteamGridFixture::gridsAnswer({QStringLiteral("https://cdn/9.png")})};
        LocalHttpServer::Reply &answer = grids ? covers : search;
        answer.body = padded(answer.body);
        answer.announceLength = announceLength;
        api.server.serve(SteamGridFixture::searchTarget("Halo"), search);
        api.server.serve(SteamGridFixture::gridsTarget(9), covers);
        const bool tooLarge = size > SteamGridService::maxAnswerBytes;
        if (tooLarge) {
            const QString prefix = grids ? QStringLiteral("SteamGridDB grids failed: ") : QStringLiteral("SteamGridDB search failed: ");
            QTest::ignoreMessage(QtWarningMsg, QStringLiteral("%1answer larger than %2 bytes").arg(prefix).arg(SteamGridService::maxAnswerBytes).toUtf8().constData());
        }
        QCOMPARE(findCovers(QStringLiteral("Halo"), this), tooLarge ? QStringList() : QStringList{QStringLiteral("https://cdn/9.png")});
        QCOMPARE(api.server.requests().size(), grids || !tooLarge ? 2 : 1);
    }

    void connectionFailureIsLogged()
    {
        quint16 closedPort = 0;
        {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost);
            closedPort = probe.serverPort();
        }
        TestEnvironment::writeConfig({{QStringLiteral("steamGridBaseUrl"), QStringLiteral("http://127.0.0.1:%1/api/v2").arg(closedPort)},
                                      {QStringLiteral("steamGridApiKey"), QString::fromLatin1(SteamGridFixture::apiKey)}});
        QTest::ignoreMessage(QtWarningMsg, logLine(QStringLiteral("SteamGridDB search failed: ")));
        QCOMPARE(findCovers(QStringLiteral("Halo"), this), QStringList());
    }

    // The key goes only where the configuration points; a redirect elsewhere is followed without it.
    void redirectsKeepTheKeyOnItsOrigin()
    {
        SteamGridFixture api;
        LocalHttpServer elsewhere;
        api.server.redirect(SteamGridFixture::searchTarget("Halo"), api.server.url(QStringLiteral("/moved/search")));
        api.server.serveJson("/moved/search", R"({"success":true,"data":[{"id":5}]})");
        api.server.redirect(SteamGridFixture::gridsTarget(5), elsewhere.url(QStringLiteral("/grids")), 307);
        elsewhere.serveJson("/grids", SteamGridFixture::gridsAnswer({"https://cdn/x.png"}));

        QCOMPARE(findCovers(QStringLiteral("Halo"), this), QStringList{"https://cdn/x.png"});
        QCOMPARE(api.server.targets(), QList<QByteArray>({SteamGridFixture::searchTarget("Halo"), "/moved/search",
                                                          SteamGridFixture::gridsTarget(5)}));
        for (const LocalHttpServer::Request &request : api.server.requests())
            QCOMPARE(request.header("Authorization"), QByteArray("Bearer ") + SteamGridFixture::apiKey);
        QCOMPARE(elsewhere.requests().size(), 1);
        QVERIFY(!elsewhere.requests().first().hasHeader("Authorization"));
    }

    // "//host/path" keeps the scheme and changes the host: the key stays behind.
    void protocolRelativeRedirectGoesToThatHostWithoutTheKey()
    {
        SteamGridFixture api;
        LocalHttpServer elsewhere;
        const QUrl target = elsewhere.url(QStringLiteral("/grids"));
        api.server.serveJson(SteamGridFixture::searchTarget("Halo"), R"({"success":true,"data":[{"id":5}]})");
        api.server.redirect(SteamGridFixture::gridsTarget(5), QUrl(QStringLiteral("//127.0.0.1:%1/grids").arg(target.port())));
        elsewhere.serveJson("/grids", SteamGridFixture::gridsAnswer({"https://cdn/x.png"}));

        QCOMPARE(findCovers(QStringLiteral("Halo"), this), QStringList{"https://cdn/x.png"});
        QCOMPARE(api.server.requests().size(), 2);
        QCOMPARE(elsewhere.requests().size(), 1);
        QVERIFY(!elsewhere.requests().first().hasHeader("Authorization"));
    }

    void endlessRedirectsEndInAFailure()
    {
        SteamGridFixture api;
        api.server.redirect(SteamGridFixture::searchTarget("Halo"), api.server.url(QStringLiteral("/api/v2/search/autocomplete/Halo")));
        QTest::ignoreMessage(QtWarningMsg, logLine(QStringLiteral("SteamGridDB search failed: ")));
        QCOMPARE(findCovers(QStringLiteral("Halo"), this), QStringList());
        QCOMPARE(api.server.requests().size(), 1 + HttpClient::maxRedirects);
    }

    void answerIsDroppedWhenItsContextGoes()
    {
        SteamGridFixture api;
        LocalHttpServer::Reply slow;
        slow.body = R"({"success":true,"data":[]})";
        slow.delayMs = 200;
        api.server.serve(SteamGridFixture::searchTarget("Halo"), slow);
        bool answered = false;
        auto context = std::make_unique<QObject>();
        SteamGridService::findCovers(QStringLiteral("Halo"), context.get(), [&answered](const QStringList &) { answered = true; });
        context.reset();
        QTest::qWait(500);
        QCOMPARE(api.server.requests().size(), 1);
        QVERIFY(!answered);
    }

    // The answer to "the game of this Steam app id": its "data" is one game, not a list.
    void steamGameAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("id");  // -1: none
        QTest::addColumn<bool>("failed");
        QTest::newRow("a game") << QByteArray(R"({"success":true,"data":{"id":5248,"name":"Lantern Fall","types":["steam"]}})")
                                << qint64(5248) << false;
        QTest::newRow("not found") << QByteArray(R"({"success":false,"errors":["Game not found"]})") << qint64(-1) << false;
        QTest::newRow("data a list") << QByteArray(R"({"success":true,"data":[{"id":1}]})") << qint64(-1) << true;
        QTest::newRow("no id") << QByteArray(R"({"success":true,"data":{"name":"x"}})") << qint64(-1) << true;
        QTest::newRow("id as text") << QByteArray(R"({"success":true,"data":{"id":"7"}})") << qint64(-1) << true;
        QTest::newRow("id beyond 64 bits") << QByteArray(R"({"success":true,"data":{"id":18446744073709551615}})") << qint64(-1) << true;
        QTest::newRow("not JSON") << QByteArray("<html>") << qint64(-1) << true;
    }
    void steamGameAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(qint64, id);
        QFETCH(bool, failed);
        const auto reading = SteamGridAnswer::steamGameId(body);
        QCOMPARE(reading.value.value_or(-1), id);
        QCOMPARE(!reading.failure.isEmpty(), failed);
    }
};

QUELO_TEST(SteamGridServiceTest)
#include "SteamGridServiceTest.moc"
