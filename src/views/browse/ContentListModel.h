#pragma once

#include "framework/Subscription.h"
#include "views/browse/ContentRenderer.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Clock;
}

namespace kelvaro {

class ContentCollection;

/// The rows of a listing collection as a list shows them, through the setValues of its row class.
/// It follows the collection's changes.
class ContentListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to a list's mediator")

public:
    explicit ContentListModel(QObject *parent = nullptr);
    ~ContentListModel() override;

    /// The list's data provider; none empties the list.
    void setCollection(ContentCollection *collection);
    ContentCollection *collection() const { return m_collection; }
    /// A new row class: every row is filled anew.
    void setRenderer(SetValues setValues);
    /// The clock that rules of time read when a row is filled; without one, rows see no time.
    void setClock(const platform::Clock *clock) { m_clock = clock; }

    /// The row that shows itself selected; -1 for none.
    void setSelected(int row);

    /// None outside the rows.
    std::shared_ptr<ContentVO> record(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void reset();
    const RowValues &valuesOf(int row) const;

    ContentCollection *m_collection = nullptr;
    framework::Subscription m_changed;
    SetValues m_setValues = &ContentRenderer::setValues;
    const platform::Clock *m_clock = nullptr;
    /// A snapshot, so that the rows stay as the list was told until the next reset.
    QList<std::shared_ptr<ContentVO>> m_records;
    int m_selected = -1;
    mutable std::vector<std::optional<RowValues>> m_values;
};

} // namespace kelvaro
