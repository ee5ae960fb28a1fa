#pragma once

#include <QString>

namespace kelvaro {

class ContentFilter;

// The selection screens ask which rows of a level hold listings. A filter lives for the run.

struct SubcategorieGetWhereIsContentEvent
{
    QString hoofdcategorie_code;
};

/// Also applies the temporary period of the agenda's filter.
struct SubcategorieGetWhereIsContentInPeriodeEvent
{
    ContentFilter *filter = nullptr;
};

struct IndelingGetWhereIsContentEvent
{
    QString hoofdcategorie_code;
    quint32 subcategorie_id = 0;
};

/// Also applies the temporary period of the agenda's filter.
struct IndelingGetWhereIsContentInPeriodeEvent
{
    ContentFilter *filter = nullptr;
    quint32 subcategorie_id = 0;
};

struct SubindelingGetWhereIsContentEvent
{
    QString hoofdcategorie_code;
    quint32 indeling_id = 0;
};

/// Asks under the filter's temporary picks.
struct LokatieGetWhereIsContentEvent
{
    QString hoofdcategorie_code;
    ContentFilter *filter = nullptr;
};

// The answer stands in the model's filtered collection of that level.

struct SubcategorieFilteredLoadedEvent
{};

struct IndelingFilteredLoadedEvent
{};

struct SubindelingFilteredLoadedEvent
{};

struct LokatieFilteredLoadedEvent
{};

} // namespace kelvaro
