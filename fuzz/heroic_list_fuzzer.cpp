// Feeds arbitrary bytes to Heroic's list readers; the first byte picks the reader (Epic, GOG and
// Amazon installed lists, sideloaded programs, play records, title lists, owned-game caches). Beyond not crashing:
//  - a failure gives the empty value;
//  - every game has an app name and an install path, and no text is longer than the bound;
//  - what was read, written again in that file's form, reads back to the same value.

#include "import/HeroicReader.h"

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;
using Games = QList<HeroicReader::InstalledGame>;

[[noreturn]] void fail() { __builtin_trap(); }

QByteArray bytes(const json &document)
{
    return QByteArray::fromStdString(document.dump());
}

void checkText(const QString &text)
{
    if (text.size() > HeroicReader::maxTextLength)
        fail();
}

void checkGames(const HeroicReader::Reading<Games> &reading)
{
    if (!reading.failure.isEmpty() && !reading.value.isEmpty())
        fail();
    if (reading.value.size() > HeroicReader::maxGames)
        fail();
    for (const HeroicReader::InstalledGame &game : reading.value) {
        if (game.appName.isEmpty() || game.installPath.isEmpty())
            fail();
        checkText(game.appName);
        checkText(game.title);
        checkText(game.installPath);
    }
}

void sameAgain(const Games &read, const HeroicReader::Reading<Games> &again)
{
    if (!again.failure.isEmpty() || again.value != read)
        fail();
}

void checkEpic(const QByteArray &text)
{
    const auto reading = HeroicReader::epicInstalled(text);
    checkGames(reading);
    json list = json::object();
    for (qsizetype i = 0; i < reading.value.size(); ++i) {
        const HeroicReader::InstalledGame &game = reading.value.at(i);
        char key[16];
        std::snprintf(key, sizeof key, "%08d", int(i));  // the object keeps its keys in order
        list[key] = {{"app_name", game.appName.toStdString()}, {"title", game.title.toStdString()},
            {"install_path", game.installPath.toStdString()}, {"is_dlc", false}};
    }
    sameAgain(reading.value, HeroicReader::epicInstalled(bytes(list)));
}

void checkGog(const QByteArray &text)
{
    const auto reading = HeroicReader::gogInstalled(text);
    checkGames(reading);
    json installed = json::array();
    for (const HeroicReader::InstalledGame &game : reading.value) {
        if (!game.title.isEmpty())
            fail();
        installed.push_back({{"appName", game.appName.toStdString()}, {"install_path", game.installPath.toStdString()}});
    }
    sameAgain(reading.value, HeroicReader::gogInstalled(bytes({{"installed", installed}})));
}

void checkAmazon(const QByteArray &text)
{
    const auto reading = HeroicReader::amazonInstalled(text);
    checkGames(reading);
    json installed = json::array();
    for (const HeroicReader::InstalledGame &game : reading.value) {
        if (!game.title.isEmpty())
            fail();
        installed.push_back({{"id", game.appName.toStdString()}, {"path", game.installPath.toStdString()}});
    }
    sameAgain(reading.value, HeroicReader::amazonInstalled(bytes(installed)));
}

void checkSideloaded(const QByteArray &text)
{
    const auto reading = HeroicReader::sideloaded(text);
    checkGames(reading);
    json games = json::array();
    for (const HeroicReader::InstalledGame &game : reading.value) {
        games.push_back({{"app_name", game.appName.toStdString()}, {"title", game.title.toStdString()}, {"is_installed", true},
            {"install", {{"executable", (game.installPath + QStringLiteral("/game")).toStdString()}}}});
    }
    sameAgain(reading.value, HeroicReader::sideloaded(bytes({{"games", games}})));
}

void checkPlayRecords(const QByteArray &text)
{
    const auto reading = HeroicReader::playRecords(text);
    if (!reading.failure.isEmpty() && !reading.value.isEmpty())
        fail();
    for (auto record = reading.value.cbegin(); record != reading.value.cend(); ++record) {
        checkText(record.key());
        if (record.key().isEmpty() || record->minutes < 0 || record->minutes > HeroicReader::maxPlayMinutes)
            fail();
        if (record->minutes == 0 && !record->lastPlayed.isValid())
            fail();
        if (record->lastPlayed.isValid() && record->lastPlayed.timeSpec() != Qt::UTC)
            fail();
    }
}

void checkTitles(const QByteArray &text)
{
    const auto reading = HeroicReader::titles(text);
    if (!reading.failure.isEmpty() && !reading.value.isEmpty())
        fail();
    json games = json::array();
    for (auto title = reading.value.cbegin(); title != reading.value.cend(); ++title) {
        if (title.key().isEmpty() || title.value().isEmpty())
            fail();
        checkText(title.key());
        checkText(title.value());
        games.push_back({{"app_name", title.key().toStdString()}, {"title", title.value().toStdString()}});
    }
    const auto again = HeroicReader::titles(bytes({{"games", games}}));
    if (!again.failure.isEmpty() || again.value != reading.value)
        fail();
}

void checkOwned(const QByteArray &text)
{
    const auto reading = HeroicReader::ownedGames(text);
    if (!reading.failure.isEmpty() && !reading.value.isEmpty())
        fail();
    if (reading.value.size() > HeroicReader::maxGames)
        fail();
    json games = json::array();
    for (const HeroicReader::OwnedGame &game : reading.value) {
        if (game.appName.isEmpty() || game.title.trimmed().isEmpty())
            fail();
        checkText(game.appName);
        checkText(game.title);
        games.push_back({{"app_name", game.appName.toStdString()}, {"title", game.title.toStdString()},
            {"install", {{"is_dlc", false}}}});
    }
    const auto again = HeroicReader::ownedGames(bytes({{"library", games}}));
    if (!again.failure.isEmpty() || again.value != reading.value)
        fail();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray text(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    // The seeds start with the digit of their reader: '0' Epic ... '6' titles.
    switch (unsigned(data[0] - '0') % 7) {
    case 0: checkEpic(text); break;
    case 1: checkGog(text); break;
    case 2: checkAmazon(text); break;
    case 3: checkSideloaded(text); break;
    case 4: checkPlayRecords(text); break;
    case 5: checkOwned(text); break;
    default: checkTitles(text); break;
    }
    return 0;
}
