/*
 * Extracts the file names from cue, gdi and m3u sheets, one line at a time. listedFiles() picks a
 * line parser by extension, and each parser returns an empty text for a line that names no file.
 * The playlist functions build on that list: one turns its first entry into a path, the other
 * checks that no entry contains a separator.
 */
#include "model/RomSheet.h"

#include "platform/FileNameBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace RomSheet {
namespace {

constexpr qint64 maxSheetBytes = 256 * 1024;
constexpr qsizetype maxListedFiles = 1000;

// A file name at the start of text: the part inside double quotes when it starts with one,
// otherwise the first word.
QString leadingName(QStringView text)
{
    text = text.trimmed();
    if (text.startsWith(u'"')) {
        const qsizetype close = text.indexOf(u'"', 1);
        // A quote that is never closed yields no name rather than a guess at where it ends.
        return close < 0 ? QString() : text.mid(1, close - 1).toString();
    }
    qsizetype end = 0;
    while (end < text.size() && !text.at(end).isSpace())
        ++end;
    return text.left(end).toString();
}

// "FILE "Game (Track 1).bin" BINARY"
QString cueName(QStringView line)
{
    // The blank after FILE is required, so a longer word that begins with these letters does not
    // count. The size check comes first because at(4) needs five characters.
    if (!line.startsWith(QLatin1StringView("FILE"), Qt::CaseInsensitive) || line.size() < 5 || !line.at(4).isSpace())
        return {};
    return leadingName(line.mid(5));
}

// "2 756 0 2352 "track 02.raw" 0": the fifth field; the first line is the number of tracks.
QString gdiName(QStringView line)
{
    // Steps over four fields. A line with fewer, such as the track count "3", runs out on the
    // second round and names nothing.
    for (int field = 0; field < 4; ++field) {
        line = line.trimmed();
        qsizetype end = 0;
        while (end < line.size() && !line.at(end).isSpace())
            ++end;
        if (end == 0)
            return {};
        line = line.mid(end);
    }
    return leadingName(line);
}

QString m3uName(QStringView line)
{
    // The whole line is the name, so blanks inside it need no quotes. Lines starting with # are
    // comments or directives.
    return line.startsWith(u'#') ? QString() : line.toString();
}

}

bool isSheet(const QString &lowerExtension)
{
    return lowerExtension == u"cue" || lowerExtension == u"gdi" || lowerExtension == u"m3u";
}

QStringList listedFiles(const QString &sheetPath, const QString &lowerExtension)
{
    QFile file(sheetPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = FileNameBytes::fromBytes(file.read(std::min(file.size(), maxSheetBytes)));
    // A byte order mark left in place would hide the FILE or # at the start of the first line.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Any extension other than cue and gdi is read as a playlist.
    QString (*nameOf)(QStringView) = lowerExtension == u"cue" ? cueName : lowerExtension == u"gdi" ? gdiName : m3uName;
    QStringList names;
    for (QStringView line : QStringView(text).split(u'\n')) {
        // Trimming also removes the carriage return that Windows line ends leave after the split.
        const QString name = nameOf(line.trimmed());
        if (!name.isEmpty())
            names << name;
        if (names.size() == maxListedFiles)
            break;
    }
    return names;
}

QString firstDisc(const QString &playlistPath)
{
    QString name = listedFiles(playlistPath, QStringLiteral("m3u")).value(0);
    if (name.isEmpty())
        return {};
    name.replace(u'\\', u'/');
    if (QDir::isAbsolutePath(name))
        return QDir::cleanPath(name);
    // For a playlist "/roms/set/all.m3u", the entry "discs\one.cue" becomes
    // "/roms/set/discs/one.cue".
    return QDir::cleanPath(QFileInfo(playlistPath).path() + u'/' + name);
}

bool listsNamesBesideIt(const QString &playlistPath)
{
    const QStringList names = listedFiles(playlistPath, QStringLiteral("m3u"));
    // Also true for a playlist that lists nothing or cannot be read, since no entry then breaks
    // the rule.
    return std::none_of(names.cbegin(), names.cend(), [](const QString &name) {
        return name.contains(u'/') || name.contains(u'\\');
    });
}

}
