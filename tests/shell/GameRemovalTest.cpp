#include "model/DataService.h"
#include "DetailSeed.h"
#include "platform/QueloAudio.h"
#include "shell/QueloShellState.h"
#include "shell/RemoveGameConfirmation.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QTest>

namespace {
QStringList storedTitles()
{
    TestEnvironment::reopenStore();
    QStringList titles;
    for (const Game *game : TestEnvironment::games()->items())
        titles << game->title();
    return titles;
}
}

class GameRemovalTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestEnvironment::freshStore();
        QueloAudio::resetCounts();
    }

    void questionQuotesTheTitleUnchanged_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("question");
        QTest::newRow("plain") << QStringLiteral("Halo")
                               << QStringLiteral("Remove \"Halo\" from your library?\n"
                                                 "This won't delete any files on your disk.");
        QTest::newRow("quotation marks") << QStringLiteral("The \"Best\" Game")
                                         << QStringLiteral("Remove \"The \"Best\" Game\" from your library?\n"
                                                           "This won't delete any files on your disk.");
        QTest::newRow("empty") << QString()
                               << QStringLiteral("Remove \"\" from your library?\n"
                                                 "This won't delete any files on your disk.");
    }
    void questionQuotesTheTitleUnchanged()
    {
        QFETCH(QString, title);
        QFETCH(QString, question);
        QueloShellState shell;
        Game *game = DetailSeed::addStoredGame(title);
        shell.confirmRemoveGame(game);
        QCOMPARE(shell.removeConfirmation()->game(), game);
        QCOMPARE(shell.removeConfirmation()->question(), question);
    }

    void confirmingRemovesOnlyThatGame_data()
    {
        QTest::addColumn<bool>("removeTheSelected");
        QTest::newRow("the game whose details are open") << true;
        QTest::newRow("another game") << false;
    }
    void confirmingRemovesOnlyThatGame()
    {
        QFETCH(bool, removeTheSelected);
        QueloShellState shell;
        Game *halo = DetailSeed::addStoredGame(QStringLiteral("Halo"));
        Game *doom = DetailSeed::addStoredGame(QStringLiteral("Doom"));
        shell.openDetails(halo);
        Game *removed = removeTheSelected ? halo : doom;
        const QString removedTitle = removed->title();

        shell.confirmRemoveGame(removed);
        QueloAudio::resetCounts();
        shell.removeConfirmation()->confirm();

        QVERIFY(!shell.removeConfirmation()->isOpen());
        QCOMPARE(shell.selectedGame(), removeTheSelected ? nullptr : halo);
        QCOMPARE(shell.statusMessage(), QStringLiteral("Removed ") + removedTitle + QLatin1Char('.'));
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 1);
        QCOMPARE(storedTitles(), QStringList({removeTheSelected ? QStringLiteral("Doom") : QStringLiteral("Halo")}));
    }

    void dismissingRemovesAndSavesNothing()
    {
        QueloShellState shell;
        Game *halo = DetailSeed::addStoredGame(QStringLiteral("Halo"));
        shell.openDetails(halo);
        const QString status = shell.statusMessage();
        // An unsaved rename shows whether anything wrote the library.
        halo->setTitle(QStringLiteral("Unsaved"));
        shell.confirmRemoveGame(halo);
        QueloAudio::resetCounts();

        shell.removeConfirmation()->dismiss();

        QVERIFY(!shell.removeConfirmation()->isOpen());
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 0);
        QCOMPARE(shell.selectedGame(), halo);
        QCOMPARE(shell.statusMessage(), status);
        QCOMPARE(TestEnvironment::games()->count(), 1);
        QCOMPARE(storedTitles(), QStringList({QStringLiteral("Halo")}));
    }

    void aGameThatAlreadyLeftTheLibraryIsNotReportedRemoved()
    {
        QueloShellState shell;
        Game *halo = DetailSeed::addStoredGame(QStringLiteral("Halo"));
        shell.setStatusMessage(QStringLiteral("Ready."));
        shell.confirmRemoveGame(halo);
        TestEnvironment::games()->remove(halo);  // the entry is gone, the object lives on a moment
        shell.removeConfirmation()->confirm();
        QVERIFY(!shell.removeConfirmation()->isOpen());
        QCOMPARE(shell.statusMessage(), QStringLiteral("Ready."));
    }
};

QUELO_TEST(GameRemovalTest)
#include "GameRemovalTest.moc"
