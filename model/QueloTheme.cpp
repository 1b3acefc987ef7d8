#include "model/QueloTheme.h"

QueloTheme::QueloTheme(Colors colors, QObject *parent)
    : QObject(parent), m_c(std::move(colors))
{
}

QVariantList QueloTheme::prismaticColors() const
{
    QVariantList list;
    for (quint32 value : m_c.prismatic)
        list << QVariant::fromValue(argb(value));
    return list;
}

ordered_json QueloTheme::toJson() const
{
    ordered_json prismatic = ordered_json::array();
    for (quint32 value : m_c.prismatic)
        prismatic.push_back(value);
    return ordered_json{
        {"name", JsonRead::toStd(m_c.name)},
        {"bg", m_c.bg},
        {"orb1", m_c.orb1},
        {"orb2", m_c.orb2},
        {"glass", m_c.glass},
        {"text", m_c.text},
        {"active", m_c.active},
        {"prismatic", prismatic},
        {"isDark", m_c.isDark},
    };
}

namespace {
// The low 32 bits of the integer are the ARGB value.
quint32 colourOf(const ordered_json &object, const char *key)
{
    const auto value = JsonRead::integer(object, key);
    if (!value)
        throw JsonFormError(QStringLiteral("\"%1\" is missing").arg(QLatin1String(key)));
    return quint32(quint64(*value) & 0xFFFFFFFFu);
}
}

std::unique_ptr<QueloTheme> QueloTheme::fromJson(const ordered_json &object)
{
    JsonRead::requireObject(object, QStringLiteral("A theme"));
    Colors c;
    c.name = JsonRead::string(object, "name").value_or(QStringLiteral("Custom"));
    c.bg = colourOf(object, "bg");
    c.orb1 = colourOf(object, "orb1");
    c.orb2 = colourOf(object, "orb2");
    c.glass = colourOf(object, "glass");
    c.text = colourOf(object, "text");
    c.active = colourOf(object, "active");
    const ordered_json *prismatic = JsonRead::field(object, "prismatic");
    if (!prismatic || !prismatic->is_array())
        throw JsonFormError(QStringLiteral("\"prismatic\" is not an array of integers"));
    for (const auto &element : *prismatic) {
        if (!element.is_number_integer())
            throw JsonFormError(QStringLiteral("\"prismatic\" is not an array of integers"));
        c.prismatic << quint32(element.is_number_unsigned() ? element.get<std::uint64_t>() & 0xFFFFFFFFu
                                                            : quint64(element.get<std::int64_t>()) & 0xFFFFFFFFu);
    }
    c.isDark = JsonRead::boolean(object, "isDark").value_or(false);
    c.isCustom = true;
    return std::make_unique<QueloTheme>(std::move(c));
}
