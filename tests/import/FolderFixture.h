#pragma once

#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

// Folder trees written as lists of relative paths: "a/b.bin" is an empty file, "a/" a folder,
// "loop -> .." a symbolic link, "a.cue <<< FILE \"a.bin\" BINARY" a file with that text.
namespace FolderFixture {

inline void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

inline QString build(const QString &name, const QStringList &entries)
{
    const QString root = TestEnvironment::makeFolder(name);
    for (const QString &entry : entries) {
        const QString arrow = QStringLiteral(" -> ");
        const QString text = QStringLiteral(" <<< ");
        if (entry.contains(arrow)) {
            const QString link = root + u'/' + entry.section(arrow, 0, 0);
            QDir().mkpath(QFileInfo(link).absolutePath());
            QFile::link(entry.section(arrow, 1), link);
        } else if (entry.endsWith(u'/')) {
            QDir().mkpath(root + u'/' + entry);
        } else {
            writeFile(root + u'/' + entry.section(text, 0, 0), entry.section(text, 1).toUtf8());
        }
    }
    return root;
}

}
