#pragma once

#include "framework/Signal.h"
#include "vo/Vo.h"

namespace kelvaro {

struct ContentStandaardFilterVO;

struct ContentStandaardFilterLinkSignal : framework::Signal<record::List<ContentStandaardFilterVO>>
{};

class ContentFilter;

/// A filter's levels have changed: the filter bar shows them.
struct UpdateContentFilterInfoEvent
{
    ContentFilter *filter = nullptr;
};

/// The filter bar of that main category is on screen.
struct FilterReadyEvent
{
    QString hoofdcategorie_code;
};

/// Asks the list screen that is shown to open the category selection.
struct ShowFilterEvent
{};

/// The food-and-drink or the agenda service has finished a filtered read.
struct ContentLoadedToInitFilterEvent
{};

} // namespace kelvaro
