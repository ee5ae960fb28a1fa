/*
 * Registers the where-is-content service behind its interface and ties each request event to its
 * own command, by the level of the tree or the location that is asked about.
 */
#include "app/ContextMain.h"
#include "controller/reference/WhereIsContentCommands.h"
#include "services/reference/WhereIsContentService.h"

namespace kelvaro {

void ContextMain::wireWhereIsContent()
{
    m_injector.mapSingleton<IWhereIsContentService, WhereIsContentService>();

    m_commands.mapEvent<SubcategorieGetWhereIsContentEvent, SubcategorieGetWhereIsContentCommand>();
    m_commands.mapEvent<SubcategorieGetWhereIsContentInPeriodeEvent,
                        SubcategorieGetWhereIsContentInPeriodeCommand>();
    m_commands.mapEvent<IndelingGetWhereIsContentEvent, IndelingGetWhereIsContentCommand>();
    m_commands.mapEvent<IndelingGetWhereIsContentInPeriodeEvent,
                        IndelingGetWhereIsContentInPeriodeCommand>();
    // Subindeling and lokatie have one request each; only subcategorie and indeling also have a
    // variant for a period.
    m_commands.mapEvent<SubindelingGetWhereIsContentEvent, SubindelingGetWhereIsContentCommand>();
    m_commands.mapEvent<LokatieGetWhereIsContentEvent, LokatieGetWhereIsContentCommand>();
}

} // namespace kelvaro
