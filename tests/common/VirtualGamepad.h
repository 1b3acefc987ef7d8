#pragma once

#include "platform/GamepadInput.h"

#include <QPointF>
#include <QSet>
#include <memory>

struct _SDL_Joystick;

// A game controller made by SDL inside the test process: while attached, the program's reader finds
// it like a plugged-in one. Its buttons and left stick are set by the test.
class VirtualGamepad
{
public:
    VirtualGamepad();  // attached
    ~VirtualGamepad();

    void attach();
    void detach();
    bool isAttached() const { return m_joystick != nullptr; }

    // Each change returns once the program's reader has read it: SDL samples a virtual controller
    // when it is read, so a change undone before then would never be seen.
    void setButton(GamepadInput::Button button, bool down);
    void setLeftStick(QPointF position);  // each axis from -1 to 1
    // Presses and lets go after holdMs, processing events meanwhile.
    void tap(GamepadInput::Button button, int holdMs = 60);

private:
    std::shared_ptr<GamepadInput> m_input;  // SDL runs as the program sets it up
    _SDL_Joystick *m_joystick = nullptr;
    QSet<GamepadInput::Button> m_held;
};
