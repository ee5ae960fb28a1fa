#include "app/ContextMain.h"
#include "framework/Actor.h"
#include "messages/content/ContentEvents.h"
#include "messages/search/SearchEvents.h"
#include "messages/shell/ApplicationEvents.h"
#include "messages/sync/DataEvents.h"
#include "messages/sync/SyncSignals.h"
#include "services/sync/ISQLRunnerDelegate.h"

namespace kelvaro {
namespace {

using enum ApplicationStatus;
using enum Data;
using enum TableName;

/// Answers the steps of the start-up that have no service yet. A feature deletes its own lines.
class StandIns : public framework::Actor
{
public:
    explicit StandIns(framework::Injector &injector);

private:
    static TableCheckedEvent filled(TableName table) { return {table, true, false}; }

    template<typename Signal>
    Signal &signal()
    {
        if (!injector().hasMapping<Signal>())
            injector().mapSingleton<Signal>();
        return inject<Signal>();
    }

    /// `code` picks the requests of a signal that carries a main-category code.
    template<typename Signal>
    void on(const auto &answer, [[maybe_unused]] const char *code = nullptr)
    {
        m_subscriptions.push_back(signal<Signal>().listen([=, this](const auto &...asked) {
            if (((asked == QLatin1String(code)) && ...))
                answerLater(answer);
        }));
    }

    template<typename Event>
    void onEvent(QString Event::*member, const char *value, const auto &answer)
    {
        listen<Event>([=, this](const Event &event) {
            if (event.*member == QLatin1String(value))
                answerLater(answer);
        });
    }

    /// By way of the gateway, as a service would, so that it knows of the pending answer. Through
    /// the writes' queue, so that it keeps its place among the services' deletions.
    void answerLater(const auto &answer)
    {
        const auto send = [=, this](const auto &) { dispatch(answer); };
        inject<ISQLRunnerDelegate>().executeModify({{QStringLiteral("SELECT 1"), {}}}, send, send);
    }

    std::vector<framework::Subscription> m_subscriptions;
};

StandIns::StandIns(framework::Injector &injector)
    : Actor(injector)
{
    // clang-format off
    // Agenda
    on<ContentSpecifiekRefreshSignal>(DataRefreshedEvent{DATA_CONTENT_AGENDA}, "AGENDA");
    onEvent(&ContentSpecifiekGetBySearchArgumentEvent::hoofdcategorie_code, "AGENDA", ContentAgendaSearchedEvent{});
    onEvent(&ContentGetByIdEvent::hoofdcategorie_code, "AGENDA", ContentCollectedEvent{QStringLiteral("AGENDA")});

    // Special events
    on<ContentSpecifiekRefreshSignal>(DataRefreshedEvent{DATA_CONTENT_EVENEMENT}, "EVENEMENT");
    on<QrCodeScannedRefreshSignal>(DataRefreshedEvent{DATA_QR_CODE_SCANNED});
    onEvent(&ContentSpecifiekGetByIDEvent::hoofdcategorie_code, "EVENEMENT", ApplicationStatusChangedEvent{STATUS_EVENEMENT_LOADED});
    signal<ContentEvenementCheckSignal>();

    // clang-format on
}

} // namespace

void ContextMain::wireStandIns()
{
    m_injector.mapSingleton<StandIns>();
    m_injector.get<StandIns>();
}

} // namespace kelvaro
