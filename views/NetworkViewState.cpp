#include "views/NetworkViewState.h"

#include "model/DataService.h"
#include "kit/FilePickers.h"
#include "model/Library.h"
#include "views/LeadingRowsModel.h"
#include "platform/QueloAudio.h"

NetworkViewState::NetworkViewState(QObject *parent)
    : QObject(parent),
      m_recentNotes(new LeadingRowsModel(DataService::notes(), recentNoteCount, this)),
      m_games(new GameFilterModel(Library::assembled()->games(), this))
{
    m_games->setOrder(GameSort::Order::recentlyPlayed);
}

QAbstractItemModel *NetworkViewState::recentNotes() const
{
    return m_recentNotes;
}

BuddyListModel *NetworkViewState::buddies() const
{
    return DataService::buddies();
}

void NetworkViewState::addBuddy()
{
    QueloAudio::playClick();
    FilePickers::pickFileRemembering({FilePickers::FileType::image}, this,
                                     [](const QString &path) { DataService::buddies()->append(new Buddy(path)); });
}

void NetworkViewState::removeBuddy(Buddy *buddy)
{
    DataService::buddies()->remove(buddy);
}
