#pragma once

#include <string_view>
#include <type_traits>

namespace framework {

/// Identifies a type at run time. Unlike typeid it also works for a type that is only declared,
/// so a header can inject a class without including it.
class TypeId
{
public:
    template<typename T>
    static TypeId of()
    {
        return TypeId(&nameOf<std::remove_cvref_t<T>>);
    }

    /// The type as it is spelled in the code, for error messages.
    std::string_view name() const { return *m_name; }

    friend auto operator<=>(TypeId, TypeId) = default;

private:
    explicit TypeId(const std::string_view *name)
        : m_name(name)
    {
    }

    template<typename T>
    static constexpr std::string_view spell()
    {
        const std::string_view signature = __PRETTY_FUNCTION__;
        const auto start = signature.find("T = ") + 4;
        return signature.substr(start, signature.find_first_of(";]", start) - start);
    }

    template<typename T>
    static constexpr std::string_view nameOf = spell<T>();

    const std::string_view *m_name;
};

} // namespace framework
