#pragma once

#include "Buddy.h"
#include "Game.h"
#include "Note.h"
#include "ObjectListModel.h"
#include "QueloTheme.h"

// The four program-wide lists, as list models.
class GameListModel : public RecordList<Game>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by DataService")
public:
    using RecordList<Game>::RecordList;
};

class NoteListModel : public RecordList<Note>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by DataService")
public:
    using RecordList<Note>::RecordList;
};

class BuddyListModel : public RecordList<Buddy>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by DataService")
public:
    using RecordList<Buddy>::RecordList;
};

class ThemeListModel : public RecordList<QueloTheme>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by DataService")
public:
    using RecordList<QueloTheme>::RecordList;
};
