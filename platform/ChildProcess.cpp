#include "ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

ChildProcess::ChildProcess(QObject *parent)
    : QObject(parent)
    , m_process(new QProcess)
{
    connect(m_process, &QProcess::started, this, &ChildProcess::started);
    connect(m_process, &QProcess::finished, this, &ChildProcess::finished);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            emit failedToStart(m_process->errorString());
    });
}

ChildProcess::~ChildProcess()
{
    if (m_process->state() == QProcess::NotRunning || m_stopping) {
        delete m_process;  // kills a child that was asked to end and is still in its grace period
        return;
    }
    // Let go of a running child: the game keeps running after the launcher has gone.
    m_process->disconnect();
}

namespace {
// The output file when it can be written, else nowhere: a log problem must not stop a game.
QString writableOutput(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) ? path : QProcess::nullDevice();
}
}

void ChildProcess::start(const Launch &launch)
{
    m_process->setProgram(launch.program);
    m_process->setArguments(launch.arguments);
    m_process->setWorkingDirectory(launch.workingDirectory);
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setStandardOutputFile(writableOutput(launch.outputFile));
    m_process->start();
}

void ChildProcess::stopAndDelete()
{
    disconnect(m_process, nullptr, this, nullptr);
    m_stopping = true;
    if (m_process->state() == QProcess::NotRunning) {
        deleteLater();
        return;
    }
    connect(m_process, &QProcess::stateChanged, this, [this](QProcess::ProcessState state) {
        if (state == QProcess::NotRunning)
            deleteLater();
    });
    m_process->terminate();
    QTimer::singleShot(stopGracePeriodMs, this, [this] { m_process->kill(); });
}
