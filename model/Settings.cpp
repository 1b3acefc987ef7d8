/*
 * Reads and writes the program's small settings straight through the key-value store, without
 * holding copies of them. The plain properties share two helpers, one for flags and one for texts,
 * which decide separately whether to write and whether to signal. The running game's record
 * differs in that an empty value removes its key. The emulator choices are one JSON object under a
 * single key, parsed anew at every read and written back whole at every change. Reading them can
 * also write, when the stored text is damaged.
 */
#include "model/Settings.h"

#include "model/DataService.h"
#include "model/JsonRead.h"
#include "platform/KeyValueStore.h"

#include <QQmlEngine>

namespace {
// These texts are the names under which values lie in the user's store; with a changed name, the
// value saved under the old one would read as never set.
const QString darkModeKey = QStringLiteral("isDarkMode");
const QString quickLaunchKey = QStringLiteral("quickLaunch");
const QString fullScreenKey = QStringLiteral("fullScreen");
const QString userNameKey = QStringLiteral("userName");
const QString profilePicKey = QStringLiteral("profilePic");
const QString lastFolderKey = QStringLiteral("lastFolder");
const QString librarySortKey = QStringLiteral("librarySort");
const QString foundEmulatorsKey = QStringLiteral("foundEmulators");
const QString emulatorChoicesKey = QStringLiteral("emulatorChoices");
const QString currentRunKey = QStringLiteral("currentRun");
const QString emulatorsKey = QStringLiteral("emulators");

QString emulatorsText(const Settings::EmulatorMap &map)
{
    ordered_json object = ordered_json::object();
    // The ordered object keeps the map's order in the text, which is how the order of picking
    // survives a save. Should a console occur twice, the later path wins.
    for (const auto &[console, path] : map)
        object[JsonRead::toStd(console)] = JsonRead::toStd(path);
    return JsonRead::fromStd(object.dump());
}
}

Settings::Settings(QObject *parent) : QObject(parent) {}

Settings *Settings::create(QQmlEngine *, QJSEngine *)
{
    Settings *settings = DataService::settings();
    // The program owns this object; without the call the QML engine would delete it along with
    // itself.
    QQmlEngine::setObjectOwnership(settings, QQmlEngine::CppOwnership);
    return settings;
}

KeyValueStore &Settings::store()
{
    // No reference is kept, so every access goes to the store that DataService gives at that
    // moment.
    return DataService::store();
}

void Settings::setFlag(const QString &key, bool value, void (Settings::*changed)())
{
    // An absent key differs from a stored false. Setting false on an absent key therefore writes
    // it, but emits nothing, because the property read as false before and after.
    const std::optional<bool> stored = store().flag(key);
    if (stored == value)
        return;
    store().setFlag(key, value);
    if (stored.value_or(false) != value)
        emit (this->*changed)();
}

void Settings::setText(const QString &key, const QString &value, void (Settings::*changed)())
{
    const std::optional<QString> stored = store().text(key);
    if (stored == value)
        return;
    store().setText(key, value);
    // Compared with what the getter returned before, not with the raw stored state: an empty text
    // saved over an absent key is written without a signal.
    if (stored.value_or(QString()) != value)
        emit (this->*changed)();
}

bool Settings::isDarkMode() const { return store().flag(darkModeKey).value_or(false); }
void Settings::setDarkMode(bool dark) { setFlag(darkModeKey, dark, &Settings::isDarkModeChanged); }
bool Settings::quickLaunch() const { return store().flag(quickLaunchKey).value_or(false); }
void Settings::setQuickLaunch(bool on) { setFlag(quickLaunchKey, on, &Settings::quickLaunchChanged); }
bool Settings::fullScreen() const { return store().flag(fullScreenKey).value_or(false); }
void Settings::setFullScreen(bool on) { setFlag(fullScreenKey, on, &Settings::fullScreenChanged); }
QString Settings::userName() const { return store().text(userNameKey).value_or(QString()); }
void Settings::setUserName(const QString &name) { setText(userNameKey, name, &Settings::userNameChanged); }
QString Settings::profilePic() const { return store().text(profilePicKey).value_or(QString()); }
void Settings::setProfilePic(const QString &path) { setText(profilePicKey, path, &Settings::profilePicChanged); }
QString Settings::lastFolder() const { return store().text(lastFolderKey).value_or(QString()); }
void Settings::setLastFolder(const QString &folder) { setText(lastFolderKey, folder, &Settings::lastFolderChanged); }
QString Settings::librarySort() const { return store().text(librarySortKey).value_or(QString()); }
void Settings::setLibrarySort(const QString &sort) { setText(librarySortKey, sort, &Settings::librarySortChanged); }
QString Settings::foundEmulators() const { return store().text(foundEmulatorsKey).value_or(QString()); }
void Settings::setFoundEmulators(const QString &json) { setText(foundEmulatorsKey, json, &Settings::foundEmulatorsChanged); }
QString Settings::emulatorChoices() const { return store().text(emulatorChoicesKey).value_or(QString()); }
void Settings::setEmulatorChoices(const QString &json) { setText(emulatorChoicesKey, json, &Settings::emulatorChoicesChanged); }
QString Settings::currentRun() const { return store().text(currentRunKey).value_or(QString()); }

void Settings::setCurrentRun(const QString &record)
{
    if (!record.isEmpty())
        return setText(currentRunKey, record, &Settings::currentRunChanged);
    // No run: the key goes, so a store without a running game holds no record at all.
    if (!store().text(currentRunKey))
        return;
    // Read before the key goes. A stored empty text reads the same as no key, so removing it is no
    // change for listeners.
    const bool hadRecord = !currentRun().isEmpty();
    store().remove(currentRunKey);
    if (hadRecord)
        emit currentRunChanged();
}

Settings::EmulatorMap Settings::emulators() const
{
    const auto text = store().text(emulatorsKey);
    if (!text)
        return {};
    // Kept in a variable because both parser iterators must come from one buffer, and because
    // these exact bytes go into the copy if the value turns out damaged.
    const QByteArray utf8 = text->toUtf8();
    // With exceptions switched off, broken JSON gives a discarded value, which is not an object
    // and so counts as damaged below.
    const ordered_json value = ordered_json::parse(utf8.begin(), utf8.end(), nullptr, false);
    EmulatorMap map;
    bool damaged = !value.is_object();
    if (!damaged) {
        for (const auto &[console, path] : value.items()) {
            if (!path.is_string()) {
                damaged = true;
                // One bad entry does not cost the others: {"A":"x","B":5} yields A with x, is
                // reported, and is rewritten as {"A":"x"} once the copy exists.
                continue;
            }
            map << qMakePair(JsonRead::fromStd(console), JsonRead::fromStd(path.get<std::string>()));
        }
    }
    if (damaged) {
        // The value shares its file with the other settings: a copy of it is written, and only once
        // it exists is the value rewritten in readable form.
        const KeyValueStore::KeptCopy copy = KeyValueStore::keepCopy(emulatorsKey, utf8);
        DataService::reportDamage(emulatorsKey, QStringLiteral("not an object of texts"), copy);
        // Without a copy the damaged text stays stored as the only original, and the next read
        // comes through here again. The rewrite needs no signal, since callers read the same map
        // before and after it.
        if (copy.kept())
            store().setText(emulatorsKey, emulatorsText(map));
    }
    return map;
}

std::optional<QString> Settings::emulatorFor(const QString &console) const
{
    // The name must match exactly, including case. No entry gives nullopt, which callers can tell
    // apart from an entry with an empty path.
    for (const auto &[name, path] : emulators()) {
        if (name == console)
            return path;
    }
    return std::nullopt;
}

void Settings::setEmulator(const QString &console, const QString &emulatorPath)
{
    // Starts from the full stored map because the value is written as a whole; the other consoles'
    // choices would be lost otherwise.
    EmulatorMap map = emulators();
    auto it = std::find_if(map.begin(), map.end(), [&](const auto &entry) { return entry.first == console; });
    if (it != map.end() && it->second == emulatorPath)
        return;
    if (it != map.end())
        it->second = emulatorPath;
    else
        map << qMakePair(console, emulatorPath);
    store().setText(emulatorsKey, emulatorsText(map));
    emit emulatorsChanged();
}

void Settings::storeReplaced()
{
    // Emitted without comparing, as the previous store's values are not at hand here. A new
    // property needs its signal in this list, or bindings to it would keep showing the old store's
    // value.
    for (auto changed : {&Settings::isDarkModeChanged, &Settings::quickLaunchChanged, &Settings::fullScreenChanged,
                         &Settings::userNameChanged, &Settings::profilePicChanged, &Settings::lastFolderChanged,
                         &Settings::librarySortChanged, &Settings::foundEmulatorsChanged,
                         &Settings::emulatorChoicesChanged, &Settings::currentRunChanged, &Settings::emulatorsChanged})
        emit (this->*changed)();
}
