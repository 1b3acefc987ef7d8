#pragma once

#include <QString>
#include <QUrl>

// The settings that come from the configuration file (Paths::configFile(), INI, section
// [Quelo]). A missing file or key gives the default; an unusable value gives the default and one
// diagnostic line naming the key (never the value: the API key is a secret).
namespace Config {
// https only, as the API key goes with every request; plain http only to this machine (tests).
QUrl steamGridBaseUrl();
QString steamGridApiKey();
// The Steam Web API, for the games the player owns on Steam: the address (https only, as the key
// goes with every request; plain http only to this machine), the player's key and SteamID64.
// Without both of the last two no request is made; a value of another form is left empty.
QUrl steamWebApiBaseUrl();
QString steamWebApiKey();
QString steamId();
QUrl placeholderBaseUrl();
QUrl webHomeUrl();
// The most the web pictures' disk cache keeps; the oldest go first beyond it.
constexpr int defaultPictureCacheMegabytes = 512;
constexpr int leastPictureCacheMegabytes = 16;
constexpr int mostPictureCacheMegabytes = 1024 * 1024;
qint64 pictureCacheBytes();
void reload();  // read the file again (tests change it)
}
