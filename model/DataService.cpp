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
      m_themes(new ThemeListModel(this)),
      m_settings(new Settings(this))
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
    loadRecordLists();
    service->m_settings->storeReplaced();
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

template <typename Record, typename Model, typename Save>
void DataService::loadList(const QString &key, Model *model, Save save)
{
    QString unreadable;
    const auto bytes = store().listBytes(key, &unreadable);
    if (!bytes && !unreadable.isEmpty())
        return applyList(key, unreadableList<Record>(unreadable, instance()->thread()), model, save);
    if (!bytes)
        return;
    applyList(key, parseList<Record>(*bytes, instance()->thread()), model, save);
}

template <typename Parsed, typename Model, typename Save>
void DataService::applyList(const QString &key, Parsed parsed, Model *model, Save save)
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

void writeStoredRecords(const QString &key, const ordered_json &array)
{
    DataService::store().setText(key, JsonRead::fromStd(array.dump()));
}

void DataService::loadRecordLists()
{
    loadList<Note>(notes());
    loadList<Buddy>(buddies());
    loadList<QueloTheme>(themes());
}
