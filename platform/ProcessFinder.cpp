#include "platform/ProcessFinder.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#include <tlhelp32.h>
#else
#include <QFile>
#include <dirent.h>
#include <unistd.h>
#endif

namespace {

// The folder as the system names running programs: links resolved where it exists, with a
// closing separator so that "/games/A" does not take in "/games/AB".
QString folderPrefix(const QString &folder)
{
    const QFileInfo info(folder);
    const QString path = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

#ifdef Q_OS_WIN

class WindowsProcessFinder : public ProcessFinder
{
public:
    QList<qint64> processesInside(const QString &folder) const override
    {
        const QString prefix = QDir::toNativeSeparators(folderPrefix(folder));
        QList<qint64> found;
        HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
        if (snapshot == INVALID_HANDLE_VALUE)
            return found;
        PROCESSENTRY32W entry{};
        entry.dwSize = sizeof(entry);
        for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
            HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
            if (!process)
                continue;
            wchar_t image[MAX_PATH * 4];
            DWORD length = DWORD(std::size(image));
            if (QueryFullProcessImageNameW(process, 0, image, &length)
                && QString::fromWCharArray(image, int(length)).startsWith(prefix, Qt::CaseInsensitive))
                found << qint64(entry.th32ProcessID);
            CloseHandle(process);
        }
        CloseHandle(snapshot);
        return found;
    }
};

#else

// A program that a Windows compatibility layer (Wine, Proton) runs shows as the layer's own
// program; the first word of its command line is the game's Windows path. Drive Z: is the root;
// another drive is a folder of the layer's own, so there the path counts as inside when the
// folder ends with the path's leading folders ("C:\GOG Games\Dune\bin\dune.exe" lies inside
// ".../drive_c/GOG Games/Dune").
bool windowsProgramInside(const QByteArray &pid, const QString &prefix)
{
    QFile file(QByteArrayLiteral("/proc/") + pid + QByteArrayLiteral("/cmdline"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString program = QString::fromLocal8Bit(file.read(4096).split('\0').value(0));
    if (program.size() < 4 || program.at(1) != QLatin1Char(':') || program.at(2) != QLatin1Char('\\'))
        return false;
    const QString path = program.mid(3).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (program.at(0).toUpper() == QLatin1Char('Z'))
        return (QLatin1Char('/') + path).startsWith(prefix);
    QString leading = QStringLiteral("/");
    for (const QString &name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts).mid(0, path.count(QLatin1Char('/')))) {
        leading += name + QLatin1Char('/');
        if (prefix.endsWith(leading))
            return true;
    }
    return false;
}

class ProcProcessFinder : public ProcessFinder
{
public:
    QList<qint64> processesInside(const QString &folder) const override
    {
        const QString prefix = folderPrefix(folder);
        QList<qint64> found;
        DIR *proc = opendir("/proc");
        if (!proc)
            return found;
        while (const dirent *entry = readdir(proc)) {
            const QByteArray pid(entry->d_name);
            bool isNumber = false;
            const qint64 id = pid.toLongLong(&isNumber);
            if (!isNumber)
                continue;
            char target[4096];
            const ssize_t length = readlink(("/proc/" + pid + "/exe").constData(), target, sizeof(target));
            const QString program = length > 0 ? QString::fromLocal8Bit(target, length) : QString();
            if (program.startsWith(prefix) || (length > 0 && windowsProgramInside(pid, prefix)))
                found << id;
        }
        closedir(proc);
        return found;
    }
};

#endif

}

const ProcessFinder &ProcessFinder::system()
{
#ifdef Q_OS_WIN
    static const WindowsProcessFinder finder;
#else
    static const ProcProcessFinder finder;
#endif
    return finder;
}
