#include "model/PlayTime.h"

#include "model/Note.h"

namespace {
// Digits as a number, up to nine of them (so no sum of play times can overflow).
std::optional<qint64> digitsValue(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 9)
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}
}

namespace PlayTime {

std::optional<qint64> minutesOf(const QString &text)
{
    const qsizetype h = text.indexOf(QLatin1String("h "));
    if (h < 0 || !text.endsWith(QLatin1Char('m')))
        return std::nullopt;
    const auto hours = digitsValue(QStringView(text).left(h));
    const auto minutes = digitsValue(QStringView(text).mid(h + 2).chopped(1));
    if (!hours || !minutes)
        return std::nullopt;
    return *hours * 60 + *minutes;
}

QString textOf(qint64 minutes)
{
    return QStringLiteral("%1h %2m").arg(minutes / 60).arg(minutes % 60);
}

QString momentText(const QDateTime &moment)
{
    return moment.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

std::optional<QDateTime> parseMoment(const QString &text)
{
    const auto local = LocalMoment::parse(text);
    if (!local)
        return std::nullopt;
    const QDateTime utc = local->time.toUTC();
    if (utc.date().year() < 1 || utc.date().year() > 9999)
        return std::nullopt;
    return utc;
}
}
