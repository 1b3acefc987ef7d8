#include "model/DataService.h"
#include "FakeFileDialogs.h"
#include "views/NetworkViewState.h"
#include "views/NoteDialogState.h"
#include "views/NotesViewState.h"
#include "platform/QueloAudio.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QTest>

namespace {
QStringList shownTitles(const QAbstractItemModel *model)
{
    QStringList titles;
    for (int row = 0; row < model->rowCount(); ++row)
        titles << model->index(row, 0).data(ObjectListModel::ObjectRole).value<Note *>()->title();
    return titles;
}

void seedNotes(int count)
{
    TestEnvironment::freshStore();
    // The list holds the newest first: "N7" ... "N1".
    for (int i = count; i >= 1; --i)
        DataService::notes()->append(new Note(QStringLiteral("N%1").arg(i), QString()));
}

QStringList buddyPaths()
{
    QStringList paths;
    for (const Buddy *buddy : DataService::buddies()->items())
        paths << buddy->imagePath();
    return paths;
}
}

class NetworkStateTest : public QObject
{
    Q_OBJECT

private slots:
    void recentNotesAreTheFirstFive_data()
    {
        QTest::addColumn<int>("notes");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("none") << 0 << QStringList();
        QTest::newRow("fewer than five") << 3 << QStringList{"N3", "N2", "N1"};
        QTest::newRow("seven") << 7 << QStringList{"N7", "N6", "N5", "N4", "N3"};
    }
    void recentNotesAreTheFirstFive()
    {
        QFETCH(int, notes);
        QFETCH(QStringList, shown);
        seedNotes(notes);
        NetworkViewState page;
        QCOMPARE(shownTitles(page.recentNotes()), shown);
    }

    // The strip follows the list while it changes: a new note pushes the fifth out, a deletion
    // brings the sixth in.
    void recentNotesFollowTheList()
    {
        seedNotes(7);
        NetworkViewState page;
        NotesViewState notesPage;
        notesPage.showNoteDialog();
        notesPage.noteDialog()->setWorkingTitle(QStringLiteral("New"));
        notesPage.noteDialog()->save();
        QCOMPARE(shownTitles(page.recentNotes()), QStringList({"New", "N7", "N6", "N5", "N4"}));

        notesPage.showNoteDialog(DataService::notes()->at(1), 1);
        notesPage.noteDialog()->deleteNote();
        QCOMPARE(shownTitles(page.recentNotes()), QStringList({"New", "N6", "N5", "N4", "N3"}));
    }

    // The games strip: the most recently played first, then the others in library order; a game
    // played now moves to the front.
    void gamesRecentlyPlayedFirst()
    {
        TestEnvironment::freshStore();
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (const auto &[title, daysAgo] : QList<QPair<QString, int>>{{"Never A", -1}, {"Week", 7}, {"Never B", -1}, {"Today", 0}}) {
            Game::Fields fields;
            fields.title = title;
            auto *game = new Game(fields);
            if (daysAgo >= 0)
                game->addPlay(60, now.addDays(-daysAgo));
            TestEnvironment::games()->append(game);
        }
        NetworkViewState network;
        const auto titles = [&] {
            QStringList list;
            for (int row = 0; row < network.games()->count(); ++row)
                list << network.games()->get(row)->title();
            return list;
        };
        QCOMPARE(titles(), QStringList({"Today", "Week", "Never A", "Never B"}));
        TestEnvironment::games()->at(2)->addPlay(60, now);
        QCOMPARE(titles(), QStringList({"Never B", "Today", "Week", "Never A"}));
    }

    void samePictureTwiceGivesTwoBuddies()
    {
        QueloAudio::resetCounts();
        ScopedDouble<FakeFileDialogs, FileDialogs> dialogs;
        const QString picture = TestEnvironment::makeFolder(QStringLiteral("pictures")) + QStringLiteral("/cat.png");
        dialogs.fake.answers = {{picture, {}}, {picture, {}}};
        NetworkViewState page;
        page.addBuddy();
        page.addBuddy();

        QCOMPARE(buddyPaths(), QStringList({picture, picture}));
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 2);
        QCOMPARE(dialogs.fake.requests.size(), 2);
        QVERIFY2(dialogs.fake.requests.at(0).nameFilters.join(QLatin1Char(' ')).contains(QLatin1String("*.png")),
                 "the picker offers image files only");

        // Removing one leaves the other; nothing is played and the file stays.
        QueloAudio::resetCounts();
        page.removeBuddy(DataService::buddies()->at(0));
        QCOMPARE(buddyPaths(), QStringList({picture}));
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 0);
        TestEnvironment::reopenStore();
        QCOMPARE(buddyPaths(), QStringList({picture}));
    }

    void newBuddyGoesToTheEnd()
    {
        TestEnvironment::freshStore();
        DataService::buddies()->append(new Buddy(QStringLiteral("/first.png")));
        ScopedDouble<FakeFileDialogs, FileDialogs> dialogs;
        dialogs.fake.answers = {{QStringLiteral("/second.png"), {}}};
        NetworkViewState page;
        page.addBuddy();
        QCOMPARE(buddyPaths(), QStringList({"/first.png", "/second.png"}));
    }

    void noPictureAddsNothing_data()
    {
        QTest::addColumn<QString>("error");
        QTest::newRow("cancelled") << QString();
        QTest::newRow("dialog failed") << QStringLiteral("no display");
    }
    void noPictureAddsNothing()
    {
        QFETCH(QString, error);
        TestEnvironment::freshStore();
        ScopedDouble<FakeFileDialogs, FileDialogs> dialogs;
        dialogs.fake.answers = {{QString(), error}};
        if (!error.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("File picker failed to open: ") + error));
        NetworkViewState page;
        page.addBuddy();
        QCOMPARE(DataService::buddies()->count(), 0);
        TestEnvironment::reopenStore();
        QCOMPARE(DataService::buddies()->count(), 0);
    }
};

QUELO_TEST(NetworkStateTest)
#include "NetworkStateTest.moc"
