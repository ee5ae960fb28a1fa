#pragma once

#include "framework/Signal.h"
#include "vo/Vo.h"

namespace kelvaro {

struct ContentStandaardFilterVO;

struct ContentStandaardFilterLinkSignal : framework::Signal<record::List<ContentStandaardFilterVO>>
{};

/// The filter bar of that main category is on screen.
struct FilterReadyEvent
{
    QString hoofdcategorie_code;
};

/// The food-and-drink or the agenda service has finished a filtered read.
struct ContentLoadedToInitFilterEvent
{};

} // namespace kelvaro
