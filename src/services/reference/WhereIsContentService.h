#pragma once

#include "services/reference/IWhereIsContentService.h"
#include "services/sync/TableFrame.h"

namespace kelvaro {

class ApplicationModel;
class ContentAgendaFilter;

class WhereIsContentService final : public framework::Actor, public IWhereIsContentService
{
public:
    using Actor::Actor;

    void localGetSubcategorieWhereIsContent(const QString &hoofdcategorie_code,
                                            ReadRequest request) override;
    void localGetSubcategorieWhereIsContentInPeriode(ContentFilter *filter,
                                                     ReadRequest request) override;
    void localGetIndelingWhereIsContent(const QString &hoofdcategorie_code, quint32 subcategorie_id,
                                        ReadRequest request) override;
    void localGetIndelingWhereIsContentInPeriode(ContentFilter *filter, quint32 subcategorie_id,
                                                 ReadRequest request) override;
    void localGetSubindelingWhereIsContent(const QString &hoofdcategorie_code, quint32 indeling_id,
                                           ReadRequest request) override;
    void localGetLokatieWhereIsContent(const QString &hoofdcategorie_code, ContentFilter *filter,
                                       ReadRequest request) override;

private:
    /// The listings that a query counts: a statement, and the parameters that it names.
    struct Listings
    {
        const char *statement;
        sql::Parameters parameters;
    };
    static Listings ofHoofdcategorie(const QString &hoofdcategorie_code);
    /// The picked period becomes the period in force first, also when none is picked.
    static Listings inPeriode(ContentAgendaFilter &filter);

    /// Runs the level's statement over the listings into its filtered collection, and announces
    /// the answer to `request`.
    template<typename Answer, typename Collection>
    void answer(TableFrame &level, const char *statement, Listings listings,
                const sql::Parameters &parameters, Collection &collection, ReadRequest request);

    ApplicationModel &m_model = inject<ApplicationModel>();
    // The failures are told in the names of the levels' services.
    TableFrame m_subcategorie{injector(), {.service = QStringLiteral("SubcategorieService")}};
    TableFrame m_indeling{injector(), {.service = QStringLiteral("IndelingService")}};
    TableFrame m_subindeling{injector(), {.service = QStringLiteral("SubindelingService")}};
    TableFrame m_lokatie{injector(), {.service = QStringLiteral("LokatieService")}};
};

} // namespace kelvaro
