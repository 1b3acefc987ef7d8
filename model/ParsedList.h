#pragma once

#include "model/StoredList.h"

#include <QObject>
#include <QThread>
#include <memory>

// Records read from a stored list, held by one owner object, and why some could not be read.
template <typename Record>
struct ParsedList {
    StoredList<Record> list;
    std::unique_ptr<QObject> owner;
    bool unreadable = false;  // the file is there but could not be read: no record, and list.damage says why
};

// Pure work: may run on any thread; the records and their owner are handed to the thread `home`,
// so the list model takes them all in one step there.
template <typename Record>
ParsedList<Record> parseList(const QByteArray &bytes, QThread *home)
{
    ParsedList<Record> parsed{readStoredList<Record>(bytes), std::make_unique<QObject>()};
    for (Record *record : parsed.list.records)
        record->setParent(parsed.owner.get());
    parsed.owner->moveToThread(home);
    return parsed;
}

template <typename Record>
ParsedList<Record> unreadableList(const QString &why, QThread *home)
{
    ParsedList<Record> parsed{StoredList<Record>{{}, why}, std::make_unique<QObject>(), true};
    parsed.owner->moveToThread(home);
    return parsed;
}
