/*
 * Finds the content service that belongs to a main category's code, for the request and signal
 * commands built on ContentCommand. Those call setService first and then run their operation only
 * if a service was found. Fetching HTML skips this choice and goes straight to one fixed service.
 */
#include "controller/content/ContentCommands.h"

#include "messages/Constants.h"
#include "models/content/MainCategory.h"
#include "services/agenda/ContentAgendaService.h"
#include "services/content/KindServices.h"
#include "services/evenement/ContentEvenementService.h"
#include "services/home/ContentCollageService.h"

namespace kelvaro {

namespace {

// Returns the service as its IContentService base, so every instance has the same signature and
// fits as a function pointer in the table below.
template<typename Service>
IContentService &get(framework::Injector &injector)
{
    return injector.get<Service>();
}

} // namespace

void ContentCommand::setService(const QString &code)
{
    using Get = IContentService &(*)(framework::Injector &);
    // The services stand above the categories' table, so each names its category here.
    static const std::pair<QLatin1String, Get> services[] = {
        {categories::overnachten.code, &get<ContentOvernachtenService>},
        {categories::etenEnDrinken.code, &get<ContentEtenEnDrinkenService>},
        {categories::bedrijven.code, &get<ContentBedrijvenService>},
        {categories::winkelen.code, &get<ContentWinkelenService>},
        {categories::agenda.code, &get<ContentAgendaService>},
        {categories::activiteiten.code, &get<ContentActiviteitenService>},
        {categories::overVorla.code, &get<ContentOverVorlaService>},
        {categories::hulpdiensten.code, &get<ContentHulpdienstenService>},
        {Constants::HOOFDCATEGORIE_CONTENT_EVENEMENT, &get<ContentEvenementService>},
        {Constants::HOOFDCATEGORIE_CONTENT_COLLAGE, &get<ContentCollageService>},
    };
    // Cleared first, so an unknown code leaves no service from an earlier call on the same command
    // object.
    service = nullptr;
    // Only the matching entry asks the injector for its service; the others stay untouched.
    for (const auto &[known, get] : services) {
        if (code == known)
            service = &get(injector());
    }
}

void HtmlGetCommand::execute(const HtmlGetEvent &event)
{
    inject<ContentOverVorlaService>().serverGetHtml(event.content_id);
}

} // namespace kelvaro
