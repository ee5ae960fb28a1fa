/*
 * Declares a signal without payload, so its type alone is the message.
 */
#pragma once

#include "framework/Signal.h"

namespace kelvaro {

struct TweetsShowSignal : framework::Signal<>
{};

} // namespace kelvaro
