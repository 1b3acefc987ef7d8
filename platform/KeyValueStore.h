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
// A later value of a file replaces a pending earlier one that has not been written yet.
class KeyValueStore
{
public:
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

    // Blocks until everything set so far is on disk.
    void flush() const;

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
    Writer *m_writer = nullptr;
};
