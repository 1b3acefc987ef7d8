#pragma once

#include "library/GameFilterModel.h"
#include "model/RecordLists.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class LeadingRowsModel;
class QAbstractItemModel;

// The network dashboard: the first five notes, every game (the most recently played first, then
// those never played in library order), and the buddies, which are added from picture files and
// removed here.
class NetworkViewState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *recentNotes READ recentNotes CONSTANT)
    Q_PROPERTY(GameFilterModel *games READ games CONSTANT)
    Q_PROPERTY(BuddyListModel *buddies READ buddies CONSTANT)

public:
    static constexpr int recentNoteCount = 5;

    explicit NetworkViewState(QObject *parent = nullptr);

    QAbstractItemModel *recentNotes() const;
    GameFilterModel *games() const { return m_games; }
    BuddyListModel *buddies() const;

    // Plays the click and asks for a picture; a chosen one becomes a new buddy at the end.
    Q_INVOKABLE void addBuddy();
    // Removes that buddy (no click, no confirmation); the picture file is left alone.
    Q_INVOKABLE void removeBuddy(Buddy *buddy);

private:
    LeadingRowsModel *m_recentNotes;
    GameFilterModel *m_games;
};
