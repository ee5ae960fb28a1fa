#pragma once

#include "framework/Signal.h"
#include "vo/content/ContentVO.h"

namespace kelvaro {

/// A content collection has taken these rows; they get the names of their categories and location.
struct ContentLinkSignal : framework::Signal<record::List<ContentVO>>
{};

} // namespace kelvaro
