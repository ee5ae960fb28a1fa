/*
 * Holds the applied levels of one category's list and answers with their ids and labels.
 * initialize() stores the code before setStandardFilter() looks the default up by it; until a
 * model is set, no default is applied. Writing a level or a pick changes only this object:
 * filter() has to follow before the list is asked to reload. The picks in the temp fields are
 * separate from the applied levels, and no method here copies one to the other.
 */
#include "models/filter/ContentFilter.h"

#include "messages/content/ContentEvents.h"
#include "models/ApplicationModel.h"
#include "models/filter/ContentStandaardFilterCollection.h"
#include "models/reference/CategorieCollections.h"
#include "models/reference/PlaatsCollections.h"

namespace kelvaro {
namespace {

// Owner is deduced apart from R, because a pointer to a member that a base struct declares has the
// base as its class.
template<typename R, typename Owner>
quint32 idOf(const std::shared_ptr<R> &row, quint32 Owner::*id)
{
    return row ? (*row).*id : 0;
}

// Two cases stay apart: no record gives the prompt, while a record whose name is null gives an
// empty text that is not null.
template<typename R, typename Owner>
QString nameOr(const std::shared_ptr<R> &row, QString Owner::*name, QLatin1String otherwise)
{
    if (!row)
        return otherwise;
    const QString &text = (*row).*name;
    return text.isNull() ? QStringLiteral("") : text;
}

/// The node hangs below the applied subcategory.
template<typename R>
bool belongsTo(const std::shared_ptr<R> &node, const std::shared_ptr<SubcategorieVO> &parent)
{
    return node && parent && node->subcategorie_id == parent->subcategorie_id;
}

} // namespace

void ContentFilter::initialize(ApplicationModel &model, const QString &code, const QString &label)
{
    m_model = &model;
    m_hoofdcategorie_code = code;
    m_hoofdcategorie_label = label;
    setStandardFilter();
}

void ContentFilter::setStandardFilter()
{
    if (!m_model)
        return;
    const auto standaard =
        m_model->contentStandaardFilterCollection.getItemByCode(hoofdcategorie());
    // Without a default the levels stay as they were; nothing is cleared.
    if (!standaard)
        return;
    // Written before the classification levels below, because belongsTo() compares them with
    // m_subcategorie.
    m_subcategorie = m_model->subcategorieCollection.getItemByID(standaard->subcategorie_id);
    m_lokatie = m_model->lokatieCollection.getItemByID(standaard->lokatie_id);
    // A classification of the subcategory that was applied before would empty the list.
    setIndeling(m_indeling);
    setSubindeling(m_subindeling);
}

// Leaves the levels at none: the default is not applied again and the list is not reloaded.
void ContentFilter::reset()
{
    tempLokatie.reset();
    tempSubcategorie.reset();
    tempIndeling.reset();
    tempSubindeling.reset();
    m_lokatie.reset();
    m_subcategorie.reset();
    m_indeling.reset();
    m_subindeling.reset();
}

void ContentFilter::filter()
{
    dispatch(ContentReloadEvent{hoofdcategorie(), this});
}

QString ContentFilter::getCurrentFilterInfoLabel1() const
{
    return m_hoofdcategorie_label;
}

QString ContentFilter::getCurrentFilterInfoLabel2() const
{
    // Levels that are not set are skipped, so subcategory A with location B gives "A / B".
    QStringList names;
    if (m_subcategorie)
        names.append(m_subcategorie->benaming_nl);
    if (m_indeling)
        names.append(m_indeling->benaming_nl);
    if (m_subindeling)
        names.append(m_subindeling->benaming_nl);
    if (m_lokatie)
        names.append(m_lokatie->benaming);
    return names.isEmpty() ? LABEL_ALLE_CATEGORIEEN.toString() : names.join(SEPARATOR);
}

QString ContentFilter::getCurrentFilterInfoLabel3() const
{
    return QStringLiteral("");
}

QString ContentFilter::getCurrentFilterInfoLabel4() const
{
    return QStringLiteral("");
}

quint32 ContentFilter::subcategorieID() const
{
    return idOf(m_subcategorie, &SubcategorieVO::subcategorie_id);
}

quint32 ContentFilter::indelingID() const
{
    return idOf(m_indeling, &IndelingVO::indeling_id);
}

quint32 ContentFilter::subindelingID() const
{
    return idOf(m_subindeling, &SubindelingVO::subindeling_id);
}

quint32 ContentFilter::lokatieID() const
{
    return idOf(m_lokatie, &LokatieVO::lokatie_id);
}

// A pick is read as it stands: unlike setIndeling(), nothing here tests it against a subcategory.
quint32 ContentFilter::tempSubcategorieID() const
{
    return idOf(tempSubcategorie, &SubcategorieVO::subcategorie_id);
}

quint32 ContentFilter::tempIndelingID() const
{
    return idOf(tempIndeling, &IndelingVO::indeling_id);
}

quint32 ContentFilter::tempSubindelingID() const
{
    return idOf(tempSubindeling, &SubindelingVO::subindeling_id);
}

quint32 ContentFilter::tempLokatieID() const
{
    return idOf(tempLokatie, &LokatieVO::lokatie_id);
}

QString ContentFilter::subcategorieLabel() const
{
    return nameOr(m_subcategorie, &SubcategorieVO::benaming_nl, LABEL_KIES_CATEGORIE);
}

QString ContentFilter::indelingLabel() const
{
    return nameOr(m_indeling, &IndelingVO::benaming_nl, LABEL_KIES_INDELING);
}

QString ContentFilter::subindelingLabel() const
{
    return nameOr(m_subindeling, &SubindelingVO::benaming_nl, LABEL_KIES_SUBINDELING);
}

QString ContentFilter::lokatieLabel() const
{
    return nameOr(m_lokatie, &LokatieVO::benaming, LABEL_KIES_LOKATIE);
}

// With subcategory 3 applied, a record of subcategory 4 becomes none. setSubcategorie() does not
// run this test, so write the subcategory first and the classification after it.
void ContentFilter::setIndeling(const std::shared_ptr<IndelingVO> &value)
{
    m_indeling = belongsTo(value, m_subcategorie) ? value : nullptr;
}

// Tested against the subcategory only, so a change of m_indeling leaves this level as it is.
void ContentFilter::setSubindeling(const std::shared_ptr<SubindelingVO> &value)
{
    m_subindeling = belongsTo(value, m_subcategorie) ? value : nullptr;
}

QString ContentFilter::labelWithSwitch(const QString &schakelaar, QLatin1String suffix) const
{
    return schakelaar == JA ? m_hoofdcategorie_label + suffix : m_hoofdcategorie_label;
}

} // namespace kelvaro
