#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace framework {

/// A mistake in the composition root: a missing, circular or repeated registration.
class WiringError : public std::logic_error
{
public:
    WiringError(std::string_view problem, std::string_view subject)
        : std::logic_error(std::string(problem).append(": ").append(subject))
    {
    }
};

} // namespace framework
