#include "UiHarness.h"

#include "kit/FocusNavigator.h"
#include "platform/IconFont.h"
#include "shell/QueloShellState.h"
#include "app/QueloRuntime.h"
#include "SceneMotion.h"
#include "platform/WindowControl.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {
QObject *search(QObject *object, const QString &name)
{
    if (!object)
        return nullptr;
    if (object->objectName() == name)
        return object;
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        for (QQuickItem *child : item->childItems()) {
            if (QObject *found = search(child, name))
                return found;
        }
    }
    for (QObject *child : object->children()) {
        if (qobject_cast<QQuickItem *>(child) && qobject_cast<QQuickItem *>(object))
            continue;  // visited as a child item above
        if (QObject *found = search(child, name))
            return found;
    }
    return nullptr;
}
}

UiHarness::UiHarness(const std::function<void()> &beforeShow)
{
    QueloRuntime::prepareEngine(m_engine);
    m_engine.load(QueloRuntime::rootUrl());
    if (beforeShow)
        beforeShow();
    m_window = m_engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(m_engine.rootObjects().first());
    Q_ASSERT(m_window);
    m_control = std::make_unique<QtWindowControl>(m_window);
    WindowControl::setCurrent(m_control.get());
    m_window->resize(1280, 720);
    m_window->setPosition(0, 0);
    // The pointer starts at rest on an empty spot of the top bar: the screen's own pointer and the
    // place Qt remembers from the window before alike. Apart, a screen shown under them would take
    // both places for hovered.
    const QPoint rest(640, 40);
    QCursor::setPos(rest);
    m_window->show();
    m_window->requestActivate();
    QTest::qWaitForWindowExposed(m_window);
    QTest::mouseMove(m_window, rest);
}

UiHarness::~UiHarness()
{
    WindowControl::setCurrent(nullptr);
    m_window->hide();
}

QObject *UiHarness::find(const QString &objectName) const
{
    if (QObject *found = search(m_window->contentItem(), objectName))
        return found;
    return search(m_window, objectName);
}

QVariant UiHarness::property(const QString &objectName, const char *name) const
{
    QObject *object = find(objectName);
    return object ? object->property(name) : QVariant();
}

QPointF UiHarness::centreOf(QQuickItem *item) const
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

bool UiHarness::click(const QString &objectName, Qt::MouseButton button)
{
    QQuickItem *target = item(objectName);
    if (!target || !target->isVisible())
        return false;
    waitUntilAtRest(target);
    clickAt(centreOf(target), button);
    return true;
}

bool UiHarness::doubleClick(const QString &objectName)
{
    QQuickItem *target = item(objectName);
    if (!target || !target->isVisible())
        return false;
    waitUntilAtRest(target);
    QTest::mouseDClick(m_window, Qt::LeftButton, {}, centreOf(target).toPoint());
    return true;
}

void UiHarness::clickAt(QPointF scenePoint, Qt::MouseButton button)
{
    moveTo(scenePoint);
    QTest::mouseClick(m_window, button, {}, scenePoint.toPoint());
    QCoreApplication::processEvents();
}

void UiHarness::moveTo(QPointF scenePoint)
{
    QTest::mouseMove(m_window, scenePoint.toPoint());
    QCoreApplication::processEvents();
}

void UiHarness::type(const QString &text)
{
    m_typed << text;
    for (const QChar c : text)
        QTest::keyClick(m_window, c.toLatin1());
}

void UiHarness::key(Qt::Key key)
{
    QTest::keyClick(m_window, key);
}

void UiHarness::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window, key, modifiers);
    QCoreApplication::processEvents();
}

void UiHarness::press(std::initializer_list<Qt::Key> keys)
{
    for (Qt::Key key : keys)
        press(key);
}

QString UiHarness::focusedItem() const
{
    auto *shell = qobject_cast<QueloShellState *>(find(QStringLiteral("shellState")));
    FocusZone *zone = shell ? shell->navigator()->currentZone() : nullptr;
    return zone ? zone->name() + QLatin1Char(' ') + QString::number(zone->currentIndex()) : QStringLiteral("none");
}

bool UiHarness::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(10);
    }
    return true;
}

void UiHarness::settle(int ms)
{
    QTest::qWait(ms);
}

namespace {
// The item that shows the object: the item itself, or a popup's once it has opened.
QQuickItem *shownItem(QObject *object)
{
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        qreal opacity = 1;
        for (QQuickItem *up = item; up; up = up->parentItem())
            opacity *= up->opacity();
        return item->isVisible() && opacity > 0 ? item : nullptr;
    }
    if (object && object->inherits("QQuickPopup") && object->property("opened").toBool()) {
        auto *content = object->property("contentItem").value<QQuickItem *>();
        return content && content->parentItem() ? content->parentItem() : content;
    }
    return nullptr;
}
}

bool UiHarness::waitForFrame(int timeoutMs)
{
    QSignalSpy drawn(m_window, &QQuickWindow::frameSwapped);
    m_window->update();
    return drawn.wait(timeoutMs);
}

// A frame drawn after the motion ended lays out what it changed (positioners and layouts place
// their items only then), which may start new motion.
bool UiHarness::waitForRest(const std::function<bool()> &atRest, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const int left = timeoutMs - int(timer.elapsed());
        if (left <= 0 || !waitFor(atRest, left) || !waitForFrame(std::max(1, timeoutMs - int(timer.elapsed()))))
            return false;
        if (atRest())
            return true;
    }
}

// A person clicks a control where it comes to rest, not where it passes on its way.
void UiHarness::waitUntilAtRest(QQuickItem *target)
{
    if (!waitForRest([&] { return SceneMotion::moving(m_window, target).isEmpty(); }, 10000))
        qWarning().noquote() << target->objectName() << "still moves where it is clicked:"
                             << SceneMotion::moving(m_window, target).join(QStringLiteral("; "));
}

bool UiHarness::waitUntilShown(const QString &objectName, int timeoutMs)
{
    const bool shown = waitForRest([&] {
        QQuickItem *item = shownItem(find(objectName));
        return item && SceneMotion::moving(m_window, item).isEmpty();
    }, timeoutMs);
    if (!shown) {
        QQuickItem *item = shownItem(find(objectName));
        qWarning().noquote() << objectName << (item ? "still moves:" : "is not shown")
                             << (item ? SceneMotion::moving(m_window, item).join(QStringLiteral("; ")) : QString());
    }
    return shown;
}

bool UiHarness::waitUntilStill(Orbs orbs, int timeoutMs)
{
    const QStringList ignored = orbs == Orbs::ignored ? QStringList{QStringLiteral("firstOrb"), QStringLiteral("secondOrb")}
                                                      : QStringList();
    const bool still = waitForRest([&] { return SceneMotion::moving(m_window, nullptr, ignored).isEmpty(); }, timeoutMs);
    if (!still)
        qWarning().noquote() << "The window still moves:"
                             << SceneMotion::moving(m_window, nullptr, ignored).join(QStringLiteral("; "));
    return still;
}

bool UiHarness::waitUntilReady(int timeoutMs)
{
    return waitFor([this] {
        QObject *shell = find(QStringLiteral("shellState"));
        return shell && shell->property("appState").toInt() != 0;
    }, timeoutMs);
}

namespace {
void collectTexts(QQuickItem *item, qreal opacity, const QRectF &window, QStringList &texts)
{
    opacity *= item->opacity();
    if (!item->isVisible() || opacity < 0.01)
        return;
    // A field's own text is what the user typed; its placeholder is a text item of its own. An
    // icon is a text item too, a name drawn from an icon font.
    const QString family = item->property("font").value<QFont>().family();
    const bool shows = item->inherits("QQuickText") && family != IconFont::roundFamily && family != IconFont::filledFamily;
    const QString text = shows ? item->property("text").toString() : QString();
    if (!text.trimmed().isEmpty() && item->width() > 0 && item->height() > 0
        && item->mapRectToScene(item->boundingRect()).intersects(window))
        texts << text;
    for (QQuickItem *child : item->childItems())
        collectTexts(child, opacity, window, texts);
}
}

QStringList UiHarness::shownTexts() const
{
    QStringList texts;
    collectTexts(m_window->contentItem(), 1.0, QRectF(QPointF(0, 0), m_window->size()), texts);
    return texts;
}

bool UiHarness::saveScreenshot(const QString &path)
{
    waitUntilStill(Orbs::awaited);
    const QImage image = m_window->grabWindow();
    return !image.isNull() && image.save(path);
}
