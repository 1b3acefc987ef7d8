#pragma once

#include "model/GameType.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

class QObject;

// A game that another launcher or a folder already knows about, as a source found it. The import
// dialog lists it; the ones the user keeps ticked become games of the library.
struct FoundGame
{
    QString title;
    QString console;     // a normalised console name; "PC" for store games, "Unknown" when it cannot be told
    QString location;    // where it was found: the game file, or the install folder
    GameType type = GameType::pc;
    QString romPath;     // emulated games: the file the emulator opens
    QString launchUrl;   // store games: the address the store client starts the game by
    QString installDir;  // store games: the folder whose processes are the running game
    QString imagePath;   // a cover already on this machine, or empty
    QString source;      // the source that found it: "rom", "steam", "heroic" or "lutris"
    QString sourceId;    // the game's id in that source: Steam app id, Heroic app name, Lutris slug,
                         // for a ROM its path (as in location)
    QString variant;     // ROMs: the region, revision or version its name tells ("USA, Rev 1")
    QStringList discs;   // ROMs of several discs without a playlist: every disc, in order (location is the first)
    bool installGone = false;  // store games: the install folder the launcher names is not there
    // An owned game the store has not installed: launchUrl is the store's address that installs
    // it, and there is no install folder.
    bool notInstalled = false;
    // Where the source knows an installed game by a second id, the one it had while it was not
    // installed (Lutris: "<service>:<appid>" of the store it came from); else empty.
    QString ownedId;
    // The player's history as the source keeps it; none where it keeps none.
    qint64 playMinutes = 0;  // whole minutes played
    QDateTime lastPlayed;    // when it was last played; invalid when not known

    bool hasHistory() const { return playMinutes > 0 || lastPlayed.isValid(); }
};
Q_DECLARE_TYPEINFO(FoundGame, Q_RELOCATABLE_TYPE);  // lists of tens of thousands grow by moving memory

// Shared between a scan on its worker thread and the dialog that shows its progress.
struct ScanControl
{
    std::atomic_bool cancelled{false};  // set by the dialog; the scan stops at the next item
    std::atomic_int itemsSeen{0};       // files or records looked at so far
    // Set before the scan starts: owned games that are not installed are found too.
    bool includeNotInstalled = false;
    // Set by the source before it returns, for the user: why it could not read what it has
    // ("Lutris is busy, try again"); empty when nothing stood in its way.
    QString failure;
};

// One place games can be imported from. An implementation reads only its own launcher's files
// (or the folder it was given) and treats them as hostile: bounded, never trusted to be well-formed.
class GameSource
{
public:
    virtual ~GameSource() = default;

    // "ROM Folder", "Steam", "Heroic", "Lutris".
    virtual QString name() const = 0;
    // Empty when the source can be scanned here, otherwise one line saying why ("Steam not found").
    virtual QString unavailableReason() const = 0;
    // Runs off the GUI thread. When cancelled it returns at the next item; the caller drops the result.
    virtual QList<FoundGame> findGames(ScanControl &control) const = 0;

    // Owned games that only a web service knows, asked for on the GUI thread while a scan that
    // includes games that are not installed runs. False when the source asks nothing; otherwise
    // done is called later on that thread (with a line for the user when it failed), unless
    // context is gone first.
    using OwnedAnswer = std::function<void(QList<FoundGame> games, QString failure)>;
    virtual bool fetchOwnedGames(QObject *context, OwnedAnswer done) const
    {
        Q_UNUSED(context)
        Q_UNUSED(done)
        return false;
    }
};
