#include "model/GameListWriter.h"

#include "platform/FileNameBytes.h"
#include "model/PlayTime.h"

namespace {
void appendString(QByteArray &out, const QString &text)
{
    static constexpr char hex[] = "0123456789abcdef";
    const QByteArray utf8 = FileNameBytes::shown(text).toUtf8();  // a path's raw bytes go under a key of their own
    out += '"';
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += hex[byte >> 4];
                out += hex[byte & 0xf];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void appendKey(QByteArray &out, const char *key)
{
    out += '"';
    out += key;
    out += "\":";
}

void appendField(QByteArray &out, const char *key, const QString &value)
{
    appendKey(out, key);
    appendString(out, value);
    out += ',';
}
}

namespace {
const Game::Fields &fieldsOf(const Game::Fields &game) { return game; }
const Game::Fields &fieldsOf(const Game::SharedFields &game) { return *game; }

template <typename Entry>
QByteArray write(const QList<Entry> &games)
{
    QByteArray out;
    out.reserve(games.size() * 256);
    out += '[';
    for (const Entry &entry : games) {
        const Game::Fields &game = fieldsOf(entry);
        if (out.size() > 1)
            out += ',';
        out += '{';
        appendField(out, "title", game.title);
        appendField(out, "console", game.console);
        appendField(out, "imagePath", game.imagePath);
        appendField(out, "description", game.description);
        appendField(out, "executablePath", game.executablePath);
        appendField(out, "romPath", game.romPath);
        out += game.type == GameType::emulation ? "\"type\":1," : "\"type\":0,";
        out += game.isCustomImage ? "\"isCustomImage\":true," : "\"isCustomImage\":false,";
        appendField(out, "playtime", game.playtime);
        out += "\"tags\":[";
        for (qsizetype i = 0; i < game.tags.size(); ++i) {
            if (i > 0)
                out += ',';
            appendString(out, game.tags.at(i));
        }
        out += ']';
        for (const auto &[key, field] : Game::importKeys) {
            if (!(game.*field).isEmpty()) {
                out += ',';
                appendKey(out, key);
                appendString(out, game.*field);
            }
        }
        if (game.lastPlayed.isValid()) {
            out += ',';
            appendKey(out, "lastPlayed");
            appendString(out, PlayTime::momentText(game.lastPlayed));
        }
        if (game.playtimeSeconds != 0) {
            out += ',';
            appendKey(out, "playtimeSeconds");
            out += QByteArray::number(game.playtimeSeconds);
        }
        if (game.isFavourite)
            out += ",\"isFavourite\":true";
        if (game.notInstalled)
            out += ",\"notInstalled\":true";
        for (const auto &[key, field] : Game::launchKeys) {
            if (!(game.*field).isEmpty()) {
                out += ',';
                appendKey(out, key);
                appendString(out, game.*field);
            }
        }
        for (const auto &[key, field] : Game::rawPathKeys) {
            if (FileNameBytes::holdsRawBytes(game.*field)) {
                out += ',';
                appendKey(out, key);
                out += '"' + Game::bytesOfPath(game.*field) + '"';
            }
        }
        out += '}';
    }
    out += ']';
    return out;
}
}

QByteArray writeStoredGames(const QList<Game::Fields> &games)
{
    return write(games);
}

QByteArray writeStoredGames(const QList<Game::SharedFields> &games)
{
    return write(games);
}
