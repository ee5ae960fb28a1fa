#include "controller/content/ContentCommands.h"

#include "messages/Constants.h"
#include "services/agenda/ContentAgendaService.h"
#include "services/content/KindServices.h"
#include "services/evenement/ContentEvenementService.h"
#include "services/home/ContentCollageService.h"

namespace kelvaro {

void ContentCommand::setService(const QString &code)
{
    using namespace Constants;
    using Get = IContentService &(*)(framework::Injector &);
    static const std::pair<QLatin1String, Get> services[] = {
        {HOOFDCATEGORIE_CONTENT_OVERNACHTEN,
         [](framework::Injector &i) -> IContentService & {
             return i.get<ContentOvernachtenService>();
         }},
        {HOOFDCATEGORIE_CONTENT_ETEN_EN_DRINKEN,
         [](framework::Injector &i) -> IContentService & {
             return i.get<ContentEtenEnDrinkenService>();
         }},
        {HOOFDCATEGORIE_CONTENT_BEDRIJVEN,
         [](framework::Injector &i) -> IContentService & {
             return i.get<ContentBedrijvenService>();
         }},
        {HOOFDCATEGORIE_CONTENT_WINKELEN,
         [](framework::Injector &i) -> IContentService & {
             return i.get<ContentWinkelenService>();
         }},
        {HOOFDCATEGORIE_CONTENT_AGENDA,
         [](framework::Injector &i) -> IContentService & { return i.get<ContentAgendaService>(); }},
        {HOOFDCATEGORIE_CONTENT_ACTIVITEITEN,
         [](framework::Injector &i) -> IContentService & {
             return i.get<ContentActiviteitenService>();
         }},
        {HOOFDCATEGORIE_CONTENT_OVER_VORLA,
         [](framework::Injector &i) -> IContentService & {
             return i.get<ContentOverVorlaService>();
         }},
        {HOOFDCATEGORIE_CONTENT_HULPDIENSTEN,
         [](framework::Injector &i) -> IContentService & {
             return i.get<ContentHulpdienstenService>();
         }},
        {HOOFDCATEGORIE_CONTENT_EVENEMENT,
         [](framework::Injector &i) -> IContentService & {
             return i.get<ContentEvenementService>();
         }},
        {HOOFDCATEGORIE_CONTENT_COLLAGE,
         [](framework::Injector &i) -> IContentService & {
             return i.get<ContentCollageService>();
         }},
    };
    service = nullptr;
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
