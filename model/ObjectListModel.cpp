#include "model/ObjectListModel.h"

#include <QSet>

int ObjectListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ObjectListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count() || role != ObjectRole)
        return {};
    return QVariant::fromValue(m_objects.at(index.row()));
}

QHash<int, QByteArray> ObjectListModel::roleNames() const
{
    return {{ObjectRole, "record"}};
}

QObject *ObjectListModel::get(int index) const
{
    return index >= 0 && index < count() ? m_objects.at(index) : nullptr;
}

int ObjectListModel::indexOf(QObject *object) const
{
    return int(m_objects.indexOf(object));
}

void ObjectListModel::adopt(QObject *object)
{
    // A record with a parent is never collected by the QML engine, so no ownership mark is
    // needed (marking would give each of a large library's records its own engine data).
    object->setParent(this);
}

void ObjectListModel::release(QObject *object)
{
    object->setParent(nullptr);
    object->deleteLater();
}

void ObjectListModel::insertObject(int index, QObject *object)
{
    beginInsertRows({}, index, index);
    adopt(object);
    m_objects.insert(index, object);
    endInsertRows();
    emit countChanged();
}

void ObjectListModel::insertObjects(int index, const QList<QObject *> &objects)
{
    if (objects.isEmpty())
        return;
    beginInsertRows({}, index, index + int(objects.size()) - 1);
    for (QObject *object : objects)
        adopt(object);
    m_objects.insert(index, objects.size(), nullptr);
    std::copy(objects.begin(), objects.end(), m_objects.begin() + index);
    endInsertRows();
    emit countChanged();
}

void ObjectListModel::removeObjectAt(int index)
{
    beginRemoveRows({}, index, index);
    QObject *object = m_objects.takeAt(index);
    endRemoveRows();
    release(object);
    emit countChanged();
}

void ObjectListModel::replaceObjectAt(int index, QObject *object)
{
    QObject *old = m_objects.at(index);
    adopt(object);
    m_objects[index] = object;
    emit dataChanged(this->index(index), this->index(index));
    release(old);
}

void ObjectListModel::resetObjects(const QList<QObject *> &objects, std::unique_ptr<QObject> owner)
{
    const int oldCount = count();
    beginResetModel();
    const QList<QObject *> old = std::exchange(m_objects, objects);
    if (owner) {
        owner->setParent(this);
        m_owners << owner.release();
    } else {
        for (QObject *object : objects)
            adopt(object);
    }
    endResetModel();
    if (!old.isEmpty()) {
        // The records that left go together, later (views may still hold them until then): one
        // deferred deletion for a whole library instead of one posted event per record.
        const QSet<QObject *> kept(objects.begin(), objects.end());
        auto *leaving = new QObject;
        for (QObject *object : old) {
            if (!kept.contains(object))
                object->setParent(leaving);
        }
        leaving->deleteLater();
    }
    dropEmptyOwners();
    if (oldCount != count())
        emit countChanged();
}

void ObjectListModel::dropEmptyOwners()
{
    m_owners.removeIf([](QObject *owner) {
        if (!owner->children().isEmpty())
            return false;
        delete owner;
        return true;
    });
}
