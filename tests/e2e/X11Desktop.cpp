#include "X11Desktop.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

namespace {
QString xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        qWarning() << "xdotool did not finish:" << arguments;
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QString xprop(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xprop"), arguments);
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString number(int value)
{
    return QString::number(value);
}
}

namespace X11Desktop {

QList<WindowId> windowsOf(qint64 pid)
{
    QList<WindowId> windows;
    const QString listed = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                    QString::number(pid)});
    for (const QString &line : listed.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        windows << line.toULongLong();
    return windows;
}

QRect geometry(WindowId window)
{
    // --shell prints WINDOW=, X=, Y=, WIDTH=, HEIGHT= lines.
    QHash<QString, int> values;
    const QString shell = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window)});
    for (const QString &line : shell.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        values.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1).toInt());
    return QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
                 values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT")));
}

void focus(WindowId window)
{
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window)});
}

WindowId focusedWindow()
{
    return xdotool({QStringLiteral("getwindowfocus")}).toULongLong();
}

QList<WindowId> stackingOrder()
{
    // xwininfo lists the root's children from the top of the stack down.
    QProcess process;
    process.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
    process.waitForFinished(10000);
    QList<WindowId> order;
    static const QRegularExpression child(QStringLiteral("^\\s+(0x[0-9a-f]+) "));
    for (const QString &line : QString::fromLocal8Bit(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = child.match(line);
        if (match.hasMatch())
            order.prepend(match.captured(1).toULongLong(nullptr, 16));
    }
    return order;
}

void minimize(WindowId window)
{
    xdotool({QStringLiteral("windowminimize"), QString::number(window)});
}

bool isMinimized(WindowId window)
{
    return xprop({QStringLiteral("-id"), QString::number(window), QStringLiteral("WM_STATE")})
        .contains(QStringLiteral("window state: Iconic"));
}

QString rootProperty(const QString &name)
{
    return xprop({QStringLiteral("-root"), name});
}

void moveTo(QPoint screenPoint)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), number(screenPoint.x()), number(screenPoint.y())});
}

void click(QPoint screenPoint)
{
    moveTo(screenPoint);
    QTest::qWait(100);  // hover reactions first, as under a hand that stops before it presses
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

void type(const QString &text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
}

void key(const QString &keyName)
{
    xdotool({QStringLiteral("key"), keyName});
}

QImage grab(const QRect &screenArea)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(0, screenArea.x(), screenArea.y(), screenArea.width(), screenArea.height()).toImage();
}

}
