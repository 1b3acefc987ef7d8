#include "model/DataService.h"
#include "FakeFileDialogs.h"
#include "platform/QueloAudio.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "UiHarness.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <memory>

// The network dashboard in the real window.
class NetworkPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<UiHarness> ui;
    QString pictures;

    bool visible(const QString &objectName) const
    {
        QQuickItem *item = ui->item(objectName);
        return item && item->isVisible();
    }

    // Shows a fresh dashboard over the lists as they are now.
    void showPage()
    {
        QPointer<QObject> page = ui->find(QStringLiteral("networkView"));
        if (page) {
            QVERIFY(ui->click(QStringLiteral("dockItem3")));
            QVERIFY(UiHarness::waitFor([&] { return page.isNull(); }));
        }
        QVERIFY(ui->click(QStringLiteral("dockItem1")));
        QVERIFY(ui->waitUntilShown(QStringLiteral("networkView")));
        QueloAudio::resetCounts();
    }

    // The buddies are below the fold of a 720-high window.
    void scrollToTheBottom()
    {
        QObject *scroller = ui->find(QStringLiteral("networkScroller"));
        scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->property("height").toReal());
        QVERIFY(ui->waitUntilStill());
    }

    QString picture(const QString &name)
    {
        const QString path = pictures + QLatin1Char('/') + name;
        QImage image(240, 160, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(path);
        return path;
    }

private slots:
    void initTestCase()
    {
        DataService::settings()->setUserName(QStringLiteral("Tester"));
        pictures = TestEnvironment::makeFolder(QStringLiteral("buddies"));
        ui = std::make_unique<UiHarness>();
        QVERIFY(ui->waitUntilReady());
    }

    void cleanupTestCase()
    {
        ui.reset();
    }

    void emptyListsShowTheirTexts()
    {
        DataService::notes()->reset({});
        TestEnvironment::games()->reset({});
        DataService::buddies()->reset({});
        showPage();
        QCOMPARE(ui->property(QStringLiteral("recentNotesStripEmpty"), "text").toString(), QStringLiteral("No recent notes."));
        QCOMPARE(ui->property(QStringLiteral("gamesStripEmpty"), "text").toString(), QStringLiteral("No games in library yet."));
        QVERIFY(visible(QStringLiteral("recentNotesStripEmpty")));
        QVERIFY(visible(QStringLiteral("gamesStripEmpty")));
        QVERIFY(visible(QStringLiteral("addBuddyBubble")));
        QVERIFY(!ui->find(QStringLiteral("buddyBubble_0")));
    }

    void showsTheFirstFiveNotes()
    {
        QList<Note *> notes;
        for (int i = 7; i >= 1; --i)
            notes << new Note(i == 7 ? QString() : QStringLiteral("Note %1").arg(i), QStringLiteral("text"));
        DataService::notes()->reset(notes);
        showPage();
        QVERIFY(!visible(QStringLiteral("recentNotesStripEmpty")));
        QCOMPARE(ui->property(QStringLiteral("recentNotesStrip"), "count").toInt(), 5);
        QCOMPARE(ui->property(QStringLiteral("recentNote_0"), "shownTitle").toString(), QStringLiteral("Untitled Note"));
        QCOMPARE(ui->property(QStringLiteral("recentNote_4"), "shownTitle").toString(), QStringLiteral("Note 3"));

        // The cards do not react to clicks.
        QVERIFY(ui->click(QStringLiteral("recentNote_1")));
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 0);
        QCOMPARE(DataService::notes()->count(), 7);
    }

    void clickingAGameHandsItToTheShell_data()
    {
        QTest::addColumn<bool>("quickLaunch");
        QTest::newRow("quick launch off: details") << false;
        QTest::newRow("quick launch on: launch") << true;
    }
    void clickingAGameHandsItToTheShell()
    {
        QFETCH(bool, quickLaunch);
        Game::Fields fields;
        fields.title = QStringLiteral("Sky Garden");
        auto *game = new Game(fields);
        TestEnvironment::games()->reset({game});
        QObject *shell = ui->find(QStringLiteral("shellState"));
        QMetaObject::invokeMethod(shell, "setQuickLaunch", Q_ARG(bool, quickLaunch));
        showPage();
        QVERIFY(!visible(QStringLiteral("gamesStripEmpty")));
        QVERIFY(ui->click(QStringLiteral("dashboardGame_0")));

        if (quickLaunch) {
            // Launched at once: this game has no executable, which the launch reports.
            QCOMPARE(shell->property("statusMessage").toString(), QStringLiteral("No executable path found."));
            QCOMPARE(shell->property("selectedGame").value<Game *>(), nullptr);
        } else {
            QCOMPARE(shell->property("selectedGame").value<Game *>(), game);
            QCOMPARE(shell->property("statusMessage").toString(), QStringLiteral("Viewing Sky Garden."));
            QMetaObject::invokeMethod(shell, "closeDetails");
        }
        QMetaObject::invokeMethod(shell, "setQuickLaunch", Q_ARG(bool, false));
        TestEnvironment::games()->reset({});
    }

    void secondaryClickOpensTheGameMenu()
    {
        Game::Fields fields;
        fields.title = QStringLiteral("Ember Road");
        auto *game = new Game(fields);
        TestEnvironment::games()->reset({game});
        showPage();
        QVERIFY(ui->click(QStringLiteral("dashboardGame_0"), Qt::RightButton));
        QObject *menu = ui->find(QStringLiteral("shellState"))->property("gameContextMenu").value<QObject *>();
        QVERIFY(UiHarness::waitFor([menu] { return menu->property("isOpen").toBool(); }));
        QCOMPARE(menu->property("game").value<Game *>(), game);
        QMetaObject::invokeMethod(menu, "dismiss");
        TestEnvironment::games()->reset({});
    }

    // The flickables take every press: their empty spots close the popups themselves.
    void emptySpotsClosePopups_data()
    {
        QTest::addColumn<QString>("spot");
        QTest::newRow("beside the only note") << "recentNotesStrip";
        QTest::newRow("between the sections") << "networkScroller";
    }
    void emptySpotsClosePopups()
    {
        QFETCH(QString, spot);
        DataService::notes()->reset({new Note(QStringLiteral("Only"), QString())});
        showPage();
        QObject *shell = ui->find(QStringLiteral("shellState"));
        QVERIFY(shell->setProperty("isSearchOpen", true));
        QQuickItem *area = ui->item(spot);
        ui->clickAt(area->mapToScene(spot == QLatin1String("networkScroller") ? QPointF(area->width() / 2, 170)
                                                                              : QPointF(area->width() / 2, area->height() / 2)));
        QVERIFY(UiHarness::waitFor([shell] { return !shell->property("isSearchOpen").toBool(); }));
    }

    void samePictureTwiceThenRemoveOne()
    {
        DataService::buddies()->reset({});
        showPage();
        scrollToTheBottom();
        ScopedDouble<FakeFileDialogs, FileDialogs> dialogs;
        const QString cat = picture(QStringLiteral("cat.png"));
        dialogs.fake.answers = {{cat, {}}, {cat, {}}, {}};
        QVERIFY(ui->click(QStringLiteral("addBuddyBubble")));
        QVERIFY(ui->click(QStringLiteral("addBuddyBubble")));
        QVERIFY(ui->click(QStringLiteral("addBuddyBubble")));  // cancelled
        QCOMPARE(DataService::buddies()->count(), 2);
        QVERIFY(UiHarness::waitFor([this] { return visible(QStringLiteral("buddyBubble_1")); }));

        QVERIFY(!visible(QStringLiteral("buddyRemoveBadge")));
        QQuickItem *second = ui->item(QStringLiteral("buddyBubble_1"));
        ui->moveTo(ui->centreOf(second));
        QQuickItem *badge = nullptr;
        for (QQuickItem *child : second->childItems()) {
            if (child->objectName() == QLatin1String("buddyRemoveBadge"))
                badge = child;
        }
        QVERIFY(badge);
        QVERIFY(UiHarness::waitFor([&] { return badge->isVisible(); }));
        QueloAudio::resetCounts();
        ui->clickAt(ui->centreOf(badge));
        QCOMPARE(DataService::buddies()->count(), 1);
        QCOMPARE(DataService::buddies()->at(0)->imagePath(), cat);
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 0);
        QVERIFY(QFile::exists(cat));
        TestEnvironment::reopenStore();
        QCOMPARE(DataService::buddies()->count(), 1);
    }

    void deletedPictureShowsBrokenImage()
    {
        const QString kept = picture(QStringLiteral("Zoë's #1 100% 日本.png"));  // escaped in its address
        const QString deleted = picture(QStringLiteral("deleted.png"));
        DataService::buddies()->reset({new Buddy(kept), new Buddy(deleted)});
        showPage();
        QVERIFY(UiHarness::waitFor([this] { return ui->property(QStringLiteral("buddyPicture"), "status").toInt() == 1; }));

        QVERIFY(QFile::remove(deleted));
        showPage();
        QQuickItem *keptBubble = ui->item(QStringLiteral("buddyBubble_0"));
        QQuickItem *deletedBubble = ui->item(QStringLiteral("buddyBubble_1"));
        const auto brokenIconShown = [](QQuickItem *bubble) {
            for (QQuickItem *child : bubble->childItems()) {
                if (child->objectName() == QLatin1String("buddyBrokenImage"))
                    return child->isVisible();
            }
            return false;
        };
        QVERIFY(UiHarness::waitFor([&] { return brokenIconShown(deletedBubble); }));
        QVERIFY(!brokenIconShown(keptBubble));
        QCOMPARE(DataService::buddies()->count(), 2);
    }
};

QUELO_TEST(NetworkPageTest)
#include "NetworkPageTest.moc"
