/*
 * Keeps the settings object in the model in step with the local database and the server. A load
 * reads the local row first, puts it or a fresh object into the model and then, if a connection is
 * possible, lays the server's fields over it. Writes go the other way, from the model's object
 * into the row. Nothing is returned to the caller: each outcome goes out as a status event, and a
 * step number shared by both halves of a load silences the answers of an older one.
 */
#include "services/sync/SettingService.h"

#include "messages/shell/ApplicationEvents.h"
#include "models/ApplicationModel.h"
#include "models/sync/DataRefresher.h"
#include "platform/remoting/RecordDecoder.h"
#include "utils/Datum.h"
#include "vo/sync/SettingVO.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

using enum ApplicationStatus;

SettingService::SettingService(framework::Injector &injector)
    : Actor(injector)
    , m_table(injector, {
                            .service = u"SettingService"_s,
                            .destination = {u"setting"_s},
                            .tableName = TableName::TABLE_NAME_SETTING,
                        })
{
}

void SettingService::getLocalSettings()
{
    // The callbacks keep their own copy of this number. If load 2 starts while load 1 is still
    // reading, the rows of load 1 find 1 against 2 and are dropped, so only load 2 touches the
    // model and reports.
    const quint64 step = ++m_newestStep;
    const auto onRows = [=, this](const record::List<SettingVO> &rows) {
        if (step != m_newestStep)
            return;
        // An empty table still gives the model an object, because takeServerSettings() and
        // writeRow() dereference it without a check.
        m_model.setting = rows.isEmpty() ? std::make_shared<SettingVO>() : rows.first();
        m_model.serverSettingsLoaded = false;
        if (m_model.connectionToServerPossible())
            getServerSettings();
        else
            report(STATUS_SETTINGS_LOADED);
    };
    m_table.gateway().execute<SettingVO>(sql::statementIn(u":/services/sync/SettingGet.sql"_s), {},
                                         onRows, [=, this](const sql::Error &error) {
                                             if (step == m_newestStep)
                                                 reportFailure(STATUS_SETTINGS_FAILED_TO_LOAD,
                                                               error);
                                         });
}

void SettingService::getServerSettings()
{
    // Copies the current number without raising it, so the server call counts as part of the load
    // that started it.
    const auto onAnswer = [this, step = m_newestStep](const QVariant &answer) {
        if (step != m_newestStep)
            return;
        if (const auto server = platform::amf::decodeRecord<SettingVO>(answer))
            takeServerSettings(*server);
        else
            m_table.raiseIfFailureText(answer);
        report(STATUS_SETTINGS_LOADED);
    };
    // A failed call is handed on as an empty answer. It passes the same step check and still ends
    // in STATUS_SETTINGS_LOADED, so a start without the server goes on with the local values.
    m_table.remote().call(u"getData"_s, {}, onAnswer, [onAnswer](const auto &) { onAnswer({}); });
}

void SettingService::takeServerSettings(const SettingVO &server)
{
    // Changes the object in place. Fields not named here, such as tijdstip_laatste_update, keep
    // their local value.
    SettingVO &setting = *m_model.setting;
    setting.blokkeer_app_data_update = server.blokkeer_app_data_update;
    setting.forceer_volledige_app_data_update = server.forceer_volledige_app_data_update;
    setting.laatst_beschikbare_app_versie_android = server.laatst_beschikbare_app_versie_android;
    setting.laatst_beschikbare_app_versie_ios = server.laatst_beschikbare_app_versie_ios;
    m_model.serverSettingsLoaded = true;
}

void SettingService::setTijdstipLaatsteUpdate()
{
    // Without a valid moment the earlier stamp stays, but the row is written all the same.
    if (const QDateTime moment = m_model.dataRefresher.upToDateAt(); moment.isValid())
        m_model.setting->tijdstip_laatste_update = Datum::dateToString(moment, true);
    writeRow(STATUS_SETTINGS_REFRESH_DATE_UPDATED, STATUS_SETTINGS_FAILED_TO_UPDATE_REFRESH_DATE);
}

void SettingService::updateVersie()
{
    m_model.setting = std::make_shared<SettingVO>();
    writeRow(STATUS_DATABASE_VERSION_UPDATED, STATUS_SETTINGS_FAILED_TO_LOAD);
}

void SettingService::writeRow(ApplicationStatus written, ApplicationStatus failed)
{
    // Stamped here, so that the refresh date and the version update both store the version of the
    // running app.
    m_model.setting->versie_database = m_model.appVersion();
    m_table.gateway().executeModify(
        {{sql::statementIn(u":/services/sync/SettingUpdate.sql"_s),
          m_model.setting->toTijdstipLaatsteUpdateParamObject()}},
        [=, this](const auto &) { report(written); },
        [=, this](const sql::Error &error) { reportFailure(failed, error); });
}

void SettingService::reportFailure(ApplicationStatus status, const sql::Error &error)
{
    m_table.reportIfDamaged(error);
    report(status);
    m_table.raise(error.text());
}

void SettingService::report(ApplicationStatus status)
{
    dispatch(ApplicationStatusChangedEvent{status});
}

} // namespace kelvaro
