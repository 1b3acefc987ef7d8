#include "model/DataService.h"
#include "shell/GamepadNavigation.h"
#include "LaunchProbe.h"
#include "LibrarySeed.h"
#include "shell/QueloShellState.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "UiHarness.h"
#include "VirtualGamepad.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QKeyEvent>
#include <QTest>

using Button = GamepadInput::Button;

namespace {
// The keys that reach Quelo's window, seen as they arrive there (before its event filters, so a key
// that the navigator takes is seen too).
class TypedKeys : public QObject
{
public:
    struct Typed {
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        qint64 atMs;
    };

    explicit TypedKeys(QWindow *window) : m_window(window)
    {
        m_clock.start();
        qApp->installEventFilter(this);
    }
    ~TypedKeys() override { qApp->removeEventFilter(this); }

    QList<Typed> all() const { return m_typed; }
    QList<Typed> presses() const
    {
        QList<Typed> found;
        for (const Typed &typed : m_typed) {
            if (typed.type == QEvent::KeyPress)
                found << typed;
        }
        return found;
    }
    bool released(int key) const
    {
        return std::any_of(m_typed.cbegin(), m_typed.cend(), [key](const Typed &typed) {
            return typed.type == QEvent::KeyRelease && typed.key == key;
        });
    }
    qint64 now() const { return m_clock.elapsed(); }
    void clear() { m_typed.clear(); }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (key && receiver == m_window) {
            const auto *key = static_cast<QKeyEvent *>(event);
            m_typed << Typed{event->type(), key->key(), key->modifiers(), key->isAutoRepeat(), m_clock.elapsed()};
        }
        return false;
    }

private:
    QWindow *m_window;
    QElapsedTimer m_clock;
    QList<Typed> m_typed;
};

// Another program's window in front of Quelo's.
class OtherWindow
{
public:
    OtherWindow()
    {
        m_window.resize(200, 200);
        m_window.show();
        m_window.requestActivate();
    }
    QWindow &window() { return m_window; }

private:
    QWindow m_window;
};
}

// The controller in the real window, through SDL's virtual controller: what each button types,
// held keys repeating, controllers coming and going, and the controller left to a running game.
class GamepadNavigationTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<UiHarness> m_ui;
    std::unique_ptr<VirtualGamepad> m_pad;

    QueloShellState *shell() const { return qobject_cast<QueloShellState *>(m_ui->find(QStringLiteral("shellState"))); }
    QQuickWindow *window() const { return m_ui->window(); }

    // Quelo's window back in front, nothing open.
    bool calm()
    {
        shell()->dismissPopups();
        shell()->closeDetails();
        shell()->gameContextMenu()->dismiss();  // X (the Menu key) opens it on the focused card
        window()->requestActivate();
        return QTest::qWaitForWindowActive(window());
    }

private slots:
    void initTestCase()
    {
        TestEnvironment::freshStore();
        LibrarySeed::storeMixedLibrary();
        bool readWhileStarting = true;
        m_ui = std::make_unique<UiHarness>([&] { readWhileStarting = GamepadInput::shared()->isAvailable(); });
        QVERIFY(!readWhileStarting);  // SDL starts with the active window, not with the program
        QVERIFY(m_ui->waitUntilReady());
        QVERIFY(QTest::qWaitForWindowActive(window()));
        QVERIFY(GamepadInput::shared()->isAvailable());
        QCOMPARE(GamepadInput::shared()->pollInterval(), GamepadInput::pollWithoutControllerMs);
        m_pad = std::make_unique<VirtualGamepad>();
        QTRY_COMPARE(GamepadInput::shared()->controllerCount(), 1);
        QCOMPARE(GamepadInput::shared()->pollInterval(), GamepadInput::pollWithControllerMs);
    }

    void cleanupTestCase()
    {
        m_pad.reset();
        m_ui.reset();
    }

    void init() { QVERIFY(calm()); }

    void buttonTypesItsKey_data()
    {
        QTest::addColumn<Button>("button");
        QTest::addColumn<int>("key");  // 0: the button types nothing
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        const Qt::KeyboardModifiers none;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        QTest::newRow("A is Enter") << Button::a << int(Qt::Key_Return) << none;
        QTest::newRow("B is Escape") << Button::b << int(Qt::Key_Escape) << none;
        QTest::newRow("X is the Menu key") << Button::x << int(Qt::Key_Menu) << none;
        QTest::newRow("Y is Ctrl+F") << Button::y << int(Qt::Key_F) << ctrl;
        QTest::newRow("LB is Ctrl+Page Up") << Button::leftShoulder << int(Qt::Key_PageUp) << ctrl;
        QTest::newRow("RB is Ctrl+Page Down") << Button::rightShoulder << int(Qt::Key_PageDown) << ctrl;
        QTest::newRow("D-pad up") << Button::dpadUp << int(Qt::Key_Up) << none;
        QTest::newRow("D-pad down") << Button::dpadDown << int(Qt::Key_Down) << none;
        QTest::newRow("D-pad left") << Button::dpadLeft << int(Qt::Key_Left) << none;
        QTest::newRow("D-pad right") << Button::dpadRight << int(Qt::Key_Right) << none;
        QTest::newRow("Back is Tab") << Button::back << int(Qt::Key_Tab) << none;
        QTest::newRow("Guide") << Button::guide << 0 << none;
    }

    void buttonTypesItsKey()
    {
        QFETCH(Button, button);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        TypedKeys typed(window());
        m_pad->tap(button);
        if (key == 0) {
            QTest::qWait(200);
            QVERIFY(typed.all().isEmpty());
            return;
        }
        QTRY_VERIFY(typed.released(key));
        const auto presses = typed.presses();
        QCOMPARE(presses.size(), 1);
        QCOMPARE(presses.first().key, key);
        QCOMPARE(presses.first().modifiers, modifiers);
        QVERIFY(!presses.first().autoRepeat);
    }

    // The keys a controller types are sent to the window: its event filters (the navigator) and the
    // focused item see them, Qt's shortcut table does not. A QML Shortcut would work from the
    // keyboard alone.
    void noQmlShortcutTakesAKey()
    {
        const QDir source(QStringLiteral(QUELO_SOURCE_DIR));
        static const QRegularExpression shortcut(QStringLiteral("^\\s*Shortcut\\s*\\{"), QRegularExpression::MultilineOption);
        QStringList users;
        QDirIterator it(source.path(), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (source.relativeFilePath(path).startsWith(QStringLiteral("build")))
                continue;  // copies
            QFile file(path);
            if (file.open(QIODevice::ReadOnly) && shortcut.match(QString::fromUtf8(file.readAll())).hasMatch())
                users << source.relativeFilePath(path);
        }
        QVERIFY2(users.isEmpty(), qPrintable(users.join(QLatin1Char(' '))));
    }

    void startOpensAndClosesTheControlCentre()
    {
        TypedKeys typed(window());
        m_pad->tap(Button::start);
        QTRY_VERIFY(shell()->showControlCenter());
        m_pad->tap(Button::start);
        QTRY_VERIFY(!shell()->showControlCenter());
        QVERIFY(typed.all().isEmpty());
    }

    void shouldersStepTheConsoles()
    {
        const auto library = [this] {
            auto *page = m_ui->property(QStringLiteral("pageArea"), "currentPage").value<QObject *>();
            return page ? page->property("library").value<QObject *>() : nullptr;
        };
        QVERIFY(QMetaObject::invokeMethod(library(), "selectPlatform", Q_ARG(QString, QStringLiteral("All"))));
        m_pad->tap(Button::rightShoulder);
        QTRY_COMPARE(library()->property("selectedPlatform").toString(), QStringLiteral("PC"));
        m_pad->tap(Button::leftShoulder);
        QTRY_COMPARE(library()->property("selectedPlatform").toString(), QStringLiteral("All"));

        shell()->setViewMode(ViewMode::carousel);
        QVERIFY(m_ui->waitUntilStill());  // the grid page has faded out
        QObject *carousel = m_ui->find(QStringLiteral("consoleCarousel"));
        QVERIFY(carousel);
        const int page = library()->property("carouselPage").toInt();
        m_pad->tap(Button::rightShoulder);
        QTRY_COMPARE(library()->property("carouselPage").toInt(), page + 1);
        QTRY_COMPARE(carousel->property("currentIndex").toInt(), page + 1);
        shell()->setViewMode(ViewMode::grid);
        QVERIFY(m_ui->waitUntilStill());
    }

    void heldKeyRepeats_data()
    {
        QTest::addColumn<Button>("button");
        QTest::addColumn<bool>("byStick");
        QTest::addColumn<int>("key");
        QTest::newRow("D-pad down") << Button::dpadDown << false << int(Qt::Key_Down);
        QTest::newRow("stick pushed down") << Button::dpadDown << true << int(Qt::Key_Down);
        QTest::newRow("RB") << Button::rightShoulder << false << int(Qt::Key_PageDown);
    }

    void heldKeyRepeats()
    {
        QFETCH(Button, button);
        QFETCH(bool, byStick);
        QFETCH(int, key);
        TypedKeys typed(window());
        const auto hold = [&](bool down) {
            if (byStick)
                m_pad->setLeftStick(down ? QPointF(0.1, 0.9) : QPointF());
            else
                m_pad->setButton(button, down);
        };
        hold(true);
        QTest::qWait(1500);
        hold(false);
        QTRY_VERIFY(typed.released(key));
        const qint64 releasedAt = typed.now();
        QTest::qWait(400);

        // A busy machine may hold a repeat back, or leave some out altogether, but none comes early.
        const auto presses = typed.presses();
        QVERIFY2(presses.size() >= 3, qPrintable(QString::number(presses.size())));  // 1, then 11 or 12 when on time
        QVERIFY(!presses.first().autoRepeat);
        QVERIFY(presses.at(1).atMs - presses.first().atMs >= GamepadNavigation::repeatDelayMs * 0.9);
        for (qsizetype i = 1; i < presses.size(); ++i) {
            QCOMPARE(presses.at(i).key, key);
            QVERIFY(presses.at(i).autoRepeat);
        }
        const qint64 repeatsTook = presses.last().atMs - presses.at(1).atMs;
        QVERIFY(repeatsTook >= (presses.size() - 2) * GamepadNavigation::repeatIntervalMs * 0.9);
        QVERIFY(presses.last().atMs <= releasedAt);  // nothing after the release
    }

    void heldActionDoesNotRepeat()
    {
        TypedKeys typed(window());
        m_pad->tap(Button::x, 900);
        QTRY_VERIFY(typed.released(Qt::Key_Menu));
        QCOMPARE(typed.presses().size(), 1);
    }

    void stickDirection_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<int>("held");  // -1: none
        QTest::addColumn<int>("expected");
        const int none = -1;
        QTest::newRow("centre") << QPointF(0, 0) << none << none;
        QTest::newRow("inside the dead zone") << QPointF(0.45, -0.3) << none << none;
        QTest::newRow("right, past half") << QPointF(0.6, 0.2) << none << int(Button::dpadRight);
        QTest::newRow("up wins over a smaller right") << QPointF(0.55, -0.7) << none << int(Button::dpadUp);
        QTest::newRow("full left") << QPointF(-1, 0) << none << int(Button::dpadLeft);
        QTest::newRow("full down") << QPointF(0, 1) << none << int(Button::dpadDown);
        QTest::newRow("held right, easing back") << QPointF(0.4, 0) << int(Button::dpadRight) << int(Button::dpadRight);
        QTest::newRow("held right, let go") << QPointF(0.3, 0) << int(Button::dpadRight) << none;
        QTest::newRow("held right, turned down") << QPointF(0.4, 0.6) << int(Button::dpadRight) << int(Button::dpadDown);
        QTest::newRow("held right, easing towards left") << QPointF(-0.4, 0) << int(Button::dpadRight) << none;
    }

    void stickDirection()
    {
        QFETCH(QPointF, position);
        QFETCH(int, held);
        QFETCH(int, expected);
        const auto heldDirection = held < 0 ? std::nullopt : std::optional(Button(held));
        const auto direction = GamepadNavigation::stickDirection(position, heldDirection);
        QCOMPARE(direction ? int(*direction) : -1, expected);
    }

    void controllersComeAndGo()
    {
        TypedKeys typed(window());
        m_pad->setButton(Button::dpadRight, true);
        QTRY_COMPARE(typed.presses().size(), 1);
        m_pad->detach();  // while the D-pad is held
        QTRY_COMPARE(GamepadInput::shared()->controllerCount(), 0);
        QVERIFY(typed.released(Qt::Key_Right));
        QCOMPARE(GamepadInput::shared()->pollInterval(), GamepadInput::pollWithoutControllerMs);
        QTest::qWait(GamepadNavigation::repeatDelayMs + 200);
        QCOMPARE(typed.presses().size(), 1);  // no repeat after the controller went

        m_pad->attach();
        QTRY_COMPARE(GamepadInput::shared()->controllerCount(), 1);
        typed.clear();
        m_pad->tap(Button::a);
        QTRY_VERIFY(typed.released(Qt::Key_Return));
        QCOMPARE(typed.presses().size(), 1);

        // A second controller works beside the first.
        VirtualGamepad second;
        QTRY_COMPARE(GamepadInput::shared()->controllerCount(), 2);
        typed.clear();
        second.tap(Button::b);
        QTRY_VERIFY(typed.released(Qt::Key_Escape));
        second.detach();
        QTRY_COMPARE(GamepadInput::shared()->controllerCount(), 1);
    }

    void ignoredWhileAnotherWindowIsActive()
    {
        OtherWindow other;
        QVERIFY(QTest::qWaitForWindowActive(&other.window()));
        QVERIFY(!window()->isActive());
        TypedKeys typed(window());
        for (const Button button : {Button::a, Button::dpadDown, Button::y, Button::start})
            m_pad->tap(button);
        QTest::qWait(200);
        QVERIFY(typed.all().isEmpty());
        QVERIFY(!shell()->showControlCenter());

        // A key held as Quelo's window goes to the back is let go.
        other.window().hide();
        QVERIFY(calm());
        m_pad->setButton(Button::dpadLeft, true);
        QTRY_COMPARE(typed.presses().size(), 1);
        OtherWindow front;
        QVERIFY(QTest::qWaitForWindowActive(&front.window()));
        QTRY_VERIFY(typed.released(Qt::Key_Left));
        QTest::qWait(GamepadNavigation::repeatDelayMs + 200);
        QCOMPARE(typed.presses().size(), 1);
        m_pad->setButton(Button::dpadLeft, false);
    }

    void runningGameKeepsTheControllerUntilGuideIsHeld()
    {
        Game::Fields fields;
        fields.title = QStringLiteral("Pad Game");
        fields.executablePath = LaunchProbe::program();
        auto *game = new Game(fields);
        TestEnvironment::games()->append(game);
        const LaunchProbe probe{TestEnvironment::makeFolder(QStringLiteral("probe-pad"))};
        probe.arm(QStringLiteral("wait"));
        shell()->launchGame(game);
        QTRY_VERIFY(probe.hasStarted());
        QVERIFY(window()->isActive());

        TypedKeys typed(window());
        for (const Button button : {Button::a, Button::b, Button::dpadDown, Button::y, Button::start})
            m_pad->tap(button);
        m_pad->setLeftStick(QPointF(1, 0));
        QTest::qWait(200);
        m_pad->setLeftStick(QPointF());
        QVERIFY(typed.all().isEmpty());
        QVERIFY(!shell()->showControlCenter());

        // A short press of Guide is the game's too.
        m_pad->tap(Button::guide, 300);
        QTest::qWait(GamepadNavigation::returnHoldMs);
        QCOMPARE(shell()->runningGame(), game);

        // The game is in front; holding Guide brings Quelo back.
        OtherWindow gameWindow;
        QVERIFY(QTest::qWaitForWindowActive(&gameWindow.window()));
        QElapsedTimer held;
        held.start();
        m_pad->setButton(Button::guide, true);
        QTRY_COMPARE_WITH_TIMEOUT(shell()->runningGame(), nullptr, 3000);
        QVERIFY(held.elapsed() >= GamepadNavigation::returnHoldMs * 0.9);
        m_pad->setButton(Button::guide, false);
        QTRY_VERIFY(probe.isGone());
        QVERIFY(QTest::qWaitForWindowActive(window()));
        QVERIFY(typed.all().isEmpty());

        // The controller is Quelo's again.
        m_pad->tap(Button::a);
        QTRY_VERIFY(typed.released(Qt::Key_Return));
    }

    // Before the library screen is up (the splash, the onboarding) there is no control centre.
    // Last: a second window of Quelo, the active one, which the first one's controller reading
    // leaves alone.
    void startWaitsForTheLibraryScreen()
    {
        TestEnvironment::freshStore();
        UiHarness firstRun;
        QVERIFY(QTest::qWaitForWindowActive(firstRun.window()));
        auto *shell = qobject_cast<QueloShellState *>(firstRun.find(QStringLiteral("shellState")));
        QCOMPARE(shell->appState(), AppState::booting);
        m_pad->tap(Button::start);
        QTest::qWait(200);
        QVERIFY(!shell->showControlCenter());
        QVERIFY(firstRun.waitUntilReady());
        QCOMPARE(shell->appState(), AppState::onboarding);
        m_pad->tap(Button::start);
        QTest::qWait(200);
        QVERIFY(!shell->showControlCenter());
        QVERIFY(!this->shell()->showControlCenter());
    }
};

QUELO_TEST(GamepadNavigationTest)
#include "GamepadNavigationTest.moc"
