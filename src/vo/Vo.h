#pragma once

#include "platform/record/Record.h"

#include <QString>

// What every record class builds on.
namespace kelvaro {

namespace record = platform::record;

/// Yes and no are texts in records, in the database and on the wire.
inline constexpr QLatin1String JA("JA");
inline constexpr QLatin1String NEE("NEE");

inline QString jaNee(bool yes)
{
    return yes ? JA : NEE;
}

} // namespace kelvaro
