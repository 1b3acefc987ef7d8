#pragma once

#include "platform/GamepadInput.h"
#include "shell/QueloShellState.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

// What a game controller does in Quelo. Its buttons become the keys of the keyboard road, typed
// into Quelo's window, so the controller moves the same focus and opens the same things as the
// keyboard; Start opens the control centre once the library screen is up. The D-pad, the left stick and the shoulder buttons
// repeat while held, like a held key. Quelo listens only while its window is active and no game
// runs; while a game runs the controller is the game's, except that holding Guide returns to Quelo.
class GamepadNavigation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QueloShellState *shell READ shell WRITE setShell NOTIFY shellChanged)
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)

public:
    using Button = GamepadInput::Button;

    struct Key {
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        bool repeats = false;
        friend bool operator==(const Key &, const Key &) = default;
    };

    static constexpr int repeatDelayMs = 400;
    static constexpr int repeatIntervalMs = 100;
    static constexpr int returnHoldMs = 1000;
    // The stick counts as pushed past half its travel, and as let go below a third of it.
    static constexpr qreal stickPushed = 0.5;
    static constexpr qreal stickLetGo = 0.35;

    explicit GamepadNavigation(QObject *parent = nullptr);
    ~GamepadNavigation() override;

    QueloShellState *shell() const { return m_shell; }
    void setShell(QueloShellState *shell);
    QWindow *window() const { return m_window; }
    void setWindow(QWindow *window);

    // The key a button types; Start and Guide type none.
    static std::optional<Key> keyFor(Button button);
    // The D-pad direction the stick stands for: the axis pushed furthest, once past stickPushed; the
    // direction held so far stays until its axis falls below stickLetGo.
    static std::optional<Button> stickDirection(QPointF position, std::optional<Button> held);

signals:
    void shellChanged();
    void windowChanged();

private:
    // A key is held by a button, or by the stick standing for a D-pad button.
    static int sourceOf(Button button, bool fromStick) { return int(button) * 2 + (fromStick ? 1 : 0); }

    bool listening() const;
    void buttonChanged(Button button, bool down);
    void stickMoved(QPointF position);
    void sourceChanged(Button button, bool fromStick, bool down);
    void repeat();
    void releaseAll();
    void returnToQuelo();

    std::shared_ptr<GamepadInput> m_input;
    QPointer<QueloShellState> m_shell;
    QPointer<QWindow> m_window;
    QMetaObject::Connection m_shellWatch;
    QMetaObject::Connection m_windowWatch;
    QHash<int, Key> m_held;  // by source
    std::optional<Button> m_stickDirection;
    int m_repeatingSource = -1;
    QTimer m_repeat;
    QTimer m_returnHold;
};
