#include "NoteTexts.h"

#include "Note.h"

QString NoteTexts::cardTitle(const Note *note)
{
    if (!note || note->title().isEmpty())
        return QStringLiteral("Untitled Note");
    return note->title();
}

QString NoteTexts::dateText(const Note *note)
{
    if (!note)
        return QString();
    const QDate day = note->lastModifiedTime().date();
    return QStringLiteral("%1/%2/%3").arg(day.month()).arg(day.day()).arg(day.year(), 4, 10, QLatin1Char('0'));
}
