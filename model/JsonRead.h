#pragma once

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

using ordered_json = nlohmann::ordered_json;

// A stored value that does not have its expected form. The message names the key.
class JsonFormError : public std::runtime_error
{
public:
    explicit JsonFormError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// Strict readers for record fields: an absent or null key gives nullopt (the caller's default);
// a value of another JSON form throws JsonFormError naming the key.
namespace JsonRead {
const ordered_json *field(const ordered_json &object, const char *key);
std::optional<QString> string(const ordered_json &object, const char *key);
std::optional<bool> boolean(const ordered_json &object, const char *key);
std::optional<qint64> integer(const ordered_json &object, const char *key);
std::optional<QStringList> strings(const ordered_json &object, const char *key);
void requireObject(const ordered_json &value, const QString &what);
QString fromStd(const std::string &text);
std::string toStd(const QString &text);
}
