#include "ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

ChildProcess::ChildProcess(QObject *parent)
    : QObject(parent)
    , m_process(new QProcess)
    , m_outputCheck(new QTimer(this))
{
    m_outputCheck->setInterval(outputCheckMs);
    connect(m_outputCheck, &QTimer::timeout, this, &ChildProcess::trimOutput);
    connect(m_process, &QProcess::started, this, [this] {
        m_outputCheck->start();
        emit started();
    });
    connect(m_process, &QProcess::finished, this, [this] {
        m_outputCheck->stop();
        trimOutput();
        emit finished();
    });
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
// The output file, emptied, when it can be written, else nowhere: a log problem must not stop a game.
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
    m_outputFile = writableOutput(launch.outputFile);
    m_outputLimit = launch.outputLimit;
    // Appending: after a cut the child's next output lands after the kept part.
    m_process->setStandardOutputFile(m_outputFile, QIODevice::Append);
    m_process->start();
}

void ChildProcess::trimOutput()
{
    if (m_outputFile == QProcess::nullDevice() || QFileInfo(m_outputFile).size() <= m_outputLimit)
        return;
    // Written by appending, as the child writes, so nothing the child writes meanwhile is overwritten.
    QFile file(m_outputFile);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append) || !file.seek(file.size() - m_outputLimit))
        return;
    const QByteArray kept = file.readAll().right(m_outputLimit);  // what came meanwhile too
    if (file.resize(0))
        file.write(kept);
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
