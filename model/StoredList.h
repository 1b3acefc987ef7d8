#pragma once

#include "model/JsonRead.h"

#include <QByteArray>
#include <QtAlgorithms>
#include <QList>
#include <QString>
#include <QStringList>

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

// Finishes a read. A value that is not a JSON array keeps no records. A value cut short or garbled
// keeps the records that were whole before the damage. The damage says what was wrong and counts
// the unreadable records, naming the first one's fault.
template <typename Record>
StoredList<Record> settleStoredList(StoredList<Record> list, StoredListShape shape, int unreadable, const QString &firstError)
{
    QStringList faults;
    if (shape == StoredListShape::notArray) {
        qDeleteAll(list.records);
        list.records.clear();
        faults << QStringLiteral("not a JSON array");
    } else if (shape == StoredListShape::notJson) {
        faults << QStringLiteral("not JSON: cut short or garbled after %1 readable record(s)").arg(list.records.size());
    }
    if (unreadable > 0)
        faults << QStringLiteral("%1 unreadable record(s), first: %2").arg(unreadable).arg(firstError);
    list.damage = faults.join(QStringLiteral("; "));
    return list;
}

// Reads every record that has its expected form; the others are counted into `damage`. The
// records come in stored order, each handed over once its closing bracket was read.
template <typename Record>
StoredList<Record> readStoredList(const QByteArray &utf8);

// Libraries can hold tens of thousands of games: they have a reader of their own.
class Game;
template <>
StoredList<Game> readStoredList<Game>(const QByteArray &utf8);
