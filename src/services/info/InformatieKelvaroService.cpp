/*
 * Fetches and stores the information text through m_table, and reads it back into the model with a
 * query of its own. The outcome of a read is told by an event, after the model has been set.
 */
#include "services/info/InformatieKelvaroService.h"

#include "messages/sync/DataEvents.h"
#include "models/ApplicationModel.h"
#include "vo/info/InformatieKelvaroVO.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

InformatieKelvaroService::InformatieKelvaroService(framework::Injector &injector)
    : Actor(injector)
    , m_model(inject<ApplicationModel>())
    , m_table(injector, {
                            .service = u"InformatieKelvaroService"_s,
                            .destination = {.table = u"informatie_kelvaro"_s,
                                            .statement = sql::statementIn(
                                                u":/services/info/InformatieKelvaroUpdate.sql"_s)},
                            .type = &InformatieKelvaroVO::type(),
                            .dataName = Data::DATA_INFORMATIE_KELVARO,
                            .readErrorPrefix = u"InformatieKelvaroService\t: "_s,
                        })
{
}

void InformatieKelvaroService::localGet()
{
    const auto onRows = [this](const record::List<InformatieKelvaroVO> &rows) {
        // A good read leaves no null pointer in the model: an empty table gives a blank object,
        // and of several rows only the first is used.
        m_model.informatieKelvaro =
            rows.isEmpty() ? std::make_shared<InformatieKelvaroVO>() : rows.first();
        dispatch(DataLoadedEvent{Data::DATA_INFORMATIE_KELVARO});
    };
    // When the query fails, onRows does not run: the model keeps the text it had, and the failure
    // is reported through the table.
    m_table.gateway().execute<InformatieKelvaroVO>(
        sql::statementIn(u":/services/info/InformatieKelvaroGet.sql"_s), {}, onRows,
        [this](const sql::Error &error) { m_table.reportFailedLoad(error); });
}

} // namespace kelvaro
