#include "model/Game.h"

#include "platform/FileNameBytes.h"
#include "model/PlayTime.h"

Game::Game(Fields fields, QObject *parent)
    : QObject(parent), m_f(std::make_shared<const Fields>(std::move(fields))), m_playedSeconds(playedSecondsOf(*m_f)),
      m_foldedTitle(m_f->title.toCaseFolded())
{
}

template <typename Change>
void Game::change(Change &&apply)
{
    auto fields = std::make_shared<Fields>(*m_f);
    apply(*fields);
    m_f = std::move(fields);
    emit GameChanges::instance()->fieldsChanged(this);
}

void Game::setTitle(const QString &title)
{
    if (title == m_f->title)
        return;
    m_foldedTitle = title.toCaseFolded();
    change([&](Fields &f) { f.title = title; });
    emit titleChanged();
    emit GameChanges::instance()->renamed(this);
}

GameChanges *GameChanges::instance()
{
    static GameChanges changes;
    return &changes;
}

void Game::setExecutablePath(const QString &path)
{
    if (path == m_f->executablePath)
        return;
    change([&](Fields &f) { f.executablePath = path; });
    emit executablePathChanged();
}

void Game::setImage(const QString &path, bool isCustomImage)
{
    if (path == m_f->imagePath && isCustomImage == m_f->isCustomImage)
        return;
    change([&](Fields &f) {
        f.imagePath = path;
        f.isCustomImage = isCustomImage;
    });
    emit imageChanged();
}

void Game::setConsole(const QString &console)
{
    if (console == m_f->console)
        return;
    change([&](Fields &f) { f.console = console; });
    emit consoleChanged();
    emit GameChanges::instance()->consoleChanged(this);
}

Game::Launch Game::launch() const
{
    return {m_f->romPath, m_f->emulator, m_f->arguments, m_f->workingFolder, m_f->compatibilityTool};
}

void Game::setLaunch(const Launch &launch)
{
    const Launch now = this->launch();
    if (launch.romPath == now.romPath && launch.emulator == now.emulator && launch.arguments == now.arguments
        && launch.workingFolder == now.workingFolder && launch.compatibilityTool == now.compatibilityTool)
        return;
    change([&](Fields &f) {
        f.romPath = launch.romPath;
        f.emulator = launch.emulator;
        f.arguments = launch.arguments;
        f.workingFolder = launch.workingFolder;
        f.compatibilityTool = launch.compatibilityTool;
    });
    emit launchChanged();
}

qint64 Game::playedSecondsOf(const Fields &fields)
{
    return PlayTime::minutesOf(fields.playtime).value_or(0) * 60 + fields.playtimeSeconds;
}

void Game::addPlay(qint64 seconds, const QDateTime &endedAt)
{
    const qint64 total = playedSeconds() + qMax<qint64>(0, seconds);
    m_playedSeconds = total;
    change([&](Fields &f) {
        f.playtime = PlayTime::textOf(total / 60);
        f.playtimeSeconds = int(total % 60);
        f.lastPlayed = endedAt.toUTC();
    });
    emit playChanged();
    emit GameChanges::instance()->played(this);
}

bool Game::takeHistory(qint64 minutes, const QDateTime &lastPlayed)
{
    const bool longer = minutes > 0 && minutes * 60 > playedSeconds();
    const bool later = lastPlayed.isValid() && (!m_f->lastPlayed.isValid() || lastPlayed > m_f->lastPlayed);
    if (!longer && !later)
        return false;
    if (longer)
        m_playedSeconds = minutes * 60;
    change([&](Fields &f) {
        if (longer) {
            f.playtime = PlayTime::textOf(minutes);
            f.playtimeSeconds = 0;
        }
        if (later)
            f.lastPlayed = lastPlayed.toUTC();
    });
    emit playChanged();
    emit GameChanges::instance()->played(this);
    return true;
}

void Game::setFavourite(bool favourite)
{
    if (favourite == m_f->isFavourite)
        return;
    change([&](Fields &f) { f.isFavourite = favourite; });
    emit favouriteChanged();
    emit GameChanges::instance()->favouriteChanged(this);
}

void Game::setInstalled(const Installed &installed)
{
    change([&](Fields &f) {
        f.notInstalled = false;
        f.launchUrl = installed.launchUrl;
        f.installDir = installed.installDir;
        f.sourceId = installed.sourceId;
    });
    emit installedChanged();
    emit launchChanged();
}

QByteArray Game::bytesOfPath(const QString &path)
{
    return FileNameBytes::toBytes(path).toPercentEncoding("/");
}

QString Game::pathOfBytes(const QByteArray &stored)
{
    return FileNameBytes::fromBytes(QByteArray::fromPercentEncoding(stored));
}

ordered_json Game::toJson() const
{
    using JsonRead::toStd;
    ordered_json tags = ordered_json::array();
    for (const QString &tag : m_f->tags)
        tags.push_back(toStd(tag));
    ordered_json object{
        {"title", toStd(m_f->title)},
        {"console", toStd(m_f->console)},
        {"imagePath", toStd(m_f->imagePath)},
        {"description", toStd(m_f->description)},
        {"executablePath", toStd(m_f->executablePath)},
        {"romPath", toStd(m_f->romPath)},
        {"type", int(m_f->type)},
        {"isCustomImage", m_f->isCustomImage},
        {"playtime", toStd(m_f->playtime)},
        {"tags", tags},
    };
    for (const auto &[key, value] : importKeys) {
        if (!((*m_f).*value).isEmpty())
            object[key] = toStd((*m_f).*value);
    }
    if (m_f->lastPlayed.isValid())
        object["lastPlayed"] = toStd(PlayTime::momentText(m_f->lastPlayed));
    if (m_f->playtimeSeconds != 0)
        object["playtimeSeconds"] = m_f->playtimeSeconds;
    if (m_f->isFavourite)
        object["isFavourite"] = true;
    if (m_f->notInstalled)
        object["notInstalled"] = true;
    for (const auto &[key, value] : launchKeys) {
        if (!((*m_f).*value).isEmpty())
            object[key] = toStd((*m_f).*value);
    }
    for (const auto &[key, value] : rawPathKeys) {
        if (FileNameBytes::holdsRawBytes((*m_f).*value))
            object[key] = bytesOfPath((*m_f).*value).toStdString();
    }
    return object;
}

std::unique_ptr<Game> Game::fromJson(const ordered_json &object)
{
    JsonRead::requireObject(object, QStringLiteral("A game"));
    Fields f;
    f.title = JsonRead::string(object, "title").value_or(QString());
    f.console = JsonRead::string(object, "console").value_or(QString());
    f.imagePath = JsonRead::string(object, "imagePath").value_or(QString());
    f.description = JsonRead::string(object, "description").value_or(QString());
    f.executablePath = JsonRead::string(object, "executablePath").value_or(QString());
    f.romPath = JsonRead::string(object, "romPath").value_or(QString());
    const qint64 type = JsonRead::integer(object, "type").value_or(0);
    if (type != 0 && type != 1)
        throw JsonFormError(QStringLiteral("\"type\" is not 0 or 1"));
    f.type = GameType(type);
    f.isCustomImage = JsonRead::boolean(object, "isCustomImage").value_or(false);
    f.playtime = JsonRead::string(object, "playtime").value_or(QStringLiteral("0h 0m"));
    f.tags = JsonRead::strings(object, "tags").value_or(QStringList());
    for (const auto &[key, value] : importKeys)
        f.*value = JsonRead::string(object, key).value_or(QString());
    if (const auto text = JsonRead::string(object, "lastPlayed")) {
        const auto moment = PlayTime::parseMoment(*text);
        if (!moment)
            throw JsonFormError(QStringLiteral("\"lastPlayed\" is not an ISO-8601 date-time"));
        f.lastPlayed = *moment;
    }
    const qint64 seconds = JsonRead::integer(object, "playtimeSeconds").value_or(0);
    if (seconds < 0 || seconds > 59)
        throw JsonFormError(QStringLiteral("\"playtimeSeconds\" is not an integer from 0 to 59"));
    f.playtimeSeconds = int(seconds);
    f.isFavourite = JsonRead::boolean(object, "isFavourite").value_or(false);
    f.notInstalled = JsonRead::boolean(object, "notInstalled").value_or(false);
    for (const auto &[key, value] : rawPathKeys) {
        if (const auto stored = JsonRead::string(object, key))
            f.*value = pathOfBytes(stored->toUtf8());
    }
    for (const auto &[key, value] : launchKeys)
        f.*value = JsonRead::string(object, key).value_or(QString());
    return std::make_unique<Game>(std::move(f));
}
