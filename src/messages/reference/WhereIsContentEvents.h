#pragma once

#include "messages/sync/DataEvents.h"

#include <QString>

namespace kelvaro {

class ContentFilter;

// The selection screens ask which rows of a level hold listings. A filter lives for the run. The
// answer, or the ReadFailedEvent, carries the request's number.

struct SubcategorieGetWhereIsContentEvent
{
    QString hoofdcategorie_code;
    ReadRequest request = 0;
};

/// Also applies the temporary period of the agenda's filter.
struct SubcategorieGetWhereIsContentInPeriodeEvent
{
    ContentFilter *filter = nullptr;
    ReadRequest request = 0;
};

struct IndelingGetWhereIsContentEvent
{
    QString hoofdcategorie_code;
    quint32 subcategorie_id = 0;
    ReadRequest request = 0;
};

/// Also applies the temporary period of the agenda's filter.
struct IndelingGetWhereIsContentInPeriodeEvent
{
    ContentFilter *filter = nullptr;
    quint32 subcategorie_id = 0;
    ReadRequest request = 0;
};

struct SubindelingGetWhereIsContentEvent
{
    QString hoofdcategorie_code;
    quint32 indeling_id = 0;
    ReadRequest request = 0;
};

/// Asks under the filter's temporary picks.
struct LokatieGetWhereIsContentEvent
{
    QString hoofdcategorie_code;
    ContentFilter *filter = nullptr;
    ReadRequest request = 0;
};

// The answer stands in the model's filtered collection of that level.

struct SubcategorieFilteredLoadedEvent
{
    ReadRequest request = 0;
};

struct IndelingFilteredLoadedEvent
{
    ReadRequest request = 0;
};

struct SubindelingFilteredLoadedEvent
{
    ReadRequest request = 0;
};

struct LokatieFilteredLoadedEvent
{
    ReadRequest request = 0;
};

} // namespace kelvaro
