#pragma once

#include "platform/remoting/AmfValue.h"

#include <QDateTime>

#include <map>

class QJsonObject;

namespace demo {

/// Values by column name. Numbers become texts, as they do in a PHP gateway, and a text that starts
/// with "today", "today+3" or "today-1" gets that date.
using Fields = QVariantMap;

/// One of the publisher's tables. A row's id is its key; in the tables of the kinds it is the
/// listing's content_id. An unknown id or column throws std::runtime_error.
class Table
{
public:
    /// `layout` is the table's entry in data/tables.json.
    Table(const QJsonObject &layout, QDate today);

    /// Adds a row, with the next free key unless `fields` has one, and gives its id.
    uint add(const Fields &fields, const QDateTime &moment);
    /// As add(), with the row `original` in place of the defaults.
    uint copy(uint original, const Fields &differences, const QDateTime &moment);
    void change(uint id, const Fields &fields, const QDateTime &moment);
    /// Changes a value without a new stamp.
    void amend(uint id, const QString &column, const QVariant &value);
    void remove(uint id) { m_rows.erase(id); }

    bool contains(uint id) const { return m_rows.contains(id); }
    bool hasColumn(const QString &name) const { return m_defaults.names.contains(name); }
    /// Moves the fields that are columns of this table out of `fields`.
    Fields takeOwn(Fields &fields) const;
    const platform::amf::Object &record(uint id) const;
    QList<uint> ids() const;

    /// The records that changed at or after `stamp`, by ascending id; all of them without a stamp.
    QList<platform::amf::Object> records(const QString &stamp = {}) const;

private:
    struct Row
    {
        platform::amf::Object record;
        QString stamp;
    };

    uint insert(platform::amf::Object record, const Fields &fields, const QDateTime &moment);

    QString m_key;
    platform::amf::Object m_defaults;
    std::map<uint, Row> m_rows;
    uint m_highestKey = 0;
};

} // namespace demo
