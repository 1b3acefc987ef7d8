#include "shell/GamepadNavigation.h"

#include "kit/FocusNavigator.h"
#include "shell/QueloShellState.h"
#include "platform/SyntheticKeys.h"
#include "platform/WindowControl.h"

#include <cmath>

namespace {
using Button = GamepadInput::Button;

// How far the stick is pushed towards a D-pad direction.
qreal along(Button direction, QPointF position)
{
    switch (direction) {
    case Button::dpadRight: return position.x();
    case Button::dpadLeft: return -position.x();
    case Button::dpadDown: return position.y();
    case Button::dpadUp: return -position.y();
    default: return 0;
    }
}
}

GamepadNavigation::GamepadNavigation(QObject *parent) : QObject(parent), m_input(GamepadInput::shared())
{
    connect(m_input.get(), &GamepadInput::buttonChanged, this, &GamepadNavigation::buttonChanged);
    connect(m_input.get(), &GamepadInput::leftStickMoved, this, &GamepadNavigation::stickMoved);
    connect(&m_repeat, &QTimer::timeout, this, &GamepadNavigation::repeat);
    m_returnHold.setSingleShot(true);
    m_returnHold.setInterval(returnHoldMs);
    connect(&m_returnHold, &QTimer::timeout, this, &GamepadNavigation::returnToQuelo);
}

GamepadNavigation::~GamepadNavigation()
{
    releaseAll();
}

void GamepadNavigation::setShell(QueloShellState *shell)
{
    if (shell == m_shell)
        return;
    releaseAll();
    disconnect(m_shellWatch);
    m_shell = shell;
    if (shell) {
        m_shellWatch = connect(shell, &QueloShellState::runningGameChanged, this, [this] {
            if (!listening())
                releaseAll();
            if (!m_shell->runningGame())
                m_returnHold.stop();
        });
    }
    emit shellChanged();
}

void GamepadNavigation::setWindow(QWindow *window)
{
    if (window == m_window)
        return;
    releaseAll();
    disconnect(m_windowWatch);
    m_window = window;
    if (window) {
        m_windowWatch = connect(window, &QWindow::activeChanged, this, [this] {
            if (m_window->isActive())
                m_input->start();
            if (!listening())
                releaseAll();
        });
        if (window->isActive())
            m_input->start();
    }
    emit windowChanged();
}

std::optional<GamepadNavigation::Key> GamepadNavigation::keyFor(Button button)
{
    switch (button) {
    case Button::a: return Key{Qt::Key_Return, Qt::NoModifier, false};
    case Button::b: return Key{Qt::Key_Escape, Qt::NoModifier, false};
    case Button::x: return Key{Qt::Key_Menu, Qt::NoModifier, false};
    case Button::y: return Key{Qt::Key_F, Qt::ControlModifier, false};
    case Button::back: return Key{Qt::Key_Tab, Qt::NoModifier, false};
    case Button::leftShoulder: return Key{Qt::Key_PageUp, Qt::ControlModifier, true};
    case Button::rightShoulder: return Key{Qt::Key_PageDown, Qt::ControlModifier, true};
    case Button::dpadUp: return Key{Qt::Key_Up, Qt::NoModifier, true};
    case Button::dpadDown: return Key{Qt::Key_Down, Qt::NoModifier, true};
    case Button::dpadLeft: return Key{Qt::Key_Left, Qt::NoModifier, true};
    case Button::dpadRight: return Key{Qt::Key_Right, Qt::NoModifier, true};
    case Button::guide:
    case Button::start:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<GamepadInput::Button> GamepadNavigation::stickDirection(QPointF position, std::optional<Button> held)
{
    const qreal across = std::abs(position.x());
    const qreal upDown = std::abs(position.y());
    if (std::max(across, upDown) >= stickPushed) {
        if (across >= upDown)
            return position.x() > 0 ? Button::dpadRight : Button::dpadLeft;
        return position.y() > 0 ? Button::dpadDown : Button::dpadUp;
    }
    if (held && along(*held, position) >= stickLetGo)
        return held;
    return std::nullopt;
}

bool GamepadNavigation::listening() const
{
    return m_window && m_window->isActive() && m_shell && !m_shell->runningGame();
}

void GamepadNavigation::buttonChanged(Button button, bool down)
{
    // Any button on the splash goes on to the screen behind it, and does nothing more.
    if (down && listening() && m_shell->endSplash())
        return;
    if (button == Button::guide) {
        if (down && m_shell && m_shell->runningGame())
            m_returnHold.start();
        else
            m_returnHold.stop();
        return;
    }
    if (button == Button::start) {
        if (down && listening() && m_shell->appState() == AppState::ready)
            m_shell->toggleControlCenter();
        return;
    }
    // A web page keeps Escape for itself; B takes the controller back out of it.
    if (button == Button::b && down && listening()) {
        FocusNavigator *navigator = FocusNavigator::current();
        if (navigator && navigator->leaveWebPage())
            return;
    }
    sourceChanged(button, false, down);
}

void GamepadNavigation::stickMoved(QPointF position)
{
    const auto direction = stickDirection(position, m_stickDirection);
    if (direction == m_stickDirection)
        return;
    if (m_stickDirection)
        sourceChanged(*m_stickDirection, true, false);
    m_stickDirection = direction;
    if (direction)
        sourceChanged(*direction, true, true);
}

void GamepadNavigation::sourceChanged(Button button, bool fromStick, bool down)
{
    const int source = sourceOf(button, fromStick);
    if (!down) {
        if (!m_held.contains(source))
            return;  // pressed while Quelo was not listening
        const Key key = m_held.take(source);
        if (source == m_repeatingSource) {
            m_repeat.stop();
            m_repeatingSource = -1;
        }
        SyntheticKeys::release(m_window, key.key, key.modifiers);
        return;
    }
    const auto key = keyFor(button);
    if (!key || !listening() || m_held.contains(source))
        return;
    m_held.insert(source, *key);
    SyntheticKeys::press(m_window, key->key, key->modifiers);
    // The key may have started a game or closed the window, which let go of every key.
    if (key->repeats && m_held.contains(source)) {
        m_repeatingSource = source;
        m_repeat.start(repeatDelayMs);
    }
}

void GamepadNavigation::repeat()
{
    const auto held = m_held.constFind(m_repeatingSource);
    if (held == m_held.cend() || !listening()) {
        m_repeat.stop();
        return;
    }
    m_repeat.setInterval(repeatIntervalMs);
    SyntheticKeys::press(m_window, held->key, held->modifiers, true);
}

void GamepadNavigation::releaseAll()
{
    m_repeat.stop();
    m_repeatingSource = -1;
    const QHash<int, Key> held = std::exchange(m_held, {});
    for (const Key &key : held)
        SyntheticKeys::release(m_window, key.key, key.modifiers);
}

void GamepadNavigation::returnToQuelo()
{
    if (!m_shell || !m_shell->runningGame())
        return;
    m_shell->exitGame();
    if (WindowControl *control = WindowControl::current()) {
        if (control->isMinimized())
            control->restore();
        control->focus();
    }
}
