/*
 * Loads a single GameCard into a QML window and checks how it answers the mouse, how its frame
 * appears and what it shows without a cover or title. CardHost owns the game, the engine and the
 * window; a test makes its own host, checks loaded() and then reads the card's state through QML
 * property and object names. Hover and scale are waited for, while presses and taps are compared
 * right after the event that causes them.
 */
#include "model/BuiltInThemes.h"
#include "model/Game.h"
#include "platform/QueloAudio.h"
#include "app/QueloRuntime.h"
#include "TestRegistry.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
// The tests' pointer positions rest on the card's place and size here. Both game and theme are
// required properties, so the window cannot be created without them being passed in.
const char *hostQml = R"QML(
import QtQuick
import Quelo.Model
import Quelo.Library
Window {
    id: host
    width: 500; height: 500; visible: true
    property alias card: card
    required property Game game
    required property QueloTheme theme
    GameCard { id: card; x: 100; y: 100; width: 200; height: 286; game: host.game; theme: host.theme }
}
)QML";

// One card on a real window, driven with real mouse events.
class CardHost
{
public:
    // On a QML error, a root that is no window or a window that never gets exposed, m_window stays
    // empty and loaded() is false; nothing else reports the failure to the test.
    explicit CardHost(Game::Fields fields) : m_game(std::move(fields))
    {
        QueloRuntime::prepareEngine(m_engine);
        QQmlComponent component(&m_engine);
        // The address only gives the inline QML a base for relative names and a name in error
        // messages; nothing is read from it.
        component.setData(hostQml, QUrl(QStringLiteral("qrc:/CardHost.qml")));
        if (!component.isReady()) {
            qWarning() << component.errors();
            return;
        }
        // The created window belongs to the caller, hence the unique_ptr. It is given a pointer to
        // m_game and not a copy, so a later change to the game can reach the card.
        m_window.reset(qobject_cast<QQuickWindow *>(component.createWithInitialProperties(
            {{QStringLiteral("game"), QVariant::fromValue(&m_game)},
             {QStringLiteral("theme"), QVariant::fromValue(BuiltInThemes::darkThemes().first())}})));
        if (m_window && !QTest::qWaitForWindowExposed(m_window.get()))
            m_window.reset();
    }

    bool loaded() const { return bool(m_window); }
    QQuickWindow *window() const { return m_window.get(); }
    // Needs a loaded window; every test checks loaded() before it comes here.
    QQuickItem *card() const { return m_window->property("card").value<QQuickItem *>(); }
    QQuickItem *part(const char *name) const { return card()->findChild<QQuickItem *>(QString::fromLatin1(name)); }
    bool flag(const char *name) const { return card()->property(name).toBool(); }
    Game &game() { return m_game; }

    // The middle of the card in window coordinates: 100 + 200 / 2 = 200 and 100 + 286 / 2 = 243.
    QPoint centre() const { return QPoint(200, 243); }
    // Brings the pointer onto the tile from outside it, so the tile sees it enter.
    void hoverCentre() const
    {
        QTest::mouseMove(m_window.get(), outside);
        QTest::mouseMove(m_window.get(), centre());
    }
    // Left of and above the card, which starts at 100, 100 and grows by only 5 px to the left and
    // about 7 px upwards when it swells to 1.05.
    static constexpr QPoint outside{20, 20};

private:
    // Members are destroyed from the last to the first: the window goes before the engine that
    // made it, and both before the game the card points to.
    Game m_game;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

}

class GameCardTest : public QObject
{
    Q_OBJECT

private slots:
    void pressAndReleaseOnTheTileTaps()
    {
        CardHost host({QStringLiteral("Lanternfall")});
        QVERIFY(host.loaded());
        // The card is only known as a QQuickItem here, which declares neither signal, so they are
        // named by string.
        QSignalSpy taps(host.card(), SIGNAL(tap()));
        QSignalSpy hovers(host.card(), SIGNAL(hover()));
        // The counts are shared by the whole process, so sounds of earlier tests must be cleared
        // before one is counted.
        QueloAudio::resetCounts();

        host.hoverCentre();
        QTRY_VERIFY(host.flag("isHovered"));
        QCOMPARE(hovers.count(), 1);
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::selectionClick), 1);
        QTRY_COMPARE(host.card()->scale(), 1.05);

        QTest::mousePress(host.window(), Qt::LeftButton, {}, host.centre());
        QVERIFY(host.flag("isPressed"));
        // A press wins over the hover: the card shrinks to 0.95 though the pointer is still on it,
        // and swells again on release.
        QTRY_COMPARE(host.card()->scale(), 0.95);

        QTest::mouseRelease(host.window(), Qt::LeftButton, {}, host.centre());
        QCOMPARE(taps.count(), 1);
        QVERIFY(!host.flag("isPressed"));
        QVERIFY(host.flag("isHovered"));
        QTRY_COMPARE(host.card()->scale(), 1.05);

        QTest::mouseMove(host.window(), CardHost::outside);
        QTRY_VERIFY(!host.flag("isHovered"));
        QTRY_COMPARE(host.card()->scale(), 1.0);
        QCOMPARE(taps.count(), 1);
    }

    void pressDraggedOffDoesNotTap_data()
    {
        QTest::addColumn<bool>("comeBack");
        QTest::newRow("released outside") << false;
        QTest::newRow("dragged back and released") << true;
    }
    // Leaving the card gives the press up for good. Coming back with the button still down does
    // not revive it, so the release taps in neither row.
    void pressDraggedOffDoesNotTap()
    {
        QFETCH(bool, comeBack);
        CardHost host({QStringLiteral("Lanternfall")});
        QVERIFY(host.loaded());
        QSignalSpy taps(host.card(), SIGNAL(tap()));
        host.hoverCentre();
        QTest::mousePress(host.window(), Qt::LeftButton, {}, host.centre());
        QVERIFY(host.flag("isPressed"));
        QTest::mouseMove(host.window(), CardHost::outside);
        QTRY_VERIFY(!host.flag("isHovered"));
        QVERIFY(!host.flag("isPressed"));
        const QPoint releaseAt = comeBack ? host.centre() : CardHost::outside;
        // The pointer is moved back first, so that the card has it again before the button goes
        // up.
        if (comeBack)
            QTest::mouseMove(host.window(), releaseAt);
        QTest::mouseRelease(host.window(), Qt::LeftButton, {}, releaseAt);
        QCOMPARE(taps.count(), 0);
        QVERIFY(!host.flag("isPressed"));
    }

    void secondaryClickAsksForTheMenuOnly()
    {
        CardHost host({QStringLiteral("Lanternfall")});
        QVERIFY(host.loaded());
        QSignalSpy taps(host.card(), SIGNAL(tap()));
        QSignalSpy menus(host.card(), SIGNAL(contextMenuRequested(QPointF)));
        host.hoverCentre();
        QTest::mousePress(host.window(), Qt::RightButton, {}, host.centre());
        // The menu is asked for on the press, before any release, and the right button never
        // counts as pressing the card.
        QVERIFY(!host.flag("isPressed"));
        QCOMPARE(menus.count(), 1);
        // The signal carries the place in the window, 200, 243; within the card it would be 100,
        // 143.
        QCOMPARE(menus.first().first().toPointF(), QPointF(host.centre()));
        QTest::mouseRelease(host.window(), Qt::RightButton, {}, host.centre());
        QCOMPARE(taps.count(), 0);
    }

    void hoverShowsTheFrame()
    {
        CardHost host({QStringLiteral("Lanternfall")});
        QVERIFY(host.loaded());
        QQuickItem *body = host.part("gameCardBody");
        QCOMPARE(body->width(), 200.0);
        QCOMPARE(body->property("border").value<QObject *>()->property("width").toInt(), 1);
        host.hoverCentre();
        QTRY_VERIFY(host.flag("isHovered"));
        // Width and border switch together with isHovered and are compared at once; the radius and
        // hoverLevel get time to reach their end values.
        QCOMPARE(body->width(), 192.0);
        QCOMPARE(body->property("border").value<QObject *>()->property("width").toInt(), 0);
        QTRY_COMPARE(body->property("radius").toReal(), 16.0);
        QTRY_COMPARE(host.card()->property("hoverLevel").toReal(), 1.0);
        QVERIFY(host.part("gameCardFrame"));
        QCOMPARE(host.part("gameCardShadow")->opacity(), 0.0);
        // The frame's left edge shows the first accent colour (the tile stands at x 100).
        const QColor left = host.window()->grabWindow().pixelColor(102, 250);
        // Each colour channel may be off by less than 40, so the grabbed pixel need not match the
        // accent exactly.
        const QColor first = BuiltInThemes::darkThemes().first()->prismaticColors().first().value<QColor>();
        QVERIFY2(qAbs(left.red() - first.red()) < 40 && qAbs(left.green() - first.green()) < 40
                     && qAbs(left.blue() - first.blue()) < 40,
                 qPrintable(left.name()));
    }

    void missingCoverAndEmptyTitleKeepTheTile_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("titled") << "Lanternfall";
        QTest::newRow("empty title") << "";
    }
    void missingCoverAndEmptyTitleKeepTheTile()
    {
        QFETCH(QString, title);
        Game::Fields fields{title};
        // No file lies at this path, so loading the cover fails and the fallback has to step in.
        fields.imagePath = QStringLiteral("/nowhere/cover.png");
        fields.isCustomImage = true;
        CardHost host(fields);
        QVERIFY(host.loaded());
        QTRY_VERIFY(host.card()->findChild<QQuickItem *>(QStringLiteral("queloImageFallback"))->isVisible());
        QVERIFY(host.part("gameCardFade")->isVisible());
        // An empty title hides its text, while the fade stays and the tile keeps its full height.
        QCOMPARE(host.part("gameCardTitle")->isVisible(), !title.isEmpty());
        QCOMPARE(host.card()->height(), 286.0);
    }

    void titleFollowsARename()
    {
        CardHost host({QStringLiteral("Lanternfall")});
        QVERIFY(host.loaded());
        // The card is already on show when the title changes, so the new text must come through
        // the game's own change and not through a reload.
        host.game().setTitle(QStringLiteral("Lanternfall II"));
        QCOMPARE(host.part("gameCardTitle")->property("text").toString(), QStringLiteral("Lanternfall II"));
    }
};

QUELO_TEST(GameCardTest)
#include "GameCardTest.moc"
