#pragma once

#include <QPointF>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <memory>

class QtWindowControl;

// Starts the real root QML with the current (temporary) store and configuration, shows the window
// at 1280 x 720, and offers what UI tests and the screenshot tool need: find items by objectName,
// click them through real mouse events, wait for conditions, grab the window to PNG.
class UiHarness
{
public:
    // `beforeShow` runs once the root QML is loaded and before the window shows (the program
    // finishes reading its library at that point).
    explicit UiHarness(const std::function<void()> &beforeShow = {});
    ~UiHarness();

    QQuickWindow *window() const { return m_window; }
    QQmlEngine &engine() { return m_engine; }

    // Any object in the scene (items, popups, state objects) with that objectName; nullptr if none.
    QObject *find(const QString &objectName) const;
    QQuickItem *item(const QString &objectName) const { return qobject_cast<QQuickItem *>(find(objectName)); }
    QVariant property(const QString &objectName, const char *name) const;

    // Real mouse events at the centre of the item once it is laid out and nothing moves it (false
    // when it is missing or not visible).
    bool click(const QString &objectName, Qt::MouseButton button = Qt::LeftButton);
    bool doubleClick(const QString &objectName);
    void clickAt(QPointF scenePoint, Qt::MouseButton button = Qt::LeftButton);
    void moveTo(QPointF scenePoint);
    QPointF centreOf(QQuickItem *item) const;
    // Types the text into the focused item.
    void type(const QString &text);
    // Everything typed so far, one entry a call.
    const QStringList &typedTexts() const { return m_typed; }
    void key(Qt::Key key);
    // Key presses, each answered by the window before the next.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void press(std::initializer_list<Qt::Key> keys);
    // Where the keyboard focus is, as "zone index" ("none" when nowhere).
    QString focusedItem() const;

    // Processes events until the condition holds or the time is up.
    static bool waitFor(const std::function<bool()> &condition, int timeoutMs = 5000);
    // Lets animations settle.
    static void settle(int ms = 900);
    // Waits until the object of that name is shown and nothing moves it any more (no animation,
    // transition or Behavior on it, its ancestors or its content; see SceneMotion). An item is shown
    // when visible and not fully transparent, a popup once opened. Says what still moved if the
    // time runs out.
    bool waitUntilShown(const QString &objectName, int timeoutMs = 10000);
    // Waits until nothing in the window moves. The glow orbs behind the frost drift after every move
    // of the pointer for over a second; only a picture of the whole window waits for them.
    enum class Orbs { ignored, awaited };
    bool waitUntilStill(Orbs orbs = Orbs::ignored, int timeoutMs = 10000);

    // Waits until the shell leaves its splash (store a user name first to skip onboarding).
    bool waitUntilReady(int timeoutMs = 6000);
    bool saveScreenshot(const QString &path);
    // The words the window shows now: the text of every visible, not fully transparent text item
    // and field placeholder that lies in the window. What was typed into fields is left out.
    QStringList shownTexts() const;

private:
    bool waitForFrame(int timeoutMs = 10000);
    void waitUntilAtRest(QQuickItem *target);
    bool waitForRest(const std::function<bool()> &atRest, int timeoutMs);

    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<QtWindowControl> m_control;
    QStringList m_typed;
};
