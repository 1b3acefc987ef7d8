#include "VirtualGamepad.h"

#include <QTest>
#include <SDL.h>

namespace {
// A virtual controller's buttons are numbered as SDL numbers game controller buttons.
int sdlButton(GamepadInput::Button button)
{
    using Button = GamepadInput::Button;
    switch (button) {
    case Button::a: return SDL_CONTROLLER_BUTTON_A;
    case Button::b: return SDL_CONTROLLER_BUTTON_B;
    case Button::x: return SDL_CONTROLLER_BUTTON_X;
    case Button::y: return SDL_CONTROLLER_BUTTON_Y;
    case Button::back: return SDL_CONTROLLER_BUTTON_BACK;
    case Button::guide: return SDL_CONTROLLER_BUTTON_GUIDE;
    case Button::start: return SDL_CONTROLLER_BUTTON_START;
    case Button::leftShoulder: return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
    case Button::rightShoulder: return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    case Button::dpadUp: return SDL_CONTROLLER_BUTTON_DPAD_UP;
    case Button::dpadDown: return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    case Button::dpadLeft: return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    case Button::dpadRight: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    }
    return SDL_CONTROLLER_BUTTON_INVALID;
}

Sint16 axis(qreal value)
{
    return Sint16(qBound(-32768.0, value * 32767.0, 32767.0));
}
}

VirtualGamepad::VirtualGamepad() : m_input(GamepadInput::shared())
{
    m_input->start();
    attach();
}

VirtualGamepad::~VirtualGamepad()
{
    detach();
}

void VirtualGamepad::attach()
{
    if (m_joystick)
        return;
    SDL_VirtualJoystickDesc description;
    SDL_zero(description);
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    description.name = "Quelo Test Pad";
    const int deviceIndex = SDL_JoystickAttachVirtualEx(&description);
    if (deviceIndex < 0)
        qFatal("No virtual controller: %s", SDL_GetError());
    m_joystick = SDL_JoystickOpen(deviceIndex);
    if (!m_joystick)
        qFatal("The virtual controller does not open: %s", SDL_GetError());
}

void VirtualGamepad::detach()
{
    if (!m_joystick)
        return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(m_joystick);
    SDL_JoystickClose(m_joystick);
    m_joystick = nullptr;
    m_held.clear();
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == id) {
            SDL_JoystickDetachVirtual(index);
            return;
        }
    }
}

void VirtualGamepad::setButton(GamepadInput::Button button, bool down)
{
    if (!m_joystick || m_held.contains(button) == down)
        return;
    if (down)
        m_held.insert(button);
    else
        m_held.remove(button);
    bool read = false;
    const auto watch = QObject::connect(m_input.get(), &GamepadInput::buttonChanged, [&](GamepadInput::Button changed, bool isDown) {
        read = read || (changed == button && isDown == down);
    });
    SDL_JoystickSetVirtualButton(m_joystick, sdlButton(button), down ? SDL_PRESSED : SDL_RELEASED);
    QTest::qWaitFor([&read] { return read; }, 2000);
    QObject::disconnect(watch);
}

void VirtualGamepad::setLeftStick(QPointF position)
{
    if (!m_joystick)
        return;
    QPointF stick(-2, -2);
    const auto watch = QObject::connect(m_input.get(), &GamepadInput::leftStickMoved, [&stick](QPointF moved) { stick = moved; });
    SDL_JoystickSetVirtualAxis(m_joystick, SDL_CONTROLLER_AXIS_LEFTX, axis(position.x()));
    SDL_JoystickSetVirtualAxis(m_joystick, SDL_CONTROLLER_AXIS_LEFTY, axis(position.y()));
    QTest::qWaitFor([&] { return (stick - position).manhattanLength() < 0.01; }, 2000);
    QObject::disconnect(watch);
}

void VirtualGamepad::tap(GamepadInput::Button button, int holdMs)
{
    setButton(button, true);
    QTest::qWait(holdMs);
    setButton(button, false);
    QTest::qWait(holdMs);
}
