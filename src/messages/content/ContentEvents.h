#pragma once

#include "framework/Signal.h"
#include "messages/sync/DataEvents.h"

#include <QString>

// Requests for listings, and the answers of the content services. An id list is "(", ids in
// decimal joined by "," and ")"; its read appends it to the statement, so it holds nothing else.
namespace kelvaro {

class ContentFilter;
class ContentCollection;
struct ContentVO;

/// The general filter query of a kind; when it finds rows the kind's own query follows.
struct ContentReloadEvent
{
    QString hoofdcategorie_code;
    ContentFilter *filter = nullptr;
};

struct ContentSpecifiekReloadEvent
{
    QString hoofdcategorie_code;
    ContentFilter *filter = nullptr;
};

/// Its ContentCollectedEvent, or the ReadFailedEvent of either half, carries `request`.
struct ContentGetByIdEvent
{
    QString hoofdcategorie_code;
    QString idString = QStringLiteral("()");
    ReadRequest request = 0;
    /// False for the rows of a list of results, which read their thumbnails as they are shown.
    bool withThumbnails = true;
};

/// Asks a kind's service for its rows of some listings. That of the special events reads them all.
struct ContentSpecifiekGetByIDEvent
{
    QString hoofdcategorie_code;
    QString idString = QStringLiteral("");
    /// That of the ContentGetByIdEvent whose second half this is.
    ReadRequest request = 0;
};

struct ContentSpecifiekGetAllEvent
{
    QString hoofdcategorie_code;
};

struct ContentGetAllEvent
{};

/// Carries a main-category code.
struct ContentSpecifiekGetAllFromServerSignal : framework::Signal<QString>
{};

/// The collection that has just been refilled.
struct ContentFilteredEvent
{
    QString hoofdcategorie_code;
    ContentCollection *collection = nullptr;
};

/// A read by id list has put that main category's records into its kind collection.
struct ContentCollectedEvent
{
    QString hoofdcategorie_code;
    ReadRequest request = 0;
};

/// A kind's listings that match one search word: the word with "%" before and after it. Its
/// ContentSearchedEvent, or its ReadFailedEvent, carries `request`.
struct ContentSpecifiekGetBySearchArgumentEvent
{
    QString hoofdcategorie_code;
    QString argument;
    ReadRequest request = 0;
};

/// A search over one main category as a whole. Nothing sends it.
struct ContentGetBySearchArgumentEvent
{
    QString hoofdcategorie_code;
    QString argument;
};

/// The listing that a special-event slide asked for by id.
struct ContentEvenementCollectedEvent
{
    std::shared_ptr<ContentVO> content;
};

/// The main menu announces the category that a tile chose, once its filter bar shows. Nothing
/// listens.
struct ContentStopEventListeningExceptEvent
{
    QString hoofdcategorie_code;
};

struct ContentStartEventListeningEvent
{
    QString hoofdcategorie_code;
};

} // namespace kelvaro
