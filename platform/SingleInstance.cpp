#include "platform/SingleInstance.h"

#include "platform/DiagnosticLog.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <optional>

namespace {
// A later start writes "show", a space and its start-up id if it has one, and a line end.
const QByteArray showWord = QByteArrayLiteral("show");
constexpr qsizetype longestMessage = 512;
constexpr int handOverWaitMs = 5000;
constexpr int retryMs = 100;

// The start-up id in a message, or nullopt when the message is not one.
std::optional<QByteArray> startupIdIn(const QByteArray &line)
{
    if (line == showWord)
        return QByteArray();
    if (!line.startsWith(showWord + ' '))
        return std::nullopt;
    const QByteArray id = line.mid(showWord.size() + 1);
    const bool printable = std::all_of(id.cbegin(), id.cend(), [](char c) { return c > ' ' && c < 0x7f; });
    return printable && !id.isEmpty() ? std::optional(id) : std::nullopt;
}
}

SingleInstance::SingleInstance(const QString &storeDir, QObject *parent)
    : QObject(parent), m_storeDir(QDir::cleanPath(QDir(storeDir).absolutePath())), m_lock(lockFile())
{
    // Held for the whole run: only a dead holder's lock is taken over, however old it is.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockFile() const
{
    return m_storeDir + QStringLiteral(".lock");
}

QString SingleInstance::socketName() const
{
    // One socket per store, in a folder only the user can enter; the name stays short, as socket
    // paths must.
    const QByteArray storeHash =
        QCryptographicHash::hash(m_storeDir.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/quelo-")
           + QString::fromLatin1(storeHash);
}

bool SingleInstance::lockStore()
{
    QDir().mkpath(QFileInfo(lockFile()).absolutePath());
    return m_lock.tryLock(0);
}

void SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine() && socket->bytesAvailable() < longestMessage)
                    return;
                const QByteArray line = socket->readLine(longestMessage).trimmed();
                socket->disconnectFromServer();
                if (const auto startupId = startupIdIn(line))
                    emit showRequested(*startupId);
            });
        }
    });
    // A socket left by a process that died is ours to replace: we hold the lock.
    if (!m_server->listen(socketName())) {
        QLocalServer::removeServer(socketName());
        if (!m_server->listen(socketName()))
            DiagnosticLog::write(QStringLiteral("Later starts cannot reach this Quelo: "), m_server->errorString());
    }
}

bool SingleInstance::handOver(const QByteArray &startupId)
{
    const QDeadlineTimer deadline(handOverWaitMs);
    do {
        QLocalSocket socket;
        socket.connectToServer(socketName());
        if (socket.waitForConnected(retryMs)) {
            socket.write(startupId.isEmpty() ? showWord + '\n' : showWord + ' ' + startupId + '\n');
            if (socket.waitForBytesWritten(1000)) {
                socket.waitForDisconnected(1000);
                return true;
            }
        }
        QThread::msleep(retryMs);
    } while (!deadline.hasExpired());
    return false;
}

bool SingleInstance::heldByAnother() const
{
    return m_lock.error() == QLockFile::LockFailedError;
}

QString SingleInstance::busyMessage() const
{
    if (!heldByAnother())
        return QCoreApplication::translate("SingleInstance",
                                           "Quelo cannot keep your games in %1: it cannot write there. "
                                           "Check that the folder is yours and writable, then start Quelo again.")
            .arg(QDir::toNativeSeparators(QFileInfo(lockFile()).absolutePath()));
    qint64 pid = 0;
    QString host;
    QString program;
    m_lock.getLockInfo(&pid, &host, &program);
    return QCoreApplication::translate("SingleInstance",
                                       "Quelo is already running (process %1 on %2) with your games in %3, "
                                       "but it does not answer. Quit that Quelo, then start Quelo again.")
        .arg(pid)
        .arg(host, QDir::toNativeSeparators(m_storeDir));
}
