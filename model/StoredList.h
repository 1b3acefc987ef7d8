#pragma once

#include "JsonRead.h"

#include <QByteArray>
#include <QtAlgorithms>
#include <QList>
#include <QString>

// Records read back from one stored list value (a JSON array of objects). Pure work: it may run
// on any thread, and the records belong to the caller.
template <typename Record>
struct StoredList {
    QList<Record *> records;  // every readable record, in stored order
    QString damage;           // why part or all of the value could not be read; empty when whole
};

// How reading a stored value ended: a whole JSON array, text that is not JSON, or another value.
enum class StoredListShape { array, notJson, notArray };

// How a streaming read ended: `whole` when the text was read to its end, `notArray` when the
// reader stopped at a first value that is not an array.
inline StoredListShape storedListShape(bool whole, bool notArray)
{
    if (notArray)
        return StoredListShape::notArray;
    return whole ? StoredListShape::array : StoredListShape::notJson;
}

// Runs a streaming reader (nlohmann's interface) over a stored value. The reader stops at the
// first value when the stored value is not an array and says so through notArray().
template <typename Reader>
StoredListShape walkStoredList(const QByteArray &utf8, Reader &reader)
{
    const bool parsed = ordered_json::sax_parse(utf8.begin(), utf8.end(), &reader);
    return storedListShape(parsed, reader.notArray());
}

// Finishes a read: a value that is not a whole JSON array keeps no records; otherwise the damage
// counts the unreadable records and names the first one's fault.
template <typename Record>
StoredList<Record> settleStoredList(StoredList<Record> list, StoredListShape shape, int unreadable, const QString &firstError)
{
    if (shape != StoredListShape::array) {
        qDeleteAll(list.records);
        list.records.clear();
        list.damage = shape == StoredListShape::notJson ? QStringLiteral("not JSON") : QStringLiteral("not a JSON array");
    } else if (unreadable > 0) {
        list.damage = QStringLiteral("%1 unreadable record(s), first: %2").arg(unreadable).arg(firstError);
    }
    return list;
}

// Reads every record that has its expected form; the others are counted into `damage`.
template <typename Record>
StoredList<Record> readStoredList(const QByteArray &utf8);

// Libraries can hold tens of thousands of games: they have a reader of their own.
class Game;
template <>
StoredList<Game> readStoredList<Game>(const QByteArray &utf8);
