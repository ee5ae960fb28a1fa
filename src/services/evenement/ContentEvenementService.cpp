/*
 * Fetches, stores and reads the events on top of the shared content kind service. A refresh runs
 * through a RefreshStep on the kind's table and can take two requests. A local read takes
 * generalRows() when it starts, joins it with the event rows in m_evenementen once the query
 * answers, and only then dispatches the event that announces the data.
 */
#include "services/evenement/ContentEvenementService.h"

#include "messages/content/ContentEvents.h"
#include "messages/shell/ApplicationEvents.h"
#include "messages/sync/DataEvents.h"
#include "models/ApplicationModel.h"
#include "models/evenement/ContentEvenementCollection.h"
#include "models/shell/GeolocationManager.h"
#include "services/sync/RefreshStep.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

ContentEvenementService::ContentEvenementService(framework::Injector &injector)
    : ContentKindService(
        injector,
        [] {
            // Built by a lambda that is called on the spot, because the base class needs the
            // finished descriptor before any member of this class exists.
            auto d = kindDescriptor<ContentEvenementVO>(
                "ContentEvenementService", "content_evenement", Data::DATA_CONTENT_EVENEMENT,
                TableName::TABLE_NAME_CONTENT_EVENEMENT);
            d.table.destination.deleteFirst = true;
            d.table.places.failureText = 0;
            d.byIdAnswer = KindDescriptor::ByIdAnswer::Collected;
            return d;
        }(),
        injector.get<ContentEvenementCollection>())
    , m_evenementen(injector.get<ContentEvenementCollection>())
{
}

QString ContentEvenementService::evenementStatement(const QString &name)
{
    return sql::statementIn(u":/services/evenement/%1.sql"_s.arg(name));
}

void ContentEvenementService::serverSpecifiekGetAll()
{
    const RefreshStep step(kindTable());
    const bool changesOnly = step.changesSuffice();
    const QString all = kindTable().descriptor().fetchAll;
    step.fetch([step, changesOnly, all](const QVariant &answer) {
        // Only a list with entries counts as a change. With 3 changed events, those rows are
        // dropped and the second request brings the whole list; an empty list, or an answer of
        // another type, goes to storeAnswer at once. When the first request already asked for
        // everything, its answer is stored without a second one.
        const bool changed =
            answer.typeId() == QMetaType::QVariantList && !answer.toList().isEmpty();
        if (changesOnly && changed)
            step.fetch(all, {}, [step](const QVariant &whole) { step.storeAnswer(whole); });
        else
            step.storeAnswer(answer);
    });
}

void ContentEvenementService::localSpecifiekGetById(const QString &, ReadRequest)
{
    // The general rows are moved out of the handler, which is why it is mutable and can serve one
    // answer only.
    kindTable().gateway().execute(
        {evenementStatement(u"EvenementGetById"_s)}, &ContentEvenementVO::type(),
        [this, general = generalRows()](const sql::Result &result) mutable {
            m_evenementen.join(std::move(general), record::listOf<ContentVO>(result.records), true);
            dispatch(ApplicationStatusChangedEvent{ApplicationStatus::STATUS_EVENEMENT_LOADED});
        },
        // The start-up then goes on without events.
        [this](const sql::Error &error) { kindTable().reportFailedLoad(error); });
}

void ContentEvenementService::localSpecifiekGetAll()
{
    kindTable().read<ContentEvenementVO>(
        evenementStatement(u"EvenementGetAll"_s), {},
        [this, general = generalRows()](const record::List<ContentEvenementVO> &rows) mutable {
            for (const auto &row : rows) {
                row->afstand_vanaf_huidige_positie =
                    m_model.geolocationManager.distanceBetweenCoordinates(
                        row->geolokatie_latitude, row->geolokatie_longitude);
                // Negated so that a nearer event gets the higher value: a distance of 2 ranks as
                // -2, above the -5 of an event at 5.
                row->ranking = -row->afstand_vanaf_huidige_positie;
            }
            m_evenementen.join(std::move(general), Rows(rows.begin(), rows.end()), true);
            // Carries a pointer to the collection and no copy of the rows, so the join has to come
            // first.
            dispatch(ContentFilteredEvent{code(), &m_evenementen});
            dispatch(DataLoadedEvent{Data::DATA_CONTENT_EVENEMENT});
        });
}

} // namespace kelvaro
