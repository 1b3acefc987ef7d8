#include "model/DataService.h"
#include "model/Library.h"
#include "FakeFileDialogs.h"
#include "FakeWindowControl.h"
#include "LibrarySeed.h"
#include "platform/QueloAudio.h"
#include "shell/QueloShellState.h"
#include "StoredSettings.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "UiHarness.h"
#include "VirtualGamepad.h"

#include <QImage>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QQuickItem>
#include <QTest>

namespace {
QString makePicture(const QString &name)
{
    const QString path = TestEnvironment::makeFolder(QStringLiteral("pictures")) + QLatin1Char('/') + name;
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    image.save(path);
    return path;
}
int clicks()
{
    return QueloAudio::count(QueloAudio::Cue::click);
}
}

// The shell in the real window: first run, pages, popups, control centre and profile dialog.
class ShellFlowTest : public QObject
{
    Q_OBJECT

    QObject *shell(UiHarness &ui) { return ui.find(QStringLiteral("shellState")); }
    QObject *currentPage(UiHarness &ui) { return ui.property(QStringLiteral("pageArea"), "currentPage").value<QObject *>(); }

    bool readyWithName(UiHarness &ui)
    {
        return ui.waitUntilReady() && ui.find(QStringLiteral("cloudDock")) && ui.waitUntilStill();
    }

private slots:
    void init()
    {
        TestEnvironment::freshStore();
        QueloAudio::resetCounts();
    }

    void firstRunGoesThroughOnboarding()
    {
        ScopedDouble<FakeFileDialogs, FileDialogs> dialogs;
        const QString picture = makePicture(QStringLiteral("me.png"));
        UiHarness ui;
        QVERIFY(ui.find(QStringLiteral("splash")));
        QVERIFY(ui.waitUntilReady());
        QCOMPARE(shell(ui)->property("appState").toInt(), int(AppState::onboarding));
        QObject *flow = ui.find(QStringLiteral("onboardingState"));
        QVERIFY(flow);
        QVERIFY(!ui.item(QStringLiteral("onboardingBack"))->isVisible());

        QVERIFY(ui.click(QStringLiteral("getStartedButton")));
        QCOMPARE(flow->property("page").toInt(), 1);
        QQuickItem *nameField = ui.item(QStringLiteral("onboardingNameField"));
        QTRY_VERIFY(nameField->hasActiveFocus());

        // Spaces alone do not count as a name: the button is dimmed and Enter does nothing.
        ui.type(QStringLiteral("  "));
        QVERIFY(!ui.item(QStringLiteral("nameContinueButton"))->isEnabled());
        ui.key(Qt::Key_Return);
        QCOMPARE(flow->property("page").toInt(), 1);
        ui.type(QStringLiteral("Mira "));
        QVERIFY(ui.item(QStringLiteral("nameContinueButton"))->isEnabled());
        ui.key(Qt::Key_Return);
        QCOMPARE(flow->property("page").toInt(), 2);
        QTRY_VERIFY(!nameField->hasActiveFocus());

        // Back to the name page takes the focus again; forward once more.
        QVERIFY(ui.waitUntilShown(QStringLiteral("onboardingBack")));
        QVERIFY(ui.click(QStringLiteral("onboardingBack")));
        QCOMPARE(flow->property("page").toInt(), 1);
        QTRY_VERIFY(nameField->hasActiveFocus());
        QVERIFY(ui.waitUntilShown(QStringLiteral("nameContinueButton")));
        QVERIFY(ui.click(QStringLiteral("nameContinueButton")));
        QVERIFY(ui.waitUntilShown(QStringLiteral("onboardingAvatar")));

        // A picked picture relabels the buttons; removing it brings the old labels back.
        dialogs.fake.answers << FakeFileDialogs::Prepared{picture, {}};
        QVERIFY(ui.click(QStringLiteral("onboardingAvatar")));
        QCOMPARE(dialogs.fake.requests.size(), 1);
        QCOMPARE(dialogs.fake.requests.last().title, QStringLiteral("Choose a profile picture"));
        QVERIFY(flow->property("hasPic").toBool());
        QCOMPARE(ui.property(QStringLiteral("pictureSkipButton"), "text").toString(), QStringLiteral("Remove picture"));
        QVERIFY(ui.click(QStringLiteral("pictureSkipButton")));
        QCOMPARE(flow->property("page").toInt(), 2);
        QCOMPARE(ui.property(QStringLiteral("pictureSkipButton"), "text").toString(), QStringLiteral("Skip for now"));
        QVERIFY(ui.click(QStringLiteral("pictureSkipButton")));
        QCOMPARE(flow->property("page").toInt(), 3);
        QVERIFY(ui.waitUntilShown(QStringLiteral("finishGreeting")));

        QCOMPARE(ui.property(QStringLiteral("finishGreeting"), "text").toString(), QStringLiteral("You're all set, Mira!"));
        QVERIFY(ui.click(QStringLiteral("enterQueloButton")));
        QCOMPARE(shell(ui)->property("appState").toInt(), int(AppState::ready));
        QCOMPARE(shell(ui)->property("statusMessage").toString(), QStringLiteral("Welcome, Mira."));
        QTRY_VERIFY(ui.find(QStringLiteral("cloudDock")));
        QCOMPARE(storedSetting(QStringLiteral("userName")), std::optional<QJsonValue>(QStringLiteral("Mira")));
        QCOMPARE(storedSetting(QStringLiteral("profilePic")), std::optional<QJsonValue>(QString()));
    }

    // With a user stored, the ready screen is made while the splash shows and is there the moment
    // the splash goes, with its status in place. A key pressed meanwhile ends the splash as soon as
    // the ready screen is complete, and does nothing more: the ring stays hidden.
    void readyScreenIsMadeBehindTheSplash()
    {
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        LibrarySeed::storeMixedLibrary();
        UiHarness ui;
        QVERIFY(ui.find(QStringLiteral("splash")));
        QTRY_VERIFY_WITH_TIMEOUT(ui.find(QStringLiteral("gameCard_0")), 2500);
        QCOMPARE(shell(ui)->property("appState").toInt(), int(AppState::booting));
        QQuickItem *card = ui.item(QStringLiteral("gameCard_0"));
        QVERIFY(!card->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(ui.property(QStringLiteral("readyScreen"), "status").toInt() == 1, 2500);
        QCOMPARE(shell(ui)->property("appState").toInt(), int(AppState::booting));
        ui.press(Qt::Key_Down);

        QCOMPARE(shell(ui)->property("appState").toInt(), int(AppState::ready));
        QCOMPARE(ui.item(QStringLiteral("gameCard_0")), card);
        QVERIFY(card->isVisible());
        QTRY_VERIFY(ui.focusedItem() != QStringLiteral("none"));
        QVERIFY(!qobject_cast<QueloShellState *>(shell(ui))->navigator()->ringVisible());
        QTRY_VERIFY(!ui.find(QStringLiteral("splash")));
        QCOMPARE(ui.property(QStringLiteral("statusPill"), "shownText").toString(), QStringLiteral("Ready."));
    }

    // A key, a click or a controller button on the splash of a first run goes straight on to the
    // onboarding. (With a user stored, the ready screen: above, and in ShellStateTest.)
    void inputOnTheSplashGoesStraightOn_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("key") << QStringLiteral("key");
        QTest::newRow("click") << QStringLiteral("click");
        QTest::newRow("controller") << QStringLiteral("controller");
    }
    void inputOnTheSplashGoesStraightOn()
    {
        QFETCH(QString, input);
        std::unique_ptr<VirtualGamepad> pad;
        if (input == QLatin1String("controller")) {
            pad = std::make_unique<VirtualGamepad>();
            QTRY_COMPARE(GamepadInput::shared()->controllerCount(), 1);
        }
        UiHarness ui;
        QVERIFY(ui.find(QStringLiteral("splash")));
        // The splash counts as shown from its first frame on.
        QSignalSpy frames(ui.window(), &QQuickWindow::frameSwapped);
        QVERIFY(frames.wait());
        QCoreApplication::processEvents();
        QCOMPARE(shell(ui)->property("appState").toInt(), int(AppState::booting));
        if (input == QLatin1String("key")) {
            ui.press(Qt::Key_Return);
            QCOMPARE(shell(ui)->property("appState").toInt(), int(AppState::onboarding));
        } else if (input == QLatin1String("click")) {
            QVERIFY(ui.click(QStringLiteral("splash")));
            QCOMPARE(shell(ui)->property("appState").toInt(), int(AppState::onboarding));
        } else {
            pad->tap(GamepadInput::Button::a);
            QTRY_COMPARE_WITH_TIMEOUT(shell(ui)->property("appState").toInt(), int(AppState::onboarding), 1000);
        }
        QTRY_VERIFY(!ui.find(QStringLiteral("splash")));
        // The input did nothing more: the onboarding is on its first page.
        QTRY_VERIFY(ui.find(QStringLiteral("onboardingState")));
        QCOMPARE(ui.find(QStringLiteral("onboardingState"))->property("page").toInt(), 0);
    }

    // Without one, the onboarding follows the splash and the ready screen is not made meanwhile.
    void noReadyScreenBehindTheSplashBeforeOnboarding()
    {
        UiHarness ui;
        QVERIFY(ui.find(QStringLiteral("splash")));
        bool dockMeanwhile = false;
        QVERIFY(UiHarness::waitFor([&] {
            dockMeanwhile = dockMeanwhile || ui.find(QStringLiteral("cloudDock"));
            return shell(ui)->property("appState").toInt() != int(AppState::booting);
        }, 6000));
        QVERIFY(!dockMeanwhile);
        QCOMPARE(shell(ui)->property("appState").toInt(), int(AppState::onboarding));
        QVERIFY(!ui.find(QStringLiteral("cloudDock")));
    }

    void dockSwitchesPages()
    {
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        UiHarness ui;
        QVERIFY(readyWithName(ui));
        QVERIFY(ui.property(QStringLiteral("dockItem0"), "isActive").toBool());
        QVERIFY(ui.item(QStringLiteral("viewModeGroup"))->isVisible());
        QPointer<QObject> libraryPage = currentPage(ui);
        QVERIFY(libraryPage);

        QVERIFY(ui.click(QStringLiteral("dockItem3")));
        QCOMPARE(shell(ui)->property("currentTab").toInt(), 3);
        QCOMPARE(shell(ui)->property("statusMessage").toString(), QStringLiteral("Notes"));
        QTRY_COMPARE(ui.property(QStringLiteral("statusPill"), "shownText").toString(), QStringLiteral("Notes"));
        QVERIFY(ui.property(QStringLiteral("dockItem3"), "isActive").toBool());
        QVERIFY(!ui.property(QStringLiteral("dockItem0"), "isActive").toBool());
        QTRY_VERIFY(!libraryPage);
        QVERIFY(currentPage(ui) && currentPage(ui) != libraryPage);
        QVERIFY(!ui.item(QStringLiteral("viewModeGroup"))->isVisible());

        QVERIFY(ui.click(QStringLiteral("dockItem0")));
        QVERIFY(ui.item(QStringLiteral("viewModeGroup"))->isVisible());
        QVERIFY(ui.click(QStringLiteral("viewToggleList")));
        QCOMPARE(shell(ui)->property("viewMode").toInt(), int(ViewMode::list));
        QVERIFY(ui.property(QStringLiteral("viewToggleList"), "isActive").toBool());
    }

    void orbsFollowThePointer()
    {
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        UiHarness ui;
        QVERIFY(readyWithName(ui));
        ui.moveTo(QPointF(300, 200));
        ui.moveTo(QPointF(400, 300));
        QCOMPARE(shell(ui)->property("mousePosition").toPointF(), QPointF(400, 300));
        // 1280 x 720: the first orb centres on (320, 360), the second is cut by the corner.
        QTRY_COMPARE(ui.property(QStringLiteral("firstOrb"), "x").toReal(), 1280 / 4 - 300 + 0.05 * 400);
        QTRY_COMPARE(ui.property(QStringLiteral("firstOrb"), "y").toReal(), 720 / 2 - 300 + 0.05 * 300);
        QTRY_COMPARE(ui.property(QStringLiteral("secondOrb"), "x").toReal(), 1280 + 100 + 0.03 * 400 - 700);
        QTRY_COMPARE(ui.property(QStringLiteral("secondOrb"), "y").toReal(), 720 + 100 + 0.03 * 300 - 700);
    }

    // The frost softens the orbs' edges over many pixels, and the status pill casts a soft shadow
    // that fades within a few blur radii. Both are drawn by the program's own shaders.
    void frostBlursAndPanelsCastShadows()
    {
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        UiHarness ui;
        QVERIFY(readyWithName(ui));
        QVERIFY(ui.waitUntilStill(UiHarness::Orbs::awaited));
        const auto brightness = [](const QImage &frame, int x, int y) {
            const QRgb pixel = frame.pixel(x, y);
            return qRed(pixel) + qGreen(pixel) + qBlue(pixel);
        };
        // Row 130 crosses the first orb's edge (centre (320, 360), radius 300) near x = 513, where
        // nothing else is drawn. Sharp, 40 pixels across the edge would hold all of the change.
        const QImage frame = ui.window()->grabWindow();
        const int whole = qAbs(brightness(frame, 300, 130) - brightness(frame, 800, 130));
        const int acrossEdge = qAbs(brightness(frame, 493, 130) - brightness(frame, 533, 130));
        QVERIFY2(whole > 15, qPrintable(QString::number(whole)));
        QVERIFY2(acrossEdge * 2 < whole, qPrintable(QStringLiteral("%1 of %2").arg(acrossEdge).arg(whole)));

        QQuickItem *pill = ui.item(QStringLiteral("statusPill"));
        const QRectF pillArea = pill->mapRectToScene(pill->childrenRect());
        const QPoint near(int(pillArea.center().x()), int(pillArea.bottom()) + 5);
        const QPoint far(near.x(), int(pillArea.bottom()) + 35);
        pill->setVisible(false);
        const QImage withoutPill = ui.window()->grabWindow();
        QVERIFY2(brightness(withoutPill, near.x(), near.y()) - brightness(frame, near.x(), near.y()) >= 6,
                 qPrintable(QStringLiteral("%1 against %2").arg(brightness(frame, near.x(), near.y())).arg(brightness(withoutPill, near.x(), near.y()))));
        QVERIFY(qAbs(brightness(withoutPill, far.x(), far.y()) - brightness(frame, far.x(), far.y())) <= 3);
    }

    // Each row names a view mode, a control to use first (or none) and an item of the library page;
    // the spot is at the item's fraction of its size plus an offset: a gap that no control takes.
    void emptySpotClosesSearchAndControlCentre_data()
    {
        QTest::addColumn<ViewModes::ViewMode>("mode");
        QTest::addColumn<QString>("firstClick");
        QTest::addColumn<QString>("neighbour");
        QTest::addColumn<QPointF>("fraction");
        QTest::addColumn<QPointF>("offset");
        const ViewMode grid = ViewMode::grid, list = ViewMode::list, carousel = ViewMode::carousel;
        QTest::newRow("grid, between two cards") << grid << QString() << "gameCard_0" << QPointF(1, 0.5) << QPointF(15, 0);
        QTest::newRow("grid, between two consoles") << grid << QString() << "platformTile_PC" << QPointF(0.5, 1) << QPointF(0, 10);
        QTest::newRow("list, between two folders") << list << QString() << "folderHeader_PC" << QPointF(0.5, 1) << QPointF(0, 7);
        QTest::newRow("list, between two covers") << list << "folderHeader_PC" << "miniGameCard_PC_0" << QPointF(1, 0.5) << QPointF(7, 0);
        QTest::newRow("carousel, beside the centred console") << carousel << QString() << "carouselCard_All" << QPointF(1, 0.5) << QPointF(20, 0);
        QTest::newRow("carousel, below an opened console's games") << carousel << "carouselCard_All" << "expandedGameCard_0" << QPointF(0.5, 1) << QPointF(0, 10);
    }
    void emptySpotClosesSearchAndControlCentre()
    {
        QFETCH(ViewModes::ViewMode, mode);
        QFETCH(QString, firstClick);
        QFETCH(QString, neighbour);
        QFETCH(QPointF, fraction);
        QFETCH(QPointF, offset);
        LibrarySeed::storeMixedLibrary();
        UiHarness ui;
        QVERIFY(readyWithName(ui));
        shell(ui)->setProperty("viewMode", QVariant::fromValue(mode));
        QVERIFY(ui.waitUntilStill());
        QVERIFY(ui.click(QStringLiteral("searchButton")));
        QTRY_VERIFY(ui.item(QStringLiteral("searchField"))->hasActiveFocus());
        ui.type(QStringLiteral("lan"));
        QCOMPARE(shell(ui)->property("searchQuery").toString(), QStringLiteral("lan"));
        QVERIFY(ui.click(QStringLiteral("profileAvatar")));
        QVERIFY(shell(ui)->property("showControlCenter").toBool());
        QVERIFY(ui.waitUntilShown(QStringLiteral("volumeLevel")));

        // Clicks inside the panel keep it open.
        QVERIFY(ui.click(QStringLiteral("volumeLevel")));
        QVERIFY(shell(ui)->property("showControlCenter").toBool());
        // A page change keeps both open, and so do the page's controls.
        QVERIFY(ui.click(QStringLiteral("dockItem1")));
        QVERIFY(ui.click(QStringLiteral("dockItem0")));
        QVERIFY(ui.waitUntilStill());
        if (!firstClick.isEmpty()) {
            QVERIFY(ui.click(firstClick));
            QVERIFY(ui.waitUntilStill());
        }
        QVERIFY(shell(ui)->property("isSearchOpen").toBool());
        QVERIFY(shell(ui)->property("showControlCenter").toBool());

        QQuickItem *item = ui.item(neighbour);
        QVERIFY(item);
        ui.clickAt(item->mapToScene(QPointF(item->width() * fraction.x() + offset.x(), item->height() * fraction.y() + offset.y())));
        QVERIFY(!shell(ui)->property("isSearchOpen").toBool());
        QVERIFY(!shell(ui)->property("showControlCenter").toBool());
        QCOMPARE(shell(ui)->property("searchQuery").toString(), QStringLiteral("lan"));
    }

    void controlCentreSwitchStoresQuickLaunch()
    {
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        UiHarness ui;
        QVERIFY(readyWithName(ui));
        // Hidden, the panel takes no clicks.
        QVERIFY(!ui.click(QStringLiteral("quickLaunchSwitch")));
        QVERIFY(ui.click(QStringLiteral("profileAvatar")));
        QVERIFY(ui.waitUntilShown(QStringLiteral("quickLaunchSwitch")));
        QVERIFY(ui.click(QStringLiteral("quickLaunchSwitch")));
        QVERIFY(shell(ui)->property("quickLaunch").toBool());
        QVERIFY(DataService::settings()->quickLaunch());
        QVERIFY(ui.click(QStringLiteral("quickLaunchSwitch")));
        QVERIFY(!DataService::settings()->quickLaunch());
    }

    void statusPillEndsShortOfTheDock_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("elided");
        const QString longMessage = QStringLiteral("Viewing ") + QStringLiteral("An Extremely Long Title ").repeated(8) + QLatin1Char('.');
        QTest::newRow("short") << 1280 << "Added Lanternfall." << false;
        QTest::newRow("long") << 1280 << longMessage << true;
        QTest::newRow("long, narrowest window") << 1000 << longMessage << true;
    }
    void statusPillEndsShortOfTheDock()
    {
        QFETCH(int, windowWidth);
        QFETCH(QString, message);
        QFETCH(bool, elided);
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        UiHarness ui;
        ui.window()->resize(windowWidth, 720);
        QVERIFY(readyWithName(ui));
        qobject_cast<QueloShellState *>(shell(ui))->setStatusMessage(message);
        QQuickItem *pill = ui.item(QStringLiteral("statusPill"));
        // The label of the pill that has come fully in.
        const auto shownLabel = [&]() -> QQuickItem * {
            for (QQuickItem *label : pill->findChildren<QQuickItem *>(QStringLiteral("statusPillText"))) {
                if (label->property("text").toString() == message && label->parentItem()->opacity() == 1)
                    return label;
            }
            return nullptr;
        };
        QTRY_VERIFY(shownLabel());

        QQuickItem *dock = ui.item(QStringLiteral("cloudDock"));
        const QRectF pillArea = pill->mapRectToScene(QRectF(0, 0, pill->width(), pill->height()));
        const QRectF dockArea = dock->mapRectToScene(QRectF(0, 0, dock->width(), dock->height()));
        QVERIFY2(pillArea.right() < dockArea.left(), qPrintable(QStringLiteral("pill ends at %1, dock starts at %2")
                                                                    .arg(pillArea.right()).arg(dockArea.left())));
        QCOMPARE(shownLabel()->property("truncated").toBool(), elided);
        QVERIFY(shownLabel()->width() <= pill->width());
    }

    void windowButtonsAndDragArea()
    {
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        UiHarness ui;
        QVERIFY(readyWithName(ui));
        FakeWindowControl window;
        WindowControl::setCurrent(&window);
        QQuickItem *dragArea = ui.item(QStringLiteral("dragArea"));
        const QPoint freeSpot = dragArea->mapToScene(QPointF(dragArea->width() - 20, dragArea->height() / 2)).toPoint();

        QTest::mouseDClick(ui.window(), Qt::LeftButton, {}, freeSpot);
        QTest::mouseDClick(ui.window(), Qt::LeftButton, {}, freeSpot);
        QCOMPARE(window.calls, QStringList({QStringLiteral("maximize"), QStringLiteral("unmaximize")}));
        QCOMPARE(clicks(), 0);

        window.calls.clear();
        QVERIFY(ui.click(QStringLiteral("maximizeButton")));
        QVERIFY(ui.click(QStringLiteral("minimizeButton")));
        QVERIFY(ui.click(QStringLiteral("closeButton")));
        QCOMPARE(window.calls, QStringList({QStringLiteral("maximize"), QStringLiteral("minimize"), QStringLiteral("close")}));
        QCOMPARE(clicks(), 3);

        // A press that moves starts the platform's window move; a plain click on a toggle is the toggle's.
        window.calls.clear();
        QTest::mousePress(ui.window(), Qt::LeftButton, {}, freeSpot);
        QTest::mouseMove(ui.window(), freeSpot + QPoint(30, 5));
        QTest::mouseRelease(ui.window(), Qt::LeftButton, {}, freeSpot + QPoint(30, 5));
        QCOMPARE(window.calls, QStringList({QStringLiteral("startDragging")}));
        window.calls.clear();
        QVERIFY(ui.click(QStringLiteral("viewToggleCarousel")));
        QCOMPARE(shell(ui)->property("viewMode").toInt(), int(ViewMode::carousel));
        QVERIFY(window.calls.isEmpty());

        QVERIFY(ui.click(QStringLiteral("profileAvatar")));
        QVERIFY(ui.waitUntilShown(QStringLiteral("quitButton")));
        QVERIFY(ui.click(QStringLiteral("quitButton")));
        QCOMPARE(window.calls, QStringList({QStringLiteral("close")}));
        WindowControl::setCurrent(nullptr);
    }

    void libraryPageIsMadeAfreshWhenTheGameCountChanges()
    {
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        UiHarness ui;
        QVERIFY(readyWithName(ui));
        QPointer<QObject> watch = currentPage(ui);
        QVERIFY(watch);
        Game::Fields fields;
        fields.title = QStringLiteral("Lanternfall");
        TestEnvironment::library().addGame(new Game(fields));
        QTRY_VERIFY(!watch);
        QVERIFY(currentPage(ui));
    }

    void hoveredGameTintsTheBackdrop()
    {
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        const QString picture = makePicture(QStringLiteral("cover.png"));
        auto game = [&picture](const QString &title) {
            Game::Fields fields;
            fields.title = title;
            fields.imagePath = picture;
            fields.isCustomImage = true;
            return new Game(fields);
        };
        Game *first = game(QStringLiteral("A"));
        Game *second = game(QStringLiteral("B"));
        TestEnvironment::games()->append(first);
        TestEnvironment::games()->append(second);
        UiHarness ui;
        QVERIFY(readyWithName(ui));
        QObject *layers[] = {ui.find(QStringLiteral("backdropFirst")), ui.find(QStringLiteral("backdropSecond"))};
        auto shownLayer = [&layers]() -> QObject * {
            for (QObject *layer : layers) {
                if (qFuzzyCompare(layer->property("opacity").toReal(), 0.2))
                    return layer;
            }
            return nullptr;
        };
        QMetaObject::invokeMethod(shell(ui), "handleGameHover", Q_ARG(Game *, first));
        QTRY_VERIFY(shownLayer());
        QObject *shown = shownLayer();
        // Another game with the same picture keeps it without a fade.
        QMetaObject::invokeMethod(shell(ui), "handleGameHover", Q_ARG(Game *, second));
        QVERIFY(ui.waitUntilStill());
        QCOMPARE(shownLayer(), shown);
        QMetaObject::invokeMethod(shell(ui), "handleGameHover", Q_ARG(Game *, nullptr));
        QTRY_COMPARE(shown->property("opacity").toReal(), 0.0);
    }

    void profileDialogSavesOnlyOnSave()
    {
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        ScopedDouble<FakeFileDialogs, FileDialogs> dialogs;
        const QString picture = makePicture(QStringLiteral("Zoë's #1 100% 日本.png"));  // escaped in its address
        UiHarness ui;
        QVERIFY(readyWithName(ui));
        QVERIFY(ui.click(QStringLiteral("profileAvatar")));
        QVERIFY(ui.waitUntilShown(QStringLiteral("profileRow")));
        QObject *dialog = ui.find(QStringLiteral("editProfileDialog"));

        // Cancel forgets a picture chosen meanwhile.
        QVERIFY(ui.click(QStringLiteral("profileRow")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(ui.property(QStringLiteral("profileNameField"), "text").toString(), QStringLiteral("Mira"));
        dialogs.fake.answers << FakeFileDialogs::Prepared{picture, {}};
        QVERIFY(ui.click(QStringLiteral("profilePictureChooser")));
        QVERIFY(ui.property(QStringLiteral("profileDialogPicture"), "source").toUrl().isValid());
        QVERIFY(ui.click(QStringLiteral("editProfileDialogDismiss")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(shell(ui)->property("profilePic").toString(), QString());

        // Escape dismisses without the click.
        QVERIFY(ui.click(QStringLiteral("profileRow")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        const int clicksBefore = clicks();
        ui.key(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(clicks(), clicksBefore);

        // Save trims the name and keeps the picture.
        QVERIFY(ui.click(QStringLiteral("profileRow")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        ui.item(QStringLiteral("profileNameField"))->setProperty("text", QStringLiteral("  Nova Sol  "));
        dialogs.fake.answers << FakeFileDialogs::Prepared{picture, {}};
        QVERIFY(ui.click(QStringLiteral("profilePictureChooser")));
        QVERIFY(ui.click(QStringLiteral("editProfileDialogConfirm")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(shell(ui)->property("userName").toString(), QStringLiteral("Nova Sol"));
        QCOMPARE(ui.property(QStringLiteral("controlCenterName"), "text").toString(), QStringLiteral("Nova Sol"));
        // The program's own version, as the build names it.
        QCOMPARE(ui.property(QStringLiteral("controlCenterVersion"), "text").toString(), QStringLiteral("Quelo " QUELO_VERSION));
        QCOMPARE(DataService::settings()->profilePic(), picture);
        QTRY_VERIFY(ui.property(QStringLiteral("avatarPicture"), "loaded").toBool());
        QVERIFY(shell(ui)->property("showControlCenter").toBool());
    }
};

QUELO_TEST(ShellFlowTest)
#include "ShellFlowTest.moc"
