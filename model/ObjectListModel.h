#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>
#include <memory>

// A list of records (QObjects) as a list model. Records are owned by the model; identity is the
// object. Inserts and removals reach views as row changes; replacing the whole list is a reset.
// A removed record is deleted later, so views that still show it during a transition stay valid.
class ObjectListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists are owned by DataService")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { ObjectRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_objects.size()); }
    Q_INVOKABLE QObject *get(int index) const;
    Q_INVOKABLE int indexOf(QObject *object) const;

protected:
    const QList<QObject *> &objects() const { return m_objects; }
    void insertObject(int index, QObject *object);
    // Many records in one row change.
    void insertObjects(int index, const QList<QObject *> &objects);
    void removeObjectAt(int index);
    void replaceObjectAt(int index, QObject *object);
    // Replaces the whole list. An `owner`, when given, already has every new object as a child:
    // the list then takes the owner in one step instead of each object (a library read from the
    // store hands over tens of thousands of records this way).
    void resetObjects(const QList<QObject *> &objects, std::unique_ptr<QObject> owner = {});

signals:
    void countChanged();

private:
    void adopt(QObject *object);
    static void release(QObject *object);
    void dropEmptyOwners();

    QList<QObject *> m_objects;
    QList<QObject *> m_owners;  // children of this list that hold records taken in one step
};

// Typed access for one kind of record.
template <typename T>
class RecordList : public ObjectListModel
{
public:
    using ObjectListModel::ObjectListModel;

    T *at(int index) const { return static_cast<T *>(objects().at(index)); }
    QList<T *> items() const
    {
        QList<T *> list;
        list.reserve(objects().size());
        for (QObject *object : objects())
            list << static_cast<T *>(object);
        return list;
    }
    int indexOfRecord(const T *record) const { return objects().indexOf(const_cast<T *>(record)); }
    void insert(int index, T *record) { insertObject(index, record); }
    void append(T *record) { insertObject(count(), record); }
    void insertAll(int index, const QList<T *> &records) { insertObjects(index, QList<QObject *>(records.begin(), records.end())); }
    void removeAt(int index) { removeObjectAt(index); }
    // Removes that very object; false when it is not in the list.
    bool remove(T *record)
    {
        const int index = indexOfRecord(record);
        if (index < 0)
            return false;
        removeObjectAt(index);
        return true;
    }
    void replace(int index, T *record) { replaceObjectAt(index, record); }
    void reset(const QList<T *> &records, std::unique_ptr<QObject> owner = {})
    {
        QList<QObject *> list;
        list.reserve(records.size());
        for (T *record : records)
            list << record;
        resetObjects(list, std::move(owner));
    }
};
