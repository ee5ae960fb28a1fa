#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace kelvaro {

/// The rows of a selection screen's list: a title and a second line each.
class SelectieListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its mediator")

public:
    struct Row
    {
        QString titel;
        QString subtitel;
    };

    enum Role { TitelRole = Qt::UserRole + 1, SubtitelRole };

    using QAbstractListModel::QAbstractListModel;

    void setRows(QList<Row> rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Row> m_rows;
};

} // namespace kelvaro
