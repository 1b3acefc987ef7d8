#include "KeyValueStore.h"

#include "DiagnosticLog.h"
#include "Paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <nlohmann/json.hpp>

#include <deque>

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

class KeyValueStore::Writer : public QThread
{
public:
    explicit Writer(QString directory) : m_directory(std::move(directory)) { start(); }

    ~Writer() override
    {
        {
            QMutexLocker lock(&m_mutex);
            m_stopping = true;
            m_wake.wakeAll();
        }
        wait();
    }

    // The file's pending earlier value is dropped, and the new one goes last: written in its
    // place, it would reach the disk before changes made ahead of it.
    void queue(const QString &fileName, std::function<QByteArray()> make)
    {
        QMutexLocker lock(&m_mutex);
        std::erase_if(m_pending, [&](const auto &pending) { return pending.first == fileName; });
        m_pending.emplace_back(fileName, std::move(make));
        m_wake.wakeAll();
    }

    void flush()
    {
        QMutexLocker lock(&m_mutex);
        while (!m_pending.empty() || m_busy)
            m_idle.wait(&m_mutex);
    }

protected:
    void run() override
    {
        QMutexLocker lock(&m_mutex);
        for (;;) {
            while (m_pending.empty() && !m_stopping)
                m_wake.wait(&m_mutex);
            if (m_pending.empty() && m_stopping)
                return;
            auto next = m_pending.front();
            m_pending.pop_front();
            m_busy = true;
            lock.unlock();
            writeFile(next.first, next.second());
            lock.relock();
            m_busy = false;
            if (m_pending.empty())
                m_idle.wakeAll();
        }
    }

private:
    void writeFile(const QString &fileName, const QByteArray &contents)
    {
        QDir().mkpath(m_directory);
        QSaveFile file(m_directory + QLatin1Char('/') + fileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
            DiagnosticLog::write(QStringLiteral("Store write failed: "), fileName + QStringLiteral(": ") + file.errorString());
    }

    QString m_directory;
    QMutex m_mutex;
    QWaitCondition m_wake;
    QWaitCondition m_idle;
    std::deque<std::pair<QString, std::function<QByteArray()>>> m_pending;
    bool m_busy = false;
    bool m_stopping = false;
};

KeyValueStore::KeyValueStore(const QString &directory)
    : m_directory(directory)
{
    QDir().mkpath(m_directory);
    loadSettings();
    m_writer = new Writer(m_directory);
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
    QFile file(m_directory + QLatin1Char('/') + settingsFileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray raw = file.readAll();
    const ordered_json settings = ordered_json::parse(raw.begin(), raw.end(), nullptr, false);
    if (!settings.is_object()) {
        file.close();
        m_settingsDamage = Damage{QStringLiteral("settings"), QStringLiteral("not a JSON object"), setAside(file.fileName(), QStringLiteral("settings"))};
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

std::optional<QByteArray> KeyValueStore::listBytes(const QString &key) const
{
    flush();
    return storedListBytes(m_directory, key);
}

std::optional<QByteArray> KeyValueStore::storedListBytes(const QString &directory, const QString &key)
{
    QFile file(directory + QLatin1Char('/') + listFileName(key));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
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
    m_writer->queue(fileName, std::move(make));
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
    QSaveFile out(Paths::backupDir() + QLatin1Char('/') + copyName(name));
    if (out.open(QIODevice::WriteOnly) && out.write(raw) == raw.size() && out.commit())
        return {out.fileName(), {}};
    return {{}, out.errorString()};
}
