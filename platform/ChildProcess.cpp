#include "platform/ChildProcess.h"

#include "platform/FileNameBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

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
    connect(m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        m_outputCheck->stop();
        trimOutput();
        emit finished(exitCode, status == QProcess::CrashExit);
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

#ifdef Q_OS_UNIX
namespace {
// A program, arguments and working folder by their exact bytes, for paths that are not UTF-8,
// which QProcess would hand over as U+FFFD. Made before the fork: the child only reads it.
struct ExactCommand {
    QByteArray folder;
    std::vector<QByteArray> words;  // the program, then the arguments
    std::vector<char *> argv;

    explicit ExactCommand(const ChildProcess::Launch &launch) : folder(FileNameBytes::toBytes(launch.workingDirectory))
    {
        words.push_back(FileNameBytes::toBytes(launch.program));
        for (const QString &argument : launch.arguments)
            words.push_back(FileNameBytes::toBytes(argument));
        for (QByteArray &word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
    }

    // In the child, with its output already in place: on success this never returns, and on
    // failure QProcess's own start reports it.
    void exec() const
    {
        if (!folder.isEmpty() && ::chdir(folder.constData()) != 0)
            return;
        ::execv(argv.front(), argv.data());
    }
};

bool needsExactBytes(const ChildProcess::Launch &launch)
{
    if (FileNameBytes::holdsRawBytes(launch.program) || FileNameBytes::holdsRawBytes(launch.workingDirectory))
        return true;
    return std::any_of(launch.arguments.cbegin(), launch.arguments.cend(), &FileNameBytes::holdsRawBytes);
}
}
#endif

void ChildProcess::start(const Launch &launch)
{
    m_process->setProgram(launch.program);
    m_process->setArguments(launch.arguments);
    m_process->setWorkingDirectory(launch.workingDirectory);
#ifdef Q_OS_UNIX
    if (needsExactBytes(launch)) {
        m_process->setWorkingDirectory({});  // Qt would change into the folder's U+FFFD form and fail
        m_process->setChildProcessModifier([command = std::make_shared<const ExactCommand>(launch)] { command->exec(); });
    }
#endif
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
