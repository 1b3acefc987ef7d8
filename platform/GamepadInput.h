#pragma once

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QSet>
#include <QTimer>
#include <memory>

struct _SDL_GameController;

// The game controllers attached to the machine, read through SDL's game controller API on the GUI
// thread: their buttons and left sticks, as controllers come and go. SDL starts when reading is
// first asked for (not while the program starts) and is then polled from a timer, slowly while no
// controller is attached. One reader serves the whole program, since SDL has one event queue:
// everyone who listens shares it through shared().
class GamepadInput : public QObject
{
    Q_OBJECT

public:
    enum class Button {
        a, b, x, y, back, guide, start, leftShoulder, rightShoulder, dpadUp, dpadDown, dpadLeft, dpadRight
    };
    Q_ENUM(Button)

    static constexpr int pollWithControllerMs = 16;  // a frame at 60 Hz
    static constexpr int pollWithoutControllerMs = 250;

    // The program's reader, made on first use and ended with its last user.
    static std::shared_ptr<GamepadInput> shared();
    ~GamepadInput() override;

    // Starts SDL and the polling; once is enough.
    void start();
    // False before start() and when SDL could not start (the diagnostic log says why).
    bool isAvailable() const { return m_available; }
    int controllerCount() const { return int(m_controllers.size()); }
    int pollInterval() const { return m_poll.interval(); }
    // Reads what SDL has queued now instead of at the next tick.
    void poll();

signals:
    // A controller that goes away lets go of the buttons it held and centres its stick.
    void buttonChanged(GamepadInput::Button button, bool down);
    // Each from -1 (left, up) to 1 (right, down).
    void leftStickMoved(QPointF position);
    void controllerCountChanged();

private:
    GamepadInput() = default;

    struct Controller {
        _SDL_GameController *handle = nullptr;
        QSet<Button> held;
        QPointF stick;
    };

    void open(int deviceIndex);
    void close(int instanceId);
    void setButton(int instanceId, Button button, bool down);
    void setStickAxis(int instanceId, bool horizontal, qreal value);

    bool m_started = false;
    bool m_available = false;
    QTimer m_poll;
    QHash<int, Controller> m_controllers;  // by SDL instance id
};
