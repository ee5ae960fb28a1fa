#pragma once

#include "messages/sync/DataEvents.h"
#include "vo/search/FoundContentVO.h"

#include <optional>

namespace kelvaro {

/// A kind's answer to one word of a search.
struct ContentSearchedEvent
{
    QString hoofdcategorie_code;
    /// None, not an empty list, when the query found nothing.
    std::optional<record::List<FoundContentVO>> arrayOfIds;
    /// The pattern that was asked for.
    QString argument;
    ReadRequest request = 0;
};

/// The agenda's answer to one word of a search.
struct ContentAgendaSearchedEvent
{
    std::optional<record::List<FoundContentVO>> arrayOfIds;
};

struct ShowProgressEvent
{};

struct HideProgressEvent
{};

struct ShowNietsGevondenEvent
{
    /// The search covered every kind; else only the current one.
    bool alle_hoofdcategorieen = false;
};

/// A search within one kind has ended; that kind's list shows what it found.
struct ContentShowSearchResultsEvent
{};

} // namespace kelvaro
