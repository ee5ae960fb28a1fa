/*
 * Describes the stops and the line pieces of the bus-hopper's map to the record layer. The two
 * types stand apart: no field here links a stop to a line piece.
 */
#include "vo/bus/VorlaHopperVO.h"

namespace kelvaro {

const record::Type &VorlaHopperBusstopVO::type()
{
    using R = VorlaHopperBusstopVO;
    // Built once, on the first call. The coordinates start as NaN, so a stop without a position
    // can be told from one at 0, 0.
    static const auto type =
        record::Type::of<R>("VorlaHopperBusstopVO", {
                                                        {"name", &R::name},
                                                        {"latitude", &R::latitude},
                                                        {"longitude", &R::longitude},
                                                        {"icon", &R::icon},
                                                        {"popup", &R::popup},
                                                    });
    return type;
}

const record::Type &VorlaHopperRouteVO::type()
{
    using R = VorlaHopperRouteVO;
    // A piece holds just its two end points, so a line with bends takes several records. Its
    // number is a double that starts as NaN, which compares equal to nothing, not even itself;
    // test for it with qIsNaN.
    static const auto type =
        record::Type::of<R>("VorlaHopperRouteVO", {
                                                      {"name", &R::name},
                                                      {"line", &R::line},
                                                      {"start_latitude", &R::start_latitude},
                                                      {"start_longitude", &R::start_longitude},
                                                      {"end_latitude", &R::end_latitude},
                                                      {"end_longitude", &R::end_longitude},
                                                  });
    return type;
}

} // namespace kelvaro
