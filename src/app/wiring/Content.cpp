/*
 * Wires the content data: a general collection and service, a collection and service for each of
 * seven kinds, and the commands that answer requests for them. Many requests come in two parallel
 * forms, Content and ContentSpecifiek, with a separate command class for each form. The agenda and
 * the events have their collections and services in wireAgenda and wireEvenement, but requests for
 * them can also travel in the messages mapped here.
 */
#include "app/ContextMain.h"
#include "controller/content/ContentCommands.h"
#include "controller/content/ContentLinkCommand.h"
#include "messages/content/ContentSignals.h"
#include "messages/sync/SyncSignals.h"
#include "models/bus/Connexxion.h"
#include "models/content/KindCollections.h"
#include "models/content/OmschrijvingManager.h"
#include "services/content/KindServices.h"

namespace kelvaro {

void ContextMain::wireContent()
{
    m_injector.mapSingleton<OmschrijvingManager>();
    // The general collection and the kind collections are separate types, so injecting one does
    // not give the contents of another.
    m_injector.mapSingleton<ContentCollection>();
    m_injector.mapSingleton<ContentOvernachtenCollection>();
    m_injector.mapSingleton<ContentEtenEnDrinkenCollection>();
    m_injector.mapSingleton<ContentBedrijvenCollection>();
    m_injector.mapSingleton<ContentWinkelenCollection>();
    m_injector.mapSingleton<ContentActiviteitenCollection>();
    m_injector.mapSingleton<ContentHulpdienstenCollection>();
    m_injector.mapSingleton<ContentOverVorlaCollection>();
    // One per bus line and direction: reach them through the model.

    m_injector.mapSingleton<IContentService, ContentService>();
    // The kind services are mapped by concrete class, unlike IContentService above, so whoever
    // injects one names the class itself.
    m_injector.mapSingleton<ContentOvernachtenService>();
    m_injector.mapSingleton<ContentEtenEnDrinkenService>();
    m_injector.mapSingleton<ContentBedrijvenService>();
    m_injector.mapSingleton<ContentWinkelenService>();
    m_injector.mapSingleton<ContentActiviteitenService>();
    m_injector.mapSingleton<ContentHulpdienstenService>();
    m_injector.mapSingleton<ContentOverVorlaService>();

    m_commands.mapSignal<ContentLinkSignal, ContentLinkCommand>();
    m_commands.mapEvent<ContentReloadEvent, ContentReloadCommand>();
    m_commands.mapEvent<ContentSpecifiekReloadEvent, ContentSpecifiekReloadCommand>();
    // StandIns, once wired, listens to this event too: for the code AGENDA it sends a
    // ContentCollectedEvent by way of the SQL queue.
    m_commands.mapEvent<ContentGetByIdEvent, ContentGetByIdCommand>();
    m_commands.mapEvent<ContentSpecifiekGetByIDEvent, ContentSpecifiekGetByIdCommand>();
    m_commands.mapEvent<ContentSpecifiekGetAllEvent, ContentSpecifiekGetAllCommand>();
    m_commands.mapEvent<ContentGetAllEvent, ContentGetAllCommand>();
    m_commands.mapEvent<ContentSpecifiekGetBySearchArgumentEvent,
                        ContentSpecifiekGetBySearchArgumentCommand>();
    m_commands.mapEvent<ContentGetBySearchArgumentEvent, ContentGetBySearchArgumentCommand>();
    m_commands.mapSignal<ContentSpecifiekGetAllFromServerSignal,
                         ContentSpecifiekGetAllFromServerCommand>();
    m_commands.mapEvent<PictureGetEvent, PictureGetCommand>();
    m_commands.mapEvent<HtmlGetEvent, HtmlGetCommand>();
    m_commands.mapEvent<PdfGetEvent, PdfGetCommand>();
    m_commands.mapEvent<ThumbnailsGetEvent, ThumbnailsGetCommand>();
    m_commands.mapEvent<ContentGetByQrCodeEvent, ContentGetByQrCodeCommand>();

    // Refresh, table check and delete check, first in the general form and then in the
    // ContentSpecifiek form. The order of these lines does not set the order of the steps; that
    // depends on when the signals are sent.
    m_commands.mapSignal<ContentRefreshSignal, ContentRefreshCommand>();
    m_commands.mapSignal<ContentCheckTableSignal, ContentCheckTableCommand>();
    m_commands.mapSignal<ContentDataDeleteCheckSignal, ContentDataDeleteCheckCommand>();
    // StandIns, once wired, hears this signal as well and answers the codes AGENDA and EVENEMENT
    // with a DataRefreshedEvent. Keep both listeners in mind when the refresh of those two
    // changes.
    m_commands.mapSignal<ContentSpecifiekRefreshSignal, ContentSpecifiekRefreshCommand>();
    m_commands.mapSignal<ContentSpecifiekCheckTableSignal, ContentSpecifiekCheckTableCommand>();
    m_commands
        .mapSignal<ContentSpecifiekDataDeleteCheckSignal, ContentSpecifiekDataDeleteCheckCommand>();
}

} // namespace kelvaro
