#pragma once

#include "messages/Data.h"
#include "messages/TableName.h"
#include "platform/sql/Statement.h"

#include <optional>

namespace kelvaro {

class TableChecker;

/// All that sets one table's service apart from the others. The defaults are those of a reference
/// table that is fetched whole.
struct TableDescriptor
{
    enum class OnFault { ReportStatus, Nothing, ShowDetail };
    enum class OnWriteError {
        Message, ///< Shown only with showServiceExceptionInformation, like the next.
        MessageAndDetails,
        AlwaysShow, ///< With details; an unfit record is then never shown.
    };

    /// The remote source, and the name at the head of the error texts.
    QString service;
    platform::sql::Destination destination;
    const platform::record::Type *type = nullptr;
    Data dataName{};
    /// None for a table that is never counted.
    std::optional<TableName> tableName;

    QString fetchAll = QStringLiteral("getData");
    /// For a table that can be fetched by stamp: the method, and who knows that it holds no rows.
    struct
    {
        QString method;
        bool (TableChecker::*isEmpty)() const = nullptr;
    } fetchChanges;

    /// For a table with a delete check: the column and the name by which the feed lists its rows.
    struct
    {
        QString column;
        QString listedAs;
    } deletions;

    /// The numbers of the reporting places, as in "ContentService-2: "; 0 for none.
    struct
    {
        int write = 0;
        int failureText = 0;
        int count = 0;
        int deleteCheck = 0;
    } places;
    /// Heads the text of a failed read in place of the service's name, with its ": ".
    QString readErrorPrefix;

    OnFault onFault = OnFault::ReportStatus;
    OnWriteError onWriteError = OnWriteError::Message;
    /// A load that finds no rows tells the table check.
    bool reportsEmptyLoad = true;
};

} // namespace kelvaro
