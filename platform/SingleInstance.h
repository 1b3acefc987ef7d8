#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

// One Quelo per user and store. The first start locks the store folder (a lock file beside it, held
// while the process lives and taken over when its process has died) and listens on a local socket
// in the user's runtime folder. A later start finds the lock taken, asks the first over the socket
// to come to the front, and ends; when it cannot reach the first (another session, another runtime
// folder), it leaves the store alone and says why.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString &storeDir, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the store's lock; needs no application object. False when a live process holds it, or
    // when the lock cannot be made at all (heldByAnother() tells which).
    bool lockStore();
    bool heldByAnother() const;
    // After the application object exists, in the process that holds the lock: answers later starts.
    void listen();
    // In a process that did not get the lock: asks the holder to come to the front, passing on the
    // launcher's start-up id, and waits a few seconds for it to listen (it may be starting). Needs
    // an application object.
    bool handOver(const QByteArray &startupId);
    // What the user is told when the holder does not answer, or the lock cannot be made.
    QString busyMessage() const;

    QString lockFile() const;
    QString socketName() const;

signals:
    // A later start asked for the window; its start-up id, if it had one.
    void showRequested(const QByteArray &startupId);

private:
    QString m_storeDir;
    QLockFile m_lock;
    QLocalServer *m_server = nullptr;
};
