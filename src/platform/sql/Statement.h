#pragma once

#include "platform/record/Record.h"

#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <variant>

namespace platform::sql {

/// Values by parameter name, without the colon. An absent value, text or byte array binds NULL.
using Parameters = QVariantMap;

struct BatchStatement
{
    QString text;
    Parameters parameters;
};

/// The rows of one statement, in the engine's order: as records where a record type was given,
/// otherwise as values by column name.
struct Result
{
    record::List<record::Record> records;
    QList<QVariantMap> rows;
};

struct Error
{
    enum Id { General = 3115, Aborted = 3118, Busy = 3119 };
    enum class Cause {
        Statement,
        DamagedFile, ///< The file is corrupt, or no database at all.
        UnfitRecord, ///< The records of a bulk write could not be produced.
    };

    static Error unfit(const QString &message)
    {
        return {.message = message, .cause = Cause::UnfitRecord};
    }

    bool isMissingTable() const { return details.contains(u"no such table"); }
    /// The message, " - " and the details.
    QString text() const { return message + QStringLiteral(" - ") + details; }

    Id id = General;
    QString message;
    QString details; ///< SQLite's own wording.
    Cause cause = Cause::Statement;
};

template<typename T>
using Outcome = std::variant<T, Error>;

/// Where the records of a bulk write go. Each replaces the row with the same key.
struct Destination
{
    QString table;
    /// Every other column of the table takes the record's field of the same name.
    QStringList omittedColumns;
    /// Runs per record in place of that REPLACE; its parameters name the record's fields.
    QString statement;
    /// The records take the place of all rows, unless there are none.
    bool deleteFirst = false;
};

/// Many records, written with one prepared statement in one transaction: all of them or none.
struct BulkWrite
{
    using Producer = std::function<Outcome<record::List<record::Record>>()>;

    Destination destination;
    const record::Type *type = nullptr;
    /// Called on the writer's thread, so it must own all that it reads.
    Producer produce;
};

using ResultHandler = std::function<void(const Result &)>;
using BatchHandler = std::function<void(const QList<Result> &)>;
using DoneHandler = std::function<void()>;
using FaultHandler = std::function<void(const Error &)>;
using ProgressHandler = std::function<void(int stepsDone, int totalSteps)>;

/// Every field of `record` as a parameter.
Parameters parametersOf(const record::Record &record, const record::Type &type);

/// The statements of an embedded .sql file, without its comment lines. Each ends with a semicolon
/// at the end of a line, or with the file.
QStringList statementsIn(const QString &path);
/// The one statement of such a file.
QString statementIn(const QString &path);

} // namespace platform::sql
