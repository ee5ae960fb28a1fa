#pragma once

#include "framework/Injector.h"

namespace kelvaro {

/// How a row of a sequencer's table asks for its step.
using StepRequest = void (*)(framework::Injector &);

/// Sends a signal, with a main-category code if it takes one.
template<typename Signal, const auto &...code>
void send(framework::Injector &injector)
{
    injector.get<Signal>().dispatch(code...);
}

} // namespace kelvaro
