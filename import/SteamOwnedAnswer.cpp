/*
 * Turns the JSON body of an owned-games answer into a Reading. read goes down to the games list
 * and hands each entry to gameOf, which builds a game from fields checked by the bounded helpers.
 * A fault in the body as a whole is thrown and becomes the failure text; a bad entry is skipped,
 * and a bad play time or last play costs that field alone.
 */
#include "import/SteamOwnedAnswer.h"

#include "import/BoundedJson.h"

#include <QStringDecoder>
#include <nlohmann/json.hpp>
#include <limits>
#include <optional>

namespace SteamOwnedGames {
namespace {

using json = nlohmann::json;

using BoundedJson::ShapeError;

json parse(QByteArrayView text)
{
    return BoundedJson::parse(text, maxBytes, maxDepth);
}

// A whole number at key within 1..most, else nothing.
std::optional<qint64> boundedNumber(const json &object, const char *key, qint64 most)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer())
        return std::nullopt;
    // The parser keeps non-negative integers as unsigned 64-bit. Comparing before the cast stops a
    // value beyond the qint64 range from turning negative.
    if (found->is_number_unsigned())
        return found->get<std::uint64_t>() >= 1 && found->get<std::uint64_t>() <= std::uint64_t(most)
            ? std::optional<qint64>(qint64(found->get<std::uint64_t>())) : std::nullopt;
    const qint64 value = found->get<qint64>();
    return value >= 1 && value <= most ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<QString> boundedText(const json &object, const char *key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    const std::string &bytes = found->get_ref<const std::string &>();
    // Spares decoding a text that is far too long. A UTF-16 unit takes at most 3 bytes in UTF-8,
    // so nothing within maxTextLength is refused here; the exact limit follows after decoding.
    if (qsizetype(bytes.size()) > 4 * maxTextLength)
        return std::nullopt;
    QString text = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom).decode(QByteArrayView(bytes));
    if (text.size() > maxTextLength)
        return std::nullopt;
    return text;
}

std::optional<OwnedGame> gameOf(const json &entry)
{
    if (!entry.is_object())
        return std::nullopt;
    const std::optional<qint64> appId = boundedNumber(entry, "appid", std::numeric_limits<quint32>::max());
    const std::optional<QString> name = boundedText(entry, "name");
    if (!appId || !name || name->trimmed().isEmpty())
        return std::nullopt;
    // A play time that is missing, zero or out of range becomes 0. The cast of the app id loses
    // nothing, as its bound is the largest quint32.
    OwnedGame game{quint32(*appId), name->trimmed(), boundedNumber(entry, "playtime_forever", maxPlayMinutes).value_or(0), {}};
    constexpr qint64 lastSecond = 253402300799;  // 9999-12-31T23:59:59Z
    // A 0 is below the helper's range, so lastPlayed stays invalid, which means never played.
    if (const std::optional<qint64> last = boundedNumber(entry, "rtime_last_played", lastSecond))
        game.lastPlayed = QDateTime::fromSecsSinceEpoch(*last, Qt::UTC);
    return game;
}

}

Reading read(QByteArrayView body)
{
    try {
        const json answer = parse(body);
        if (!answer.is_object())
            throw ShapeError{QStringLiteral("the answer is not an object")};
        const auto response = answer.find("response");
        if (response == answer.end() || !response->is_object())
            throw ShapeError{QStringLiteral("no \"response\" object")};
        const auto games = response->find("games");
        if (games == response->end())
            return {};
        if (!games->is_array())
            throw ShapeError{QStringLiteral("\"games\" is not a list")};
        Reading reading;
        for (const json &entry : *games) {
            if (std::optional<OwnedGame> game = gameOf(entry))
                reading.games.append(std::move(*game));
            // Counts the games accepted, not the entries seen.
            if (reading.games.size() == maxGames)
                break;
        }
        return reading;
    } catch (const ShapeError &error) {
        return {{}, error.text};
    } catch (const json::exception &error) {
        return {{}, QString::fromUtf8(error.what())};
    }
}

}
