#include "themes/ThemeCode.h"

#include <QByteArray>
#include <QStringDecoder>
#include <algorithm>

namespace {
bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
}

bool withinBounds(const QueloTheme &theme)
{
    const QString &name = theme.name();
    return name.size() <= ThemeCode::maxNameLength && std::none_of(name.begin(), name.end(), isLineBreak)
        && theme.colors().prismatic.size() <= ThemeCode::maxPrismaticColors;
}
}

namespace ThemeCode {

QString encode(const QueloTheme &theme)
{
    const std::string json = theme.toJson().dump();
    return QString::fromLatin1(QByteArray(json.data(), qsizetype(json.size())).toBase64());
}

QString shareableName(const QString &name)
{
    QString oneLine = name;
    std::replace_if(oneLine.begin(), oneLine.end(), isLineBreak, u' ');
    if (oneLine.size() <= maxNameLength)
        return oneLine;
    return oneLine.left(oneLine.at(maxNameLength).isLowSurrogate() ? maxNameLength - 1 : maxNameLength);
}

std::unique_ptr<QueloTheme> decode(const QString &text)
{
    // Base64 proper: only the standard alphabet, padded to whole groups of four. Anything else,
    // white space inside included, fails; a non-ASCII symbol becomes bytes outside the alphabet.
    const QString trimmed = text.trimmed();
    if (trimmed.size() > maxCodeLength)
        return nullptr;
    const QByteArray code = trimmed.toUtf8();
    if (code.size() % 4 != 0)
        return nullptr;
    const auto decoded = QByteArray::fromBase64Encoding(
        code, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return nullptr;
    const QByteArray &bytes = decoded.decoded;

    // Stateless: a sequence cut off at the end is an error, not something to wait for.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString jsonText = utf8.decode(bytes);
    if (utf8.hasError())
        return nullptr;

    const std::string jsonUtf8 = JsonRead::toStd(jsonText);
    const ordered_json json = ordered_json::parse(jsonUtf8, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return nullptr;
    try {
        std::unique_ptr<QueloTheme> theme = QueloTheme::fromJson(json);
        return withinBounds(*theme) ? std::move(theme) : nullptr;
    } catch (const JsonFormError &) {
        return nullptr;
    }
}

}
