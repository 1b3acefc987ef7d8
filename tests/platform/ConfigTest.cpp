#include "Config.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QTest>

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
};

QUELO_TEST(ConfigTest)
#include "ConfigTest.moc"
