#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QMutex>
#include <QString>
#include <QWaitCondition>
#include <functional>
#include <optional>

// The per-user key-value store: a folder with one file per list key ("<key>.json") and one shared
// file ("settings.json") for the small values. Small values are read from memory. List values, which
// can be megabytes, are not kept in memory: they are read from their file when asked for (after the
// pending writes have reached it), which happens at start-up and on a rescan. Every change is written
// by a background thread, in the order of the changes, each file replaced durably (DurableFile:
// every byte checked written and synced before the rename, the folder synced after it), so a crash
// or a power cut at any moment leaves either the old or the new file, never a torn one. A later
// value of a file replaces a pending earlier one that has not been written yet, and is written
// after every change made before it. A write that fails (a full disk, a folder that cannot be
// written) leaves the old file as it was; the value stays in memory, is what reading returns, and
// is tried again with the next change and every retryIntervalMs while anything is unsaved.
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

    static constexpr int retryIntervalMs = 2000;
    // Told on the writer thread, with errno, when a change could not be saved (once for each
    // change, and again when the reason changes), and with 0 when everything is saved again.
    using SaveWatcher = std::function<void(int error)>;

    explicit KeyValueStore(const QString &directory);
    ~KeyValueStore();  // finishes every pending write

    KeyValueStore(const KeyValueStore &) = delete;
    KeyValueStore &operator=(const KeyValueStore &) = delete;

    QString directory() const { return m_directory; }

    std::optional<QString> text(const QString &key) const;
    // A list value as UTF-8, read from its file (or the value not saved yet); nullopt when it was
    // never stored, or when its file is there but cannot be read: then `unreadable` says why.
    std::optional<QByteArray> listBytes(const QString &key, QString *unreadable = nullptr) const;
    // The same read on its own, for any thread, of a store that nothing has been set in yet.
    static std::optional<QByteArray> storedListBytes(const QString &directory, const QString &key, QString *unreadable = nullptr);
    std::optional<bool> flag(const QString &key) const;
    void setText(const QString &key, const QString &value);
    // A list value made on the writer thread from a copy the caller took, so turning a large list
    // into text never holds up the caller. Ordering and replacement are as for setText.
    void setListValue(const QString &key, std::function<QByteArray()> make);
    void setFlag(const QString &key, bool value);
    // Forgets a small value (a text or a flag).
    void remove(const QString &key);

    // Blocks until everything set so far was written, or failed to be (see saveFailure()).
    void flush() const;
    void setSaveWatcher(SaveWatcher watcher);
    // errno of the last failed write while a value is unsaved; 0 when everything is on disk.
    int saveFailure() const;
    // A list value whose file could be neither read nor set aside: it is never written over.
    void holdBackList(const QString &key);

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
    static std::optional<QByteArray> readValue(const QString &path, QString *unreadable);

    QString m_directory;
    QHash<QString, QString> m_texts;  // small values only
    QHash<QString, bool> m_flags;
    QStringList m_settingsOrder;  // small values in the order they were first set
    std::optional<Damage> m_settingsDamage;
    QSet<QString> m_heldBack;  // file names never written over
    Writer *m_writer = nullptr;
};
