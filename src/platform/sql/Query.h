#pragma once

#include "platform/sql/Statement.h"

#include <QSqlQuery>

namespace platform::sql {

Error errorOf(const QSqlError &error);

/// A prepared statement that binds and reads records. Throws Error.
class Query
{
public:
    Query(const QSqlDatabase &database, const QString &text);

    void execute(const Parameters &parameters);
    /// Once per record, each parameter bound to the field of its name.
    void executeForEach(const record::List<record::Record> &records, const record::Type &type);

    QStringList columns() const;
    QList<QVariantMap> rows();
    /// Columns without a field are passed over; fields without a column keep their initial value.
    record::List<record::Record> records(const record::Type &type);

private:
    void execute();
    bool next();

    QString m_text;
    QSqlQuery m_query;
};

} // namespace platform::sql
