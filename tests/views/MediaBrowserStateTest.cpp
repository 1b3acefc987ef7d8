#include "platform/Config.h"
#include "views/MediaBrowserViewState.h"
#include "platform/QueloAudio.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QTest>

class MediaBrowserStateTest : public QObject
{
    Q_OBJECT

private slots:
    void typedTextBecomesAnAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("address");
        QTest::newRow("bare host") << "example.org" << "https://example.org";
        QTest::newRow("http scheme") << "http://example.org/a" << "http://example.org/a";
        QTest::newRow("https scheme") << "https://example.org/a" << "https://example.org/a";
        QTest::newRow("scheme in capitals") << "HTTP://example.org" << "https://HTTP://example.org";
        QTest::newRow("host beginning with http") << "httpbin.org" << "httpbin.org";
        QTest::newRow("words, untrimmed") << " two words " << "https:// two words ";
        QTest::newRow("other scheme") << "file:///etc/passwd" << "https://file:///etc/passwd";
        QTest::newRow("empty") << "" << "https://";
    }
    void typedTextBecomesAnAddress()
    {
        QFETCH(QString, typed);
        QFETCH(QString, address);
        QCOMPARE(MediaBrowserViewState::addressFor(typed), address);
    }

    void startsAtTheConfiguredHome()
    {
        TestEnvironment::writeConfig({{QStringLiteral("webHomeUrl"), QStringLiteral("https://search.example/start")}});
        MediaBrowserViewState state;
        QCOMPARE(state.homeUrl(), QUrl(QStringLiteral("https://search.example/start")));
        QCOMPARE(state.addressText(), QStringLiteral("https://search.example/start"));
        QVERIFY(state.isLoading());
    }

    // Until the web view has handed itself over, only Enter sounds; nothing else happens.
    void nothingHappensBeforeTheViewIsReady()
    {
        QueloAudio::resetCounts();
        MediaBrowserViewState state;
        state.submitUrl(QStringLiteral("example.org"));
        state.goBack();
        state.goForward();
        state.reload();
        state.goHome();
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 1);
        QCOMPARE(state.addressText(), state.homeUrl().toString());
    }

    void addressFollowsTheVisitedHistory()
    {
        MediaBrowserViewState state;
        state.setAddressText(QStringLiteral("typed but not submitted"));
        state.historyUpdated(QUrl());
        QCOMPARE(state.addressText(), QStringLiteral("typed but not submitted"));
        state.historyUpdated(QUrl(QStringLiteral("https://example.org/a?q=1#top")));
        QCOMPARE(state.addressText(), QStringLiteral("https://example.org/a?q=1#top"));
    }
};

QUELO_TEST(MediaBrowserStateTest)
#include "MediaBrowserStateTest.moc"
