#include "import/HeroicReader.h"

#include "import/BoundedJson.h"

#include <QStringDecoder>
#include <nlohmann/json.hpp>
#include <algorithm>
#include <functional>
#include <optional>

namespace HeroicReader {
namespace {

using json = nlohmann::json;

using BoundedJson::ShapeError;

json parse(QByteArrayView text)
{
    return BoundedJson::parse(text, maxBytes, maxDepth);
}

// UTF-8 text as it stands: a byte-order mark at its start is part of it.
QString decoded(const std::string &bytes)
{
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom).decode(QByteArrayView(bytes));
}

// The text at key, when it is text within the bounds; otherwise nothing.
std::optional<QString> boundedText(const json &object, const char *key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    const std::string &bytes = found->get_ref<const std::string &>();
    if (qsizetype(bytes.size()) > 4 * maxTextLength)
        return std::nullopt;
    QString value = decoded(bytes);
    if (value.size() > maxTextLength)
        return std::nullopt;
    return value;
}

bool isDlc(const json &object)
{
    const auto found = object.find("is_dlc");
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

void requireShape(bool holds, const char *what)
{
    if (!holds)
        throw ShapeError{QString::fromLatin1(what)};
}

// One installed game from an entry; nothing for an entry of another shape or a DLC. A title
// that is not text within the bounds is left empty.
std::optional<InstalledGame> installed(const json &entry, const char *nameKey, const char *pathKey, const char *titleKey)
{
    if (!entry.is_object() || isDlc(entry))
        return std::nullopt;
    const std::optional<QString> name = boundedText(entry, nameKey);
    const std::optional<QString> path = boundedText(entry, pathKey);
    if (!name || name->isEmpty() || !path || path->isEmpty())
        return std::nullopt;
    return InstalledGame{*name, titleKey ? boundedText(entry, titleKey).value_or(QString()) : QString(), *path};
}

template <typename Entries>
QList<InstalledGame> installedList(const Entries &entries, const char *nameKey, const char *pathKey, const char *titleKey = nullptr)
{
    QList<InstalledGame> games;
    for (const json &entry : entries) {
        if (std::optional<InstalledGame> game = installed(entry, nameKey, pathKey, titleKey))
            games.append(std::move(*game));
        if (games.size() == maxGames)
            break;
    }
    return games;
}

template <typename Value>
Reading<Value> read(QByteArrayView text, const std::function<Value(const json &)> &readDocument)
{
    try {
        return {readDocument(parse(text)), {}};
    } catch (const ShapeError &error) {
        return {{}, error.text};
    } catch (const json::exception &error) {
        return {{}, QString::fromUtf8(error.what())};
    }
}

}

Reading<QList<InstalledGame>> epicInstalled(QByteArrayView text)
{
    return read<QList<InstalledGame>>(text, [](const json &document) {
        requireShape(document.is_object(), "the list is not an object");
        return installedList(document, "app_name", "install_path", "title");
    });
}

Reading<QList<InstalledGame>> gogInstalled(QByteArrayView text)
{
    return read<QList<InstalledGame>>(text, [](const json &document) {
        requireShape(document.is_object(), "the list is not an object");
        const auto list = document.find("installed");
        requireShape(list != document.end() && list->is_array(), "\"installed\" is not a list");
        return installedList(*list, "appName", "install_path");
    });
}

Reading<QList<InstalledGame>> amazonInstalled(QByteArrayView text)
{
    return read<QList<InstalledGame>>(text, [](const json &document) {
        requireShape(document.is_array(), "the list is not a list");
        return installedList(document, "id", "path");
    });
}

Reading<QList<InstalledGame>> sideloaded(QByteArrayView text)
{
    return read<QList<InstalledGame>>(text, [](const json &document) {
        requireShape(document.is_object(), "the list is not an object");
        const auto list = document.find("games");
        requireShape(list != document.end() && list->is_array(), "\"games\" is not a list");
        QList<InstalledGame> games;
        for (const json &entry : *list) {
            if (!entry.is_object() || entry.contains("browserUrl") && !entry.at("browserUrl").is_null())
                continue;
            const auto installedFlag = entry.find("is_installed");
            const auto install = entry.find("install");
            if (installedFlag == entry.end() || !installedFlag->is_boolean() || !installedFlag->get<bool>()
                || install == entry.end() || !install->is_object())
                continue;
            const std::optional<QString> name = boundedText(entry, "app_name");
            const std::optional<QString> program = boundedText(*install, "executable");
            const qsizetype folderEnd = program ? std::max(program->lastIndexOf(u'/'), program->lastIndexOf(u'\\')) : -1;
            if (!name || name->isEmpty() || folderEnd <= 0)
                continue;
            games.append({*name, boundedText(entry, "title").value_or(QString()), program->first(folderEnd)});
            if (games.size() == maxGames)
                break;
        }
        return games;
    });
}

Reading<QList<OwnedGame>> ownedGames(QByteArrayView text)
{
    return read<QList<OwnedGame>>(text, [](const json &document) {
        requireShape(document.is_object(), "the library is not an object");
        auto list = document.find("library");
        if (list == document.end())
            list = document.find("games");
        requireShape(list != document.end() && list->is_array(), "no \"library\" or \"games\" list");
        QList<OwnedGame> games;
        for (const json &entry : *list) {
            if (!entry.is_object() || isDlc(entry))
                continue;
            const auto install = entry.find("install");
            if (install != entry.end() && install->is_object() && isDlc(*install))
                continue;
            const std::optional<QString> name = boundedText(entry, "app_name");
            const std::optional<QString> title = boundedText(entry, "title");
            if (!name || name->isEmpty() || !title || title->trimmed().isEmpty())
                continue;
            games.append({*name, *title});
            if (games.size() == maxGames)
                break;
        }
        return games;
    });
}

Reading<QHash<QString, PlayRecord>> playRecords(QByteArrayView text)
{
    return read<QHash<QString, PlayRecord>>(text, [](const json &document) {
        requireShape(document.is_object(), "the records are not an object");
        QHash<QString, PlayRecord> records;
        for (auto entry = document.begin(); entry != document.end() && records.size() < maxGames; ++entry) {
            if (!entry->is_object() || entry.key().empty() || qsizetype(entry.key().size()) > 4 * maxTextLength)
                continue;
            const QString name = decoded(entry.key());
            if (name.size() > maxTextLength)
                continue;
            PlayRecord record;
            const auto total = entry->find("totalPlayed");
            if (total != entry->end() && total->is_number() && total->get<double>() > 0 && total->get<double>() <= double(maxPlayMinutes))
                record.minutes = qint64(total->get<double>());
            const QDateTime last = QDateTime::fromString(boundedText(*entry, "lastPlayed").value_or(QString()), Qt::ISODateWithMs);
            if (last.isValid() && last.date().year() >= 1970 && last.date().year() <= 9999)
                record.lastPlayed = last.toUTC();
            if (record.minutes > 0 || record.lastPlayed.isValid())
                records.insert(name, record);
        }
        return records;
    });
}

Reading<QHash<QString, QString>> titles(QByteArrayView text)
{
    return read<QHash<QString, QString>>(text, [](const json &document) {
        const json *entries = &document;
        if (document.is_object()) {
            auto list = document.find("games");
            if (list == document.end())
                list = document.find("library");
            requireShape(list != document.end(), "no \"games\" or \"library\" list");
            entries = &*list;
        }
        requireShape(entries->is_array(), "the titles are not a list");
        QHash<QString, QString> byName;
        for (const json &entry : *entries) {
            if (!entry.is_object())
                continue;
            const auto product = entry.find("product");
            const bool amazon = product != entry.end() && product->is_object();
            const std::optional<QString> name = boundedText(amazon ? *product : entry, amazon ? "id" : "app_name");
            const std::optional<QString> title = boundedText(amazon ? *product : entry, "title");
            if (name && title && !name->isEmpty() && !title->isEmpty() && !byName.contains(*name))
                byName.insert(*name, *title);
            if (byName.size() == maxGames)
                break;
        }
        return byName;
    });
}

}
