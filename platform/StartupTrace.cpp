#include "platform/StartupTrace.h"

#include <QFile>
#include <QMutex>
#include <QQuickWindow>
#include <ctime>
#include <utility>
#include <vector>

#if defined(Q_OS_LINUX)
#include <unistd.h>
#endif

namespace {

struct Stamp {
    const char *step;
    qint64 nanoseconds;
};

qint64 clockNanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The moment the kernel started this process, on the monotonic clock. /proc gives it in clock ticks
// since boot (10 ms steps), and the boot-time clock counts from the same boot.
qint64 execNanoseconds()
{
#if defined(Q_OS_LINUX)
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The second field (the program's name in brackets) may hold spaces; count from its end.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const qint64 ticks = fields.value(19).toLongLong();  // field 22 of the whole line
    const qint64 startSinceBoot = ticks * (1000000000 / sysconf(_SC_CLK_TCK));
    return clockNanoseconds(CLOCK_MONOTONIC) - (clockNanoseconds(CLOCK_BOOTTIME) - startSinceBoot);
#else
    return 0;
#endif
}

struct Trace {
    QString path = qEnvironmentVariable("QUELO_STARTUP_TRACE");
    QMutex lock;  // the scene graph stamps from the render thread
    std::vector<Stamp> stamps;
    const char *nextFrame = "first frame swapped";  // the name of the next frame swapped, if wanted
    bool frameSynchronized = true;  // that frame took the scene as it was after the step

    void add(const char *step)
    {
        const qint64 now = clockNanoseconds(CLOCK_MONOTONIC);
        QMutexLocker locked(&lock);
        stamps.push_back({step, now});
    }

    // A frame that was already being drawn when the step was stamped does not count.
    void frameSynchronizing()
    {
        QMutexLocker locked(&lock);
        frameSynchronized = nextFrame != nullptr;
    }

    void frameSwapped()
    {
        const qint64 now = clockNanoseconds(CLOCK_MONOTONIC);
        QMutexLocker locked(&lock);
        if (!nextFrame || !frameSynchronized)
            return;
        stamps.push_back({std::exchange(nextFrame, nullptr), now});
        write();
    }

    void write()
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        file.write(QByteArray("exec ") + QByteArray::number(execNanoseconds()) + '\n');
        for (const Stamp &stamp : stamps)
            file.write(QByteArray(stamp.step) + ' ' + QByteArray::number(stamp.nanoseconds) + '\n');
    }
};

Trace *trace()
{
    static Trace *const instance = qEnvironmentVariableIsSet("QUELO_STARTUP_TRACE") ? new Trace : nullptr;
    return instance;
}

class ExposureWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            trace()->add("window exposed");
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

}

void StartupTrace::mark(const char *step)
{
    if (Trace *t = trace())
        t->add(step);
}

void StartupTrace::watch(QQuickWindow *window)
{
    if (!trace())
        return;
    window->installEventFilter(new ExposureWatch(window));
    QObject::connect(window, &QQuickWindow::sceneGraphInitialized, window,
                     [] { trace()->add("scene graph context"); }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, [] { trace()->frameSynchronizing(); }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] { trace()->frameSwapped(); }, Qt::DirectConnection);
}

void StartupTrace::markWithNextFrame(const char *step, const char *frameStep)
{
    Trace *t = trace();
    if (!t)
        return;
    t->add(step);
    QMutexLocker locked(&t->lock);
    t->nextFrame = frameStep;
    t->frameSynchronized = false;
}
