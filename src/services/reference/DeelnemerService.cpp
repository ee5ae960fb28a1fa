/*
 * Refreshes the participants' table through TableService, sends a user's message over the same
 * remote source, and reads one participant by id. Outcomes come back as dispatched events, not as
 * return values, and the row that is read travels inside its event instead of going into a model
 * collection.
 */
#include "services/reference/DeelnemerService.h"

#include "messages/reference/DeelnemerEvents.h"
#include "messages/shell/ApplicationEvents.h"
#include "models/sync/TableChecker.h"
#include "vo/reference/DeelnemerVO.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

// The check for an empty table goes with the call for changes, because changes alone cannot fill a
// table that has no rows yet.
DeelnemerService::DeelnemerService(framework::Injector &injector)
    : TableService(injector,
                   {
                       .service = u"DeelnemerService"_s,
                       .destination = {u"deelnemer"_s},
                       .type = &DeelnemerVO::type(),
                       .dataName = Data::DATA_DEELNEMER,
                       .tableName = TableName::TABLE_NAME_DEELNEMER,
                       .fetchAll = u"getAllData"_s,
                       .fetchChanges = {u"getUpdatedData"_s, &TableChecker::isDeelnemerEmpty},
                       .onWriteError = TableDescriptor::OnWriteError::MessageAndDetails,
                   })
{
}

void DeelnemerService::verzendBerichtVanGebruikerVanafApp(const MailMessageVO &message)
{
    // The server gets these eight values by position, so their order is part of the call. They are
    // copied into the list, and the handlers use nothing of the message, which therefore need not
    // outlive this method.
    const QVariantList arguments{message.emailTo,
                                 message.emailFrom,
                                 message.content_id,
                                 message.hoofdcategorie_code,
                                 message.hoofdcategorie_benaming,
                                 message.subcategorie,
                                 message.indeling,
                                 message.message};
    const auto onAnswer = [this](const QVariant &answer) {
        // Has to come first: a failure text is a string as well, and would otherwise be shown to
        // the user as the server's reply.
        if (m_table.raiseIfFailureText(answer))
            return;
        // Only a text is meant for the user; without one there is nothing to show.
        if (answer.typeId() == QMetaType::QString && !answer.toString().isEmpty())
            dispatch(ShowAlertEvent{answer.toString()});
    };
    // The form has closed, and the message is not kept: the user can only try again.
    const auto onFault = [this](const platform::RemotingFault &) {
        dispatch(
            ApplicationStatusChangedEvent{ApplicationStatus::STATUS_DATA_FAILED_TO_REFRESH_READ});
        dispatch(ShowAlertEvent{ShowAlertEvent::ALERT_NO_CONNECTION});
    };
    m_table.remote().call(u"verzendBerichtVanGebruikerVanafApp"_s, arguments, onAnswer, onFault);
}

void DeelnemerService::localGetByID(quint32 deelnemer_id)
{
    // Read from the resources at the first call and reused by later ones.
    static const QString statement =
        sql::statementIn(u":/services/reference/DeelnemerGetByID.sql"_s);
    m_table.read<DeelnemerVO>(statement, {{u"deelnemer_id"_s, deelnemer_id}},
                              [this](const record::List<DeelnemerVO> &rows) {
                                  // An unknown id is no SQL error but an empty list, on which
                                  // first() must not be called. It is reported as empty, and no
                                  // DeelnemerLoadedEvent follows.
                                  if (rows.isEmpty())
                                      m_table.reportEmpty();
                                  else
                                      dispatch(DeelnemerLoadedEvent{rows.first()});
                              });
}

} // namespace kelvaro
