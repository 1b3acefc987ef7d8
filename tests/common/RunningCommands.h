/*
 * Walks /proc, splits the command line of each process it can read into words, and keeps the lists
 * in which one whole word equals the argument.
 */
#pragma once

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QList>

// The argument lists of this machine's running processes that were given this argument.
inline QList<QByteArrayList> commandsHolding(const QByteArray &argument)
{
    QList<QByteArrayList> commands;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile file(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"));
        // Folders that are no process have no such file, and a process may end during the walk.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Arguments end with a zero byte, so the split leaves an empty piece at the end, removed
        // below.
        QByteArrayList words = file.readAll().split('\0');
        if (!words.isEmpty() && words.last().isEmpty())
            words.removeLast();
        if (words.contains(argument))
            commands << words;
    }
    return commands;
}
