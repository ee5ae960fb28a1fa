#pragma once

#include "framework/Actor.h"

#include <QString>

#include <memory>

namespace kelvaro {

class ApplicationModel;
struct IndelingVO;
struct LokatieVO;
struct SubcategorieVO;
struct SubindelingVO;

/// The narrowing of one main category's list: a subcategory, a classification, a
/// sub-classification and a location, each optional, and the picks that the selection screens
/// collect before they are applied. A level that is not set means any; its id reads 0. The records
/// belong to the reference collections.
class ContentFilter : public framework::Actor
{
public:
    static constexpr QLatin1String LABEL_KIES_CATEGORIE{"Kies Categorie"};
    static constexpr QLatin1String LABEL_KIES_INDELING{"Kies Indeling"};
    static constexpr QLatin1String LABEL_KIES_SUBINDELING{"Kies Sub-Indeling"};
    static constexpr QLatin1String LABEL_KIES_LOKATIE{"Kies Lokatie"};
    static constexpr QStringView LABEL_ALLE_CATEGORIEEN{u"Alle Categorieën"};
    static constexpr QLatin1String SEPARATOR{" / "};

    using Actor::Actor;

    /// Stores the three, then applies the server's default for the code.
    void initialize(ApplicationModel &model, const QString &code, const QString &label);
    /// Takes the default subcategory and location of the code, if the server gave one; the
    /// classification levels are tested again against the new subcategory.
    virtual void setStandardFilter();
    /// Clears the four levels and the four picks. The code, label and switches stay.
    virtual void reset();
    /// A subcategory is applied.
    bool isActiefGeweest() const { return m_subcategorie != nullptr; }
    /// Has the kind's services reload its list under this filter.
    virtual void filter();

    virtual QString getCurrentFilterInfoLabel1() const;
    /// The applied path, or "Alle Categorieën".
    virtual QString getCurrentFilterInfoLabel2() const;
    virtual QString getCurrentFilterInfoLabel3() const;
    virtual QString getCurrentFilterInfoLabel4() const;

    const QString &hoofdcategorie() const { return m_hoofdcategorie_code; }
    void setHoofdcategorie(const QString &code) { m_hoofdcategorie_code = code; }
    const QString &hoofdcategorieLabel() const { return m_hoofdcategorie_label; }
    ApplicationModel *model() const { return m_model; }

    quint32 subcategorieID() const;
    quint32 indelingID() const;
    quint32 subindelingID() const;
    quint32 lokatieID() const;
    quint32 tempSubcategorieID() const;
    quint32 tempIndelingID() const;
    quint32 tempSubindelingID() const;
    quint32 tempLokatieID() const;

    QString subcategorieLabel() const;
    QString indelingLabel() const;
    QString subindelingLabel() const;
    QString lokatieLabel() const;

    const std::shared_ptr<SubcategorieVO> &subcategorie() const { return m_subcategorie; }
    /// Leaves the classification levels as they are.
    void setSubcategorie(const std::shared_ptr<SubcategorieVO> &value) { m_subcategorie = value; }
    const std::shared_ptr<LokatieVO> &lokatie() const { return m_lokatie; }
    void setLokatie(const std::shared_ptr<LokatieVO> &value) { m_lokatie = value; }
    const std::shared_ptr<IndelingVO> &indeling() const { return m_indeling; }
    /// Kept only if it belongs to the applied subcategory; otherwise the level becomes none.
    void setIndeling(const std::shared_ptr<IndelingVO> &value);
    const std::shared_ptr<SubindelingVO> &subindeling() const { return m_subindeling; }
    /// Kept only if it belongs to the applied subcategory; otherwise the level becomes none.
    void setSubindeling(const std::shared_ptr<SubindelingVO> &value);

    // The selection screens' picks in progress; unguarded.
    std::shared_ptr<LokatieVO> tempLokatie;
    std::shared_ptr<SubcategorieVO> tempSubcategorie;
    std::shared_ptr<IndelingVO> tempIndeling;
    std::shared_ptr<SubindelingVO> tempSubindeling;

protected:
    /// The label followed by `suffix` when the switch reads exactly "JA".
    QString labelWithSwitch(const QString &schakelaar, QLatin1String suffix) const;

private:
    QString m_hoofdcategorie_code;
    QString m_hoofdcategorie_label;
    std::shared_ptr<LokatieVO> m_lokatie;
    std::shared_ptr<SubcategorieVO> m_subcategorie;
    std::shared_ptr<IndelingVO> m_indeling;
    std::shared_ptr<SubindelingVO> m_subindeling;
    ApplicationModel *m_model = nullptr;
};

} // namespace kelvaro
