#pragma once

#include "vo/Fields.h"

namespace kelvaro {

/// What the four levels of the category tree share. Id 0 means none in a stored record, and "all"
/// in the row that heads a selection list.
struct CategorieVO : record::Record
{
    quint32 hoofdcategorie_id = 0;
    /// The only name that is shown.
    QString benaming_nl;
    QString benaming_en;
    QString benaming_du;
    bool nieuw = false;
};

struct HoofdcategorieVO : CategorieVO
{
    /// One of the codes of Constants.
    QString code;
    quint32 volgnummer = 0;
    /// Set by the subcategory link.
    bool heeftSubcategorieen = false;

    static const record::Type &type();
    QVariantMap toParamObject() const;
};

/// What the three levels below the main category share.
struct OnderCategorieVO : CategorieVO
{
    quint32 subcategorie_id = 0;
    /// Whether the choice of a location follows the choice of this node.
    QString lokatie_relevant = NEE;
    /// Set by the level's link.
    QString hoofdcategorie_code;

    KELVARO_JA_NEE(lokatie_relevant, lokatieIsRelevant, setLokatieIsRelevant)
};

struct SubcategorieVO : OnderCategorieVO
{
    static constexpr QLatin1String CODE_AED{"AED"};
    static constexpr QLatin1String CODE_VERVOER{"VERVOER"};
    static constexpr QLatin1String CODE_VERHUURBEMIDDELING{"VERHUURBEMIDDELING"};

    QString code;
    quint32 volgnummer = 0;
    QString verhuurbemiddeling_relevant = NEE;
    QString last_minute_relevant = NEE;
    QString aktie_van_de_dag_relevant = NEE;

    // The server sends these, but the table does not hold them.
    QString indelingen_optioneel = NEE;
    QString indelingen_meerdere_keuzes_mogelijk = NEE;
    QString bungalowpark_relevant = NEE;
    QString appartementencomplex_relevant = NEE;
    QString heeft_content = JA;

    /// Set by the classification link, or computed by a where-is-content query.
    bool heeft_indeling = false;

    static const record::Type &type();
    QVariantMap toParamObject() const;

    KELVARO_JA_NEE(verhuurbemiddeling_relevant, verhuurbemiddelingIsRelevant,
                   setVerhuurbemiddelingIsRelevant)
    KELVARO_JA_NEE(last_minute_relevant, lastMinuteIsRelevant, setLastMinuteIsRelevant)
    KELVARO_JA_NEE(aktie_van_de_dag_relevant, aktieVanDeDagIsRelevant, setAktieVanDeDagIsRelevant)
    KELVARO_JA_NEE(indelingen_optioneel, indelingenOptioneel, setIndelingenOptioneel)
    KELVARO_JA_NEE(indelingen_meerdere_keuzes_mogelijk, indelingenMeerdereKeuzesMogelijk,
                   setIndelingenMeerdereKeuzesMogelijk)
    KELVARO_JA_NEE(bungalowpark_relevant, bungalowparkIsRelevant, setBungalowparkIsRelevant)
    KELVARO_JA_NEE(appartementencomplex_relevant, appartementencomplexIsRelevant,
                   setAppartementencomplexIsRelevant)
    bool heeftContent() const { return heeft_content == JA; }
};

struct IndelingVO : OnderCategorieVO
{
    static constexpr QLatin1String CODE_BUSDIENST{"BUSDIENST"};
    static constexpr QLatin1String CODE_TAXI{"TAXI"};

    quint32 indeling_id = 0;
    /// Signed: "Geen keuze" has -1 and precedes every stored row.
    int volgnummer = 0;
    QString code;

    /// The subcategory's name, set by the classification link.
    QString subcategorie;
    /// Set by the sub-classification link, or computed by a where-is-content query.
    bool heeft_subindeling = false;
    bool isFreeToDelete = false;
    bool isSelected = false;

    static const record::Type &type();
    QVariantMap toParamObject() const;
};

struct SubindelingVO : OnderCategorieVO
{
    quint32 subindeling_id = 0;
    quint32 indeling_id = 0;
    quint32 volgnummer = 0;

    // The names of the levels above, set by the sub-classification link.
    QString subcategorie;
    QString indeling;
    bool isFreeToDelete = false;

    static const record::Type &type();
    QVariantMap toParamObject() const;
};

} // namespace kelvaro
