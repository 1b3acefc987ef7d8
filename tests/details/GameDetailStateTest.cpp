#include "model/DataService.h"
#include "DetailSeed.h"
#include "details/GameDetailState.h"
#include "shell/QueloShellState.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

class GameDetailStateTest : public QObject
{
    Q_OBJECT

private slots:
    void relativeDay_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("text");
        QTest::newRow("today") << QDate(2026, 12, 15) << "today";
        QTest::newRow("yesterday") << QDate(2026, 12, 14) << "yesterday";
        QTest::newRow("two days") << QDate(2026, 12, 13) << "2 days ago";
        QTest::newRow("six days") << QDate(2026, 12, 9) << "6 days ago";
        QTest::newRow("a week: the date") << QDate(2026, 12, 8) << "8 December 2026";
        QTest::newRow("last year") << QDate(2025, 1, 3) << "3 January 2025";
        QTest::newRow("tomorrow (the clock was set back)") << QDate(2026, 12, 16) << "16 December 2026";
    }
    void relativeDay()
    {
        QFETCH(QDate, day);
        QFETCH(QString, text);
        QCOMPARE(GameDetailState::relativeDay(day, QDate(2026, 12, 15)), text);
    }

    // Days are the local calendar's: a run that ended late yesterday was yesterday, even when it
    // is less than a day ago; the text follows a new run and the clock passing midnight.
    void lastPlayedFollowsPlayAndClock()
    {
        Game game(Game::Fields{});
        GameDetailState detail;
        detail.setNow(QDateTime(QDate(2026, 12, 15), QTime(0, 30)));
        detail.setGame(&game);
        QCOMPARE(detail.lastPlayedText(), QString());
        QCOMPARE(detail.playtimeText(), QStringLiteral("0h 0m played"));

        QSignalSpy changed(&detail, &GameDetailState::playTextsChanged);
        game.addPlay(4000, QDateTime(QDate(2026, 12, 14), QTime(23, 50)));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(detail.playtimeText(), QStringLiteral("1h 6m played"));
        QCOMPARE(detail.lastPlayedText(), QStringLiteral("Last played yesterday"));

        detail.setNow(QDateTime(QDate(2026, 12, 15), QTime(0, 31)));
        QCOMPARE(changed.count(), 1);
        detail.setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(detail.lastPlayedText(), QStringLiteral("Last played 3 days ago"));
    }

    void favouriteButtonMarksAndUnmarks()
    {
        TestEnvironment::freshStore();
        QueloShellState shell;
        Game *halo = DetailSeed::addStoredGame(QStringLiteral("Halo"));
        GameDetailState detail;
        detail.setGame(halo);
        detail.setGameActions(&shell);
        QCOMPARE(detail.favouriteText(), QStringLiteral("Add to Favourites"));
        QSignalSpy changed(&detail, &GameDetailState::favouriteChanged);

        detail.toggleFavourite();
        QVERIFY(halo->isFavourite());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(detail.favouriteText(), QStringLiteral("Remove from Favourites"));
        QCOMPARE(detail.favouriteIcon(), QStringLiteral("favorite"));
        TestEnvironment::reopenStore();
        QVERIFY(TestEnvironment::games()->at(0)->isFavourite());
    }
};

QUELO_TEST(GameDetailStateTest)
#include "GameDetailStateTest.moc"
