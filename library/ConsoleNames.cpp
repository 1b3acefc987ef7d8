#include "ConsoleNames.h"


namespace ConsoleNames {
namespace {

// One test on the comparison key of a typed name.
struct KeyTest {
    enum Kind { contains, equals, containsWithout } kind;
    const char *text;
    const char *absent = nullptr;  // containsWithout: this must not occur in the key

    bool holds(const QString &key) const
    {
        const QLatin1StringView needle(text);
        switch (kind) {
        case contains:
            return key.contains(needle);
        case equals:
            return key == needle;
        case containsWithout:
            return key.contains(needle) && !key.contains(QLatin1StringView(absent));
        }
        return false;
    }
};

struct ConsoleRule {
    QList<KeyTest> tests;
    const char *displayName;
};

// Tried top to bottom, each row's tests left to right; the first test that holds decides. The
// order settles every overlap ("wiiu" before "wii", "3ds" before "ds", the PlayStation families
// before the bare PlayStation, "gameboycolor" before "gameboy", "famicom" without "super").
const QList<ConsoleRule> &rules()
{
    using K = KeyTest;
    static const QList<ConsoleRule> table = {
        {{{K::contains, "switch"}}, "Nintendo Switch"},
        {{{K::contains, "wiiu"}}, "Nintendo Wii U"},
        {{{K::equals, "wii"}, {K::contains, "nintendowii"}}, "Nintendo Wii"},
        {{{K::contains, "3ds"}}, "Nintendo 3DS"},
        {{{K::equals, "ds"}, {K::contains, "nintendods"}}, "Nintendo DS"},
        {{{K::contains, "64"}}, "Nintendo 64"},
        {{{K::contains, "ps2"}, {K::contains, "playstation2"}}, "PlayStation 2"},
        {{{K::contains, "ps3"}, {K::contains, "playstation3"}, {K::contains, "rpcs3"}}, "PlayStation 3"},
        {{{K::contains, "psp"}, {K::contains, "playstationportable"}}, "PlayStation Portable"},
        {{{K::contains, "vita"}}, "PlayStation VITA"},
        {{{K::equals, "ps1"}, {K::equals, "playstation"}, {K::equals, "psx"}, {K::equals, "ps"}}, "PlayStation"},
        {{{K::contains, "gameboycolor"}, {K::equals, "gbc"}}, "Gameboy Color"},
        {{{K::contains, "gameboy"}, {K::equals, "gba"}, {K::equals, "gb"}}, "Gameboy"},
        {{{K::containsWithout, "famicom", "super"}}, "Famicom"},
        {{{K::contains, "superfamicom"}, {K::equals, "sfc"}, {K::equals, "snes"}}, "Super Famicom"},
        {{{K::contains, "dreamcast"}, {K::equals, "dc"}}, "Sega Dreamcast"},
        {{{K::contains, "megadrive"}, {K::contains, "genesis"}}, "Sega Mega Drive"},
        {{{K::contains, "saturn"}}, "Sega Saturn"},
        {{{K::contains, "gamegear"}, {K::equals, "gg"}}, "Sega Game Gear"},
        {{{K::contains, "neogeo"}, {K::equals, "ngp"}}, "SNK Neo Geo Pocket Color"},
        {{{K::contains, "android"}}, "Android"},
        {{{K::contains, "eshop"}}, "Nintendo eShop"},
    };
    return table;
}

// Lower case, then only the letters a-z and the digits 0-9.
QString comparisonKey(const QString &typed)
{
    QString key;
    key.reserve(typed.size());
    for (const QChar c : typed.toLower()) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            key.append(c);
    }
    return key;
}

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

const QStringList &displayNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const ConsoleRule &rule : rules())
            list << QString::fromLatin1(rule.displayName);
        return list;
    }();
    return names;
}

QString normalizeConsoleName(const QString &typed)
{
    const QString key = comparisonKey(typed);
    for (const ConsoleRule &rule : rules()) {
        for (const KeyTest &test : rule.tests) {
            if (test.holds(key))
                return QString::fromLatin1(rule.displayName);
        }
    }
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
