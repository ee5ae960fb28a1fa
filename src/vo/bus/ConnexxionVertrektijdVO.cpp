/*
 * Describes a bus departure to the record layer by pairing field names with the members that hold
 * their values.
 */
#include "vo/bus/ConnexxionVertrektijdVO.h"

namespace kelvaro {

const record::Type &ConnexxionVertrektijdVO::type()
{
    using R = ConnexxionVertrektijdVO;
    // Built on the first call and shared by later ones. A new member becomes part of the type only
    // when it gets a pair here.
    static const auto type =
        record::Type::of<R>("ConnexxionVertrektijdVO", {{"bushalte_id", &R::bushalte_id},
                                                        {"buslijn", &R::buslijn},
                                                        {"richting", &R::richting},
                                                        {"naam", &R::naam},
                                                        {"tijd_minuten", &R::tijd_minuten},
                                                        {"tijd_weergave", &R::tijd_weergave}});
    return type;
}

} // namespace kelvaro
