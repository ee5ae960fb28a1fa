#pragma once

#include "vo/bus/VorlaHopperVO.h"

namespace kelvaro {

/// Cuts the stops and route segments out of the bus-hopper's stop page. Both readers are pure
/// functions of the whole page text, and throw std::runtime_error for a page that they cannot read.
class VorlaHopperManager
{
public:
    static record::List<VorlaHopperBusstopVO> getBusstopsFromResults(const QString &page);
    static record::List<VorlaHopperRouteVO> getRoutesFromResults(const QString &page);
};

} // namespace kelvaro
