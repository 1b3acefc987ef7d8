#include "QueloProcess.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

namespace {
bool isBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); y += 8) {
        for (int x = 0; x < image.width(); x += 8) {
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
        }
    }
    return true;
}
}

QueloProcess::QueloProcess(const QString &home)
    : m_home(home)
    , m_environment(QProcessEnvironment::systemEnvironment())
{
    const QString runtime = home + QStringLiteral("/.run");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_environment.insert(QStringLiteral("HOME"), home);
    m_environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    m_environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(&m_process, &QProcess::readyRead, &m_process, [this] { m_output += m_process.readAll(); });
}

void QueloProcess::kill()
{
    if (isRunning()) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

QString QueloProcess::storeDir() const
{
    return m_home + QStringLiteral("/.local/share/Quelo/store");
}

QByteArray QueloProcess::diagnosticLog() const
{
    QFile file(m_home + QStringLiteral("/.local/share/Quelo/logs/quelo.log"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString QueloProcess::configFile() const
{
    return m_home + QStringLiteral("/.config/Quelo/quelo.ini");
}

void QueloProcess::writeConfig(const QMap<QString, QString> &values) const
{
    QSettings settings(configFile(), QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it)
        settings.setValue(QStringLiteral("Quelo/") + it.key(), it.value());
}

void QueloProcess::setEnvironment(const QString &name, const QString &value)
{
    m_environment.insert(name, value);
}

bool QueloProcess::start(int timeoutMs)
{
    return launch() && waitForWindow(timeoutMs);
}

bool QueloProcess::launch()
{
    m_output.clear();
    m_window = 0;
    m_process.setProcessEnvironment(m_environment);
    m_process.setWorkingDirectory(m_home);
    m_process.start(QStringLiteral(QUELO_EXECUTABLE), {});
    return m_process.waitForStarted();
}

bool QueloProcess::waitForWindow(int timeoutMs)
{
    // The window exists hidden while it is prepared; it counts once it is mapped at its place.
    const bool shown = QTest::qWaitFor([this] {
        const QList<X11Desktop::WindowId> windows = X11Desktop::windowsOf(pid());
        if (windows.size() != 1)
            return !isRunning();
        m_window = windows.first();
        m_frame = X11Desktop::geometry(m_window);
        return true;
    }, timeoutMs);
    // Mapped comes before painted: wait for the first frame (more than one colour).
    const bool painted = shown && QTest::qWaitFor([this] { return !isBlank(grabWindow()) || !isRunning(); }, timeoutMs);
    return painted && isRunning();
}

QPoint QueloProcess::toScreen(QPointF windowPoint) const
{
    return m_frame.topLeft() + windowPoint.toPoint();
}

QRect QueloProcess::toScreen(const QRectF &windowArea) const
{
    return windowArea.toAlignedRect().translated(m_frame.topLeft());
}

QList<X11Desktop::WindowId> QueloProcess::otherWindows() const
{
    QList<X11Desktop::WindowId> windows = X11Desktop::windowsOf(pid());
    windows.removeAll(m_window);
    return windows;
}

bool QueloProcess::waitForExit(int timeoutMs)
{
    return QTest::qWaitFor([this] { return !isRunning(); }, timeoutMs);
}

QByteArray QueloProcess::output()
{
    m_output += m_process.readAll();
    return m_output;
}

QStringList QueloProcess::qmlWarnings()
{
    return QString::fromLocal8Bit(output()).split(QLatin1Char('\n')).filter(QStringLiteral("qrc:/Quelo/"));
}
