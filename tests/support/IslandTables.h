#pragma once

#include "demo/island/Island.h"
#include "platform/remoting/RecordDecoder.h"
#include "vo/Vo.h"

namespace support {

/// Writes the island's rows of each table into the app's database, column by column, for the
/// tables whose refresh has no service yet.
void copyFromIsland(const demo::Island &island, const QString &databasePath,
                    const QStringList &tables);

/// The island's rows of a table as the app's records, as a load would read them.
template<typename R>
kelvaro::record::List<R> recordsOf(const demo::Island &island, const QString &table)
{
    QVariantList list;
    for (const auto &record : island.records(table))
        list.append(QVariant::fromValue(record));
    return kelvaro::record::listOf<R>(platform::amf::decodeRecords(list, R::type()));
}

} // namespace support
