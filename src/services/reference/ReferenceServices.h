/*
 * Joins each reference table's service to the in-memory collection that its rows are loaded into.
 * ReferenceService adds the load to what TableService brings, and CategorieLevelService adds the
 * delete check on top; both go through the inherited m_table. The concrete classes choose an
 * interface and a collection type, and their constructors take nothing but the injector.
 */
#pragma once

#include "models/reference/CategorieCollections.h"
#include "models/reference/PlaatsCollections.h"
#include "services/reference/IReferenceServices.h"
#include "services/sync/TableService.h"

namespace kelvaro {

/// The service of a table that the load chain reads whole into `Collection`.
template<typename Interface, typename Collection>
class ReferenceService : public TableService<Interface>
{
public:
    // Each call hands over the same collection. `this->` is required: m_table sits in a base that
    // depends on the template parameter, where a bare name would not be looked up.
    void localGetAll() override { this->m_table.loadInto(m_collection); }

protected:
    // Protected, so that a service comes into being only through a derived class that supplies its
    // descriptor and collection.
    ReferenceService(framework::Injector &injector, TableDescriptor descriptor,
                     Collection &collection)
        : TableService<Interface>(injector, std::move(descriptor))
        , m_collection(collection)
    {
    }

private:
    // Not owned and never rebound, so the collection has to outlive the service.
    Collection &m_collection;
};

/// A level of the category tree that also has a delete check.
template<typename Interface, typename Collection>
class CategorieLevelService : public ReferenceService<Interface, Collection>
{
public:
    void localDeleteCheck() override { this->m_table.deleteCheck(); }

protected:
    using ReferenceService<Interface, Collection>::ReferenceService;
};

// The members of the family differ only in their descriptors.

class HoofdcategorieService final
    : public ReferenceService<IHoofdcategorieService, HoofdcategorieCollection>
{
public:
    explicit HoofdcategorieService(framework::Injector &injector);
};

class BungalowparkService final
    : public ReferenceService<IBungalowparkService, BungalowparkCollection>
{
public:
    explicit BungalowparkService(framework::Injector &injector);
};

class AppartementencomplexService final
    : public ReferenceService<IAppartementencomplexService, AppartementencomplexCollection>
{
public:
    explicit AppartementencomplexService(framework::Injector &injector);
};

class SubcategorieService final
    : public CategorieLevelService<ISubcategorieService, SubcategorieCollection>
{
public:
    explicit SubcategorieService(framework::Injector &injector);
};

class IndelingService final : public CategorieLevelService<IIndelingService, IndelingCollection>
{
public:
    explicit IndelingService(framework::Injector &injector);
};

class SubindelingService final : public ReferenceService<ISubindelingService, SubindelingCollection>
{
public:
    explicit SubindelingService(framework::Injector &injector);
};

class LokatieService final : public ReferenceService<ILokatieService, LokatieCollection>
{
public:
    explicit LokatieService(framework::Injector &injector);
};

} // namespace kelvaro
