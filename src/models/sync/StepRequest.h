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

/// Sends a signal with the code of one main category (a `MainCategory`).
template<typename Signal, const auto &category>
void sendCode(framework::Injector &injector)
{
    injector.get<Signal>().dispatch(category.code);
}

} // namespace kelvaro
