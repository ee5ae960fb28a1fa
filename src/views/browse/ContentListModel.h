#pragma once

#include "framework/Subscription.h"
#include "views/browse/ContentRenderer.h"

#include <QAbstractListModel>
#include <QMultiHash>
#include <QtQml/qqmlregistration.h>

#include <functional>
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

    /// Asked for listings whose rows are shown without their thumbnails, as a list of results
    /// reads its rows: a row that is shown asks for itself and the rows after it that a screen
    /// shows with it, each row once until the rows are made anew.
    void whenThumbnailsLack(std::function<void(const QList<quint32> &contentIds)> ask);
    /// The four thumbnails, main first, of a listing whose rows lacked them.
    void thumbnailsLoaded(quint32 contentId, const QList<QByteArray> &thumbnails);

    /// None outside the rows.
    std::shared_ptr<ContentVO> record(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void reset();
    const RowValues &valuesOf(int row) const;
    void askThumbnailsFrom(int row) const;

    ContentCollection *m_collection = nullptr;
    framework::Subscription m_changed;
    SetValues m_setValues = &ContentRenderer::setValues;
    const platform::Clock *m_clock = nullptr;
    /// A snapshot, so that the rows stay as the list was told until the next reset.
    QList<std::shared_ptr<ContentVO>> m_records;
    int m_selected = -1;
    mutable std::vector<std::optional<RowValues>> m_values;
    std::function<void(const QList<quint32> &)> m_askThumbnails;
    mutable std::vector<bool> m_thumbnailsAsked;
    /// The rows that wait for the thumbnails of each listing asked for.
    mutable QMultiHash<quint32, int> m_thumbnailsWaiting;
};

} // namespace kelvaro
