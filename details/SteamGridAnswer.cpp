#include "details/SteamGridAnswer.h"

#include "model/JsonRead.h"

#include <functional>
#include <limits>

namespace SteamGridAnswer {

namespace {

struct ShapeError {
    QString text;
};

// The "data" of an answer that said "success": true, a list or (`object`) an object; nullopt for
// any other answer. Throws ShapeError or a parse error for a body of another form.
std::optional<ordered_json> successfulData(const QByteArray &body, bool object = false)
{
    ordered_json answer = ordered_json::parse(body.constData(), body.constData() + body.size());
    if (!answer.is_object())
        throw ShapeError{QStringLiteral("the answer is not an object")};
    const auto success = answer.find("success");
    if (success == answer.end() || *success != true)
        return std::nullopt;
    const auto data = answer.find("data");
    if (data == answer.end() || (object ? !data->is_object() : !data->is_array()))
        throw ShapeError{object ? QStringLiteral("\"data\" is not an object") : QStringLiteral("\"data\" is not a list")};
    return std::move(*data);
}

qint64 idOf(const ordered_json &game)
{
    if (!game.is_object())
        throw ShapeError{QStringLiteral("a match is not an object")};
    const auto id = game.find("id");
    if (id == game.end() || !id->is_number_integer())
        throw ShapeError{QStringLiteral("\"id\" is not an integer")};
    if (id->is_number_unsigned() && id->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max()))
        throw ShapeError{QStringLiteral("\"id\" is out of range")};  // it would wrap to another game
    return id->get<qint64>();
}

std::optional<qint64> firstId(const ordered_json &data)
{
    if (data.empty())
        return std::nullopt;
    return idOf(data.front());
}

QStringList urls(const ordered_json &data)
{
    QStringList urls;
    for (const ordered_json &grid : data) {
        if (!grid.is_object())
            throw ShapeError{QStringLiteral("a grid is not an object")};
        const auto url = grid.find("url");
        if (url == grid.end() || url->is_null())
            continue;
        if (!url->is_string())
            throw ShapeError{QStringLiteral("\"url\" is not text")};
        if (!url->get_ref<const std::string &>().empty())
            urls << JsonRead::fromStd(url->get_ref<const std::string &>());
    }
    return urls;
}

template <typename Value>
Reading<Value> read(const QByteArray &body, const std::function<Value(const ordered_json &data)> &readData, bool object = false)
{
    try {
        const std::optional<ordered_json> data = successfulData(body, object);
        return {data ? readData(*data) : Value{}, {}};
    } catch (const ShapeError &error) {
        return {{}, error.text};
    } catch (const ordered_json::exception &error) {
        return {{}, QString::fromUtf8(error.what())};
    }
}

}

Reading<std::optional<qint64>> firstGameId(const QByteArray &body)
{
    return read<std::optional<qint64>>(body, firstId);
}

Reading<std::optional<qint64>> steamGameId(const QByteArray &body)
{
    return read<std::optional<qint64>>(body, [](const ordered_json &game) { return std::optional<qint64>(idOf(game)); }, true);
}

Reading<QStringList> coverAddresses(const QByteArray &body)
{
    return read<QStringList>(body, urls);
}

}
