#pragma once

#include "vo/Fields.h"

namespace kelvaro {

/// One listing that a kind's search query found.
struct FoundContentVO : record::Record
{
    quint32 content_id = 0;
    /// Only the emergency services' query fills these.
    double geolokatie_longitude = 0;
    double geolokatie_latitude = 0;

    static const record::Type &type();
};

} // namespace kelvaro
