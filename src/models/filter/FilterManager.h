#pragma once

#include "models/filter/ContentAgendaFilter.h"
#include "models/filter/KindFilters.h"

namespace kelvaro {

/// Owns the filters of the eight kinds and of the search results, finds them by main-category
/// code and writes their levels.
class FilterManager : public framework::Actor
{
public:
    using Actor::Actor;

    /// Gives every filter its code, label and default, then reports STATUS_FILTERS_INITIALIZED.
    void initialize(ApplicationModel &model);

    /// None for a code that has no filter, such as "EVENEMENT".
    ContentFilter *getFilter(const QString &code) const;
    /// Reloads the list of that code.
    void filterCollection(const QString &code) const;
    void filterCollections() const;
    /// Clears the eight kinds' levels and picks; the search results keep theirs.
    void resetAllFilters() const;

    // Through the filter's own writers, so that the classification levels are tested.
    void setFilterSubcategorie(const QString &code, const std::shared_ptr<SubcategorieVO> &value);
    void setFilterIndeling(const QString &code, const std::shared_ptr<IndelingVO> &value);
    void setFilterSubindeling(const QString &code, const std::shared_ptr<SubindelingVO> &value);
    void setFilterLokatie(const QString &code, const std::shared_ptr<LokatieVO> &value);
    void setFilterVerhuurtype(const std::shared_ptr<VerhuurtypeVO> &value);

    /// Empty for a code that has no filter.
    QString getCurrentFilterInfoLabel1(const QString &code) const;
    QString getCurrentFilterInfoLabel2(const QString &code) const;
    QString getCurrentFilterInfoLabel3(const QString &code) const;

    ContentOvernachtenFilter &contentOvernachtenFilter = inject<ContentOvernachtenFilter>();
    ContentEtenEnDrinkenFilter &contentEtenEnDrinkenFilter = inject<ContentEtenEnDrinkenFilter>();
    ContentBedrijvenFilter &contentBedrijvenFilter = inject<ContentBedrijvenFilter>();
    ContentWinkelenFilter &contentWinkelenFilter = inject<ContentWinkelenFilter>();
    ContentAgendaFilter &contentAgendaFilter = inject<ContentAgendaFilter>();
    ContentActiviteitenFilter &contentActiviteitenFilter = inject<ContentActiviteitenFilter>();
    ContentHulpdienstenFilter &contentHulpdienstenFilter = inject<ContentHulpdienstenFilter>();
    ContentOverVorlaFilter &contentOverVorlaFilter = inject<ContentOverVorlaFilter>();
    ContentZoekResultatenFilter &contentZoekResultatenFilter =
        inject<ContentZoekResultatenFilter>();

private:
    struct Entry
    {
        ContentFilter *filter;
        QLatin1String code;
        QLatin1String label;
    };
    /// The nine, in the order of initialisation; the search results last.
    std::array<Entry, 9> entries() const;

    QString labelOf(const QString &code, QString (ContentFilter::*line)() const) const;

    template<typename Writer, typename Value>
    void write(const QString &code, Writer writer, const Value &value) const
    {
        if (ContentFilter *filter = getFilter(code))
            (filter->*writer)(value);
    }
};

} // namespace kelvaro
