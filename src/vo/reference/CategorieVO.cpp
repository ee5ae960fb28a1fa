/*
 * Builds the column lists of the four category levels from one shared template, so that a column
 * common to all is named in one place. For subcategories and classifications, type() adds fields
 * that are read but not stored, and toParamObject() leaves these out; for the other two levels
 * both use the same list. Each description is built once, on the first call of its type().
 */
#include "vo/reference/CategorieVO.h"

namespace kelvaro {
namespace {

/// The columns of a level's table: those of every level, and its own.
template<typename R>
Fields columnsOf(Fields own)
{
    // The shared columns follow the level's own. volgnummer has to be taken from R, because each
    // level declares it itself, IndelingVO as a signed int.
    own += Fields{
        {"hoofdcategorie_id", &R::hoofdcategorie_id},
        {"volgnummer", &R::volgnummer},
        {"benaming_nl", &R::benaming_nl},
        {"benaming_en", &R::benaming_en},
        {"benaming_du", &R::benaming_du},
    };
    // Only the levels below the main category have these two members; with a plain `if` the
    // template would not compile for HoofdcategorieVO.
    if constexpr (std::is_base_of_v<OnderCategorieVO, R>)
        own += Fields{{"subcategorie_id", &R::subcategorie_id},
                      {"lokatie_relevant", &R::lokatie_relevant}};
    return own;
}

Fields subcategorieColumns()
{
    using R = SubcategorieVO;
    return columnsOf<R>({
        {"code", &R::code},
        {"verhuurbemiddeling_relevant", &R::verhuurbemiddeling_relevant},
        {"last_minute_relevant", &R::last_minute_relevant},
        {"aktie_van_de_dag_relevant", &R::aktie_van_de_dag_relevant},
    });
}

Fields indelingColumns()
{
    using R = IndelingVO;
    return columnsOf<R>({{"indeling_id", &R::indeling_id}, {"code", &R::code}});
}

} // namespace

const record::Type &HoofdcategorieVO::type()
{
    using R = HoofdcategorieVO;
    static const auto type =
        record::Type::of<R>("HoofdcategorieVO", columnsOf<R>({{"code", &R::code}}));
    return type;
}

QVariantMap HoofdcategorieVO::toParamObject() const
{
    return paramObject(*this, type().fields());
}

const record::Type &SubcategorieVO::type()
{
    using R = SubcategorieVO;
    // A new field that the table does not hold belongs here; one that it does hold belongs in
    // subcategorieColumns(), or it will be missing from the parameters.
    static const Fields unstored{
        {"indelingen_optioneel", &R::indelingen_optioneel},
        {"indelingen_meerdere_keuzes_mogelijk", &R::indelingen_meerdere_keuzes_mogelijk},
        {"bungalowpark_relevant", &R::bungalowpark_relevant},
        {"appartementencomplex_relevant", &R::appartementencomplex_relevant},
        {"heeft_content", &R::heeft_content},
        {"heeft_indeling", &R::heeft_indeling},
    };
    static const auto type =
        record::Type::of<R>("SubcategorieVO", subcategorieColumns() + unstored);
    return type;
}

QVariantMap SubcategorieVO::toParamObject() const
{
    // type().fields() would also pass on the unstored fields, for which the table has no columns.
    return paramObject(*this, subcategorieColumns());
}

const record::Type &IndelingVO::type()
{
    static const Fields unstored{{"heeft_subindeling", &IndelingVO::heeft_subindeling}};
    static const auto type =
        record::Type::of<IndelingVO>("IndelingVO", indelingColumns() + unstored);
    return type;
}

QVariantMap IndelingVO::toParamObject() const
{
    // Leaves out heeft_subindeling, which type() does list.
    return paramObject(*this, indelingColumns());
}

const record::Type &SubindelingVO::type()
{
    using R = SubindelingVO;
    static const auto type = record::Type::of<R>(
        "SubindelingVO",
        columnsOf<R>({{"subindeling_id", &R::subindeling_id}, {"indeling_id", &R::indeling_id}}));
    return type;
}

QVariantMap SubindelingVO::toParamObject() const
{
    // This level has no unstored fields in its list, so the full list will do.
    return paramObject(*this, type().fields());
}

} // namespace kelvaro
