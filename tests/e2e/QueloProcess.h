#pragma once

#include "X11Desktop.h"

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QRect>
#include <QString>

// The built program started as a user starts it, in a home of its own: HOME and its data,
// configuration and cache folders (XDG_*_HOME) lie in a folder the test owns, so the first start
// is a new user's first start and a later start finds what the earlier one left.
class QueloProcess
{
public:
    explicit QueloProcess(const QString &home);
    ~QueloProcess() { kill(); }

    // quelo.ini, section [Quelo].
    void writeConfig(const QMap<QString, QString> &values) const;
    // Passed on to the program and so to the games it starts.
    void setEnvironment(const QString &name, const QString &value);

    // Starts the program and waits until its window is on screen.
    bool start(int timeoutMs = 30000);
    // The same in two steps, so that several programs can start at once.
    bool launch();
    bool waitForWindow(int timeoutMs = 30000);
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 pid() const { return m_process.processId(); }
    X11Desktop::WindowId window() const { return m_window; }
    QRect frame() const { return m_frame; }  // the window on screen
    QPoint toScreen(QPointF windowPoint) const;
    QRect toScreen(const QRectF &windowArea) const;
    // Windows of the program besides its main window (file dialogs, their pop-ups).
    QList<X11Desktop::WindowId> otherWindows() const;
    QImage grabWindow() const { return X11Desktop::grab(m_frame); }

    bool waitForExit(int timeoutMs = 20000);
    void kill();
    int exitCode() const { return m_process.exitCode(); }
    QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }
    // Everything the program printed so far (for failure messages).
    QByteArray output();
    // Lines of that output in which the QML engine complains about one of the program's files.
    QStringList qmlWarnings();

    QString storeDir() const;
    QByteArray diagnosticLog() const;  // the program's log of background failures
    QString configFile() const;

private:
    QString m_home;
    QProcessEnvironment m_environment;
    QProcess m_process;
    QByteArray m_output;
    X11Desktop::WindowId m_window = 0;
    QRect m_frame;
};
