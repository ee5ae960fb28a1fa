/*
 * Sets up the seven reference services and holds no loading logic itself. A descriptor starts in
 * named(), which derives the source and the table from one word; level() and quietWhenEmpty() take
 * it by value and return it with settings changed, so the calls can be nested inside a
 * constructor's initialiser. Each constructor hands its base class the result together with the
 * model collection that belongs to the table.
 */
#include "services/reference/ReferenceServices.h"

#include "models/ApplicationModel.h"
#include "models/sync/TableChecker.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

using enum Data;
using enum TableName;

/// A table that is fetched whole: "Lokatie" is the table lokatie of the source LokatieService.
TableDescriptor named(const QString &name, const record::Type &type, Data data, TableName table)
{
    // The descriptor keeps only the address of the type, so the caller must pass an object that
    // outlives it, never a temporary.
    return {
        .service = name + u"Service"_s,
        .destination = {name.toLower()},
        .type = &type,
        .dataName = data,
        .tableName = table,
    };
}

/// A level of the category tree that can be fetched by stamp, and whose rows the feed lists.
TableDescriptor level(TableDescriptor descriptor, bool (TableChecker::*isEmpty)() const)
{
    // The check must be the one for this very table. All such checks share one signature, so the
    // compiler does not notice when a level is given another level's check.
    descriptor.fetchChanges = {u"getUpdatedData"_s, isEmpty};
    // Both parts come from the table name: subcategorie gives the column subcategorie_id and the
    // feed's name SUBCATEGORIE. The destination must therefore be filled in before this runs.
    descriptor.deletions = {descriptor.destination.table + u"_id"_s,
                            descriptor.destination.table.toUpper()};
    return descriptor;
}

/// A table whose empty load tells nobody: an empty lowest level is no reason to refresh.
TableDescriptor quietWhenEmpty(TableDescriptor descriptor)
{
    descriptor.reportsEmptyLoad = false;
    return descriptor;
}

// Lets the constructors reach the model while they initialise their base class, when the service
// has no members to take it from.
ApplicationModel &modelOf(framework::Injector &injector)
{
    return injector.get<ApplicationModel>();
}

} // namespace

HoofdcategorieService::HoofdcategorieService(framework::Injector &injector)
    : ReferenceService(injector,
                       named(u"Hoofdcategorie"_s, HoofdcategorieVO::type(), DATA_HOOFD_CATEGORIE,
                             TABLE_NAME_HOOFDCATEGORIE),
                       modelOf(injector).hoofdcategorieCollection)
{
}

BungalowparkService::BungalowparkService(framework::Injector &injector)
    : ReferenceService(injector,
                       named(u"Bungalowpark"_s, BungalowparkVO::type(), DATA_BUNGALOWPARK,
                             TABLE_NAME_BUNGALOWPARK),
                       modelOf(injector).bungalowparkCollection)
{
}

// Lowering the name puts in no underscore: the table is appartementencomplex, in one word. A table
// name with an underscore could not be derived this way.
AppartementencomplexService::AppartementencomplexService(framework::Injector &injector)
    : ReferenceService(injector,
                       named(u"Appartementencomplex"_s, AppartementencomplexVO::type(),
                             DATA_APPARTEMENTENCOMPLEX, TABLE_NAME_APPARTEMENTENCOMPLEX),
                       modelOf(injector).appartementencomplexCollection)
{
}

// The calls work from the inside out: named() supplies the table name from which level() then
// derives the deletion column.
SubcategorieService::SubcategorieService(framework::Injector &injector)
    : CategorieLevelService(injector,
                            level(named(u"Subcategorie"_s, SubcategorieVO::type(),
                                        DATA_SUB_CATEGORIE, TABLE_NAME_SUBCATEGORIE),
                                  &TableChecker::isSubcategorieEmpty),
                            modelOf(injector).subcategorieCollection)
{
}

IndelingService::IndelingService(framework::Injector &injector)
    : CategorieLevelService(
        injector,
        level(named(u"Indeling"_s, IndelingVO::type(), DATA_INDELING, TABLE_NAME_INDELING),
              &TableChecker::isIndelingEmpty),
        modelOf(injector).indelingCollection)
{
}

// Not passed through level(), unlike the two levels above it, so no call for changes and no
// deletions are set here.
SubindelingService::SubindelingService(framework::Injector &injector)
    : ReferenceService(injector,
                       quietWhenEmpty(named(u"Subindeling"_s, SubindelingVO::type(),
                                            DATA_SUBINDELING, TABLE_NAME_SUBINDELING)),
                       modelOf(injector).subindelingCollection)
{
}

// An empty load keeps the descriptor's default here, since only Subindeling is made quiet.
LokatieService::LokatieService(framework::Injector &injector)
    : ReferenceService(injector,
                       named(u"Lokatie"_s, LokatieVO::type(), DATA_LOKATIE, TABLE_NAME_LOKATIE),
                       modelOf(injector).lokatieCollection)
{
}

} // namespace kelvaro
