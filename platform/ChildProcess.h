#pragma once

#include <QObject>
#include <QStringList>

class QProcess;
class QTimer;

// A program started directly (never through a shell) with its standard output and error written
// to a log file and its standard input empty, so a chatty child can never block on a full pipe.
// The child appends to the file; while it runs, and once more when it ends, a file grown past the
// output limit is cut down to its newest part, so a game that logs for hours cannot fill the disk.
// (Output written at the very moment of a cut may be lost or come just before the kept part.)
//
// A running child belongs to the user, not to the launcher: destroying this object (for example
// when the launcher quits) leaves the child running. Only stopAndDelete() ends it.
class ChildProcess : public QObject
{
    Q_OBJECT

public:
    struct Launch {
        QString program;
        QStringList arguments;
        QString workingDirectory;
        QString outputFile;  // overwritten; both output channels go here
        qint64 outputLimit;  // bytes of the output file kept
    };

    // How long a child may take to end after it was asked to before it is killed.
    static constexpr int stopGracePeriodMs = 3000;
    // How often the output file's size is looked at while the child runs.
    static constexpr int outputCheckMs = 1000;

    explicit ChildProcess(QObject *parent = nullptr);
    ~ChildProcess() override;

    // Emits started() or failedToStart() later, or failedToStart() before returning.
    void start(const Launch &launch);
    // Asks the child to end, kills it when it is still alive after the grace period, and deletes
    // this object once the child is gone. Emits nothing more.
    void stopAndDelete();

signals:
    void started();
    void failedToStart(const QString &error);
    // crashed: it was ended by a signal (or crashed on Windows), so exitCode means nothing.
    void finished(int exitCode, bool crashed);

private:
    void trimOutput();

    QProcess *m_process;  // no parent: a destroyed QProcess kills its child
    bool m_stopping = false;
    QString m_outputFile;
    qint64 m_outputLimit = 0;
    QTimer *m_outputCheck;
};
