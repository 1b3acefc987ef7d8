#include "Game.h"

Game::Game(Fields fields, QObject *parent)
    : QObject(parent), m_f(std::move(fields))
{
}

void Game::setTitle(const QString &title)
{
    if (title == m_f.title)
        return;
    m_f.title = title;
    emit titleChanged();
    emit GameRenames::instance()->renamed(this);
}

GameRenames *GameRenames::instance()
{
    static GameRenames renames;
    return &renames;
}

void Game::setExecutablePath(const QString &path)
{
    if (path == m_f.executablePath)
        return;
    m_f.executablePath = path;
    emit executablePathChanged();
}

void Game::setImage(const QString &path, bool isCustomImage)
{
    if (path == m_f.imagePath && isCustomImage == m_f.isCustomImage)
        return;
    m_f.imagePath = path;
    m_f.isCustomImage = isCustomImage;
    emit imageChanged();
}

ordered_json Game::toJson() const
{
    using JsonRead::toStd;
    ordered_json tags = ordered_json::array();
    for (const QString &tag : m_f.tags)
        tags.push_back(toStd(tag));
    ordered_json object{
        {"title", toStd(m_f.title)},
        {"console", toStd(m_f.console)},
        {"imagePath", toStd(m_f.imagePath)},
        {"description", toStd(m_f.description)},
        {"executablePath", toStd(m_f.executablePath)},
        {"romPath", toStd(m_f.romPath)},
        {"type", int(m_f.type)},
        {"isCustomImage", m_f.isCustomImage},
        {"playtime", toStd(m_f.playtime)},
        {"tags", tags},
    };
    for (const auto &[key, value] : importKeys) {
        if (!(m_f.*value).isEmpty())
            object[key] = toStd(m_f.*value);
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
    return std::make_unique<Game>(std::move(f));
}
