#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <csignal>

// The launch_probe helper as a game or an emulator: where it is, how to make it behave, and
// what it recorded (see tests/helpers/launch_probe.cpp).
struct LaunchProbe {
    QString dir;  // the probe's own files

    static QString program() { return QStringLiteral(QUELO_HELPER_DIR "/launch_probe"); }

    // The probe copied to another place, e.g. a folder with spaces in its name.
    static QString copyTo(const QString &folder, const QString &name)
    {
        QDir().mkpath(folder);
        const QString target = folder + QLatin1Char('/') + name;
        QFile::remove(target);
        QFile::copy(program(), target);
        return target;
    }

    // The next started probe writes into dir and behaves as mode says.
    void arm(const QString &mode) const
    {
        qputenv("QUELO_PROBE_DIR", dir.toLocal8Bit());
        qputenv("QUELO_PROBE_MODE", mode.toLocal8Bit());
    }

    bool hasStarted() const { return QFile::exists(dir + QStringLiteral("/record.txt")); }
    bool hasEnded() const { return QFile::exists(dir + QStringLiteral("/ended")); }
    void release() const
    {
        QFile file(dir + QStringLiteral("/release"));
        file.open(QIODevice::WriteOnly);
    }

    // pid, working folder, then one argument a line.
    QStringList record() const
    {
        QFile file(dir + QStringLiteral("/record.txt"));
        file.open(QIODevice::ReadOnly);
        QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
        lines.removeLast();
        return lines;
    }
    qint64 pid() const { return record().value(0).toLongLong(); }
    // The started probe has ended and been reaped, however it ended.
    bool isGone() const { return ::kill(pid_t(pid()), 0) != 0; }
    QString workingFolder() const { return record().value(1); }
    QStringList arguments() const { return record().mid(2); }
};
