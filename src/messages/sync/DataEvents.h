#pragma once

#include "messages/ApplicationStatus.h"
#include "messages/Data.h"
#include "messages/TableName.h"

#include <QString>

#include <variant>

namespace kelvaro {

/// Ties a read's answer, and its failure, to the request that asked for it. A requester that
/// waits for its own answer takes a number of newReadRequest(); 0 is nobody's.
using ReadRequest = quint64;

inline ReadRequest newReadRequest()
{
    static ReadRequest last = 0;
    return ++last;
}

/// The read asked for under `request` has failed and will not be answered. The failure has been
/// shown and announced as every failed read is; only this event says whose read it was.
struct ReadFailedEvent
{
    ReadRequest request = 0;
};

/// A table that does not exist also counts as empty.
struct TableCheckedEvent
{
    TableName tableName;
    bool existing = false;
    bool empty = false;
};

/// A table could not be counted, for another reason than that it is missing.
struct TableCheckFailedEvent
{
    TableName tableName;
};

/// A refresh step starts or makes progress.
struct DataRefreshingEvent
{
    /// The creation of the database announces itself with its status.
    std::variant<Data, ApplicationStatus> dataName;
    QString currentId;
};

/// A refresh step is over, whether its answer was written, was empty or could not be written.
struct DataRefreshedEvent
{
    Data dataName;
};

/// Precedes the DataRefreshedEvent of a step whose answer could not be written or did not fit.
struct DataNotStoredEvent
{
    Data dataName;
};

/// Takes the place of DataRefreshedEvent for a step that got a fault or a failure text.
struct DataRefreshFailedEvent
{
    Data dataName;
};

/// The refresh chain has ended at a failed step.
struct DataRefreshAbortedEvent
{};

/// The rows of that kind are in memory.
struct DataLoadedEvent
{
    Data dataName;
};

/// Takes the place of DataLoadedEvent for a read that failed; memory keeps the rows that it had.
struct DataLoadFailedEvent
{
    Data dataName;
};

struct DataDeleteCheckedEvent
{
    Data dataName;
};

/// The user asks for fresh data.
struct UpdateDatabaseEvent
{};

/// The first download into a new database begins.
struct ShowDatabaseUpdateAlertEvent
{};

struct DatabaseRefreshStartEvent
{};

} // namespace kelvaro
