#pragma once

#include "views/shell/PopupMediator.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtQml/qqml.h>

#include <memory>
#include <vector>

namespace kelvaro {

class ContentFilter;
struct SubcategorieVO;

/// What sets one kind's in-list filter popup apart.
struct FilterPopupKind
{
    QLatin1String code;
    /// The temporary picks start from the filter's current ones also before the first display.
    bool copiesStandard = true;
    /// The location list starts with "Alle Lokaties".
    bool alleLokaties = true;
    /// "Filteren" also sets the rental type, which nothing chooses.
    bool verhuurtype = false;
};

/// A chooser as the filter popup shows it.
struct ShownChooser
{
    Q_GADGET
    QML_VALUE_TYPE(shownChooser)
    /// The chooser's name, which its taps hand back.
    Q_PROPERTY(QString name MEMBER name)
    /// The current choice; empty for none.
    Q_PROPERTY(QString label MEMBER label)
    /// Whether its drop-down shows.
    Q_PROPERTY(bool open MEMBER open)
    Q_PROPERTY(QStringList items MEMBER items)

public:
    QString name;
    QString label;
    bool open = false;
    QStringList items;
};

/// A popup over a list that narrows it with drop-down choosers: subcategory, location when the
/// subcategory makes it relevant, classification when it has them. Choices are the filter's
/// temporary picks until "Filteren" applies them and reloads the list.
class ContentFilterMediator : public kelvaro::PopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    /// Each chooser in the order it was added.
    Q_PROPERTY(QList<kelvaro::ShownChooser> choosers READ choosers NOTIFY changed)

public:
    ContentFilterMediator(framework::Injector &injector, const FilterPopupKind &kind);
    ~ContentFilterMediator() override;

    QList<ShownChooser> choosers() const;
    bool hasChooser(const QString &name) const { return findChooser(name) != nullptr; }

    Q_INVOKABLE void toggleChooser(const QString &name);
    /// Picks an item of the chooser's list, which closes its drop-down.
    Q_INVOKABLE void choose(const QString &name, int index);
    Q_INVOKABLE void btnFilterClick();
    Q_INVOKABLE void btnCancelClick();

Q_SIGNALS:
    void changed();

protected:
    void onRegister() override;

    /// A chooser of the kind's own, after the family's, which keeps its place there.
    void addOwnChooser(const QString &name, const QStringList &items);
    void setChooserLabel(const QString &name, const QString &label);
    /// The kind's own chooser has closed, with the index of its picked item, or -1.
    virtual void ownChooserClosed(const QString &name, int picked)
    {
        Q_UNUSED(name);
        Q_UNUSED(picked);
    }
    /// After the family has shown the filter's current choices.
    virtual void displayOwnFilters() {}
    /// On "Filteren", before the family's choices are applied.
    virtual void applyOwnFilters() {}

private:
    struct Chooser;

    Chooser *findChooser(const QString &name) const;
    void addChooser(const QString &name, bool own = false);
    void removeChooser(const QString &name);
    void displayFilters();
    void addOrRemoveFilters(const SubcategorieVO *subcategorie);
    void fillLokaties();
    void onChooserClosed(Chooser &chooser);

    const FilterPopupKind &m_kind;
    ContentFilter *m_filter = nullptr;
    std::vector<std::unique_ptr<Chooser>> m_choosers;
};

/// The popup of one kind, as its FilterPopupKind describes it.
template<const FilterPopupKind &kind>
class KindFilterMediator final : public ContentFilterMediator
{
public:
    explicit KindFilterMediator(framework::Injector &injector)
        : ContentFilterMediator(injector, kind)
    {
    }
};

namespace filterPopups {
extern const FilterPopupKind overnachten;
extern const FilterPopupKind etenEnDrinken;
extern const FilterPopupKind bedrijven;
extern const FilterPopupKind winkelen;
extern const FilterPopupKind activiteiten;
extern const FilterPopupKind hulpdiensten;
extern const FilterPopupKind overVorla;
extern const FilterPopupKind zoekResultaten;
} // namespace filterPopups

using ContentOvernachtenFilterMediator = KindFilterMediator<filterPopups::overnachten>;
using ContentEtenEnDrinkenFilterMediator = KindFilterMediator<filterPopups::etenEnDrinken>;
using ContentBedrijvenFilterMediator = KindFilterMediator<filterPopups::bedrijven>;
using ContentWinkelenFilterMediator = KindFilterMediator<filterPopups::winkelen>;
using ContentActiviteitenFilterMediator = KindFilterMediator<filterPopups::activiteiten>;
using ContentHulpdienstenFilterMediator = KindFilterMediator<filterPopups::hulpdiensten>;
using ContentOverVorlaFilterMediator = KindFilterMediator<filterPopups::overVorla>;
using ContentZoekResultatenFilterMediator = KindFilterMediator<filterPopups::zoekResultaten>;

} // namespace kelvaro
