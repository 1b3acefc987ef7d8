/*
 * Raises a window and then asks whichever window system is in use to give it the keyboard. On X11
 * this goes straight to the X server over xcb: a message to the window manager, or the input focus
 * set directly when none runs, then the messages that end the launch the id names. Elsewhere Qt
 * makes the request, on Linux after the id has been put in the environment. An empty id is
 * accepted: on X11 it means no click time and no end-of-launch message.
 */
#include "platform/WindowActivation.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QWindow>

#if defined(Q_OS_LINUX)
#include <xcb/xcb.h>
#include <cstring>
#endif

namespace {
#if defined(Q_OS_LINUX)
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // Each lookup waits for the server's answer. A failed one gives XCB_ATOM_NONE, and the reply
    // belongs to the caller, who frees it.
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return found;
}

// The X server time of the user's click that made the start, from an id such as "..._TIME1234".
xcb_timestamp_t clickTime(const QByteArray &startupId)
{
    // Only digits at the very end count: "menu_TIME1234" gives 1234, and an id without that ending
    // gives XCB_CURRENT_TIME.
    static const QRegularExpression time(QStringLiteral("_TIME(\\d+)$"));
    const QRegularExpressionMatch match = time.match(QString::fromLatin1(startupId));
    return match.hasMatch() ? xcb_timestamp_t(match.captured(1).toULong()) : XCB_CURRENT_TIME;
}

bool windowManagerRuns(xcb_connection_t *connection, xcb_window_t root)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, false, root, atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    // A property that is not set still brings a reply, only with length zero, so both are checked.
    const bool runs = reply && xcb_get_property_value_length(reply) > 0;
    free(reply);
    return runs;
}

void sendToRoot(xcb_connection_t *connection, xcb_window_t root, const xcb_client_message_event_t &message)
{
    // Window managers listen on the root window for these two event masks; with another mask the
    // message would not reach them.
    xcb_send_event(connection, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
}

// Startup notification: the launch the id names is over.
void endStartup(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window, const QByteArray &startupId)
{
    QByteArray id = startupId;
    // Backslashes go first; the other way round, those added in front of the quotes would be
    // doubled too.
    id.replace('\\', "\\\\").replace('"', "\\\"");
    const QByteArray text = "remove: ID=\"" + id + "\"" + '\0';
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    // A format 8 message holds 20 bytes, so the text is cut up, its closing zero byte included. An
    // id of 10 characters makes 24 bytes: one message of 20 and one of 4, the rest left zero.
    for (qsizetype at = 0; at < text.size(); at += 20) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 8;
        message.window = window;
        message.type = at == 0 ? begin : more;
        std::memcpy(message.data.data8, text.constData() + at, size_t(std::min<qsizetype>(20, text.size() - at)));
        xcb_send_event(connection, false, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char *>(&message));
    }
}

void activateOnX11(xcb_connection_t *connection, xcb_window_t window, const QByteArray &startupId)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return;
    const xcb_window_t root = screen->root;
    const xcb_timestamp_t time = clickTime(startupId);
    if (windowManagerRuns(connection, root)) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom(connection, "_NET_ACTIVE_WINDOW");
        message.data.data32[0] = 1;  // asked by an application
        message.data.data32[1] = time;
        sendToRoot(connection, root, message);
    } else {
        // Without a window manager nobody would act on the message, so the focus is set directly.
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window, time);
    }
    if (!startupId.isEmpty())
        endStartup(connection, root, window, startupId);
    // xcb only queues requests; without the flush they could wait in its buffer.
    xcb_flush(connection);
}
#endif
}

namespace WindowActivation {

QByteArray startupIdOfThisStart()
{
    const QByteArray x11 = qgetenv("DESKTOP_STARTUP_ID");
    // If both variables are set, the X11 one wins.
    return x11.isEmpty() ? qgetenv("XDG_ACTIVATION_TOKEN") : x11;
}

void activate(QWindow *window, const QByteArray &startupId)
{
    if (!window)
        return;
    window->raise();
#if defined(Q_OS_LINUX)
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        activateOnX11(x11->connection(), xcb_window_t(window->winId()), startupId);
        return;
    }
    // Wayland: the compositor's activation token, which the platform plugin uses once.
    if (!startupId.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", startupId);
#endif
    window->requestActivate();
}

}
