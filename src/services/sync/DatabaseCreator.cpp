/*
 * Rebuilds the local schema in one batch and announces the outcome as a status. A file known to be
 * damaged, or found to be so while the batch runs, is closed, set aside and replaced by a new one,
 * after which the same batch runs again.
 */
#include "services/sync/DatabaseCreator.h"

#include "messages/shell/ApplicationEvents.h"
#include "models/ApplicationModel.h"
#include "services/sync/DatabaseFile.h"
#include "services/sync/ISQLRunnerDelegate.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

using enum ApplicationStatus;

/// The schema's statements, after a drop of everything that they create.
QList<sql::BatchStatement> creationBatch()
{
    // Kept apart so that every drop precedes every creation.
    QList<sql::BatchStatement> drops;
    QList<sql::BatchStatement> creations;
    for (const auto file :
         {"ReferenceTables"_L1, "ContentTables"_L1, "OtherTables"_L1, "Indexes"_L1}) {
        for (const QString &text :
             sql::statementsIn(u":/services/sync/schema/%1.sql"_s.arg(file))) {
            // "CREATE TABLE name ..." or "CREATE INDEX name ..."
            const QStringList words = text.simplified().split(u' ');
            // "CREATE TABLE x (...)" yields "DROP TABLE IF EXISTS x". The type and name must
            // therefore be the second and third words: "CREATE UNIQUE INDEX" or "CREATE TABLE IF
            // NOT EXISTS" would give a wrong drop.
            drops.append({u"DROP %1 IF EXISTS %2"_s.arg(words.at(1), words.at(2))});
            creations.append({text});
        }
    }
    return drops + creations;
}

} // namespace

void DatabaseCreator::createDatabaseStructure()
{
    if (m_gateway.isDamaged())
        createInNewFile();
    else
        create(false);
}

void DatabaseCreator::createInNewFile()
{
    // The files are renamed only after the connections have closed, and the creation waits for the
    // rename.
    m_gateway.close([this] {
        DatabaseFile::setAside(inject<ApplicationModel>().databaseName);
        create(true);
    });
}

void DatabaseCreator::create(bool fileIsNew)
{
    // Damage may show only once the batch runs. `fileIsNew` limits the retry to one, as a fault in
    // the new file goes straight to the error status.
    const auto onFault = [=, this](const sql::Error &error) {
        if (m_gateway.isDamaged() && !fileIsNew) {
            createInNewFile();
            return;
        }
        dispatch(ApplicationStatusChangedEvent{STATUS_DATABASE_ERROR});
        dispatch(ApplicationExceptionEvent{error.text()});
    };
    m_gateway.executeModify(
        creationBatch(),
        [this](const auto &) { dispatch(ApplicationStatusChangedEvent{STATUS_DATABASE_CREATED}); },
        onFault);
}

} // namespace kelvaro
