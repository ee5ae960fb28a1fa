/*
 * Passes each report on to the server as a named call on a publisher service, with no handler for
 * the outcome.
 */
#include "services/shell/ReportServices.h"

#include "services/Publisher.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

void ExceptionService::logException(const QString &message)
{
    publisherService(injector(), u"ExceptionService"_s).call(u"logException"_s, {message});
}

void ApplicationService::saveAnalyticsInfo(const QString &device, const QString &eventInfo,
                                           const QString &extraInfo, const QString &extraInfo2,
                                           double latitude, double longitude)
{
    // The server knows this service as "ApplicatieService", unlike the class name here. The
    // arguments go as a plain list, so their order is part of the contract.
    publisherService(injector(), u"ApplicatieService"_s)
        .call(u"saveAnalyticsInfo"_s,
              {device, eventInfo, extraInfo, extraInfo2, latitude, longitude});
}

} // namespace kelvaro
