#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Note;

// The texts a note card shows, shared by the notes page and the network dashboard.
class NoteTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The title, or "Untitled Note" when it is empty (a title of spaces is shown as it is).
    Q_INVOKABLE static QString cardTitle(const Note *note);
    // The day of the last change: under English month/day/year without leading zeros ("3/7/2025"),
    // otherwise as the locale writes a day in figures ("07.03.2025").
    Q_INVOKABLE static QString dateText(const Note *note);
};
