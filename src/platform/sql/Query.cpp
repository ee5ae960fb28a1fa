/*
 * Wraps one prepared SQLite statement and turns each failure into a thrown Error. The constructor
 * prepares it, one of the execute methods binds values and runs it, and rows() or records() then
 * reads what it returned. Reading goes forward only, so a result can be read once per execution.
 * Columns and parameters are matched to record fields by name.
 */
#include "platform/sql/Query.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace platform::sql {
namespace {

/// SQLite's primary result codes.
enum Code { Abort = 4, Busy = 5, Locked = 6, Interrupt = 9, Corrupt = 11, NotADatabase = 26 };

} // namespace

// Only the low byte chooses the case: 517, a busy code in extended form, is 2 * 256 + 5 and so
// counts as Busy. An error without a numeric code gives 0 and keeps the default id and cause.
Error errorOf(const QSqlError &error)
{
    Error result{.message = error.driverText(), .details = error.databaseText()};
    // The higher bits hold the extended code.
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case Busy:
    case Locked:
        result.id = Error::Busy;
        break;
    case Abort:
    case Interrupt:
        result.id = Error::Aborted;
        break;
    case Corrupt:
    case NotADatabase:
        result.cause = Error::Cause::DamagedFile;
        break;
    default:
        break;
    }
    return result;
}

Query::Query(const QSqlDatabase &database, const QString &text)
    : m_text(text)
    , m_query(database)
{
    m_query.setForwardOnly(true);
    if (!m_query.prepare(text))
        throw errorOf(m_query.lastError());
}

void Query::execute(const Parameters &parameters)
{
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        m_query.bindValue(u':' + it.key(), it.value());
    execute();
}

void Query::executeForEach(const record::List<record::Record> &records, const record::Type &type)
{
    // The fields are looked up once, before the first record, so a parameter without a field
    // throws before anything is executed. For ":id" the whole match is the name to bind and the
    // captured "id" is the field. A failure at a later record leaves the earlier ones executed;
    // Connection::write undoes them with its transaction.
    QList<std::pair<QString, const record::Field *>> bindings;
    for (const auto &match : QRegularExpression(uR"(:([A-Za-z_]\w*))"_s).globalMatch(m_text)) {
        const auto *field = type.field(match.captured(1));
        if (!field) {
            throw Error{.message = u"Unable to bind parameters"_s,
                        .details = u"%1 has no field %2"_s.arg(type.name(), match.captured(1))};
        }
        bindings.append({match.captured(), field});
    }

    for (const auto &record : records) {
        for (const auto &[parameter, field] : std::as_const(bindings))
            m_query.bindValue(parameter, field->read(*record));
        execute();
    }
}

// Works without any row: Connection::replaceStatement reads a table's columns from a query with
// LIMIT 0.
QStringList Query::columns() const
{
    const QSqlRecord header = m_query.record();
    QStringList names;
    for (int i = 0; i < header.count(); ++i)
        names.append(header.fieldName(i));
    return names;
}

QList<QVariantMap> Query::rows()
{
    const QStringList names = columns();
    QList<QVariantMap> rows;
    while (next()) {
        QVariantMap &row = rows.emplace_back();
        // Of two columns with the same name, the later one's value stays.
        for (int i = 0; i < names.size(); ++i)
            row.insert(names.at(i), m_query.value(i));
    }
    return rows;
}

record::List<record::Record> Query::records(const record::Type &type)
{
    // A column without a field keeps a null entry, so that positions here equal the column numbers
    // below.
    QList<const record::Field *> fields;
    for (const QString &name : columns())
        fields.append(type.field(name));

    record::List<record::Record> records;
    while (next()) {
        record::Record &record = *records.emplace_back(type.create());
        for (int i = 0; i < fields.size(); ++i) {
            // One odd stored value leaves its field as it was; it does not cost the whole list.
            if (const auto *field = fields.at(i))
                std::ignore = field->write(record, m_query.value(i));
        }
    }
    return records;
}

void Query::execute()
{
    if (!m_query.exec())
        throw errorOf(m_query.lastError());
}

bool Query::next()
{
    if (m_query.next())
        return true;
    // QSqlQuery::next() is false at the end and on an error alike. Without this check, a read that
    // broke off would pass for a shorter list.
    if (m_query.lastError().isValid())
        throw errorOf(m_query.lastError());
    return false;
}

} // namespace platform::sql
