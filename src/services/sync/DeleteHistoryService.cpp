/*
 * Describes the delete history table to TableService, which does the work.
 */
#include "services/sync/DeleteHistoryService.h"

#include "models/sync/TableChecker.h"
#include "vo/sync/DeleteHistoryVO.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

// With this descriptor RefreshStep asks for changes only while the table is not empty.
// OnFault::Nothing suppresses the status and the message of a remote fault, but the step still
// fails.
DeleteHistoryService::DeleteHistoryService(framework::Injector &injector)
    : TableService(injector,
                   {
                       .service = u"DeleteHistoryService"_s,
                       .destination = {u"delete_history"_s},
                       .type = &DeleteHistoryVO::type(),
                       .dataName = Data::DATA_DELETE_HISTORY,
                       .tableName = TableName::TABLE_NAME_DELETE_HISTORY,
                       .fetchChanges = {u"getUpdatedData"_s, &TableChecker::isDeleteHistoryEmpty},
                       .onFault = TableDescriptor::OnFault::Nothing,
                   })
{
}

} // namespace kelvaro
