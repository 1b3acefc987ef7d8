#pragma once

#include <QDir>
#include <QFile>

// The store_client helper as the desktop's address opener: while this object lives it is the
// "xdg-open" found first on PATH, and the next address handed over starts the game it was told
// to start (see tests/helpers/store_client.cpp).
class StoreClientStandIn
{
public:
    static QString program() { return QStringLiteral(QUELO_HELPER_DIR "/store_client"); }

    // dir: an empty folder for the client's own files.
    explicit StoreClientStandIn(const QString &dir) : m_dir(dir), m_oldPath(qgetenv("PATH"))
    {
        const QString bin = m_dir + QStringLiteral("/bin");
        QDir().mkpath(bin);
        QFile::link(program(), bin + QStringLiteral("/xdg-open"));
        qputenv("PATH", QFile::encodeName(bin) + ':' + m_oldPath);
        qputenv("QUELO_CLIENT_DIR", QFile::encodeName(m_dir));
        startsGame({});
        exitsWith(0);
    }
    ~StoreClientStandIn()
    {
        qputenv("PATH", m_oldPath);
        for (const char *name : {"QUELO_CLIENT_DIR", "QUELO_CLIENT_GAME", "QUELO_CLIENT_NAME", "QUELO_CLIENT_EXIT"})
            qunsetenv(name);
    }
    StoreClientStandIn(const StoreClientStandIn &) = delete;
    StoreClientStandIn &operator=(const StoreClientStandIn &) = delete;

    // The program started as the game (none: the client starts nothing), under the given name.
    static void startsGame(const QString &program, const QString &name = {})
    {
        qputenv("QUELO_CLIENT_GAME", QFile::encodeName(program));
        qputenv("QUELO_CLIENT_NAME", name.toLocal8Bit());
    }
    static void exitsWith(int code) { qputenv("QUELO_CLIENT_EXIT", QByteArray::number(code)); }
    // No opener at all on PATH until this object goes.
    static void removeOpeners() { qputenv("PATH", QByteArrayLiteral("/nonexistent")); }

    // The address the client was handed; empty when it was not started.
    QString address() const
    {
        QFile file(m_dir + QStringLiteral("/address.txt"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QString m_dir;
    QByteArray m_oldPath;
};
