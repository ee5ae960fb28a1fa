#pragma once

#include "views/shell/PopupMediator.h"

namespace kelvaro {

// A list narrowed to deals that has none says so over itself, until rows come or the list closes
// its popups. The popups hold their own texts.

struct PopupNoLastMinutesMediator final : PopupMediator
{
    using PopupMediator::PopupMediator;
};

struct PopupGeenVoordeelMediator final : PopupMediator
{
    using PopupMediator::PopupMediator;
};

} // namespace kelvaro
