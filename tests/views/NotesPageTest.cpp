#include "model/DataService.h"
#include "platform/QueloAudio.h"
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
    // A text of the card at that place in the grid.
    QString cardText(int index, const QString &objectName) const
    {
        QObject *card = ui->find(QStringLiteral("noteCard_%1").arg(index));
        QObject *text = card ? card->findChild<QObject *>(objectName) : nullptr;
        return text ? text->property("text").toString() : QString();
    }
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
        QVERIFY(ui->waitUntilShown(QStringLiteral("notesView")));
        QueloAudio::resetCounts();
    }

    static int cardsUnder(QQuickItem *item)
    {
        int cards = item->objectName().startsWith(QLatin1String("noteCard_")) ? 1 : 0;
        for (QQuickItem *child : item->childItems())
            cards += cardsUnder(child);
        return cards;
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
        DataService::settings()->setUserName(QStringLiteral("Tester"));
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
        QVERIFY(UiHarness::waitFor([this] { return cardText(0, QStringLiteral("noteCardTitle")) == QLatin1String("Groceries"); }));
        QCOMPARE(cardText(1, QStringLiteral("noteCardTitle")), QStringLiteral("Older"));
        const QDate today = QDate::currentDate();
        QCOMPARE(cardText(0, QStringLiteral("noteCardDate")), QStringLiteral("%1/%2/%3").arg(today.month()).arg(today.day()).arg(today.year()));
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

    // Cards are made for the rows on screen only; scrolling makes the others.
    void manyNotesMakeCardsOnlyForTheScreen()
    {
        QStringList many;
        for (int i = 0; i < 400; ++i)
            many << QStringLiteral("Note %1").arg(i);
        showPageWith(many);
        const auto cardsMade = [this] { return cardsUnder(ui->item(QStringLiteral("notesView"))); };
        QVERIFY(cardsMade() > 0);
        QVERIFY2(cardsMade() <= 24, qPrintable(QString::number(cardsMade())));
        QVERIFY(!ui->find(QStringLiteral("noteCard_399")));

        QQuickItem *grid = ui->item(QStringLiteral("notesGrid"));
        grid->setProperty("contentY", grid->property("contentHeight").toReal() - grid->height());
        QVERIFY(UiHarness::waitFor([this] { return cardText(399, QStringLiteral("noteCardTitle")) == QLatin1String("Note 399"); }));
        QVERIFY(cardsMade() <= 24);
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
