#include "views/LeadingRowsModel.h"

LeadingRowsModel::LeadingRowsModel(QAbstractItemModel *source, int limit, QObject *parent)
    : QSortFilterProxyModel(parent), m_limit(limit)
{
    setSourceModel(source);
    // Rows shift when others come or go before them; which rows lead must then be decided again.
    connect(source, &QAbstractItemModel::rowsInserted, this, &LeadingRowsModel::invalidateRowsFilter);
    connect(source, &QAbstractItemModel::rowsRemoved, this, &LeadingRowsModel::invalidateRowsFilter);
}

bool LeadingRowsModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    return sourceRow < m_limit;
}
