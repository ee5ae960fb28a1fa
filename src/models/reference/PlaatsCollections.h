#pragma once

#include "models/TableCollection.h"
#include "vo/reference/PlaatsVO.h"

namespace kelvaro {

class LokatieCollection : public TableCollection<LokatieVO, &LokatieVO::lokatie_id>
{
public:
    using TableCollection::TableCollection;

    /// By name, whatever its case.
    void sortCollection() override;
    void opnemenOptieAlle();
    /// A sorted collection of the same records, headed by "Alle Lokaties" if that is asked for.
    std::unique_ptr<LokatieCollection> getLokaties(bool metOptieAlle) const;
    void createNewLokatie() { setHuidige(makeNew<LokatieVO>()); }
};

/// Parks or complexes by name, closed by the row with id 0 that stands for none of them.
template<typename R, auto id>
class VerblijfCollection : public TableCollection<R, id>
{
public:
    using TableCollection<R, id>::TableCollection;

    void setSource(const record::List<R> &rows) override
    {
        this->take(rows);
        this->m_source.append(std::make_shared<R>());
        this->m_source.last()->benaming = benamingGeen();
        sortCollection();
    }

    void sortCollection() override
    {
        this->sortBy([](const R &row) { return std::pair(row.*id == 0, row.benaming.toUpper()); });
    }

    void createNew() { this->setHuidige(makeNew<R>()); }

private:
    virtual QString benamingGeen() const = 0;
};

class BungalowparkCollection
    : public VerblijfCollection<BungalowparkVO, &BungalowparkVO::bungalowpark_id>
{
    using VerblijfCollection::VerblijfCollection;
    QString benamingGeen() const override { return QStringLiteral("Geen Bungalowpark"); }
};

class AppartementencomplexCollection
    : public VerblijfCollection<AppartementencomplexVO,
                                &AppartementencomplexVO::appartementencomplex_id>
{
    using VerblijfCollection::VerblijfCollection;
    QString benamingGeen() const override { return QStringLiteral("Geen Appartementencomplex"); }
};

} // namespace kelvaro
