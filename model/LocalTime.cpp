#include "model/LocalTime.h"

#include <QRegularExpression>

namespace LocalTime {

bool ownForms(const QLocale &locale)
{
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

QString clock(QTime time, const QLocale &locale)
{
    return locale.toString(time, locale.timeFormat(QLocale::ShortFormat));
}

QString longDay(QDate day, const QLocale &locale)
{
    // The long form names the weekday too ("dddd, d. MMMM yyyy"); the day's text leaves it out.
    static const QRegularExpression weekday(QStringLiteral("^dddd[,\\s]*|[,\\s]*dddd$"));
    QString format = locale.dateFormat(QLocale::LongFormat);
    format.remove(weekday);
    return locale.toString(day, format.trimmed());
}

QString numericDay(QDate day, const QLocale &locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Short forms write the year with two digits ("dd.MM.yy"); a note's date keeps all four.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(day, format);
}

}
