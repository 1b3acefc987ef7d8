#include "platform/CachingNetworkFactory.h"
#include "platform/Config.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QTest>
#include <memory>

class ConfigTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestEnvironment::writeConfig({}); }

    void missingFileGivesDefaults()
    {
        TestEnvironment::writeConfig({});
        QCOMPARE(Config::steamGridBaseUrl(), QUrl(QStringLiteral("https://www.steamgriddb.com/api/v2")));
        QCOMPARE(Config::steamGridApiKey(), QString());
        QCOMPARE(Config::placeholderBaseUrl(), QUrl(QStringLiteral("https://placehold.co")));
        QCOMPARE(Config::webHomeUrl().scheme(), QStringLiteral("https"));
    }

    void valuesAreRead()
    {
        TestEnvironment::writeConfig({{QStringLiteral("steamGridBaseUrl"), QStringLiteral("http://127.0.0.1:8080/api/")},
                                      {QStringLiteral("steamGridApiKey"), QStringLiteral(" secret-key ")},
                                      {QStringLiteral("webHomeUrl"), QStringLiteral("https://search.example")}});
        QCOMPARE(Config::steamGridBaseUrl(), QUrl(QStringLiteral("http://127.0.0.1:8080/api")));
        QCOMPARE(Config::steamGridApiKey(), QStringLiteral("secret-key"));
        QCOMPARE(Config::webHomeUrl(), QUrl(QStringLiteral("https://search.example")));
    }

    void unusableValueFallsBackAndNamesOnlyTheKey_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("no scheme") << "www.example.com";
        QTest::newRow("file scheme") << "file:///etc/passwd";
        QTest::newRow("empty") << "";
        QTest::newRow("no host") << "https://";
    }
    void unusableValueFallsBackAndNamesOnlyTheKey()
    {
        QFETCH(QString, value);
        QTest::ignoreMessage(QtWarningMsg, "Configuration value ignored: placeholderBaseUrl");
        TestEnvironment::writeConfig({{QStringLiteral("placeholderBaseUrl"), value}});
        QCOMPARE(Config::placeholderBaseUrl(), QUrl(QStringLiteral("https://placehold.co")));
    }

    // The API key goes with every request to this address: never in clear text over a network.
    void steamGridAddressKeepsTheKeyOffTheNetwork_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://grids.example/api/v2" << true;
        QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:8080/api" << true;
        QTest::newRow("http to another loopback address") << "http://127.0.0.2/api" << true;
        QTest::newRow("http to localhost") << "http://LocalHost:9000/api" << true;
        QTest::newRow("http to ::1") << "http://[::1]:9000/api" << true;
        QTest::newRow("http to the service") << "http://www.steamgriddb.com/api/v2" << false;
        QTest::newRow("http to a local network address") << "http://192.168.1.20/api" << false;
        QTest::newRow("http to a name that begins like loopback") << "http://127.0.0.1.example.com/api" << false;
        QTest::newRow("http to a name that begins like localhost") << "http://localhost.example/api" << false;
        QTest::newRow("ftp to loopback") << "ftp://127.0.0.1/api" << false;
    }
    void steamGridAddressKeepsTheKeyOffTheNetwork()
    {
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        if (!accepted)
            QTest::ignoreMessage(QtWarningMsg, "Configuration value ignored: steamGridBaseUrl");
        TestEnvironment::writeConfig({{QStringLiteral("steamGridBaseUrl"), value}});
        QCOMPARE(Config::steamGridBaseUrl(), QUrl(accepted ? value : QStringLiteral("https://www.steamgriddb.com/api/v2")));
    }

    // The Steam Web API key goes in every request's address: https only, plain http only to this
    // machine; a key or SteamID of another form is dropped, and only its key's name is told.
    void steamWebApiSettings_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("steamId");
        QTest::addColumn<QString>("ignored");  // the key named in the diagnostic line, or empty
        QTest::addColumn<QUrl>("usedAddress");
        QTest::addColumn<QString>("usedKey");
        QTest::addColumn<QString>("usedId");
        const QUrl steam(QStringLiteral("https://api.steampowered.com"));
        const QString key = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
        const QString id = QStringLiteral("76561197960287930");
        QTest::newRow("none") << "" << "" << "" << "" << steam << "" << "";
        QTest::newRow("key and id") << "" << " " + key + " " << id << "" << steam << key << id;
        QTest::newRow("http to loopback") << "http://127.0.0.1:9000/" << key << id << "" << QUrl("http://127.0.0.1:9000") << key << id;
        QTest::newRow("http to the service") << "http://api.steampowered.com" << key << id << "steamWebApiBaseUrl" << steam << key << id;
        QTest::newRow("key with a query in it") << "" << key + "&steamid=1" << id << "steamWebApiKey" << steam << "" << id;
        QTest::newRow("id not a number") << "" << key << "STEAM_0:0:11101" << "steamId" << steam << key << "";
    }
    void steamWebApiSettings()
    {
        QFETCH(QString, address);
        QFETCH(QString, key);
        QFETCH(QString, steamId);
        QFETCH(QString, ignored);
        QFETCH(QUrl, usedAddress);
        QFETCH(QString, usedKey);
        QFETCH(QString, usedId);
        if (!ignored.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Configuration value ignored: ") + ignored));
        QMap<QString, QString> values;
        if (!address.isEmpty())
            values.insert(QStringLiteral("steamWebApiBaseUrl"), address);
        values.insert(QStringLiteral("steamWebApiKey"), key);
        values.insert(QStringLiteral("steamId"), steamId);
        TestEnvironment::writeConfig(values);
        QCOMPARE(Config::steamWebApiBaseUrl(), usedAddress);
        QCOMPARE(Config::steamWebApiKey(), usedKey);
        QCOMPARE(Config::steamId(), usedId);
    }

    // The web pictures' disk cache keeps as much as the file says, within sensible bounds.
    void pictureCacheSizeIsRead_data()
    {
        QTest::addColumn<QString>("value");  // empty: no such key
        QTest::addColumn<int>("megabytes");
        QTest::addColumn<bool>("ignored");
        QTest::newRow("default") << QString() << 512 << false;
        QTest::newRow("larger") << "2048" << 2048 << false;
        QTest::newRow("smallest") << " 16 " << 16 << false;
        QTest::newRow("too small") << "15" << 512 << true;
        QTest::newRow("too large") << "1048577" << 512 << true;
        QTest::newRow("negative") << "-100" << 512 << true;
        QTest::newRow("not a number") << "lots" << 512 << true;
        QTest::newRow("with a unit") << "300MB" << 512 << true;
    }
    void pictureCacheSizeIsRead()
    {
        QFETCH(QString, value);
        QFETCH(int, megabytes);
        QFETCH(bool, ignored);
        if (ignored)
            QTest::ignoreMessage(QtWarningMsg, "Configuration value ignored: pictureCacheMegabytes");
        TestEnvironment::writeConfig(value.isEmpty() ? QMap<QString, QString>() : QMap<QString, QString>{{QStringLiteral("pictureCacheMegabytes"), value}});
        QCOMPARE(Config::pictureCacheBytes(), qint64(megabytes) * 1024 * 1024);
        const std::unique_ptr<QNetworkAccessManager> manager(CachingNetworkFactory(TestEnvironment::makeFolder(QStringLiteral("cache"))).create(nullptr));
        QCOMPARE(qobject_cast<QNetworkDiskCache *>(manager->cache())->maximumCacheSize(), qint64(megabytes) * 1024 * 1024);
    }

    // Other addresses carry no secret: plain http anywhere stays usable.
    void placeholderAddressMayBePlainHttp()
    {
        TestEnvironment::writeConfig({{QStringLiteral("placeholderBaseUrl"), QStringLiteral("http://pictures.example/base")}});
        QCOMPARE(Config::placeholderBaseUrl(), QUrl(QStringLiteral("http://pictures.example/base")));
    }
};

QUELO_TEST(ConfigTest)
#include "ConfigTest.moc"
