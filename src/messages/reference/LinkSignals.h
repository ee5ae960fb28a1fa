#pragma once

#include "framework/Signal.h"

namespace kelvaro {

// A collection has taken new rows. Whichever collection of a level sends its signal, the command
// links the full one.

struct SubcategorieLinkSignal : framework::Signal<>
{};

struct IndelingLinkSignal : framework::Signal<>
{};

struct SubindelingLinkSignal : framework::Signal<>
{};

struct DeelnemerLinkSignal : framework::Signal<>
{};

} // namespace kelvaro
