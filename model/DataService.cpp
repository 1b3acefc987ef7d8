#include "model/DataService.h"

#include "platform/DiagnosticLog.h"
#include "platform/KeyValueStore.h"
#include "model/ParsedList.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QThread>

#include <cerrno>

namespace {
const QString notesKey = QStringLiteral("myNotes");
const QString buddiesKey = QStringLiteral("myBuddies");
const QString themesKey = QStringLiteral("customThemes");
const QString themeModeKey = QStringLiteral("isDarkMode");
const QString quickLaunchKey = QStringLiteral("quickLaunch");
const QString fullScreenKey = QStringLiteral("fullScreen");
const QString userNameKey = QStringLiteral("userName");
const QString profilePicKey = QStringLiteral("profilePic");
const QString lastFolderKey = QStringLiteral("lastFolder");
const QString emulatorsKey = QStringLiteral("emulators");
const QString foundEmulatorsKey = QStringLiteral("foundEmulators");
const QString emulatorChoicesKey = QStringLiteral("emulatorChoices");
const QString librarySortKey = QStringLiteral("librarySort");
const QString currentRunKey = QStringLiteral("currentRun");

// A folder by its own name and its parent's: "Quelo/store".
QString shortFolder(const QString &folder)
{
    const QString path = QDir::cleanPath(folder);
    return QDir::toNativeSeparators(path.section(u'/', -2));
}
}

DataService::DataService(QObject *parent)
    : QObject(parent),
      m_notes(new NoteListModel(this)),
      m_buddies(new BuddyListModel(this)),
      m_themes(new ThemeListModel(this))
{
}

DataService::~DataService() = default;

DataService *DataService::instance()
{
    static DataService *service = new DataService;
    return service;
}

DataService *DataService::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

KeyValueStore &DataService::store()
{
    Q_ASSERT_X(instance()->m_store, "DataService", "init() must run first");
    return *instance()->m_store;
}

void DataService::init(const QString &storeFolder)
{
    DataService *service = instance();
    service->m_store.reset();
    service->m_store = std::make_unique<KeyValueStore>(storeFolder);
    // Told on the store's writer thread; the notice is made here. A store closed meanwhile says nothing.
    const quint64 generation = ++service->m_storeGeneration;
    service->m_saveNotice.clear();
    store().setSaveWatcher([generation, folder = storeFolder](int error) {
        QMetaObject::invokeMethod(instance(), [generation, folder, error] {
            DataService *service = instance();
            if (generation != service->m_storeGeneration)
                return;
            service->m_saveNotice = error != 0 ? saveFailureText(error, folder) : tr("Your changes are saved again.");
            emit service->saveNoticeChanged();
        }, Qt::QueuedConnection);
    });
    service->m_uncopiedDamage.clear();
    service->m_copyFolders.clear();
    service->m_copyLost = false;
    if (const auto &damage = store().settingsDamage())
        reportDamage(damage->name, damage->why, damage->copy);
    service->m_notes->reset({});
    service->m_buddies->reset({});
    service->m_themes->reset({});
    loadNotes();
    loadBuddies();
    loadCustomThemes();
}

void DataService::shutdown()
{
    instance()->m_store.reset();
}

void DataService::flush()
{
    if (instance()->m_store)
        instance()->m_store->flush();
}

template <typename Record, typename Model>
void DataService::loadList(const QString &key, Model *model, void (*save)())
{
    QString unreadable;
    const auto bytes = store().listBytes(key, &unreadable);
    if (!bytes && !unreadable.isEmpty())
        return applyList(key, unreadableList<Record>(unreadable, instance()->thread()), model, save);
    if (!bytes)
        return;
    applyList(key, parseList<Record>(*bytes, instance()->thread()), model, save);
}

template <typename Parsed, typename Model>
void DataService::applyList(const QString &key, Parsed parsed, Model *model, void (*save)())
{
    const QString damage = parsed.list.damage;
    const bool unreadable = parsed.unreadable;
    model->reset(parsed.list.records, std::move(parsed.owner));
    if (!damage.isEmpty() && setAsideDamage(key, damage, unreadable))
        save();
}

bool DataService::setAsideDamage(const QString &key, const QString &damage, bool unreadable)
{
    const KeyValueStore::KeptCopy copy = store().setAsideList(key);
    reportDamage(key, damage, copy);
    // With the damaged file out of the way, the next start reads the records that were kept. A file
    // that could not be moved is left as it is; one that could not even be read is never written
    // over, not even by changes made to the list now.
    if (!copy.kept() && unreadable)
        store().holdBackList(key);
    return copy.kept();
}

void DataService::reportDamage(const QString &name, const QString &why, const KeyValueStore::KeptCopy &copy)
{
    DataService *service = instance();
    // A value without a copy is read the same way again and again: it is reported once.
    if (!copy.kept() && service->m_uncopiedDamage.contains(name))
        return;
    if (!copy.kept())
        service->m_uncopiedDamage.insert(name);
    const QString outcome = copy.kept() ? QStringLiteral("raw copy kept at ") + copy.path
                                        : QStringLiteral("no copy could be kept: ") + copy.failure;
    DiagnosticLog::write(QStringLiteral("Stored value could not be read back: "),
                         name + QStringLiteral(" (") + why + QStringLiteral("); ") + outcome);
    if (copy.kept()) {
        const QString folder = QFileInfo(copy.path).absolutePath();
        if (!service->m_copyFolders.contains(folder))
            service->m_copyFolders << folder;
    } else {
        service->m_copyLost = true;
    }
    emit service->damageNoticeChanged();
}

QString DataService::saveFailureText(int error, const QString &folder)
{
#ifdef EDQUOT
    const bool full = error == ENOSPC || error == EDQUOT;  // a quota full counts as a full disk
#else
    const bool full = error == ENOSPC;
#endif
    const QString why = full ? tr("Could not save your changes: the disk is full.")
                             : tr("Could not save your changes: the folder cannot be written.");
    // Short enough for the status pill of a window of the default size: the folder by the last two
    // parts of its path.
    return why + u' ' + tr("(%1)").arg(shortFolder(folder));
}

QString DataService::takeSaveNotice()
{
    return std::exchange(instance()->m_saveNotice, QString());
}

QString DataService::takeDamageNotice()
{
    DataService *service = instance();
    if (service->m_copyFolders.isEmpty() && !service->m_copyLost)
        return {};
    // Short enough for the status pill of a window of the default size: the folder by its name.
    QStringList folders;
    for (const QString &folder : std::as_const(service->m_copyFolders))
        folders << QFileInfo(folder).fileName();
    QString notice;
    if (folders.isEmpty())
        notice = tr("Unreadable saved data: no copy kept");
    else if (service->m_copyLost)
        notice = tr("Unreadable saved data partly in %1").arg(folders.join(tr(" and ")));
    else
        notice = tr("Unreadable saved data in %1").arg(folders.join(tr(" and ")));
    service->m_copyFolders.clear();
    service->m_copyLost = false;
    return notice;
}

template <typename Model>
void DataService::saveList(const QString &key, Model *model)
{
    ordered_json array = ordered_json::array();
    for (const auto *record : model->items())
        array.push_back(record->toJson());
    store().setText(key, JsonRead::fromStd(array.dump()));
}

void DataService::loadNotes() { loadList<Note>(notesKey, notes(), &saveNotes); }
void DataService::loadBuddies() { loadList<Buddy>(buddiesKey, buddies(), &saveBuddies); }
void DataService::loadCustomThemes() { loadList<QueloTheme>(themesKey, themes(), &saveCustomThemes); }
void DataService::saveNotes() { saveList(notesKey, notes()); }
void DataService::saveBuddies() { saveList(buddiesKey, buddies()); }
void DataService::saveCustomThemes() { saveList(themesKey, themes()); }

bool DataService::loadThemeMode() { return store().flag(themeModeKey).value_or(false); }
void DataService::saveThemeMode(bool isDark) { store().setFlag(themeModeKey, isDark); }
bool DataService::loadQuickLaunch() { return store().flag(quickLaunchKey).value_or(false); }
void DataService::saveQuickLaunch(bool on) { store().setFlag(quickLaunchKey, on); }
bool DataService::loadFullScreen() { return store().flag(fullScreenKey).value_or(false); }
void DataService::saveFullScreen(bool on) { store().setFlag(fullScreenKey, on); }
std::optional<QString> DataService::getUserName() { return store().text(userNameKey); }
void DataService::saveUserName(const QString &name) { store().setText(userNameKey, name); }
std::optional<QString> DataService::getProfilePic() { return store().text(profilePicKey); }
void DataService::saveProfilePic(const QString &path) { store().setText(profilePicKey, path); }
std::optional<QString> DataService::getLastFolder() { return store().text(lastFolderKey); }
void DataService::saveLastFolder(const QString &folder) { store().setText(lastFolderKey, folder); }
QString DataService::loadLibrarySort() { return store().text(librarySortKey).value_or(QString()); }
void DataService::saveLibrarySort(const QString &sort) { store().setText(librarySortKey, sort); }
std::optional<QString> DataService::getCurrentRun() { return store().text(currentRunKey); }
void DataService::saveCurrentRun(const QString &record) { store().setText(currentRunKey, record); }
void DataService::clearCurrentRun() { store().remove(currentRunKey); }

std::optional<QString> DataService::getFoundEmulators() { return store().text(foundEmulatorsKey); }
void DataService::saveFoundEmulators(const QString &json) { store().setText(foundEmulatorsKey, json); }
std::optional<QString> DataService::getEmulatorChoices() { return store().text(emulatorChoicesKey); }
void DataService::saveEmulatorChoices(const QString &json) { store().setText(emulatorChoicesKey, json); }

DataService::EmulatorMap DataService::loadEmulators()
{
    const auto text = store().text(emulatorsKey);
    if (!text)
        return {};
    const QByteArray utf8 = text->toUtf8();
    const ordered_json value = ordered_json::parse(utf8.begin(), utf8.end(), nullptr, false);
    EmulatorMap map;
    bool damaged = !value.is_object();
    if (!damaged) {
        for (const auto &[console, path] : value.items()) {
            if (!path.is_string()) {
                damaged = true;
                continue;
            }
            map << qMakePair(JsonRead::fromStd(console), JsonRead::fromStd(path.get<std::string>()));
        }
    }
    if (damaged) {
        // The value shares its file with the other settings: a copy of it is written, and only once
        // it exists is the value rewritten in readable form.
        const KeyValueStore::KeptCopy copy = KeyValueStore::keepCopy(emulatorsKey, utf8);
        reportDamage(emulatorsKey, QStringLiteral("not an object of texts"), copy);
        if (!copy.kept())
            return map;
        ordered_json repaired = ordered_json::object();
        for (const auto &[console, path] : map)
            repaired[JsonRead::toStd(console)] = JsonRead::toStd(path);
        store().setText(emulatorsKey, JsonRead::fromStd(repaired.dump()));
    }
    return map;
}

void DataService::saveEmulator(const QString &console, const QString &emulatorPath)
{
    EmulatorMap map = loadEmulators();
    auto it = std::find_if(map.begin(), map.end(), [&](const auto &entry) { return entry.first == console; });
    if (it != map.end())
        it->second = emulatorPath;
    else
        map << qMakePair(console, emulatorPath);
    ordered_json object = ordered_json::object();
    for (const auto &[name, path] : map)
        object[JsonRead::toStd(name)] = JsonRead::toStd(path);
    store().setText(emulatorsKey, JsonRead::fromStd(object.dump()));
}
