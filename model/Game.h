#pragma once

#include "model/GameType.h"
#include "model/JsonRead.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <memory>

// One game of the library. Identity is the object: lists find, replace and remove games by
// pointer. The fields the program changes in place notify, so every view of the game follows.
class Game : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Games are made by the library")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString console READ console NOTIFY consoleChanged)
    Q_PROPERTY(QString imagePath READ imagePath NOTIFY imageChanged)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString executablePath READ executablePath WRITE setExecutablePath NOTIFY executablePathChanged)
    Q_PROPERTY(QString romPath READ romPath NOTIFY launchChanged)
    Q_PROPERTY(GameTypes::GameType type READ type CONSTANT)
    Q_PROPERTY(bool isCustomImage READ isCustomImage NOTIFY imageChanged)
    Q_PROPERTY(QString playtime READ playtime NOTIFY playChanged)
    Q_PROPERTY(QStringList tags READ tags CONSTANT)
    Q_PROPERTY(QString launchUrl READ launchUrl CONSTANT)
    Q_PROPERTY(QString installDir READ installDir CONSTANT)
    Q_PROPERTY(QString source READ source CONSTANT)
    Q_PROPERTY(QString sourceId READ sourceId CONSTANT)
    Q_PROPERTY(QString variant READ variant CONSTANT)
    Q_PROPERTY(QDateTime lastPlayed READ lastPlayed NOTIFY playChanged)
    Q_PROPERTY(bool isFavourite READ isFavourite NOTIFY favouriteChanged)
    Q_PROPERTY(bool notInstalled READ notInstalled NOTIFY installedChanged)

public:
    struct Fields {
        QString title;
        QString console;
        QString imagePath;
        QString description;
        QString executablePath;
        QString romPath;
        GameType type = GameType::pc;
        bool isCustomImage = false;
        QString playtime = QStringLiteral("0h 0m");
        QStringList tags;
        // Imported games only; a game added by hand leaves them empty and is stored without them.
        QString launchUrl;   // the address a store client starts the game by
        QString installDir;  // the folder whose processes are the running game
        QString source;      // where it was imported from: "rom", "steam", "heroic", "lutris"
        QString sourceId;    // its id there, so a second import knows it
        QString variant;     // a ROM's region, revision or version as its file name tells it: "USA, Rev 1"
        // Played games and favourites only; a game never played nor marked is stored without them.
        QDateTime lastPlayed;     // when its last counted run ended; invalid until then
        int playtimeSeconds = 0;  // seconds played beyond the whole minutes of playtime, 0 to 59
        bool isFavourite = false;
        // An owned game its store has not installed: launchUrl is the store's address that
        // installs it. Stored only when set.
        bool notInstalled = false;
        // How the game is started, where it differs from its system's or program's usual way; a
        // game that never had them set is stored without them.
        QString emulator;           // an emulator id (EmulatorCatalogue or one of the user's own)
        QString arguments;          // extra arguments, as typed (ArgumentTemplate::split)
        QString workingFolder;      // a PC game's working folder instead of its program's
        QString compatibilityTool;  // a Windows program's tool on Linux ("wine", "umu") instead of the usual
    };

    // The keys of an imported game, stored in this order after the ten every game has, and each
    // only when it is not empty: a game added by hand is stored as it always was.
    struct ImportKey {
        const char *name;
        QString Fields::*field;
    };
    static constexpr std::array<ImportKey, 5> importKeys{{{"launchUrl", &Fields::launchUrl},
                                                          {"installDir", &Fields::installDir},
                                                          {"source", &Fields::source},
                                                          {"sourceId", &Fields::sourceId},
                                                          {"variant", &Fields::variant}}};
    // The keys of how a game is started, stored last, each only when it is not empty.
    static constexpr std::array<ImportKey, 4> launchKeys{{{"emulator", &Fields::emulator},
                                                          {"arguments", &Fields::arguments},
                                                          {"workingFolder", &Fields::workingFolder},
                                                          {"compatibilityTool", &Fields::compatibilityTool}}};

    // A path whose bytes are not UTF-8 (see FileNameBytes) is stored under its own key as the text
    // shown for it, and, after the other keys and only then, under a key of its own with its exact
    // bytes, percent-encoded: a game of UTF-8 paths is stored as it always was.
    struct RawPathKey {
        const char *name;
        QString Fields::*field;
    };
    static constexpr std::array<RawPathKey, 4> rawPathKeys{{{"executablePathBytes", &Fields::executablePath},
                                                            {"romPathBytes", &Fields::romPath},
                                                            {"installDirBytes", &Fields::installDir},
                                                            {"sourceIdBytes", &Fields::sourceId}}};
    // The stored value of a path's bytes key, and the path it stands for.
    static QByteArray bytesOfPath(const QString &path);
    static QString pathOfBytes(const QByteArray &stored);

    // The fields are never changed in place: a change gives the game new ones. So a save can take
    // every game's fields by reference, one counter each, and write them on another thread.
    using SharedFields = std::shared_ptr<const Fields>;

    explicit Game(Fields fields, QObject *parent = nullptr);

    QString title() const { return m_f->title; }
    QString console() const { return m_f->console; }
    QString imagePath() const { return m_f->imagePath; }
    QString description() const { return m_f->description; }
    QString executablePath() const { return m_f->executablePath; }
    QString romPath() const { return m_f->romPath; }
    GameType type() const { return m_f->type; }
    bool isCustomImage() const { return m_f->isCustomImage; }
    QString playtime() const { return m_f->playtime; }
    QStringList tags() const { return m_f->tags; }
    QString launchUrl() const { return m_f->launchUrl; }
    QString installDir() const { return m_f->installDir; }
    QString source() const { return m_f->source; }
    QString sourceId() const { return m_f->sourceId; }
    QString variant() const { return m_f->variant; }
    QDateTime lastPlayed() const { return m_f->lastPlayed; }
    QString emulator() const { return m_f->emulator; }
    QString arguments() const { return m_f->arguments; }
    QString workingFolder() const { return m_f->workingFolder; }
    QString compatibilityTool() const { return m_f->compatibilityTool; }
    bool isFavourite() const { return m_f->isFavourite; }
    bool notInstalled() const { return m_f->notInstalled; }
    // The whole play time in seconds; a play-time text of another form counts as none.
    qint64 playedSeconds() const { return m_playedSeconds; }
    // The title case-folded, made with the game (off the GUI thread for a stored library): the
    // library sorts by it.
    const QString &foldedTitle() const { return m_foldedTitle; }
    // Started through its store client's address rather than as a program.
    bool isStoreGame() const { return !m_f->launchUrl.isEmpty(); }
    const Fields &fields() const { return *m_f; }
    SharedFields sharedFields() const { return m_f; }

    void setTitle(const QString &title);
    void setExecutablePath(const QString &path);
    // A cover is a path plus whether it is a picture file chosen on this machine.
    void setImage(const QString &path, bool isCustomImage);
    // A counted run: its seconds join the play time, and the game was last played when it ended.
    void addPlay(qint64 seconds, const QDateTime &endedAt);
    // Another launcher's record of the game's play: its minutes are kept where they are more than
    // this game's play time, its last play where it is later. Nothing is added up, so taking one
    // record twice changes nothing. Whether anything changed.
    bool takeHistory(qint64 minutes, const QDateTime &lastPlayed);
    void setFavourite(bool favourite);
    // A not-installed game its store has installed since: it starts by launchUrl and its
    // processes are those in installDir; its title, cover, play history and marks stay.
    struct Installed {
        QString launchUrl;
        QString installDir;
        QString sourceId;
    };
    void setInstalled(const Installed &installed);
    // The system the game is filed under, by its display name.
    void setConsole(const QString &console);
    // How the game is started: the ROM, the emulator id, extra arguments, the working folder and
    // the compatibility tool (each empty for the usual).
    struct Launch {
        QString romPath;
        QString emulator;
        QString arguments;
        QString workingFolder;
        QString compatibilityTool;
    };
    Launch launch() const;
    void setLaunch(const Launch &launch);

    ordered_json toJson() const;
    // Throws JsonFormError naming the key when a value has the wrong form.
    static std::unique_ptr<Game> fromJson(const ordered_json &object);

signals:
    void titleChanged();
    void imageChanged();
    void executablePathChanged();
    void playChanged();
    void favouriteChanged();
    void consoleChanged();
    void launchChanged();
    void installedChanged();

private:
    // A copy of the fields with one change, in place of the current ones.
    template <typename Change>
    void change(Change &&apply);
    static qint64 playedSecondsOf(const Fields &fields);

    SharedFields m_f;
    qint64 m_playedSeconds;  // of the fields, read once: the library sorts by it
    QString m_foldedTitle;
};

// Every change of any game that decides where a view shows it, announced in one place: a view
// that filters or sorts a large library follows them here instead of through a connection to
// each game; the library follows its games' fields here too.
class GameChanges : public QObject
{
    Q_OBJECT
public:
    static GameChanges *instance();

signals:
    void renamed(Game *game);
    void played(Game *game);
    void favouriteChanged(Game *game);
    void consoleChanged(Game *game);
    void fieldsChanged(Game *game);  // the game has new fields (any of them changed)

private:
    GameChanges() = default;
};
