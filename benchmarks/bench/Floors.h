#pragma once

#include "demo/DemoServer.h"

namespace bench {

struct Download
{
    double ms = 0;
    qint64 bytes = 0;
    qint64 largest = 0; ///< The largest single answer.
};

/// Asks the server the same calls again, one after the other, with a bare HTTP client that only
/// reads the answers.
Download downloadAgain(const demo::DemoServer &server, const QList<demo::Call> &calls);

/// Writes the rows of a copy of that database again with plain SQLite, a transaction and one
/// prepared statement a table, as a refresh writes them; gives the milliseconds of the writes.
double insertAgain(const QString &databaseFile, const QString &scratchFile);

/// Writes the searched texts of the listings of every kind into a table of their own, as one row a
/// listing with its category names beside its own texts, then runs the app's LIKE conditions of
/// each word of `text` over it with plain SQLite; gives the milliseconds of those queries.
double searchAgain(const QString &databaseFile, const QString &scratchFile, const QString &text);

/// A copy of the database with `factor` times its listings, each copy under other ids.
void multiplyListings(const QString &databaseFile, const QString &copyFile, int factor);

} // namespace bench
