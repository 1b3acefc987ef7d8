/*
 * Turns file name bytes into a QString and back without loss, and on Linux runs the file system
 * calls on the byte form. Valid UTF-8 is copied in runs, and each byte outside it becomes one lone
 * low surrogate as its mark. The code that looks for marks tells them from the second half of an
 * ordinary surrogate pair by the unit before, so that test must stay the same in each place.
 */
#include "platform/FileNameBytes.h"

#include <QStringDecoder>

#ifdef Q_OS_WIN
#include <QFileInfo>
#else
#include <dirent.h>
#include <sys/stat.h>
#endif

#include <climits>
#include <cstdlib>
#include <memory>

namespace {
// Byte 0xE9 is held as 0xDC00 + 0xE9 = U+DCE9, and subtracting the base gives 0xE9 again.
constexpr char16_t rawByteBase = 0xDC00;  // U+DC80..U+DCFF hold the bytes 0x80..0xFF

// Looks at one unit only. The low half of a real pair can match as well, as in U+10080 (D800
// DC80), so callers also check the unit before.
bool isRawByte(char16_t c)
{
    return c >= 0xDC80 && c <= 0xDCFF;
}

// The length of the valid UTF-8 sequence at `at` (RFC 3629: no overlong forms, no surrogates,
// nothing past U+10FFFF), or 0.
qsizetype validSequenceAt(const QByteArray &bytes, qsizetype at)
{
    // Reads as 0 past the end, which is no continuation byte, so a sequence cut short by the end
    // of the name is refused.
    const auto byte = [&](qsizetype i) { return i < bytes.size() ? static_cast<unsigned char>(bytes.at(i)) : 0u; };
    const unsigned lead = byte(at);
    const auto continues = [&](qsizetype i) { return (byte(i) & 0xC0) == 0x80; };
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return continues(at + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned second = byte(at + 1);
        // ED B2 80 would decode to U+DC80, the mark for raw byte 0x80. Refusing it keeps the two
        // apart: its three bytes become three marks.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F))
            return 0;
        return continues(at + 1) && continues(at + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned second = byte(at + 1);
        if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
            return 0;
        return continues(at + 1) && continues(at + 2) && continues(at + 3) ? 4 : 0;
    }
    return 0;
}

// UTF-8 that was checked, as it is: a byte-order mark at its start is a character of the name.
QString decodeValid(const char *begin, qsizetype size)
{
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom).decode(QByteArrayView(begin, size));
}
}

namespace FileNameBytes {

QString fromBytes(const QByteArray &bytes)
{
    QString path;
    path.reserve(bytes.size());
    qsizetype runStart = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype length = validSequenceAt(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        // The valid run before the bad byte goes first, to keep the order: 61 E9 62 becomes "a",
        // U+DCE9, "b".
        path.append(decodeValid(bytes.constData() + runStart, at - runStart));
        path.append(QChar(char16_t(rawByteBase + static_cast<unsigned char>(bytes.at(at)))));
        runStart = ++at;
    }
    path.append(decodeValid(bytes.constData() + runStart, bytes.size() - runStart));
    return path;
}

QByteArray toBytes(const QString &path)
{
    // toUtf8() cannot turn a mark back into its byte, so it gets the whole path only when there is
    // none, and otherwise just the runs between marks.
    if (!holdsRawBytes(path))
        return path.toUtf8();
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path.at(i).unicode();
        if (!isRawByte(c) || (i > 0 && path.at(i - 1).isHighSurrogate()))
            continue;
        bytes += QStringView(path).sliced(runStart, i - runStart).toUtf8();
        bytes += char(c - rawByteBase);
        runStart = i + 1;
    }
    bytes += QStringView(path).sliced(runStart).toUtf8();
    return bytes;
}

bool holdsRawBytes(const QString &path)
{
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (isRawByte(path.at(i).unicode()) && !(i > 0 && path.at(i - 1).isHighSurrogate()))
            return true;
    }
    return false;
}

QString shown(const QString &path)
{
    if (!holdsRawBytes(path))
        return path;
    QString text = path;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // One unit replaces one, so the indexes stay right, and the replacement is no high
        // surrogate that could upset the check of the next unit.
        if (isRawByte(text.at(i).unicode()) && !(i > 0 && text.at(i - 1).isHighSurrogate()))
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

#ifdef Q_OS_WIN
// Windows names are UTF-16 texts, which Qt holds whole: there are no raw bytes to look after.
Kind kindOf(const QString &path)
{
    const QFileInfo info(path);
    return !info.exists() ? Kind::missing : info.isFile() ? Kind::file : info.isDir() ? Kind::folder : Kind::other;
}

QString canonicalPath(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

QStringList namesQtSkips(const QString &)
{
    return {};
}
#else
Kind kindOf(const QString &path)
{
    struct stat status {};
    // Any failure counts as missing, also a link whose target is gone or a parent folder that may
    // not be entered.
    if (::stat(toBytes(path).constData(), &status) != 0)
        return Kind::missing;
    if (S_ISREG(status.st_mode))
        return Kind::file;
    return S_ISDIR(status.st_mode) ? Kind::folder : Kind::other;
}

QString canonicalPath(const QString &path)
{
    // Given no buffer, realpath() allocates the result with malloc(), hence free() as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(toBytes(path).constData(), nullptr), &std::free);
    return resolved ? fromBytes(QByteArray(resolved.get())) : QString();
}

QStringList namesQtSkips(const QString &folder)
{
    const bool everyName = holdsRawBytes(folder);
    const auto close = [](DIR *open) { ::closedir(open); };
    const std::unique_ptr<DIR, decltype(close)> dir(::opendir(toBytes(folder).constData()), close);
    if (!dir)
        return {};
    QStringList names;
    while (const dirent *entry = ::readdir(dir.get())) {
        // Copied at once, as the next readdir() may overwrite the entry.
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QString held = fromBytes(name);
        if (everyName || holdsRawBytes(held))
            names << held;
    }
    return names;
}
#endif

}
