/*
 * Locates, checks, creates and removes the database file. Checking and creating both go through
 * locateDatabase(), so the model has the path before a status is dispatched or the structure is
 * built.
 */
#include "controller/sync/DatabaseCommands.h"

#include "messages/shell/ApplicationEvents.h"
#include "messages/sync/DataEvents.h"
#include "models/ApplicationModel.h"
#include "services/sync/DatabaseCreator.h"
#include "services/sync/DatabaseFile.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

using enum ApplicationStatus;

/// Tells the model where the database lies.
QString locateDatabase(framework::Injector &injector)
{
    const QString path =
        DatabaseFile::resolve(injector.get<platform::Device>(), ApplicationModel::DB_FILE_NAME);
    // The model gets the path with native separators, while the caller gets it as resolved.
    injector.get<ApplicationModel>().databaseName = QDir::toNativeSeparators(path);
    return path;
}

} // namespace

void DatabaseDropPreviousCommand::execute()
{
    DatabaseFile::remove(
        DatabaseFile::resolve(inject<platform::Device>(), ApplicationModel::DB_FILE_NAME_PREVIOUS));
}

void DatabaseInitCommand::execute()
{
    const bool exists = QFile::exists(locateDatabase(injector()));
    dispatch(
        ApplicationStatusChangedEvent{exists ? STATUS_DATABASE_EXISTING : STATUS_DATABASE_MISSING});
}

void DatabaseCreateCommand::execute()
{
    locateDatabase(injector());
    // Dispatch returns after every handler has run, so listeners have handled the creating status
    // before the work on the structure begins.
    dispatch(DataRefreshingEvent{STATUS_DATABASE_CREATING, u"geen"_s});
    inject<DatabaseCreator>().createDatabaseStructure();
}

} // namespace kelvaro
