#include "model/GameListReader.h"

#include "model/Game.h"
#include "model/JsonScan.h"
#include "model/PlayTime.h"
#include "model/TextPool.h"

#include <array>
#include <limits>
#include <optional>
#include <string_view>

namespace {
// The keys a game reads, in the order Game::fromJson checks them (the first wrong one is named).
enum Key { title, console, imagePath, description, executablePath, romPath, type, isCustomImage, playtime, tags,
           launchUrl, installDir, source, sourceId, variant, lastPlayed, playtimeSeconds, isFavourite, notInstalled,
           executablePathBytes, romPathBytes, installDirBytes, sourceIdBytes,
           emulator, arguments, workingFolder, compatibilityTool, keyCount, unknown };
constexpr std::array<const char *, keyCount> keyNames = {"title", "console", "imagePath", "description", "executablePath",
                                                         "romPath", "type", "isCustomImage", "playtime", "tags",
                                                         "launchUrl", "installDir", "source", "sourceId", "variant",
                                                         "lastPlayed", "playtimeSeconds", "isFavourite", "notInstalled",
                                                         "executablePathBytes", "romPathBytes", "installDirBytes",
                                                         "sourceIdBytes",
                                                         "emulator", "arguments", "workingFolder", "compatibilityTool"};
static_assert(std::string_view(keyNames[launchUrl]) == Game::importKeys[0].name
              && std::string_view(keyNames[sourceId]) == Game::importKeys[3].name
              && std::string_view(keyNames[variant]) == Game::importKeys[4].name);
static_assert(std::string_view(keyNames[executablePathBytes]) == Game::rawPathKeys[0].name
              && std::string_view(keyNames[romPathBytes]) == Game::rawPathKeys[1].name
              && std::string_view(keyNames[installDirBytes]) == Game::rawPathKeys[2].name
              && std::string_view(keyNames[sourceIdBytes]) == Game::rawPathKeys[3].name);
static_assert(std::string_view(keyNames[emulator]) == Game::launchKeys[0].name
              && std::string_view(keyNames[compatibilityTool]) == Game::launchKeys[3].name);

Key keyOf(std::string_view name)
{
    for (int key = 0; key < keyCount; ++key) {
        if (name == keyNames[key])
            return Key(key);
    }
    return unknown;
}

QString textOf(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Called by JsonScan for every token of the stored library.
class GameReader
{
public:
    explicit GameReader(StoredList<Game> &list) : m_list(list) {}

    bool notArray() const { return m_notArray; }

    int unreadable() const { return m_unreadable; }
    QString firstError() const { return m_firstError; }

    bool null() { return scalar([this] { clear(); }); }
    bool boolean(bool value)
    {
        return scalar([&] {
            if (m_key == isCustomImage)
                m_fields.isCustomImage = value;
            else if (m_key == isFavourite)
                m_fields.isFavourite = value;
            else if (m_key == notInstalled)
                m_fields.notInstalled = value;
            else
                return wrongForm();
            accepted();
        });
    }
    bool integer(std::int64_t value) { return scalar([&] { readInteger(value); }); }
    bool unsignedInteger(std::uint64_t value)
    {
        return scalar([&] {
            if ((m_key == type || m_key == playtimeSeconds) && value > std::uint64_t(std::numeric_limits<qint64>::max()))
                fail("an integer in range");
            else
                readInteger(qint64(value));
        });
    }
    bool floating() { return scalar([this] { wrongForm(); }); }
    bool string(std::string_view value)
    {
        if (m_inTags) {
            if (!skipping())
                m_tags << textOf(value);
            return true;
        }
        return scalar([&] {
            if (m_key == lastPlayed)
                return readMoment(textOf(value));
            if (m_key >= executablePathBytes && m_key <= sourceIdBytes) {
                m_rawPaths[m_key - executablePathBytes] = Game::pathOfBytes(QByteArray(value.data(), qsizetype(value.size())));
                return accepted();
            }
            QString *field = textField();
            if (!field)
                return wrongForm();
            *field = textOf(value);
            accepted();
        });
    }

    bool startObject()
    {
        if (skipping() || m_inTags)
            return enterSkip();
        if (!m_inList)
            return stopAtNonArray();
        if (!m_inGame) {
            beginGame();
            return true;
        }
        wrongForm();
        return enterSkip();
    }
    bool endObject()
    {
        if (leaveSkip())
            return true;
        finishGame();
        return true;
    }
    bool startArray()
    {
        if (skipping() || m_inTags)
            return enterSkip();
        if (!m_inList) {
            m_inList = true;
            return true;
        }
        if (!m_inGame) {
            unreadableGame(QStringLiteral("A game is not a JSON object"));
            return enterSkip();
        }
        if (m_key != tags) {
            wrongForm();
            return enterSkip();
        }
        m_inTags = true;
        m_tags.clear();
        m_tagsFailed = false;
        return true;
    }
    bool endArray()
    {
        if (leaveSkip())
            return true;
        if (m_inTags) {
            m_inTags = false;
            if (m_tagsFailed) {
                fail("an array of strings");
            } else {
                m_fields.tags = m_tags;
                accepted();
            }
            return true;
        }
        m_inList = false;
        return true;
    }
    bool key(std::string_view name)
    {
        if (!skipping())
            m_key = keyOf(name);
        return true;
    }

private:
    // A value that is not a container: inside skipped content it is ignored; a whole element of
    // the list that is not an object is an unreadable game; otherwise it is the current key's.
    template <typename Apply>
    bool scalar(Apply apply)
    {
        if (skipping())
            return true;
        if (m_inTags) {
            failTags();
            return true;
        }
        if (!m_inList)
            return stopAtNonArray();
        if (!m_inGame) {
            unreadableGame(QStringLiteral("A game is not a JSON object"));
            return true;
        }
        if (m_key != unknown)
            apply();
        return true;
    }

    // The current key's value was taken: a wrong earlier value of the same key no longer counts,
    // as the last value of a key is the one that is read.
    void accepted() { m_errors[m_key] = nullptr; }

    // A null is an absent key: the field keeps its default.
    void clear()
    {
        const Game::Fields defaults;
        switch (m_key) {
        case type: m_fields.type = defaults.type; break;
        case isCustomImage: m_fields.isCustomImage = defaults.isCustomImage; break;
        case tags: m_fields.tags = defaults.tags; break;
        case lastPlayed: m_fields.lastPlayed = defaults.lastPlayed; break;
        case playtimeSeconds: m_fields.playtimeSeconds = defaults.playtimeSeconds; break;
        case isFavourite: m_fields.isFavourite = defaults.isFavourite; break;
        case notInstalled: m_fields.notInstalled = defaults.notInstalled; break;
        case executablePathBytes:
        case romPathBytes:
        case installDirBytes:
        case sourceIdBytes: m_rawPaths[m_key - executablePathBytes].reset(); break;
        default: *textField() = m_key == playtime ? defaults.playtime : QString(); break;
        }
        accepted();
    }

    void readInteger(qint64 value)
    {
        if (m_key == type) {
            if (value != 0 && value != 1)
                return fail("0 or 1");
            m_fields.type = GameType(value);
        } else if (m_key == playtimeSeconds) {
            if (value < 0 || value > 59)
                return fail("an integer from 0 to 59");
            m_fields.playtimeSeconds = int(value);
        } else {
            return wrongForm();
        }
        accepted();
    }

    void readMoment(const QString &text)
    {
        const auto moment = PlayTime::parseMoment(text);
        if (!moment)
            return fail("an ISO-8601 date-time");
        m_fields.lastPlayed = *moment;
        accepted();
    }

    QString *textField()
    {
        switch (m_key) {
        case title: return &m_fields.title;
        case console: return &m_fields.console;
        case imagePath: return &m_fields.imagePath;
        case description: return &m_fields.description;
        case executablePath: return &m_fields.executablePath;
        case romPath: return &m_fields.romPath;
        case playtime: return &m_fields.playtime;
        case launchUrl: return &m_fields.launchUrl;
        case installDir: return &m_fields.installDir;
        case source: return &m_fields.source;
        case sourceId: return &m_fields.sourceId;
        case variant: return &m_fields.variant;
        case emulator: return &m_fields.emulator;
        case arguments: return &m_fields.arguments;
        case workingFolder: return &m_fields.workingFolder;
        case compatibilityTool: return &m_fields.compatibilityTool;
        default: return nullptr;
        }
    }

    void wrongForm()
    {
        if (m_key == unknown)
            return;
        static constexpr std::array<const char *, keyCount> expected = {
            "a string", "a string", "a string", "a string", "a string", "a string",
            "an integer", "a boolean", "a string", "an array of strings", "a string", "a string", "a string", "a string",
            "a string", "a string", "an integer", "a boolean", "a boolean", "a string", "a string", "a string",
            "a string", "a string", "a string", "a string", "a string"};
        static_assert(expected[keyCount - 1] != nullptr, "a form for every key");
        fail(expected[m_key]);
    }
    void fail(const char *expected) { m_errors[m_key] = expected; }
    void failTags() { m_tagsFailed = true; }

    // A container whose content is not read; inside tags it makes them not an array of strings.
    bool enterSkip()
    {
        if (m_inTags && !skipping())
            failTags();
        ++m_skip;
        return true;
    }
    bool leaveSkip()
    {
        if (!skipping())
            return false;
        --m_skip;
        return true;
    }
    bool skipping() const { return m_skip > 0; }
    bool stopAtNonArray()
    {
        m_notArray = true;
        return false;
    }

    void beginGame()
    {
        m_inGame = true;
        m_fields = Game::Fields();
        m_errors.fill(nullptr);
        m_rawPaths.fill(std::nullopt);
        m_key = unknown;
    }

    void finishGame()
    {
        m_inGame = false;
        for (int key = 0; key < keyCount; ++key) {
            if (m_errors[key]) {
                unreadableGame(QStringLiteral("\"%1\" is not %2").arg(QLatin1String(keyNames[key]), QLatin1String(m_errors[key])));
                return;
            }
        }
        // The exact bytes of a path that is not UTF-8 replace the text stored for it, wherever
        // they stand among the keys.
        for (std::size_t i = 0; i < m_rawPaths.size(); ++i) {
            if (m_rawPaths[i])
                m_fields.*Game::rawPathKeys[i].field = *m_rawPaths[i];
        }
        m_fields.console = m_pool.text(m_fields.console);
        m_fields.playtime = m_pool.text(m_fields.playtime);
        m_fields.source = m_pool.text(m_fields.source);
        m_fields.tags = m_pool.list(m_fields.tags);
        m_list.records << new Game(std::move(m_fields));
    }

    void unreadableGame(const QString &error)
    {
        if (m_unreadable++ == 0)
            m_firstError = error;
    }

    StoredList<Game> &m_list;
    TextPool m_pool;
    Game::Fields m_fields;
    std::array<const char *, keyCount> m_errors{};
    std::array<std::optional<QString>, Game::rawPathKeys.size()> m_rawPaths;
    QStringList m_tags;
    Key m_key = unknown;
    int m_skip = 0;
    int m_unreadable = 0;
    QString m_firstError;
    bool m_inList = false;
    bool m_inGame = false;
    bool m_inTags = false;
    bool m_tagsFailed = false;
    bool m_notArray = false;
};
}

StoredList<Game> readStoredGames(const QByteArray &utf8)
{
    StoredList<Game> list;
    GameReader reader(list);
    const bool whole = JsonScan::scan(utf8.constBegin(), utf8.constEnd(), reader);
    const StoredListShape shape = storedListShape(whole, reader.notArray());
    return settleStoredList(std::move(list), shape, reader.unreadable(), reader.firstError());
}
