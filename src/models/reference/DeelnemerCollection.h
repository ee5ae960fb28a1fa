#pragma once

#include "models/TableCollection.h"
#include "vo/reference/DeelnemerVO.h"

namespace kelvaro {

/// Participants by surname. The screens do not use it: they read one participant at a time.
class DeelnemerCollection : public TableCollection<DeelnemerVO, &DeelnemerVO::deelnemer_id>
{
public:
    using TableCollection::TableCollection;

    void setSource(const Rows &rows) override;
    void linkObjects() override;
    void sortCollection() override;

    const Row &huidigeDeelnemer() const { return huidige(); }
    void createNewDeelnemer() { setHuidige(makeNew<DeelnemerVO>()); }

    // These three drop the filter, so that a list shows what they find.
    Row getItemByID(quint32 id);
    /// -1 when no participant has that id.
    qsizetype getIndexByID(quint32 id);
    Row getItemByEmailadres(const QString &email);

    Row getItemByIdWithoutResetFilters(quint32 id) const
    {
        return TableCollection::getItemByID(id);
    }
    void filterCollectionByEmail(const QString &text);

    qsizetype aantal() const { return source().size(); }
    qsizetype getAantalGeregistreerd() const;
    void setHoeveelheidContent(const QList<ContentHoeveelheidVO> &counts);
};

} // namespace kelvaro
