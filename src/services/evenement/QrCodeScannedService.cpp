/*
 * Records scans and reads the server's record of them. A scan goes out through serverUpdate, whose
 * two failure paths both end in localUpdate, which inserts a row on the device. The total service
 * works on a table of its own through a TableFrame and shares only the server source name with the
 * scan service.
 */
#include "services/evenement/QrCodeScannedService.h"

#include "messages/evenement/EvenementEvents.h"
#include "messages/shell/ApplicationEvents.h"
#include "models/ApplicationModel.h"
#include "models/evenement/QrCodeScannedCollection.h"
#include "platform/clock/Clock.h"
#include "services/Publisher.h"
#include "utils/Datum.h"
#include "utils/Utils.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

// Scans are sent under this name too, although the sending class is QrCodeScannedService.
const QString SOURCE = u"QrCodeScannedTotalService"_s;

} // namespace

QrCodeScannedService::QrCodeScannedService(framework::Injector &injector)
    : Actor(injector)
{
}

void QrCodeScannedService::localUpdate(const QString &qrCode, quint32 deelnemerId, double latitude,
                                       double longitude, const QString &)
{
    // A null code is bound as an empty text, so the insert is given a text even then. The device
    // argument has no name here because it is not used.
    const sql::Parameters parameters{
        {u"qr_code"_s, qrCode.isNull() ? u""_s : qrCode},
        {u"deelnemer_id"_s, deelnemerId},
        {u"geo_lat"_s, latitude},
        {u"geo_lon"_s, longitude},
    };
    m_gateway.executeModify(
        {{sql::statementIn(u":/services/evenement/QrCodeScannedInsert.sql"_s), parameters}},
        [this](const auto &) { dispatch(QrCodeScanSavedEvent{}); },
        [this](const sql::Error &error) {
            dispatch(ApplicationExceptionEvent{u"QrCodeScannedService: "_s + error.text()});
        });
}

void QrCodeScannedService::serverUpdate(const QString &qrCode, quint32 deelnemerId, double latitude,
                                        double longitude, const QString &device)
{
    // Each call keeps its own values for its own fallback.
    const auto storeHere = [=, this] {
        localUpdate(qrCode, deelnemerId, latitude, longitude, device);
    };
    // Taken once, when the scan is sent, and passed to the server only: localUpdate gets no
    // moment, so a fallback row is inserted without this value.
    const QString moment = Datum::dateToString(inject<platform::Clock>().now(), true);
    publisherService(injector(), SOURCE)
        .call(
            u"addData"_s, {qrCode, deelnemerId, moment, latitude, longitude, device},
            [storeHere](const QVariant &answer) {
                // A text that properResult rejects means the server did not take the scan, so it
                // is stored here. An answer of any other type counts as accepted and leaves no row
                // on the device.
                if (answer.typeId() == QMetaType::QString
                    && !Utils::properResult(answer.toString()))
                    storeHere();
            },
            [storeHere](const auto &) { storeHere(); });
}

QrCodeScannedTotalService::QrCodeScannedTotalService(framework::Injector &injector)
    : Actor(injector)
    , m_table(injector, {
                            .service = SOURCE,
                            .destination = {.table = u"qr_code_scanned_total"_s},
                            .type = &QrCodeScannedVO::type(),
                            .dataName = Data::DATA_QR_CODE_SCANNED,
                            .tableName = TableName::TABLE_NAME_QR_CODE_SCANNED,
                        })
{
}

void QrCodeScannedTotalService::localGetAll()
{
    m_table.loadInto(inject<ApplicationModel>().qrCodeScannedCollection);
}

} // namespace kelvaro
