#pragma once

#include <QByteArrayView>
#include <QString>
#include <nlohmann/json.hpp>

// Another program's JSON, read with bounds: longer than maxBytes or nested deeper than maxDepth
// is refused with a ShapeError before anything is built from it. The readers throw ShapeError for
// a document of the wrong shape as well, and turn it into their failure text.
namespace BoundedJson {

struct ShapeError {
    QString text;
};

inline nlohmann::json parse(QByteArrayView text, qsizetype maxBytes, int maxDepth)
{
    using json = nlohmann::json;
    if (text.size() > maxBytes)
        throw ShapeError{QStringLiteral("more than %1 bytes").arg(maxBytes)};
    // depth: the number of lists and objects around the one that starts.
    const auto depthLimit = [maxDepth](int depth, json::parse_event_t event, json &) {
        const bool starts = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (starts && depth + 1 > maxDepth)
            throw ShapeError{QStringLiteral("nested deeper than %1").arg(maxDepth)};
        return true;
    };
    return json::parse(text.begin(), text.end(), depthLimit);
}

}
