#pragma once

#include "framework/Command.h"
#include "messages/reference/WhereIsContentEvents.h"
#include "services/reference/IWhereIsContentService.h"

namespace kelvaro {

using framework::ServiceCommand;

using SubcategorieGetWhereIsContentCommand =
    ServiceCommand<&IWhereIsContentService::localGetSubcategorieWhereIsContent,
                   &SubcategorieGetWhereIsContentEvent::hoofdcategorie_code>;
using SubcategorieGetWhereIsContentInPeriodeCommand =
    ServiceCommand<&IWhereIsContentService::localGetSubcategorieWhereIsContentInPeriode,
                   &SubcategorieGetWhereIsContentInPeriodeEvent::filter>;
using IndelingGetWhereIsContentCommand =
    ServiceCommand<&IWhereIsContentService::localGetIndelingWhereIsContent,
                   &IndelingGetWhereIsContentEvent::hoofdcategorie_code,
                   &IndelingGetWhereIsContentEvent::subcategorie_id>;
using IndelingGetWhereIsContentInPeriodeCommand =
    ServiceCommand<&IWhereIsContentService::localGetIndelingWhereIsContentInPeriode,
                   &IndelingGetWhereIsContentInPeriodeEvent::filter,
                   &IndelingGetWhereIsContentInPeriodeEvent::subcategorie_id>;
using SubindelingGetWhereIsContentCommand =
    ServiceCommand<&IWhereIsContentService::localGetSubindelingWhereIsContent,
                   &SubindelingGetWhereIsContentEvent::hoofdcategorie_code,
                   &SubindelingGetWhereIsContentEvent::indeling_id>;
using LokatieGetWhereIsContentCommand =
    ServiceCommand<&IWhereIsContentService::localGetLokatieWhereIsContent,
                   &LokatieGetWhereIsContentEvent::hoofdcategorie_code,
                   &LokatieGetWhereIsContentEvent::filter>;

} // namespace kelvaro
