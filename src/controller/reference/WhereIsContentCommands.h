#pragma once

#include "framework/Command.h"
#include "messages/reference/WhereIsContentEvents.h"
#include "services/reference/IWhereIsContentService.h"

namespace kelvaro {

using framework::ServiceCommand;

using SubcategorieGetWhereIsContentCommand =
    ServiceCommand<&IWhereIsContentService::localGetSubcategorieWhereIsContent,
                   &SubcategorieGetWhereIsContentEvent::hoofdcategorie_code,
                   &SubcategorieGetWhereIsContentEvent::request>;
using SubcategorieGetWhereIsContentInPeriodeCommand =
    ServiceCommand<&IWhereIsContentService::localGetSubcategorieWhereIsContentInPeriode,
                   &SubcategorieGetWhereIsContentInPeriodeEvent::filter,
                   &SubcategorieGetWhereIsContentInPeriodeEvent::request>;
using IndelingGetWhereIsContentCommand =
    ServiceCommand<&IWhereIsContentService::localGetIndelingWhereIsContent,
                   &IndelingGetWhereIsContentEvent::hoofdcategorie_code,
                   &IndelingGetWhereIsContentEvent::subcategorie_id,
                   &IndelingGetWhereIsContentEvent::request>;
using IndelingGetWhereIsContentInPeriodeCommand =
    ServiceCommand<&IWhereIsContentService::localGetIndelingWhereIsContentInPeriode,
                   &IndelingGetWhereIsContentInPeriodeEvent::filter,
                   &IndelingGetWhereIsContentInPeriodeEvent::subcategorie_id,
                   &IndelingGetWhereIsContentInPeriodeEvent::request>;
using SubindelingGetWhereIsContentCommand =
    ServiceCommand<&IWhereIsContentService::localGetSubindelingWhereIsContent,
                   &SubindelingGetWhereIsContentEvent::hoofdcategorie_code,
                   &SubindelingGetWhereIsContentEvent::indeling_id,
                   &SubindelingGetWhereIsContentEvent::request>;
using LokatieGetWhereIsContentCommand =
    ServiceCommand<&IWhereIsContentService::localGetLokatieWhereIsContent,
                   &LokatieGetWhereIsContentEvent::hoofdcategorie_code,
                   &LokatieGetWhereIsContentEvent::filter, &LokatieGetWhereIsContentEvent::request>;

} // namespace kelvaro
