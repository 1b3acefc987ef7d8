/*
 * Splits a ROM's file or folder name into a title, a variant, a disc number and two flags. parse
 * walks the name once, copying what stands outside brackets and handing each bracketed part to
 * classify, whose GroupKind decides what parse does with it. The text left over is tidied and
 * passed through articleToFront. The tables and patterns are constant statics built on first use,
 * so calls share no changing state.
 */
#include "import/RomNames.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace RomNames {
namespace {

// The regions of the No-Intro and Redump names, and the GoodTools letters that stand for them.
const QSet<QString> &regions()
{
    static const QSet<QString> names = {
        QStringLiteral("USA"), QStringLiteral("Europe"), QStringLiteral("Japan"), QStringLiteral("World"),
        QStringLiteral("Asia"), QStringLiteral("Australia"), QStringLiteral("Brazil"), QStringLiteral("Canada"),
        QStringLiteral("China"), QStringLiteral("France"), QStringLiteral("Germany"), QStringLiteral("Hong Kong"),
        QStringLiteral("Italy"), QStringLiteral("Korea"), QStringLiteral("Netherlands"), QStringLiteral("Spain"),
        QStringLiteral("Sweden"), QStringLiteral("Taiwan"), QStringLiteral("UK"), QStringLiteral("Russia"),
        QStringLiteral("Scandinavia"), QStringLiteral("Latin America"), QStringLiteral("Mexico"),
        QStringLiteral("Poland"), QStringLiteral("Portugal"), QStringLiteral("Greece"), QStringLiteral("Denmark"),
        QStringLiteral("Finland"), QStringLiteral("Norway"), QStringLiteral("Belgium"), QStringLiteral("Austria"),
        QStringLiteral("Switzerland"), QStringLiteral("New Zealand"), QStringLiteral("India"), QStringLiteral("Ireland"),
    };
    return names;
}

// Codes are matched with case. An unknown one gives an empty string, which classify takes as no
// region.
QString goodToolsRegion(const QString &code)
{
    static const QHash<QString, QString> codes = {
        {QStringLiteral("U"), QStringLiteral("USA")}, {QStringLiteral("E"), QStringLiteral("Europe")},
        {QStringLiteral("J"), QStringLiteral("Japan")}, {QStringLiteral("W"), QStringLiteral("World")},
        {QStringLiteral("UE"), QStringLiteral("USA, Europe")}, {QStringLiteral("JU"), QStringLiteral("USA, Japan")},
        {QStringLiteral("JUE"), QStringLiteral("World")}, {QStringLiteral("F"), QStringLiteral("France")},
        {QStringLiteral("G"), QStringLiteral("Germany")}, {QStringLiteral("K"), QStringLiteral("Korea")},
        {QStringLiteral("A"), QStringLiteral("Australia")}, {QStringLiteral("B"), QStringLiteral("Brazil")},
        {QStringLiteral("Ch"), QStringLiteral("China")}, {QStringLiteral("S"), QStringLiteral("Spain")},
        {QStringLiteral("I"), QStringLiteral("Italy")}, {QStringLiteral("Unk"), QStringLiteral("Unknown")},
    };
    return codes.value(code);
}

// File names of the common BIOS and firmware images, lower case.
const QSet<QString> &biosNames()
{
    // Entries must be lower case, because parse lowers the name before isBiosFileName looks it up.
    static const QSet<QString> names = {
        QStringLiteral("gba_bios.bin"), QStringLiteral("gb_bios.bin"), QStringLiteral("gbc_bios.bin"),
        QStringLiteral("sgb_bios.bin"), QStringLiteral("bios7.bin"), QStringLiteral("bios9.bin"),
        QStringLiteral("firmware.bin"), QStringLiteral("dsi_bios7.bin"), QStringLiteral("dsi_bios9.bin"),
        QStringLiteral("dsi_firmware.bin"), QStringLiteral("dsi_nand.bin"), QStringLiteral("boot9.bin"),
        QStringLiteral("boot11.bin"), QStringLiteral("dc_boot.bin"), QStringLiteral("dc_flash.bin"),
        QStringLiteral("syscard1.pce"), QStringLiteral("syscard2.pce"), QStringLiteral("syscard3.pce"),
        QStringLiteral("gexpress.pce"), QStringLiteral("neogeo.zip"), QStringLiteral("neocdz.zip"),
        QStringLiteral("pgm.zip"), QStringLiteral("naomi.zip"), QStringLiteral("naomi2.zip"),
        QStringLiteral("awbios.zip"), QStringLiteral("hod2bios.zip"), QStringLiteral("isgsm.zip"),
        QStringLiteral("skns.zip"), QStringLiteral("stvbios.zip"), QStringLiteral("cpzn1.zip"),
        QStringLiteral("cpzn2.zip"), QStringLiteral("decocass.zip"), QStringLiteral("qsound.zip"),
        QStringLiteral("lynxboot.img"), QStringLiteral("5200.rom"), QStringLiteral("ataribas.rom"),
        QStringLiteral("atarixl.rom"), QStringLiteral("atariosa.rom"), QStringLiteral("atariosb.rom"),
        QStringLiteral("7800 bios (u).rom"), QStringLiteral("7800 bios (e).rom"), QStringLiteral("panafz1.bin"),
        QStringLiteral("panafz10.bin"), QStringLiteral("panafz10-norsa.bin"), QStringLiteral("goldstar.bin"),
        QStringLiteral("sanyotry.bin"), QStringLiteral("sega_101.bin"), QStringLiteral("mpr-17933.bin"),
        QStringLiteral("mpr-18811-mx.ic1"), QStringLiteral("saturn_bios.bin"), QStringLiteral("disksys.rom"),
        QStringLiteral("exec.bin"), QStringLiteral("grom.bin"), QStringLiteral("coleco.rom"),
        QStringLiteral("colecovision.rom"), QStringLiteral("ps1_rom.bin"), QStringLiteral("psxonpsp660.bin"),
        QStringLiteral("bios.min"),
    };
    return names;
}

// Expects the whole file name, extension included, in lower case. After "bios" the pattern wants
// the dot or a character other than a letter, so "bios_v2.bin" matches and "biosphere.iso" does
// not.
bool isBiosFileName(const QString &lowerName)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(scph[-_ ]?\\d+.*\\.bin|bios([^a-z].*)?\\.[a-z0-9]+|kick.*\\.rom|ps2-\\d+[a-z]-\\d+\\.bin)$"));
    if (biosNames().contains(lowerName))
        return true;
    // Names with none of these prefixes skip the pattern. Each alternative in it begins with one
    // of the four, so a new alternative needs its prefix added here, or it can never match.
    const bool mayMatch = lowerName.startsWith(QLatin1StringView("scph")) || lowerName.startsWith(QLatin1StringView("bios"))
                          || lowerName.startsWith(QLatin1StringView("kick")) || lowerName.startsWith(QLatin1StringView("ps2-"));
    return mayMatch && pattern.match(lowerName).hasMatch();
}

// The articles a set name moves behind its title: "Legend of Zelda, The".
const QStringList &articles()
{
    // Order does not matter: articleToFront compares with ", " in front, so at most one entry fits
    // the end of a title.
    static const QStringList words = {
        QStringLiteral("The"), QStringLiteral("A"), QStringLiteral("An"), QStringLiteral("Die"), QStringLiteral("Der"),
        QStringLiteral("Das"), QStringLiteral("Ein"), QStringLiteral("Eine"), QStringLiteral("Le"), QStringLiteral("La"),
        QStringLiteral("Les"), QStringLiteral("L'"), QStringLiteral("Un"), QStringLiteral("Une"), QStringLiteral("El"),
        QStringLiteral("Los"), QStringLiteral("Las"), QStringLiteral("Il"), QStringLiteral("Lo"), QStringLiteral("Gli"),
        QStringLiteral("De"), QStringLiteral("Het"), QStringLiteral("Os"), QStringLiteral("As"),
    };
    return words;
}

// "Legend of Zelda, The - A Link to the Past" -> "The Legend of Zelda - A Link to the Past".
QString articleToFront(const QString &title)
{
    const qsizetype split = title.indexOf(QLatin1StringView(" - "));
    const QString head = split < 0 ? title : title.left(split);
    const QString rest = split < 0 ? QString() : title.mid(split);
    for (const QString &article : articles()) {
        const QString tail = QStringLiteral(", ") + article;
        // The size test keeps a head that is nothing but ", The" as it is. "Legend of Zelda, The"
        // has 20 characters and its tail 5, which leaves the 15 of "Legend of Zelda".
        if (head.size() > tail.size() && head.endsWith(tail)) {
            const QString body = head.left(head.size() - tail.size());
            return article + (article.endsWith(u'\'') ? QString() : QStringLiteral(" ")) + body + rest;
        }
    }
    return title;
}

// What parse does with a group: dropped adds nothing, tag joins the variant, disc sets the number,
// bios and switchExtra raise their flags. Whatever the kind, the group's text leaves the title.
enum class GroupKind { dropped, tag, disc, bios, switchExtra };

struct Group {
    GroupKind kind = GroupKind::dropped;
    QString tag;
    int disc = 0;
};

// Takes the text between the brackets. The first test that fits decides, so order matters:
// "[hack]" is caught as a status and keeps its spelling, though goodToolsHack would fit it too. A
// bare {} means dropped.
Group classify(const QString &text, bool square)
{
    static const QRegularExpression disc(QStringLiteral("^(?:Disc|Disk|CD|DVD)\\s*(\\d+)(?:\\s*of\\s*\\d+)?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression revision(QStringLiteral("^(?:Rev|REV)\\s*[0-9A-Z.]+$"));
    static const QRegularExpression version(QStringLiteral("^v\\d+(?:\\.\\d+)*[a-z]?$"));
    static const QRegularExpression status(QStringLiteral(
        "^(?:Beta|Proto|Prototype|Demo|Sample|Hack|Unl|Pirate|Aftermarket|Homebrew|Alt|Kiosk|Promo|Unlicensed)(?:\\s*\\d+)?$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression titleId(QStringLiteral("^01[0-9A-Fa-f]{14}$"));
    static const QRegularExpression goodToolsHack(QStringLiteral("^(?:h\\d*[A-Za-z]*|[tT][+-]?[A-Za-z]+.*|a\\d*|b\\d*|f\\d*|o\\d*|p\\d*|!)$"));

    const QString trimmed = text.trimmed();
    // Regions first: most groups are one.
    if (regions().contains(trimmed))
        return {GroupKind::tag, trimmed};
    if (const QString region = goodToolsRegion(trimmed); !region.isEmpty())
        return {GroupKind::tag, region};
    if (trimmed.compare(QLatin1StringView("BIOS"), Qt::CaseInsensitive) == 0)
        return {GroupKind::bios};
    if (trimmed.compare(QLatin1StringView("UPD"), Qt::CaseInsensitive) == 0
        || trimmed.compare(QLatin1StringView("Update"), Qt::CaseInsensitive) == 0
        || trimmed.compare(QLatin1StringView("DLC"), Qt::CaseInsensitive) == 0)
        return {GroupKind::switchExtra};
    // A title id ending in "000" is the game's own and adds nothing; another ending marks an
    // update or DLC. So "[0100ABCD12340000]" is dropped and "[0100ABCD12340800]" gives
    // switchExtra.
    if (trimmed.size() == 16 && trimmed.startsWith(QLatin1StringView("01")) && titleId.match(trimmed).hasMatch())
        return {trimmed.endsWith(QLatin1StringView("000")) ? GroupKind::dropped : GroupKind::switchExtra};
    // An empty group such as "()" has no first character, and at(0) must not be called on it.
    const QChar first = trimmed.isEmpty() ? QChar() : trimmed.at(0).toLower();
    // The letters tested must cover the pattern's beginnings: d for Disc, Disk and DVD, c for CD.
    // "Disc 2 of 3" captures 2; a number too large for int becomes 0, the same as no disc.
    if (const auto match = first == u'd' || first == u'c' ? disc.match(trimmed) : QRegularExpressionMatch(); match.hasMatch())
        return {GroupKind::disc, {}, match.captured(1).toInt()};
    // Versions in square brackets are those of Switch and scene files, not of the game.
    if ((first == u'r' && revision.match(trimmed).hasMatch()) || (!square && first == u'v' && version.match(trimmed).hasMatch())
        || status.match(trimmed).hasMatch())
        return {GroupKind::tag, trimmed};
    // "[h1]" and "[h2C]" both give "Hack" and "[T+Fre]" gives "Translation", while "[!]" and
    // "[b1]" are dropped.
    if (square && goodToolsHack.match(trimmed).hasMatch()) {
        if (trimmed.startsWith(u'h'))
            return {GroupKind::tag, QStringLiteral("Hack")};
        if (trimmed.startsWith(u't') || trimmed.startsWith(u'T'))
            return {GroupKind::tag, QStringLiteral("Translation")};
        return {};
    }
    if (!trimmed.contains(QLatin1StringView(", ")))
        return {};
    const QStringList parts = trimmed.split(QStringLiteral(", "));
    // One part that is no region drops the whole group: "USA, Europe" is kept as a single tag,
    // "USA, Sample" is not.
    for (const QString &part : parts) {
        if (!regions().contains(part))
            return {};  // languages, serials, dates, notes
    }
    return {GroupKind::tag, trimmed};
}

}

// For "Some_Game_(Europe)_(Disc 2).bin" the loop leaves "Some_Game_ _ " outside, the tag "Europe"
// and disc 2; the steps after it turn the rest into "Some Game".
Name parse(const QString &fileName, bool hasExtension)
{
    Name name;
    const qsizetype dot = hasExtension ? fileName.lastIndexOf(u'.') : -1;
    const QString base = dot > 0 ? fileName.left(dot) : fileName;
    name.isBios = isBiosFileName(fileName.toLower());

    QString outside;
    QStringList tags;
    for (qsizetype i = 0; i < base.size(); ++i) {
        const QChar c = base.at(i);
        // Groups do not nest: the first matching closer ends one, so "(a (b) c)" gives the group
        // "a (b" and leaves " c)" in the title. A bracket with no closer is kept as plain text.
        const qsizetype end = c == u'(' ? base.indexOf(u')', i + 1) : c == u'[' ? base.indexOf(u']', i + 1) : -1;
        if (end < 0) {
            outside.append(c);
            continue;
        }
        const Group group = classify(base.mid(i + 1, end - i - 1), c == u'[');
        switch (group.kind) {
        case GroupKind::tag:
            // Different groups can give the same tag, as "[h1][h2]" do; the variant names it once.
            if (!tags.contains(group.tag))
                tags << group.tag;
            break;
        case GroupKind::disc: name.disc = group.disc; break;
        case GroupKind::bios: name.isBios = true; break;
        case GroupKind::switchExtra: name.isSwitchExtra = true; break;
        case GroupKind::dropped: break;
        }
        // The space keeps the words on both sides of a group apart. It is also why the next test
        // trims: "Some.Game(USA)" leaves "Some.Game ", which must still count as having no space
        // between its words.
        outside.append(u' ');
        i = end;
    }
    // Scene names put dots or underscores between words; set names use them as punctuation.
    if (!outside.trimmed().contains(u' '))
        outside.replace(u'.', u' ');
    // Must follow the dot test: "Some_Game.Two" has no space at that point, so its dot is replaced
    // as well. With underscores replaced first, the dot would stay.
    outside.replace(u'_', u' ');
    QString title = outside.simplified();
    // "Title - (USA)" has become "Title -" by now and loses its dash here.
    while (title.endsWith(QLatin1StringView(" -")))
        title.chop(2);
    // A name made up of groups alone leaves no title, so "(USA).sfc" is titled "(USA)".
    name.title = title.isEmpty() ? base : articleToFront(title);
    name.variant = tags.join(QStringLiteral(", "));
    return name;
}

}
