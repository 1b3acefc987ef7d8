#include "model/ConsoleNames.h"

#include "model/SystemCatalogue.h"

namespace ConsoleNames {
namespace {

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

// The last path component without its extension; both separators count, trailing ones are ignored.
QString baseNameWithoutExtension(const QString &path)
{
    qsizetype end = path.size();
    while (end > 0 && isSeparator(path.at(end - 1)))
        --end;
    qsizetype start = end;
    while (start > 0 && !isSeparator(path.at(start - 1)))
        --start;
    const QStringView name = QStringView(path).sliced(start, end - start);
    const qsizetype dot = name.lastIndexOf(u'.');
    return (dot > 0 ? name.first(dot) : name).toString();
}

// Unicode white space (U+180E counts, as it did in older Unicode versions).
bool isTitleSpace(QChar c)
{
    return c.isSpace() || c.unicode() == 0x180E;
}

}

QString normalizeConsoleName(const QString &typed)
{
    if (const SystemCatalogue::System *system = SystemCatalogue::fromName(typed))
        return system->displayName;
    if (typed.isEmpty())
        return QStringLiteral("Unknown");
    return typed.at(0).toUpper() + typed.mid(1);
}

// In one pass: "_" and "." become spaces, a group "(...)" or "[...]" (up to the first closing
// mark) becomes a space, runs of white space become one space, and none is kept at either end.
QString prettifyTitle(const QString &path)
{
    const QString base = baseNameWithoutExtension(path);
    QString title;
    title.reserve(base.size());
    bool spacePending = false;
    const auto put = [&](QChar c) {
        if (isTitleSpace(c)) {
            spacePending = !title.isEmpty();
            return;
        }
        if (spacePending)
            title.append(u' ');
        spacePending = false;
        title.append(c);
    };
    for (qsizetype i = 0; i < base.size(); ++i) {
        const QChar c = base.at(i);
        const qsizetype groupEnd = c == u'(' ? base.indexOf(u')', i + 1) : c == u'[' ? base.indexOf(u']', i + 1) : -1;
        if (groupEnd >= 0) {
            put(u' ');
            i = groupEnd;
        } else {
            put(c == u'_' || c == u'.' ? QChar(u' ') : c);
        }
    }
    return title.isEmpty() ? base : title;
}

}
