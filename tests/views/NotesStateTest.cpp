#include "model/DataService.h"
#include "views/NoteDialogState.h"
#include "views/NoteTexts.h"
#include "views/NotesViewState.h"
#include "platform/QueloAudio.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QTest>

namespace {
const LocalMoment longAgo{QDateTime(QDate(2024, 1, 2), QTime(9, 30)), 0};

// Fills the store with notes titled as given, all last changed long ago.
void seedNotes(const QStringList &titles)
{
    TestEnvironment::freshStore();
    for (const QString &title : titles) {
        auto *note = new Note(title, title + QStringLiteral(" body"));
        note->setLastModified(longAgo);
        DataService::notes()->append(note);
    }
    QueloAudio::resetCounts();
}

QStringList titles()
{
    QStringList list;
    for (const Note *note : DataService::notes()->items())
        list << note->title();
    return list;
}

// The titles as they come back from the store after a restart.
QStringList storedTitles()
{
    TestEnvironment::reopenStore();
    return titles();
}
}

class NotesStateTest : public QObject
{
    Q_OBJECT

private slots:
    void newNoteGoesToTheFront()
    {
        seedNotes({QStringLiteral("A"), QStringLiteral("B")});
        NotesViewState page;
        page.showNoteDialog();
        NoteDialogState *dialog = page.noteDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->heading(), QStringLiteral("New Note"));
        QVERIFY(!dialog->isEditing());
        QCOMPARE(dialog->workingTitle(), QString());
        dialog->setWorkingTitle(QStringLiteral("Fresh"));
        dialog->setWorkingContent(QStringLiteral("thoughts"));
        dialog->save();

        QVERIFY(!page.noteDialog());
        QCOMPARE(titles(), QStringList({"Fresh", "A", "B"}));
        QCOMPARE(DataService::notes()->at(0)->content(), QStringLiteral("thoughts"));
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 2);  // opening and "Save"
        QCOMPARE(storedTitles(), QStringList({"Fresh", "A", "B"}));
    }

    void editKeepsPlaceAndRestamps_data()
    {
        QTest::addColumn<QString>("newTitle");
        QTest::newRow("changed") << QStringLiteral("C edited");
        QTest::newRow("saved unchanged") << QStringLiteral("C");
    }
    void editKeepsPlaceAndRestamps()
    {
        QFETCH(QString, newTitle);
        seedNotes({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
        Note *third = DataService::notes()->at(2);
        NotesViewState page;
        page.showNoteDialog(third, 2);
        NoteDialogState *dialog = page.noteDialog();
        QCOMPARE(dialog->heading(), QStringLiteral("Edit Note"));
        QCOMPARE(dialog->workingTitle(), QStringLiteral("C"));
        QCOMPARE(dialog->workingContent(), QStringLiteral("C body"));
        dialog->setWorkingTitle(newTitle);
        dialog->save();

        const QStringList expected{"A", "B", newTitle, "D"};
        QCOMPARE(titles(), expected);
        QCOMPARE(DataService::notes()->at(2)->lastModifiedTime().date(), QDate::currentDate());
        QCOMPARE(DataService::notes()->at(1)->lastModified(), longAgo);
        QCOMPARE(storedTitles(), expected);
        QCOMPARE(DataService::notes()->at(2)->lastModifiedTime().date(), QDate::currentDate());
    }

    void deleteKeepsTheOthersInOrder()
    {
        seedNotes({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        NotesViewState page;
        page.showNoteDialog(DataService::notes()->at(1), 1);
        page.noteDialog()->deleteNote();
        QVERIFY(!page.noteDialog());
        QCOMPARE(titles(), QStringList({"A", "C"}));
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 2);
        QCOMPARE(storedTitles(), QStringList({"A", "C"}));
    }

    void dismissingChangesNothing_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::newRow("editing") << true;
        QTest::newRow("new note") << false;
    }
    void dismissingChangesNothing()
    {
        QFETCH(bool, editing);
        seedNotes({QStringLiteral("A"), QStringLiteral("B")});
        Note *first = DataService::notes()->at(0);
        NotesViewState page;
        page.showNoteDialog(editing ? first : nullptr, editing ? 0 : -1);
        page.noteDialog()->setWorkingTitle(QStringLiteral("typed"));
        page.noteDialog()->setWorkingContent(QStringLiteral("typed too"));
        page.noteDialog()->dismiss();

        QVERIFY(!page.noteDialog());
        QCOMPARE(DataService::notes()->at(0), first);
        QCOMPARE(titles(), QStringList({"A", "B"}));
        QCOMPARE(first->lastModified(), longAgo);
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 1);  // only the opening
    }

    // A dialog whose note is no longer at its place (the list changed under it) touches nothing.
    void staleIndexChangesNothing()
    {
        seedNotes({QStringLiteral("A"), QStringLiteral("B")});
        NotesViewState page;
        page.showNoteDialog(DataService::notes()->at(0), 1);
        page.noteDialog()->setWorkingTitle(QStringLiteral("X"));
        page.noteDialog()->save();
        page.showNoteDialog(DataService::notes()->at(0), 1);
        page.noteDialog()->deleteNote();
        QCOMPARE(titles(), QStringList({"A", "B"}));
        QVERIFY(!page.noteDialog());
    }

    void cardTexts_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<QString>("shownDate");
        QTest::newRow("single digits") << "Plans" << QDate(2025, 3, 7) << "Plans" << "3/7/2025";
        QTest::newRow("double digits") << "Gifts" << QDate(2024, 12, 25) << "Gifts" << "12/25/2024";
        QTest::newRow("empty title") << "" << QDate(2025, 10, 1) << "Untitled Note" << "10/1/2025";
        QTest::newRow("spaces are a title") << "  " << QDate(999, 1, 9) << "  " << "1/9/0999";
    }
    void cardTexts()
    {
        QFETCH(QString, title);
        QFETCH(QDate, day);
        QFETCH(QString, shownTitle);
        QFETCH(QString, shownDate);
        Note note(title, QString());
        note.setLastModified({QDateTime(day, QTime(23, 59)), 0});
        QCOMPARE(NoteTexts::cardTitle(&note), shownTitle);
        QCOMPARE(NoteTexts::dateText(&note), shownDate);
    }

    void gridTilesAreAtMost350Wide_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<qreal>("tileWidth");
        QTest::newRow("one full tile") << 350.0 << 1 << 350.0;
        QTest::newRow("just over one") << 351.0 << 2 << 163.0;
        QTest::newRow("two full tiles") << 725.0 << 2 << 350.0;
        QTest::newRow("window 1280") << 1180.0 << 4 << 276.25;
        QTest::newRow("narrow") << 100.0 << 1 << 100.0;
    }
    void gridTilesAreAtMost350Wide()
    {
        QFETCH(qreal, width);
        QFETCH(int, columns);
        QFETCH(qreal, tileWidth);
        QCOMPARE(NotesViewState::columnsFor(width), columns);
        QCOMPARE(NotesViewState::tileWidthFor(width), tileWidth);
    }

    void emptyNoteIsSavedLikeAnyOther()
    {
        seedNotes({});
        NotesViewState page;
        page.showNoteDialog();
        page.noteDialog()->save();
        QCOMPARE(DataService::notes()->count(), 1);
        QCOMPARE(NoteTexts::cardTitle(DataService::notes()->at(0)), QStringLiteral("Untitled Note"));
        QCOMPARE(storedTitles(), QStringList({QString()}));
    }
};

QUELO_TEST(NotesStateTest)
#include "NotesStateTest.moc"
