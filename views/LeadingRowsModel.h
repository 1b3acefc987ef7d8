#pragma once

#include <QSortFilterProxyModel>

// The first rows of a list model, at most `limit` of them, kept right while the list changes
// (a row put at the front pushes the last shown row out).
class LeadingRowsModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    LeadingRowsModel(QAbstractItemModel *source, int limit, QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_limit;
};
