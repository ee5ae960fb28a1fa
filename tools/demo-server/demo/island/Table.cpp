/*
 * Keeps rows of named values in memory, ordered by id. add() and copy() both end in insert(),
 * which settles the key and the id, and the fields of both and of change() go through assign() and
 * wireValue(), so an unknown column is refused before a row is stored or replaced. Each row
 * carries the text of its last stamped change, which records() compares.
 */
#include "demo/island/Table.h"

#include "demo/island/DataFile.h"

using namespace Qt::StringLiterals;
using platform::amf::Object;

namespace demo {
namespace {

QVariant wireValue(const QVariant &value, QDate today)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QByteArray)
        return value;

    const auto text = value.toString();
    if (!text.startsWith(u"today"))
        return text;
    const auto word = text.section(u' ', 0, 0);
    // For "today+3 10:00" the word is "today+3": its "+3" adds three days, and " 10:00" stays
    // behind the date. A bare "today" leaves no digits, which count as 0.
    return QString(today.addDays(word.mid(5).toInt()).toString(Qt::ISODate)
                   + text.mid(word.size()));
}

void assign(Object &record, const Fields &fields, QDate today)
{
    for (const auto &[name, value] : fields.asKeyValueRange()) {
        if (!record.names.contains(name))
            reject(u"%1 has no field %2"_s.arg(record.alias, name));
        record.set(name, wireValue(value, today));
    }
}

QString stampOf(const QDateTime &moment)
{
    return moment.date().toString(Qt::ISODate) + u' ' + moment.time().toString(Qt::ISODate);
}

} // namespace

Table::Table(const QJsonObject &layout, QDate today)
    : m_key(layout[u"key"].toString())
    , m_defaults{layout[u"alias"].toString(), {m_key}, {QVariant()}}
{
    const auto defaults = layout[u"defaults"].toObject().toVariantMap();
    // Relative dates in the defaults are settled once, here; those in later fields count from the
    // day of their own moment.
    for (const auto &[name, value] : defaults.asKeyValueRange())
        m_defaults.set(name, wireValue(value, today));
}

uint Table::add(const Fields &fields, const QDateTime &moment)
{
    return insert(m_defaults, fields, moment);
}

// In a table with a content_id `differences` must bring a new one, since a copy that keeps the
// original's is refused as a duplicate.
uint Table::copy(uint original, const Fields &differences, const QDateTime &moment)
{
    return insert(record(original), differences, moment);
}

Fields Table::takeOwn(Fields &fields) const
{
    Fields own;
    // keys() is a separate list, so take() may shrink the map during the loop.
    for (const auto &name : fields.keys()) {
        if (hasColumn(name))
            own[name] = fields.take(name);
    }
    return own;
}

uint Table::insert(Object record, const Fields &fields, const QDateTime &moment)
{
    record.set(m_key, QString::number(m_highestKey + 1));
    assign(record, fields, moment.date());
    // After a highest key of 7 a row gets 8; if its fields say 20 instead, the next row gets 21.
    m_highestKey = std::max(m_highestKey, record.value(m_key).toUInt());

    const auto id = record.value(hasColumn(u"content_id"_s) ? u"content_id"_s : m_key).toUInt();
    if (!m_rows.emplace(id, Row{record, stampOf(moment)}).second)
        reject(u"There already is a %1 %2"_s.arg(record.alias).arg(id));
    return id;
}

void Table::change(uint id, const Fields &fields, const QDateTime &moment)
{
    // Working on a copy leaves the row as it was when a field is refused. The row stays under `id`
    // even if the fields change its key.
    auto changed = record(id);
    assign(changed, fields, moment.date());
    m_rows[id] = {changed, stampOf(moment)};
}

void Table::amend(uint id, const QString &column, const QVariant &value)
{
    m_rows.at(id).record.set(column, value);
}

const Object &Table::record(uint id) const
{
    if (!contains(id))
        reject(u"There is no %1 %2"_s.arg(m_defaults.alias).arg(id));
    return m_rows.at(id).record;
}

QList<uint> Table::ids() const
{
    QList<uint> result;
    for (const auto &[id, row] : m_rows)
        result.append(id);
    return result;
}

QList<Object> Table::records(const QString &stamp) const
{
    QList<Object> result;
    for (const auto &[id, row] : m_rows) {
        if (row.stamp >= stamp)
            result.append(row.record);
    }
    return result;
}

} // namespace demo
