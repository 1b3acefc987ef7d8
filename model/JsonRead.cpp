#include "model/JsonRead.h"

#include "platform/FileNameBytes.h"

namespace JsonRead {

namespace {
[[noreturn]] void wrongForm(const char *key, const char *expected)
{
    throw JsonFormError(QStringLiteral("\"%1\" is not %2").arg(QLatin1String(key), QLatin1String(expected)));
}
}

const ordered_json *field(const ordered_json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

std::optional<QString> string(const ordered_json &object, const char *key)
{
    const ordered_json *value = field(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        wrongForm(key, "a string");
    return fromStd(value->get_ref<const std::string &>());
}

std::optional<bool> boolean(const ordered_json &object, const char *key)
{
    const ordered_json *value = field(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_boolean())
        wrongForm(key, "a boolean");
    return value->get<bool>();
}

std::optional<qint64> integer(const ordered_json &object, const char *key)
{
    const ordered_json *value = field(object, key);
    if (!value)
        return std::nullopt;
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        if (number > std::uint64_t(std::numeric_limits<qint64>::max()))
            wrongForm(key, "an integer in range");
        return qint64(number);
    }
    if (!value->is_number_integer())
        wrongForm(key, "an integer");
    return value->get<std::int64_t>();
}

std::optional<QStringList> strings(const ordered_json &object, const char *key)
{
    const ordered_json *value = field(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_array())
        wrongForm(key, "an array of strings");
    QStringList list;
    for (const auto &element : *value) {
        if (!element.is_string())
            wrongForm(key, "an array of strings");
        list << fromStd(element.get_ref<const std::string &>());
    }
    return list;
}

void requireObject(const ordered_json &value, const QString &what)
{
    if (!value.is_object())
        throw JsonFormError(what + QStringLiteral(" is not a JSON object"));
}

QString fromStd(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string toStd(const QString &text)
{
    const QByteArray utf8 = FileNameBytes::shown(text).toUtf8();
    return std::string(utf8.constData(), size_t(utf8.size()));
}

}
