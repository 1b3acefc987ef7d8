/*
 * Writes new contents to a temporary file and renames it over the old one, reporting the first
 * step that failed. On Windows QSaveFile does the work and each step has a fixed error number;
 * elsewhere the number is the system's errno. The temporary name depends only on the target, so
 * two replacements of the same path must not run at once.
 */
#include "platform/DurableFile.h"

#include "platform/FileNameBytes.h"

#include <cerrno>

#ifdef Q_OS_WIN
#include <QSaveFile>

namespace DurableFile {

// Qt's save file flushes the file to disk and replaces the old one in one step on Windows.
Outcome replace(const QString &path, const QByteArray &contents)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {EACCES, QStringLiteral("create")};
    // Returning before commit() makes QSaveFile discard its temporary file.
    if (file.write(contents) != contents.size() || !file.flush())
        return {ENOSPC, QStringLiteral("write")};
    return file.commit() ? Outcome{} : Outcome{EIO, QStringLiteral("rename")};
}

}
#else
#include <fcntl.h>
#include <unistd.h>

namespace {
using DurableFile::Outcome;

// Call it straight after the failing call, as anything in between may change errno.
Outcome failed(const char *step)
{
    return {errno, QString::fromLatin1(step)};
}

bool writeAll(int fd, const QByteArray &contents)
{
    qsizetype done = 0;
    while (done < contents.size()) {
        // write() may take only a part: after 4 of 10 bytes, the next call offers 6 from offset 4.
        const ssize_t written = ::write(fd, contents.constData() + done, size_t(contents.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;  // no progress: the file system has no room left
            return false;
        }
        done += written;
    }
    return true;
}

// The new contents, complete and synced, in the temporary file.
Outcome writeTemporary(const QByteArray &temporary, const QByteArray &contents)
{
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return failed("create");
    Outcome outcome;
    if (!writeAll(fd, contents))
        outcome = failed("write");
    else if (::fsync(fd) != 0)
        outcome = failed("sync");
    // Closed in every case, but an earlier error is kept, since it is the cause.
    if (::close(fd) != 0 && outcome.saved())
        outcome = failed("close");
    return outcome;
}
}

namespace DurableFile {

Outcome replace(const QString &path, const QByteArray &contents)
{
    const QByteArray target = FileNameBytes::toBytes(path);
    const QByteArray temporary = target + ".saving";
    Outcome outcome = writeTemporary(temporary, contents);
    if (outcome.saved() && ::rename(temporary.constData(), target.constData()) != 0)
        outcome = failed("rename");
    if (!outcome.saved()) {
        ::unlink(temporary.constData());
        return outcome;
    }
    const qsizetype slash = target.lastIndexOf('/');
    // "dir/a" gives "dir", "/a" gives "/" and a bare "a" gives ".".
    const QByteArray folder = slash > 0 ? target.left(slash) : slash == 0 ? QByteArray("/") : QByteArray(".");
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename is done by now, so a failure from here on does not mean the old contents are
    // still there.
    if (folderFd < 0)
        return failed("open folder");
    if (::fsync(folderFd) != 0)
        outcome = failed("sync folder");
    ::close(folderFd);
    return outcome;
}

}
#endif
