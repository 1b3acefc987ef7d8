/*
 * Keeps the list of games in step with its stored form. Loading has two halves: beginLoad() starts
 * a read on a worker and completeLoad() collects it through m_pending, while reload() reads the
 * open store directly; both hand the result to take(), which fills the model. A change goes to the
 * model or the game first, then to save(), which snapshots the whole list, and list changes are
 * signalled last. Found covers alone wait for a timer, and a save made for another reason carries
 * them along.
 */
#include "model/Library.h"

#include "model/DataService.h"
#include "model/GameListWriter.h"
#include "platform/BackgroundWork.h"
#include "platform/KeyValueStore.h"

#include <QQmlEngine>

namespace {
const QString libraryKey = QStringLiteral("myLibrary");
Library *assembledLibrary = nullptr;
}

Library::Library(QObject *parent)
    : QObject(parent), m_games(new GameListModel(this))
{
    m_foundCoversSave.setSingleShot(true);
    m_foundCoversSave.setInterval(foundCoversSavedWithinMs);
    connect(&m_foundCoversSave, &QTimer::timeout, this, &Library::save);
}

Library::~Library()
{
    // The worker holds a pointer to this object's thread, to which it moves the records, so it is
    // not left running past the library.
    if (m_pending.isValid())  // a read not taken yet
        m_pending.waitForFinished();
}

Library *Library::create(QQmlEngine *, QJSEngine *)
{
    Q_ASSERT_X(assembledLibrary, "Library", "the program's assembly makes the library before QML asks for it");
    // Without this mark the engine would take the object returned here as its own and delete it.
    QQmlEngine::setObjectOwnership(assembledLibrary, QQmlEngine::CppOwnership);
    return assembledLibrary;
}

void Library::setAssembled(Library *library)
{
    assembledLibrary = library;
}

Library *Library::assembled()
{
    return assembledLibrary;
}

void Library::beginLoad(const QString &storeFolder)
{
    completeLoad();  // a read begun before is never left running
    // A timer left running could fire while the list is still empty and store that empty list over
    // the real one.
    m_foundCoversSave.stop();
    m_games->reset({});
    // The library can be tens of megabytes.
    m_pending = BackgroundWork::run([folder = storeFolder, home = thread()]() -> std::optional<ParsedList<Game>> {
        QString unreadable;
        const auto bytes = KeyValueStore::storedListBytes(folder, libraryKey, &unreadable);
        // Missing bytes with a reason become a damaged list that take() deals with; missing bytes
        // without a reason give nullopt, which never reaches take().
        if (!bytes && !unreadable.isEmpty())
            return unreadableList<Game>(unreadable, home);
        if (!bytes)
            return std::nullopt;  // no library was ever stored
        return parseList<Game>(*bytes, home);
    });
}

void Library::completeLoad()
{
    if (!m_pending.isValid())
        return;
    // An empty result leaves the list as beginLoad() made it and saves nothing. Taking the result
    // makes the future invalid, so a second call returns at the check above.
    if (auto parsed = m_pending.takeResult())  // waits for the read; the future is then spent
        take(std::move(*parsed));
}

void Library::reload()
{
    // A read still pending is taken in first; otherwise a later completeLoad() would put its older
    // records over those read here.
    completeLoad();
    QString unreadable;
    const auto bytes = DataService::store().listBytes(libraryKey, &unreadable);
    if (bytes)
        take(parseList<Game>(*bytes, thread()));
    else if (!unreadable.isEmpty())
        take(unreadableList<Game>(unreadable, thread()));
    emit replaced();
}

void Library::take(ParsedList<Game> parsed)
{
    const QString damage = parsed.list.damage;
    const bool unreadable = parsed.unreadable;
    m_games->reset(parsed.list.records, std::move(parsed.owner));
    // A list read without damage is not written back. A damaged one is saved only when
    // setAsideDamage() returns true; otherwise the stored value stays as it was.
    if (!damage.isEmpty() && DataService::setAsideDamage(libraryKey, damage, unreadable))
        save();
}

void Library::save()
{
    // The whole list is written below, found covers included, so the waiting save has nothing left
    // to do.
    m_foundCoversSave.stop();
    // A library can hold tens of thousands of games: the list keeps their fields ready (fields are
    // never changed in place), so this takes them in one step; the stored text is made on the
    // store's writer thread.
    DataService::store().setListValue(libraryKey, [snapshot = m_games->fieldsSnapshot()] { return writeStoredGames(snapshot); });
}

void Library::addGame(Game *game)
{
    if (!game)
        return;
    // The insert comes before save() because the snapshot is taken from the model at that moment.
    m_games->insert(0, game);
    save();
    emit gameAdded(game);
}

void Library::addGames(const QList<Game *> &games)
{
    m_games->insertAll(0, games);
    save();
    emit gamesAdded(games);
}

bool Library::removeGame(Game *game)
{
    // The model only schedules the object's deletion, so the pointer is still good for the signal
    // below.
    if (!game || !m_games->remove(game))
        return false;
    save();
    emit gameRemoved(game);
    return true;
}

void Library::replaceAll(const QList<Game *> &games)
{
    // No owner is passed, so the model adopts each game by itself; a game that was already in the
    // old list is kept, not deleted.
    m_games->reset(games);
    save();
    emit replaced();
}

void Library::setFavourite(Game *game, bool favourite)
{
    if (!game)
        return;
    game->setFavourite(favourite);
    save();
}

void Library::toggleFavourite(Game *game)
{
    if (game)
        setFavourite(game, !game->isFavourite());
}

void Library::setCover(Game *game, const QString &imagePath, bool isCustomImage)
{
    if (!game)
        return;
    game->setImage(imagePath, isCustomImage);
    save();
}

void Library::setFoundCover(Game *game, const QString &address)
{
    if (!game)
        return;
    game->setImage(address, false);
    // A running timer is not restarted: covers found at 0, 500 and 1900 ms go out in one save at
    // 2000 ms, and a steady stream of covers cannot put the save off.
    if (!m_foundCoversSave.isActive())
        m_foundCoversSave.start();
}

void Library::saveWaiting()
{
    // The running timer is the only mark that found covers are unsaved.
    if (m_foundCoversSave.isActive())
        save();
}

void Library::rename(Game *game, const QString &title)
{
    if (!game)
        return;
    game->setTitle(title);
    save();
}

void Library::setExecutable(Game *game, const QString &path)
{
    if (!game)
        return;
    game->setExecutablePath(path);
    save();
}

void Library::setLaunch(Game *game, const Game::Launch &launch)
{
    if (!game)
        return;
    game->setLaunch(launch);
    save();
}

void Library::setConsole(Game *game, const QString &console)
{
    if (!game)
        return;
    game->setConsole(console);
    save();
}

void Library::recordPlay(Game *game, qint64 seconds, const QDateTime &endedAt)
{
    if (!game)
        return;
    game->addPlay(seconds, endedAt);
    save();
}

int Library::updateFromSource(const QList<SourceNews> &news)
{
    int changed = 0;
    for (const SourceNews &told : news) {
        if (!told.game)
            continue;
        // Only a game stored as not installed takes the place it is told; a known place is never
        // overwritten from here.
        const bool installs = told.installed && told.game->notInstalled();
        if (installs)
            told.game->setInstalled(*told.installed);
        // takeHistory() stands first so that it runs even when the game was just installed; the
        // other way round, || would skip it. A game with both kinds of news counts once.
        if (told.game->takeHistory(told.minutes, told.lastPlayed) || installs)
            ++changed;
    }
    if (changed > 0)
        save();
    return changed;
}
