#include "platform/KeyValueStore.h"

#include "platform/DiagnosticLog.h"
#include "platform/DurableFile.h"
#include "platform/Paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>

using ordered_json = nlohmann::ordered_json;

namespace {
const QString settingsFileName = QStringLiteral("settings.json");

QString listFileName(const QString &key)
{
    return key + QStringLiteral(".json");
}

// The name of a copy of an unreadable value: the value's name and the moment, e.g.
// "myLibrary-20261215-093012-417.json".
QString copyName(const QString &name)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    return name + QLatin1Char('-') + stamp + QStringLiteral(".json");
}

QString backupsFolderFailure()
{
    return QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(Paths::backupDir()));
}

KeyValueStore::KeptCopy setAside(const QString &path, const QString &name)
{
    const QString fileName = copyName(name);
    QFile file(path);
    QString intoBackups = backupsFolderFailure();
    if (QDir().mkpath(Paths::backupDir())) {
        if (file.rename(Paths::backupDir() + QLatin1Char('/') + fileName))
            return {file.fileName(), {}};
        intoBackups = file.errorString();
    }
    // The store's own folder can always take a rename when the store can be written at all.
    if (file.rename(QFileInfo(path).absolutePath() + QLatin1Char('/') + fileName))
        return {file.fileName(), {}};
    return {{}, intoBackups + QStringLiteral("; ") + file.errorString()};
}
}

// The store's one writer: a thread of its own for as long as the store is open, taking the
// changes in their order.
class KeyValueStore::Writer
{
public:
    Writer(QString directory, int retryMs)
        : m_directory(std::move(directory)), m_retryMs(retryMs), m_thread(QThread::create([this] { run(); }))
    {
        m_thread->setObjectName(QStringLiteral("store writer"));
        m_thread->start();
    }

    ~Writer()
    {
        {
            QMutexLocker lock(&m_mutex);
            m_stopping = true;
            m_wake.wakeAll();
        }
        m_thread->wait();
    }

    void setWatcher(SaveWatcher watcher)
    {
        QMutexLocker lock(&m_mutex);
        m_watcher = std::move(watcher);
    }

    // The file's pending earlier value is dropped, and the new one goes last: written in its
    // place, it would reach the disk before changes made ahead of it. Values that could not be
    // saved are tried again first, as they are older.
    void queue(const QString &fileName, std::function<QByteArray()> make)
    {
        QMutexLocker lock(&m_mutex);
        std::erase_if(m_pending, [&](const Pending &pending) { return pending.fileName == fileName; });
        dropUnsaved(fileName);
        retryUnsaved();
        m_pending.push_back({fileName, std::move(make), true});
        m_wake.wakeAll();
    }

    // Waits until every value set so far was written or failed to be.
    void flush()
    {
        QMutexLocker lock(&m_mutex);
        while (!m_pending.empty() || m_busy)
            m_idle.wait(&m_mutex);
    }

    // A value that could not be saved yet: what its file would hold.
    std::optional<QByteArray> unsaved(const QString &fileName)
    {
        QMutexLocker lock(&m_mutex);
        const auto it = std::find_if(m_unsaved.cbegin(), m_unsaved.cend(), [&](const auto &value) { return value.first == fileName; });
        return it == m_unsaved.cend() ? std::nullopt : std::optional<QByteArray>(it->second);
    }

    int failure()
    {
        QMutexLocker lock(&m_mutex);
        return m_failure;
    }

private:
    void run()
    {
        QMutexLocker lock(&m_mutex);
        bool lastTry = false;  // on stopping, what is unsaved is tried once more
        for (;;) {
            while (m_pending.empty() && !m_stopping) {
                // While anything is unsaved it is tried again every few seconds: space may come back.
                if (m_unsaved.empty())
                    m_wake.wait(&m_mutex);
                else if (!m_wake.wait(&m_mutex, m_retryMs))
                    retryUnsaved();
            }
            if (m_pending.empty() && m_stopping && !std::exchange(lastTry, true))
                retryUnsaved();
            if (m_pending.empty() && m_stopping) {
                for (const auto &[fileName, contents] : m_unsaved)
                    DiagnosticLog::write(QStringLiteral("Store change lost on closing: "), m_directory + u'/' + fileName);
                return;
            }
            Pending next = std::move(m_pending.front());
            m_pending.pop_front();
            m_busy = true;
            lock.unlock();
            const QByteArray contents = next.make();
            QDir().mkpath(m_directory);
            const DurableFile::Outcome outcome = DurableFile::replace(m_directory + u'/' + next.fileName, contents);
            lock.relock();
            m_busy = false;
            settle(next, contents, outcome);
            if (m_pending.empty())
                m_idle.wakeAll();
        }
    }

    struct Pending {
        QString fileName;
        std::function<QByteArray()> make;
        bool fresh;  // a change not tried before
    };

    // Keeps a value that failed, unless a later one of its file is already waiting, and tells the
    // watcher of a new change that failed and of the first save after failures that succeeded.
    void settle(const Pending &written, const QByteArray &contents, const DurableFile::Outcome &outcome)
    {
        if (outcome.saved()) {
            if (m_failure != 0 && m_unsaved.empty()) {
                m_failure = 0;
                DiagnosticLog::write(QStringLiteral("Store saves again: "), m_directory);
                tell(0);
            }
            return;
        }
        const bool superseded = std::any_of(m_pending.cbegin(), m_pending.cend(), [&](const Pending &p) { return p.fileName == written.fileName; });
        if (!superseded) {
            dropUnsaved(written.fileName);
            m_unsaved.emplace_back(written.fileName, contents);
        }
        if (outcome.error != m_failure) {
            DiagnosticLog::write(QStringLiteral("Store write failed: "),
                                 m_directory + u'/' + written.fileName + QStringLiteral(": ") + outcome.step + QStringLiteral(": ")
                                     + QString::fromLocal8Bit(std::strerror(outcome.error)));
        }
        const bool changed = outcome.error != m_failure;
        m_failure = outcome.error;
        if (written.fresh || changed)
            tell(outcome.error);
    }

    void tell(int error)
    {
        if (m_watcher)
            m_watcher(error);
    }

    void dropUnsaved(const QString &fileName)
    {
        std::erase_if(m_unsaved, [&](const auto &value) { return value.first == fileName; });
    }

    // The unsaved values go back into the queue, ahead of anything set after them.
    // (No file is both unsaved and pending: a new value of a file replaces its unsaved one.)
    void retryUnsaved()
    {
        for (auto it = m_unsaved.rbegin(); it != m_unsaved.rend(); ++it)
            m_pending.push_front({it->first, [bytes = std::move(it->second)] { return bytes; }, false});
        m_unsaved.clear();
    }

    QString m_directory;
    int m_retryMs;
    QMutex m_mutex;
    QWaitCondition m_wake;
    QWaitCondition m_idle;
    std::deque<Pending> m_pending;
    std::deque<std::pair<QString, QByteArray>> m_unsaved;  // oldest first
    SaveWatcher m_watcher;
    int m_failure = 0;  // errno of the last failed write while anything is unsaved
    bool m_busy = false;
    bool m_stopping = false;
    std::unique_ptr<QThread> m_thread;  // made last: it runs on the members above
};

KeyValueStore::KeyValueStore(const QString &directory)
    : m_directory(directory)
{
    QDir().mkpath(m_directory);
    loadSettings();
    m_writer = new Writer(m_directory, retryIntervalMs);
}

KeyValueStore::~KeyValueStore()
{
    delete m_writer;
}

bool KeyValueStore::isListKey(const QString &key)
{
    static const QStringList lists = {QStringLiteral("myLibrary"), QStringLiteral("myNotes"),
                                      QStringLiteral("myBuddies"), QStringLiteral("customThemes")};
    return lists.contains(key);
}

void KeyValueStore::loadSettings()
{
    const QString path = m_directory + QLatin1Char('/') + settingsFileName;
    QString unreadable;
    const std::optional<QByteArray> raw = readValue(path, &unreadable);
    if (!raw && unreadable.isEmpty())
        return;
    const ordered_json settings = raw ? ordered_json::parse(raw->begin(), raw->end(), nullptr, false) : ordered_json();
    if (!settings.is_object()) {
        m_settingsDamage = Damage{QStringLiteral("settings"), raw ? QStringLiteral("not a JSON object") : unreadable,
                                  setAside(path, QStringLiteral("settings"))};
        // A file that could be neither read nor moved away is never replaced by the defaults.
        if (!m_settingsDamage->copy.kept())
            m_heldBack.insert(settingsFileName);
        return;
    }
    for (const auto &[key, value] : settings.items()) {
        const QString name = QString::fromStdString(key);
        if (value.is_boolean())
            m_flags.insert(name, value.get<bool>());
        else if (value.is_string())
            m_texts.insert(name, QString::fromStdString(value.get<std::string>()));
        else
            continue;
        m_settingsOrder << name;
    }
}

std::optional<QString> KeyValueStore::text(const QString &key) const
{
    if (isListKey(key)) {
        const auto bytes = listBytes(key);
        return bytes ? std::optional<QString>(QString::fromUtf8(*bytes)) : std::nullopt;
    }
    const auto it = m_texts.constFind(key);
    if (it == m_texts.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<QByteArray> KeyValueStore::listBytes(const QString &key, QString *unreadable) const
{
    flush();
    if (auto unsaved = m_writer->unsaved(listFileName(key)))
        return unsaved;
    return storedListBytes(m_directory, key, unreadable);
}

std::optional<QByteArray> KeyValueStore::storedListBytes(const QString &directory, const QString &key, QString *unreadable)
{
    return readValue(directory + QLatin1Char('/') + listFileName(key), unreadable);
}

std::optional<QByteArray> KeyValueStore::readValue(const QString &path, QString *unreadable)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Only a file that is not there is a value never stored; one there that cannot be opened
        // (no permission, an I/O error) is a value that cannot be read.
        if (unreadable && QFileInfo::exists(path))
            *unreadable = QStringLiteral("cannot be read: ") + file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (unreadable)
            *unreadable = QStringLiteral("cannot be read: ") + file.errorString();
        return std::nullopt;
    }
    return bytes;
}

std::optional<bool> KeyValueStore::flag(const QString &key) const
{
    const auto it = m_flags.constFind(key);
    if (it == m_flags.constEnd())
        return std::nullopt;
    return *it;
}

void KeyValueStore::setText(const QString &key, const QString &value)
{
    if (isListKey(key)) {
        queue(listFileName(key), [contents = value.toUtf8()] { return contents; });
        return;
    }
    m_flags.remove(key);
    m_texts.insert(key, value);
    if (!m_settingsOrder.contains(key))
        m_settingsOrder << key;
    queueSettingsFile();
}

void KeyValueStore::setFlag(const QString &key, bool value)
{
    m_texts.remove(key);
    m_flags.insert(key, value);
    if (!m_settingsOrder.contains(key))
        m_settingsOrder << key;
    queueSettingsFile();
}

void KeyValueStore::remove(const QString &key)
{
    Q_ASSERT(!isListKey(key));
    if (!m_settingsOrder.removeOne(key))
        return;
    m_texts.remove(key);
    m_flags.remove(key);
    queueSettingsFile();
}

void KeyValueStore::queueSettingsFile()
{
    ordered_json settings = ordered_json::object();
    for (const QString &key : std::as_const(m_settingsOrder)) {
        if (const auto f = flag(key))
            settings[key.toStdString()] = *f;
        else if (const auto t = text(key))
            settings[key.toStdString()] = t->toStdString();
    }
    queue(settingsFileName, [contents = QByteArray::fromStdString(settings.dump())] { return contents; });
}

void KeyValueStore::setListValue(const QString &key, std::function<QByteArray()> make)
{
    Q_ASSERT(isListKey(key));
    queue(listFileName(key), std::move(make));
}

void KeyValueStore::queue(const QString &fileName, std::function<QByteArray()> make)
{
    if (m_heldBack.contains(fileName)) {
        DiagnosticLog::write(QStringLiteral("Store change not written over an unreadable value: "), m_directory + u'/' + fileName);
        return;
    }
    m_writer->queue(fileName, std::move(make));
}

void KeyValueStore::holdBackList(const QString &key)
{
    m_heldBack.insert(listFileName(key));
}

void KeyValueStore::setSaveWatcher(SaveWatcher watcher)
{
    m_writer->setWatcher(std::move(watcher));
}

int KeyValueStore::saveFailure() const
{
    return m_writer->failure();
}

void KeyValueStore::flush() const
{
    m_writer->flush();
}

KeyValueStore::KeptCopy KeyValueStore::setAsideList(const QString &key)
{
    flush();
    return setAside(m_directory + QLatin1Char('/') + listFileName(key), key);
}

KeyValueStore::KeptCopy KeyValueStore::keepCopy(const QString &name, const QByteArray &raw)
{
    if (!QDir().mkpath(Paths::backupDir()))
        return {{}, backupsFolderFailure()};
    const QString path = Paths::backupDir() + QLatin1Char('/') + copyName(name);
    const DurableFile::Outcome outcome = DurableFile::replace(path, raw);
    if (outcome.saved())
        return {path, {}};
    return {{}, QString::fromLocal8Bit(std::strerror(outcome.error))};
}
