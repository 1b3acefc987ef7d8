#include "DataService.h"
#include "QueloAudio.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "UiHarness.h"

#include <QPointer>
#include <QTest>
#include <memory>

// The notes page and its dialog in the real window.
class NotesPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<UiHarness> ui;

    QString text(const QString &objectName) const { return ui->property(objectName, "text").toString(); }
    bool dialogOpen() const { return ui->property(QStringLiteral("noteDialog"), "opened").toBool(); }

    // Shows a fresh notes page over the given notes (titles, newest first).
    void showPageWith(const QStringList &titles)
    {
        QPointer<QObject> page = ui->find(QStringLiteral("notesView"));
        if (page) {
            QVERIFY(ui->click(QStringLiteral("dockItem0")));
            QVERIFY(UiHarness::waitFor([&] { return page.isNull(); }));
        }
        QList<Note *> notes;
        for (const QString &title : titles)
            notes << new Note(title, title + QStringLiteral(" content"));
        DataService::notes()->reset(notes);
        QVERIFY(ui->click(QStringLiteral("dockItem3")));
        QVERIFY(UiHarness::waitFor([this] { return ui->find(QStringLiteral("notesView")) != nullptr; }));
        UiHarness::settle(500);
        QueloAudio::resetCounts();
    }

    QStringList titles() const
    {
        QStringList list;
        for (const Note *note : DataService::notes()->items())
            list << note->title();
        return list;
    }

private slots:
    void initTestCase()
    {
        DataService::saveUserName(QStringLiteral("Tester"));
        ui = std::make_unique<UiHarness>();
        QVERIFY(ui->waitUntilReady());
    }

    void cleanupTestCase()
    {
        ui.reset();
    }

    void emptyPageShowsOnlyTheHeader()
    {
        showPageWith({});
        QVERIFY(ui->item(QStringLiteral("newNoteButton"))->isVisible());
        QVERIFY(!ui->find(QStringLiteral("noteCard_0")));
    }

    void newNoteAppearsFirst()
    {
        showPageWith({QStringLiteral("Older")});
        QVERIFY(ui->click(QStringLiteral("newNoteButton")));
        QVERIFY(UiHarness::waitFor([this] { return dialogOpen(); }));
        QCOMPARE(text(QStringLiteral("noteDialogTitle")), QStringLiteral("New Note"));
        QVERIFY(!ui->item(QStringLiteral("noteDeleteButton"))->isVisible());
        QCOMPARE(ui->property(QStringLiteral("noteTitleField"), "placeholderText").toString(), QStringLiteral("Title"));

        QVERIFY(ui->click(QStringLiteral("noteTitleField")));
        ui->type(QStringLiteral("Groceries"));
        QVERIFY(ui->click(QStringLiteral("noteContentField")));
        ui->type(QStringLiteral("milk"));
        QVERIFY(ui->click(QStringLiteral("noteSaveButton")));

        QVERIFY(UiHarness::waitFor([this] { return !ui->find(QStringLiteral("noteDialog")); }));
        QCOMPARE(titles(), QStringList({"Groceries", "Older"}));
        QCOMPARE(DataService::notes()->at(0)->content(), QStringLiteral("milk"));
        QVERIFY(UiHarness::waitFor([this] { return text(QStringLiteral("noteCardTitle")) == QLatin1String("Groceries"); }));
        const QDate today = QDate::currentDate();
        QCOMPARE(text(QStringLiteral("noteCardDate")), QStringLiteral("%1/%2/%3").arg(today.month()).arg(today.day()).arg(today.year()));
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 2);
    }

    void closingWithoutSavingKeepsTheNote_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Cancel") << "cancel" << 2;
        QTest::newRow("click outside") << "outside" << 1;
        QTest::newRow("Escape") << "escape" << 1;
    }
    void closingWithoutSavingKeepsTheNote()
    {
        QFETCH(QString, how);
        QFETCH(int, clicks);
        showPageWith({QStringLiteral("A"), QStringLiteral("B")});
        Note *second = DataService::notes()->at(1);
        QVERIFY(ui->click(QStringLiteral("noteCard_1")));
        QVERIFY(UiHarness::waitFor([this] { return dialogOpen(); }));
        QCOMPARE(text(QStringLiteral("noteDialogTitle")), QStringLiteral("Edit Note"));
        QCOMPARE(text(QStringLiteral("noteTitleField")), QStringLiteral("B"));
        QVERIFY(ui->click(QStringLiteral("noteTitleField")));
        ui->type(QStringLiteral(" changed"));

        if (how == QLatin1String("cancel"))
            QVERIFY(ui->click(QStringLiteral("noteCancelButton")));
        else if (how == QLatin1String("outside"))
            ui->clickAt(QPointF(20, 700));
        else
            ui->key(Qt::Key_Escape);

        QVERIFY(UiHarness::waitFor([this] { return !ui->find(QStringLiteral("noteDialog")); }));
        QCOMPARE(DataService::notes()->at(1), second);
        QCOMPARE(titles(), QStringList({"A", "B"}));
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), clicks);
    }

    void deleteRemovesAtOnce()
    {
        showPageWith({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        QVERIFY(ui->click(QStringLiteral("noteCard_1")));
        QVERIFY(UiHarness::waitFor([this] { return dialogOpen(); }));
        QVERIFY(ui->click(QStringLiteral("noteDeleteButton")));
        QVERIFY(UiHarness::waitFor([this] { return !ui->find(QStringLiteral("noteDialog")); }));
        QCOMPARE(titles(), QStringList({"A", "C"}));
        TestEnvironment::reopenStore();
        QCOMPARE(titles(), QStringList({"A", "C"}));
    }

    void emptyTitleShowsAsUntitled()
    {
        showPageWith({QString()});
        QCOMPARE(text(QStringLiteral("noteCardTitle")), QStringLiteral("Untitled Note"));
        QVERIFY(ui->click(QStringLiteral("noteCard_0")));
        QVERIFY(UiHarness::waitFor([this] { return dialogOpen(); }));
        QCOMPARE(text(QStringLiteral("noteTitleField")), QString());
        ui->key(Qt::Key_Escape);
    }
};

QUELO_TEST(NotesPageTest)
#include "NotesPageTest.moc"
