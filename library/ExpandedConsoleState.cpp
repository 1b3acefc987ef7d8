/*
 * Fixes the console that is open at the moment the library is set and builds a separate filtered
 * list of its games. Name, icon and letter come from the stored m_platform, so they stay the same
 * when the library's open console changes later. The count is read from the platform list on each
 * call, and that list's dataChanged signal announces it.
 */
#include "library/ExpandedConsoleState.h"

#include "library/LibraryPlatforms.h"

#include <utility>

void ExpandedConsoleState::setLibrary(LibraryViewState *library)
{
    if (library == m_library)
        return;
    disconnect(m_countWatch);
    m_library = library;
    m_platform = library ? library->expandedPlatform() : QString();
    // The member is nulled before the delete runs, so nothing reached during destruction can read
    // a dangling list through games().
    delete std::exchange(m_games, nullptr);
    if (library) {
        m_games = new GameFilterModel(library->sourceList(), this);
        m_games->setPlatform(m_platform);
        m_games->setOrder(library->sortOrder());
        // Taken over once here; unlike the sort order, it is not followed afterwards.
        m_games->setTakesAddedGames(library->takesAddedGames());
        // The row follows the sort control; it goes with the games, so it dies with them.
        connect(library, &LibraryViewState::sortChanged, m_games, [games = m_games, library] { games->setOrder(library->sortOrder()); });
        m_countWatch = connect(library->platformList(), &QAbstractItemModel::dataChanged, this,
                               &ExpandedConsoleState::countTextChanged);
    }
    emit libraryChanged();
    emit countTextChanged();
}

QUrl ExpandedConsoleState::iconSource() const
{
    return LibraryPlatforms::iconSource(m_platform);
}

QString ExpandedConsoleState::fallbackLetter() const
{
    return LibraryPlatforms::fallbackLetter(m_platform);
}

LibraryPlatforms::PictureKind ExpandedConsoleState::pictureKind() const
{
    return LibraryPlatforms::pictureKind(m_platform);
}

QString ExpandedConsoleState::countText() const
{
    // Without a library, or after it has been destroyed, the text is that for 0 games.
    return LibraryPlatforms::countText(m_library ? m_library->platformList()->gameCount(m_platform) : 0);
}
