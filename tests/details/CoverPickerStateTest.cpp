#include "details/CoverPickerState.h"
#include "platform/Paths.h"
#include "platform/QueloAudio.h"
#include "SteamGridFixture.h"
#include "TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

using Phase = CoverPickerState::Phase;

class CoverPickerStateTest : public QObject
{
    Q_OBJECT

private slots:
    void headingQuotesTheTitleUnchanged()
    {
        CoverPickerState picker;
        SteamGridFixture api;
        picker.search(QStringLiteral(" The \"Best\" Game "));
        QCOMPARE(picker.heading(), QStringLiteral("Cover Art \u2014 \" The \"Best\" Game \""));
        QTRY_COMPARE(picker.phase(), Phase::noResult);
    }

    void searchEndsInResultsInTheirOrder()
    {
        SteamGridFixture api;
        api.serveGame("Halo", 1, {"https://cdn/1.png", "https://cdn/2.png"});
        CoverPickerState picker;
        picker.search(QStringLiteral("Halo"));
        QCOMPARE(picker.phase(), Phase::searching);
        QTRY_COMPARE(picker.phase(), Phase::results);
        QCOMPARE(picker.covers(), QStringList({"https://cdn/1.png", "https://cdn/2.png"}));
    }

    void emptySearchSaysWhy_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("explainsKey");
        QTest::newRow("nothing found") << "Halo" << SteamGridFixture::apiKey << false;
        QTest::newRow("blank title") << "  " << SteamGridFixture::apiKey << false;
        QTest::newRow("no key") << "Halo" << "" << true;
        QTest::newRow("blank title, no key") << "" << "" << false;
    }
    void emptySearchSaysWhy()
    {
        QFETCH(QString, title);
        QFETCH(QString, key);
        QFETCH(bool, explainsKey);
        SteamGridFixture api;
        api.server.serveJson(SteamGridFixture::searchTarget("Halo"), R"({"success":true,"data":[]})");
        TestEnvironment::writeConfig({{QStringLiteral("steamGridBaseUrl"), api.server.url(QStringLiteral("/api/v2")).toString()},
                                      {QStringLiteral("steamGridApiKey"), key}});
        CoverPickerState picker;
        picker.search(title);
        QTRY_COMPARE(picker.phase(), Phase::noResult);
        QVERIFY(picker.covers().isEmpty());
        if (explainsKey) {
            QVERIFY(picker.emptyText().contains(QStringLiteral("steamGridApiKey")));
            QVERIFY(picker.emptyText().contains(Paths::configFile()));
            QVERIFY(api.server.requests().isEmpty());
        } else {
            QCOMPARE(picker.emptyText(), QStringLiteral("No cover art found.\nTry simplifying the game title and search again."));
        }
    }

    void aCoverIsPickedOncePerOpening()
    {
        QueloAudio::resetCounts();
        SteamGridFixture api;
        CoverPickerState picker;
        QSignalSpy picked(&picker, &CoverPickerState::picked);
        picker.search(QStringLiteral("Halo"));
        QVERIFY(picker.pick(QStringLiteral("https://cdn/1.png")));
        QVERIFY(!picker.pick(QStringLiteral("https://cdn/2.png")));
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.first().first().toString(), QStringLiteral("https://cdn/1.png"));
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 1);

        picker.search(QStringLiteral("Halo"));  // opened again
        QVERIFY(picker.pick(QStringLiteral("https://cdn/2.png")));
        QCOMPARE(picked.size(), 2);
    }

    void gridFitsItsWidth_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<qreal>("tileWidth");
        QTest::newRow("picker area") << 620.0 << 4 << 146.0;
        QTest::newRow("exactly three maximum tiles") << 486.0 << 3 << 154.0;
        QTest::newRow("narrower than one tile") << 100.0 << 1 << 100.0;
    }
    void gridFitsItsWidth()
    {
        QFETCH(qreal, width);
        QFETCH(int, columns);
        QFETCH(qreal, tileWidth);
        QCOMPARE(CoverPickerState::columnCount(width), columns);
        const QSizeF tile = CoverPickerState::tileSize(width);
        QCOMPARE(tile.width(), tileWidth);
        QCOMPARE(tile.height(), tileWidth / 0.66);
    }

    void closingDropsTheAnswer()
    {
        SteamGridFixture api;
        LocalHttpServer::Reply slow;
        slow.body = R"({"success":true,"data":[{"id":1}]})";
        slow.delayMs = 200;
        api.server.serve(SteamGridFixture::searchTarget("Halo"), slow);
        api.serveGame("Other", 1, {"https://cdn/1.png"});
        CoverPickerState picker;
        picker.search(QStringLiteral("Halo"));
        picker.close();
        QTest::qWait(500);
        QCOMPARE(picker.phase(), Phase::searching);
        QCOMPARE(api.server.requests().size(), 1);
    }
};

QUELO_TEST(CoverPickerStateTest)
#include "CoverPickerStateTest.moc"
