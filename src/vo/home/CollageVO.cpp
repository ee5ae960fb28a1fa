/*
 * Describes the two collage records as lists that pair a column name with a member pointer. Each
 * description is built once, on the first call of its type(), and the reference that is handed out
 * stays good until the program ends.
 */
#include "vo/home/CollageVO.h"

namespace kelvaro {

const record::Type &ContentCollageVO::type()
{
    using R = ContentCollageVO;
    static const auto type =
        record::Type::of<R>("ContentCollageVO", {
                                                    {"content_collage_id", &R::content_collage_id},
                                                    {"formuliernummer", &R::formuliernummer},
                                                    {"actief", &R::actief},
                                                });
    return type;
}

const record::Type &CollageFotoVO::type()
{
    using R = CollageFotoVO;
    // Carries the form number, as the collage does, but not content_collage_id.
    static const auto type =
        record::Type::of<R>("CollageFotoVO", {
                                                 {"formuliernummer", &R::formuliernummer},
                                                 {"fotonummer", &R::fotonummer},
                                                 {"afbeelding", &R::afbeelding},
                                             });
    return type;
}

} // namespace kelvaro
