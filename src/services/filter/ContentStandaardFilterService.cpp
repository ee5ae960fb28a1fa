/*
 * Describes the default filters' table to the shared TableService and loads the stored rows into
 * the application model.
 */
#include "services/filter/ContentStandaardFilterService.h"

#include "models/ApplicationModel.h"
#include "models/filter/ContentStandaardFilterCollection.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

// The deletions are matched on hoofdcategorie_id, not on an id of the filter's own. The designated
// initialisers have to follow the order in which the descriptor declares its fields, or this does
// not compile.
ContentStandaardFilterService::ContentStandaardFilterService(framework::Injector &injector)
    : TableService(injector,
                   {
                       .service = u"ContentStandaardFilterService"_s,
                       .destination = {u"content_standaard_filter"_s},
                       .type = &ContentStandaardFilterVO::type(),
                       .dataName = Data::DATA_CONTENT_STANDAARD_FILTER,
                       .tableName = TableName::TABLE_NAME_CONTENT_STANDAARD_FILTER,
                       .fetchAll = u"getAll"_s,
                       .deletions = {u"hoofdcategorie_id"_s, u"CONTENT_STANDAARD_FILTER"_s},
                   })
{
}

void ContentStandaardFilterService::localGetAll()
{
    m_table.loadInto(m_model.contentStandaardFilterCollection);
}

} // namespace kelvaro
