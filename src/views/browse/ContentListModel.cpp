#include "views/browse/ContentListModel.h"

#include "models/content/ContentCollection.h"
#include "platform/clock/Clock.h"

namespace kelvaro {
namespace {

/// The row's texts, each a role under its name; the thumbnail and the selection follow them.
const std::pair<const char *, QString RowValues::*> texts[] = {
    {"titel", &RowValues::titel},
    {"categorie", &RowValues::categorie},
    {"adres", &RowValues::adres},
    {"omschrijving1", &RowValues::omschrijving1},
    {"omschrijving2", &RowValues::omschrijving2},
    {"omschrijving3", &RowValues::omschrijving3},
    {"omschrijving1Style", &RowValues::omschrijving1Style},
    {"datum", &RowValues::datum},
    {"afstand", &RowValues::afstand},
    {"afstandInfo", &RowValues::afstandInfo},
    {"vertrektijd", &RowValues::vertrektijd},
    {"marked", &RowValues::marked},
};
constexpr int ThumbnailRole = Qt::UserRole + int(std::size(texts));
constexpr int SelectedRole = ThumbnailRole + 1;
/// The rows whose thumbnails one read asks for: more than a screen of the largest device shows, and
/// the rows that a list makes ahead of it.
constexpr int ThumbnailsAhead = 16;

} // namespace

ContentListModel::ContentListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

ContentListModel::~ContentListModel() = default;

void ContentListModel::setCollection(ContentCollection *collection)
{
    // The list follows each change of the collection that it has; making its rows again for
    // nothing would cost a screen's worth of delegates.
    if (collection && collection == m_collection)
        return;
    m_collection = collection;
    m_changed = collection ? collection->onChanged([this] { reset(); }) : framework::Subscription();
    reset();
}

void ContentListModel::setRenderer(SetValues setValues)
{
    m_setValues = setValues;
    reset();
}

void ContentListModel::reset()
{
    beginResetModel();
    m_records = m_collection ? m_collection->rows() : QList<std::shared_ptr<ContentVO>>();
    m_values.assign(m_records.size(), std::nullopt);
    m_selected = -1;
    m_thumbnailsAsked.assign(m_records.size(), false);
    m_thumbnailsWaiting.clear();
    endResetModel();
}

void ContentListModel::whenThumbnailsLack(std::function<void(const QList<quint32> &)> ask)
{
    m_askThumbnails = std::move(ask);
}

void ContentListModel::askThumbnailsFrom(int row) const
{
    QList<quint32> lacking;
    for (const int end = std::min(row + ThumbnailsAhead, int(m_records.size())); row < end; ++row) {
        const ContentVO &record = *m_records.at(row);
        if (record.thumbnailsComplete || m_thumbnailsAsked.at(row))
            continue;
        m_thumbnailsAsked.at(row) = true;
        // A listing that stands in several rows, as an agenda listing does on several days, is
        // read once.
        if (!m_thumbnailsWaiting.contains(record.content_id))
            lacking.append(record.content_id);
        m_thumbnailsWaiting.insert(record.content_id, row);
    }
    if (!lacking.isEmpty())
        m_askThumbnails(lacking);
}

void ContentListModel::thumbnailsLoaded(quint32 contentId, const QList<QByteArray> &thumbnails)
{
    for (const int row : m_thumbnailsWaiting.values(contentId)) {
        // Another screen of the same listing may have taken them already.
        ContentVO &record = *m_records.at(row);
        if (!record.thumbnailsComplete)
            record.takeThumbnails(thumbnails);
        m_values.at(row).reset();
        Q_EMIT dataChanged(index(row), index(row), {ThumbnailRole});
    }
    m_thumbnailsWaiting.remove(contentId);
}

void ContentListModel::setSelected(int row)
{
    const int previous = std::exchange(m_selected, row);
    for (const int changed : {previous, row}) {
        if (changed >= 0 && changed < rowCount())
            Q_EMIT dataChanged(index(changed), index(changed), {SelectedRole});
    }
}

std::shared_ptr<ContentVO> ContentListModel::record(int row) const
{
    return row >= 0 && row < m_records.size() ? m_records.at(row) : nullptr;
}

int ContentListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_records.size());
}

const RowValues &ContentListModel::valuesOf(int row) const
{
    auto &values = m_values.at(row);
    if (!values)
        values = m_setValues(*m_records.at(row), m_clock ? m_clock->now() : QDateTime());
    return *values;
}

QVariant ContentListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == SelectedRole)
        return index.row() == m_selected;
    const RowValues &values = valuesOf(index.row());
    if (role == ThumbnailRole) {
        const ContentVO &record = *m_records.at(index.row());
        if (!record.thumbnailsComplete && m_askThumbnails && !m_thumbnailsAsked.at(index.row()))
            askThumbnailsFrom(index.row());
        return values.thumbnail;
    }
    const int text = role - Qt::UserRole;
    if (text < 0 || text >= int(std::size(texts)))
        return {};
    return values.*texts[text].second;
}

QHash<int, QByteArray> ContentListModel::roleNames() const
{
    QHash<int, QByteArray> names{{ThumbnailRole, "thumbnail"}, {SelectedRole, "selected"}};
    for (int text = 0; text < int(std::size(texts)); ++text)
        names.insert(Qt::UserRole + text, texts[text].first);
    return names;
}

} // namespace kelvaro
