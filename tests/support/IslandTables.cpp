/*
 * Copies the demo island's rows into an SQLite database, keeping the fields that the table has a
 * column for.
 */
#include "support/IslandTables.h"

#include "platform/sql/Connection.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace support {

void copyFromIsland(const demo::Island &island, const QString &databasePath,
                    const QStringList &tables)
{
    platform::sql::Connection connection({databasePath, 5s, true});
    for (const QString &table : tables) {
        QStringList columns;
        // For an unknown table SQLite returns no rows here rather than an error, so the assertion
        // below is what catches a wrong name.
        for (const auto &row : connection.run({"PRAGMA table_info(" + table + ")"}).rows)
            columns.append(row.value("name").toString());
        ASSERT_FALSE(columns.isEmpty()) << qPrintable(table);
        for (const auto &record : island.records(table)) {
            QStringList names;
            QVariantMap values;
            for (const QString &name : record.names) {
                if (columns.contains(name)) {
                    names.append(name);
                    values.insert(name, record.value(name));
                }
            }
            // REPLACE overwrites a row with the same key, so copying twice adds no duplicates to a
            // table that has one. Columns that the record lacks get their default.
            connection.run({"REPLACE INTO " + table + " (" + names.join(',')
                                + ") VALUES (:" + names.join(",:") + ")",
                            values});
        }
    }
}

} // namespace support
