#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>
#include <functional>
#include <optional>

// The per-user key-value store: a folder with one file per list key ("<key>.json") and one shared
// file ("settings.json") for the small values. Small values are read from memory. List values, which
// can be megabytes, are not kept in memory: they are read from their file when asked for (after the
// pending writes have reached it), which happens at start-up and on a rescan. Every change is written
// by a background thread, in the order of the changes, each file replaced atomically (temp file,
// flush, rename), so a crash at any moment leaves either the old or the new file, never a torn one.
// A later value of a file replaces a pending earlier one that has not been written yet, and is
// written after every change made before it.
class KeyValueStore
{
public:
    // Where the stored form of a value that could not be read back went.
    struct KeptCopy {
        QString path;     // the copy; empty when none could be kept
        QString failure;  // why none could be kept
        bool kept() const { return !path.isEmpty(); }
    };
    // A stored file that could not be read back at all.
    struct Damage {
        QString name;  // e.g. "settings"
        QString why;
        KeptCopy copy;
    };

    explicit KeyValueStore(const QString &directory);
    ~KeyValueStore();  // finishes every pending write

    KeyValueStore(const KeyValueStore &) = delete;
    KeyValueStore &operator=(const KeyValueStore &) = delete;

    QString directory() const { return m_directory; }

    std::optional<QString> text(const QString &key) const;
    // A list value as UTF-8, read from its file; nullopt when it was never stored.
    std::optional<QByteArray> listBytes(const QString &key) const;
    // The same read on its own, for any thread, of a store that nothing has been set in yet.
    static std::optional<QByteArray> storedListBytes(const QString &directory, const QString &key);
    std::optional<bool> flag(const QString &key) const;
    void setText(const QString &key, const QString &value);
    // A list value made on the writer thread from a copy the caller took, so turning a large list
    // into text never holds up the caller. Ordering and replacement are as for setText.
    void setListValue(const QString &key, std::function<QByteArray()> make);
    void setFlag(const QString &key, bool value);
    // Forgets a small value (a text or a flag).
    void remove(const QString &key);

    // Blocks until everything set so far is on disk.
    void flush() const;

    // The settings file when it could not be read when the store opened; it was set aside.
    const std::optional<Damage> &settingsDamage() const { return m_settingsDamage; }
    // Moves a list value's file out of the way (a rename needs no free space): into the backups
    // folder, or beside itself under the copy's name when that folder cannot take it. The key then
    // holds no value until it is set again.
    KeptCopy setAsideList(const QString &key);
    // Writes a copy of a value read from a shared file into the backups folder.
    static KeptCopy keepCopy(const QString &name, const QByteArray &raw);

    // Keys that live in a file of their own.
    static bool isListKey(const QString &key);

private:
    class Writer;

    void loadSettings();
    void queueSettingsFile();
    void queue(const QString &fileName, std::function<QByteArray()> make);

    QString m_directory;
    QHash<QString, QString> m_texts;  // small values only
    QHash<QString, bool> m_flags;
    QStringList m_settingsOrder;  // small values in the order they were first set
    std::optional<Damage> m_settingsDamage;
    Writer *m_writer = nullptr;
};
