/*
 * Serves a flat list of two-text rows to a Qt view; setRows replaces them as a whole, and data
 * reads them back by role.
 */
#include "views/filter/SelectieListModel.h"

namespace kelvaro {

void SelectieListModel::setRows(QList<Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int SelectieListModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent, which would itself be a row, gets zero.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SelectieListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case TitelRole:
        return row.titel;
    case SubtitelRole:
        return row.subtitel;
    default:
        return {};
    }
}

QHash<int, QByteArray> SelectieListModel::roleNames() const
{
    return {{TitelRole, "titel"}, {SubtitelRole, "subtitel"}};
}

} // namespace kelvaro
