/*
 * Tells which console a file extension points to, from a fixed table of consoles and their
 * extensions. The first lookup turns that table round into a hash from extension to console, which
 * later lookups share and only read. An extension listed under several consoles stays in the hash
 * with an empty name, which keeps it apart from an unknown one.
 */
#include "RomExtensions.h"

#include <QHash>
#include <QStringList>

namespace RomExtensions {
namespace {

struct ConsoleExtensions {
    const char *console;
    QStringList extensions;
};

// The common file extensions of each console's games. An extension that several consoles use
// (disc images, archives) tells nothing by itself; the folder's name settles those.
const QList<ConsoleExtensions> &table()
{
    // Extensions must be in lower case and without a dot: match lowers only the text it is given,
    // so "ISO" here would never be found.
    static const QList<ConsoleExtensions> rows = {
        {"Nintendo Switch", {"nsp", "xci", "nsz", "xcz"}},
        {"Nintendo Wii U", {"wua", "wux", "wud", "rpx"}},
        {"Nintendo Wii", {"wbfs", "wad", "rvz", "wia", "iso"}},
        {"Nintendo 3DS", {"3ds", "cia", "cci", "cxi", "3dsx"}},
        {"Nintendo DS", {"nds", "dsi", "zip", "7z"}},
        {"Nintendo 64", {"n64", "z64", "v64", "zip", "7z"}},
        {"PlayStation 2", {"iso", "chd", "cso", "cue", "bin", "m3u"}},
        {"PlayStation 3", {"iso", "pkg"}},
        {"PlayStation Portable", {"iso", "cso", "pbp", "chd"}},
        {"PlayStation VITA", {"vpk"}},
        {"PlayStation", {"cue", "bin", "chd", "pbp", "m3u", "img", "ccd"}},
        {"Gameboy Color", {"gbc", "zip", "7z"}},
        {"Gameboy", {"gb", "gba", "zip", "7z"}},
        {"Famicom", {"nes", "fds", "unf", "unif", "zip", "7z"}},
        {"Super Famicom", {"sfc", "smc", "fig", "swc", "bs", "zip", "7z"}},
        {"Sega Dreamcast", {"gdi", "cdi", "chd", "cue", "bin", "m3u"}},
        {"Sega Mega Drive", {"md", "gen", "smd", "bin", "zip", "7z"}},
        {"Sega Saturn", {"cue", "bin", "chd", "iso", "m3u"}},
        {"Sega Game Gear", {"gg", "zip", "7z"}},
        {"SNK Neo Geo Pocket Color", {"ngp", "ngc", "zip", "7z"}},
        {"Android", {"apk", "xapk"}},
    };
    return rows;
}

// Extension -> its one console, or an empty text when several consoles use it.
const QHash<QString, QString> &byExtension()
{
    static const QHash<QString, QString> map = [] {
        QHash<QString, QString> result;
        for (const ConsoleExtensions &row : table()) {
            const QString console = QString::fromLatin1(row.console);
            for (const QString &extension : row.extensions) {
                const auto known = result.constFind(extension);
                // An empty name equals no console, so a shared extension stays empty: "iso" is set
                // by Nintendo Wii, emptied by PlayStation 2 and left so by PlayStation 3.
                result.insert(extension, known == result.cend() || *known == console ? console : QString());
            }
        }
        return result;
    }();
    return map;
}

}

Match match(QStringView extension)
{
    const auto found = byExtension().constFind(extension.toString().toLower());
    // An empty extension ends here too, as no row lists one.
    if (found == byExtension().cend())
        return {};
    // "gba" gives Gameboy; "zip" gives true with an empty console.
    return {true, *found};
}

}
