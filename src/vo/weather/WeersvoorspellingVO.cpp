/*
 * Describes the forecast and the tide records by pairing column names with members. The pairs use
 * member pointers, so their order need not follow the declarations: datum comes first here, dag in
 * the structs. Each description is built once and shared by later callers.
 */
#include "vo/weather/WeersvoorspellingVO.h"

namespace kelvaro {

const record::Type &WeersvoorspellingVO::type()
{
    using R = WeersvoorspellingVO;
    // A member added to the struct has to be added here too, or the description does not include
    // it.
    static const Fields fields{
        {"datum", &R::datum},
        {"dag", &R::dag},
        {"kans_op_zon", &R::kans_op_zon},
        {"kans_op_neerslag", &R::kans_op_neerslag},
        {"max_temp", &R::max_temp},
        {"min_temp", &R::min_temp},
        {"windrichting", &R::windrichting},
        {"tijdstip_zonsopkomst", &R::tijdstip_zonsopkomst},
        {"tijdstip_zonsondergang", &R::tijdstip_zonsondergang},
        {"tekst", &R::tekst},
    };
    static const auto type = record::Type::of<R>("WeersvoorspellingVO", fields);
    return type;
}

const record::Type &GetijVO::type()
{
    using R = GetijVO;
    // Each water has a column of its own, so a day has room for two low and two high ones.
    static const Fields fields{
        {"datum", &R::datum},
        {"dag", &R::dag},
        {"stand_laag_1", &R::stand_laag_1},
        {"stand_hoog_1", &R::stand_hoog_1},
        {"stand_laag_2", &R::stand_laag_2},
        {"stand_hoog_2", &R::stand_hoog_2},
    };
    static const auto type = record::Type::of<R>("GetijVO", fields);
    return type;
}

} // namespace kelvaro
