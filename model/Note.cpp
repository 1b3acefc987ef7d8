#include "model/Note.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <chrono>

LocalMoment LocalMoment::now()
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const qint64 micros = std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
    return {QDateTime::fromMSecsSinceEpoch(micros / 1000), int(micros % 1000)};
}

QString LocalMoment::text() const
{
    QString result = time.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
    if (extraMicroseconds != 0)
        result += QStringLiteral("%1").arg(extraMicroseconds, 3, 10, QLatin1Char('0'));
    return result;
}

std::optional<LocalMoment> LocalMoment::parse(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d{2})-?(\d{2})(?:[T ](\d{2})(?::?(\d{2})(?::?(\d{2})(?:[.,](\d+))?)?)?)?)"
        R"(\s*(Z|z|[+-]\d{2}(?::?\d{2})?)?$)"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const int hour = m.captured(4).toInt();
    const int minute = m.captured(5).toInt();
    const int second = m.captured(6).toInt();
    const QString fraction = (m.captured(7) + QStringLiteral("000000")).left(6);
    const int micros = fraction.toInt();
    const QTime clock(hour, minute, second, micros / 1000);
    if (!date.isValid() || !clock.isValid())
        return std::nullopt;

    const QString zone = m.captured(8);
    QDateTime moment;
    if (zone.isEmpty()) {
        moment = QDateTime(date, clock, Qt::LocalTime);
    } else {
        int offsetSeconds = 0;
        if (zone != QLatin1String("Z") && zone != QLatin1String("z")) {
            const QString digits = zone.mid(1).remove(QLatin1Char(':'));
            offsetSeconds = digits.left(2).toInt() * 3600 + digits.mid(2).toInt() * 60;
            if (zone.startsWith(QLatin1Char('-')))
                offsetSeconds = -offsetSeconds;
        }
        moment = QDateTime(date, clock, Qt::OffsetFromUTC, offsetSeconds).toLocalTime();
    }
    if (!moment.isValid())
        return std::nullopt;
    return LocalMoment{moment, micros % 1000};
}

Note::Note(QString title, QString content, QObject *parent)
    : QObject(parent), m_title(std::move(title)), m_content(std::move(content)), m_lastModified(LocalMoment::now())
{
}

ordered_json Note::toJson() const
{
    using JsonRead::toStd;
    return ordered_json{
        {"title", toStd(m_title)},
        {"content", toStd(m_content)},
        {"lastModified", toStd(m_lastModified.text())},
    };
}

std::unique_ptr<Note> Note::fromJson(const ordered_json &object)
{
    JsonRead::requireObject(object, QStringLiteral("A note"));
    auto note = std::make_unique<Note>(JsonRead::string(object, "title").value_or(QString()),
                                       JsonRead::string(object, "content").value_or(QString()));
    if (const auto text = JsonRead::string(object, "lastModified")) {
        const auto moment = LocalMoment::parse(*text);
        if (!moment)
            throw JsonFormError(QStringLiteral("\"lastModified\" is not an ISO-8601 date-time"));
        note->setLastModified(*moment);
    }
    return note;
}
