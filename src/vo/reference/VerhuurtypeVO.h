#pragma once

#include <QString>

namespace kelvaro {

/// A rental type that the accommodation filter can hold. Its codes are not the values of a
/// listing's own `verhuurtype`.
struct VerhuurtypeVO
{
    static constexpr QLatin1String CODE_PARTICULIER{"CODE_PARTICULIER"};
    static constexpr QLatin1String CODE_VERHUURBEMIDDELING{"CODE_VERHUURBEMIDDELING"};
    static constexpr QLatin1String CODE_GEEN_KEUZE{"CODE_GEEN_KEUZE"};

    QString benaming;
    QString code;
};

struct ContentTyperingVO
{
    static constexpr QLatin1String CODE_PARTICULIER{"CODE_PARTICULIER"};
    static constexpr QLatin1String CODE_PARK{"CODE_PARK"};
    static constexpr QLatin1String CODE_VRIJSTAAND{"CODE_VRIJSTAAND"};

    QString code;
    QString benaming;
};

} // namespace kelvaro
