#include "platform/GamepadInput.h"

#include "platform/DiagnosticLog.h"

#include <SDL.h>
#include <optional>
#include <utility>

namespace {
std::optional<GamepadInput::Button> buttonOf(Uint8 sdlButton)
{
    using Button = GamepadInput::Button;
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: return Button::a;
    case SDL_CONTROLLER_BUTTON_B: return Button::b;
    case SDL_CONTROLLER_BUTTON_X: return Button::x;
    case SDL_CONTROLLER_BUTTON_Y: return Button::y;
    case SDL_CONTROLLER_BUTTON_BACK: return Button::back;
    case SDL_CONTROLLER_BUTTON_GUIDE: return Button::guide;
    case SDL_CONTROLLER_BUTTON_START: return Button::start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Button::leftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Button::rightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Button::dpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Button::dpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Button::dpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Button::dpadRight;
    default: return std::nullopt;
    }
}

qreal axisValue(Sint16 value)
{
    return qBound(-1.0, value / 32767.0, 1.0);
}
}

std::shared_ptr<GamepadInput> GamepadInput::shared()
{
    static std::weak_ptr<GamepadInput> current;
    auto input = current.lock();
    if (!input) {
        input.reset(new GamepadInput);
        current = input;
    }
    return input;
}

void GamepadInput::start()
{
    if (std::exchange(m_started, true))
        return;
    // Quelo keeps its own handling of Ctrl+C and termination; without a window SDL knows no focus,
    // so it must not hold back events while another program is in front.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Only read controllers as the system offers them, never talk to them directly (SDL's own
    // drivers set lights and report modes), so a running game finds its controller untouched.
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        DiagnosticLog::write(QStringLiteral("Game controllers cannot be read: "), QString::fromUtf8(SDL_GetError()));
        return;
    }
    m_available = true;
    connect(&m_poll, &QTimer::timeout, this, &GamepadInput::poll);
    m_poll.start(pollWithoutControllerMs);
}

GamepadInput::~GamepadInput()
{
    if (!m_available)
        return;
    for (const Controller &controller : std::as_const(m_controllers))
        SDL_GameControllerClose(controller.handle);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamepadInput::poll()
{
    if (!m_available)
        return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            open(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            close(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = buttonOf(event.cbutton.button))
                setButton(event.cbutton.which, *button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                setStickAxis(event.caxis.which, event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX, axisValue(event.caxis.value));
            break;
        default:
            break;
        }
    }
    const int interval = m_controllers.isEmpty() ? pollWithoutControllerMs : pollWithControllerMs;
    if (m_poll.interval() != interval)
        m_poll.setInterval(interval);
}

void GamepadInput::open(int deviceIndex)
{
    SDL_GameController *handle = SDL_GameControllerOpen(deviceIndex);
    if (!handle) {
        DiagnosticLog::write(QStringLiteral("A game controller could not be opened: "), QString::fromUtf8(SDL_GetError()));
        return;
    }
    const int instanceId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
    if (m_controllers.contains(instanceId)) {
        SDL_GameControllerClose(handle);  // SDL counts opens; the first one stays
        return;
    }
    m_controllers.insert(instanceId, Controller{handle, {}, {}});
    emit controllerCountChanged();
}

void GamepadInput::close(int instanceId)
{
    const auto found = m_controllers.constFind(instanceId);
    if (found == m_controllers.cend())
        return;
    const Controller controller = *found;
    m_controllers.erase(found);
    SDL_GameControllerClose(controller.handle);
    for (const Button button : controller.held)
        emit buttonChanged(button, false);
    if (!controller.stick.isNull())
        emit leftStickMoved({});
    emit controllerCountChanged();
}

void GamepadInput::setButton(int instanceId, Button button, bool down)
{
    const auto found = m_controllers.find(instanceId);
    if (found == m_controllers.end())
        return;
    if (down ? found->held.contains(button) : !found->held.remove(button))
        return;
    if (down)
        found->held.insert(button);
    emit buttonChanged(button, down);
}

void GamepadInput::setStickAxis(int instanceId, bool horizontal, qreal value)
{
    const auto found = m_controllers.find(instanceId);
    if (found == m_controllers.end())
        return;
    (horizontal ? found->stick.rx() : found->stick.ry()) = value;
    emit leftStickMoved(found->stick);
}
