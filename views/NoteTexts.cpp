#include "views/NoteTexts.h"

#include "model/LocalTime.h"
#include "model/Note.h"

QString NoteTexts::cardTitle(const Note *note)
{
    if (!note || note->title().isEmpty())
        return tr("Untitled Note");
    return note->title();
}

QString NoteTexts::dateText(const Note *note)
{
    if (!note)
        return QString();
    const QDate day = note->lastModifiedTime().date();
    const QLocale locale;
    if (!LocalTime::ownForms(locale))
        return LocalTime::numericDay(day, locale);
    return QStringLiteral("%1/%2/%3").arg(day.month()).arg(day.day()).arg(day.year(), 4, 10, QLatin1Char('0'));
}
