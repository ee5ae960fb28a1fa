/*
 * Builds the two field lists of a place to eat: the columns of its table, and the wider set of its
 * record type, which adds the options and the large offer picture.
 */
#include "vo/content/ContentEtenEnDrinkenVO.h"

namespace kelvaro {

using R = ContentEtenEnDrinkenVO;

const Fields &ContentEtenEnDrinkenVO::storedFields()
{
    // type() cuts this list by position, so the key must stay first and content_id second.
    static const Fields fields =
        Fields{
            {"content_eten_en_drinken_id", &R::content_eten_en_drinken_id},
            {"content_id", &R::content_id},
            {"reserveren_email", &R::reserveren_email},
            {"reserveren_url", &R::reserveren_url},
            {"reserveren_telefoon", &R::reserveren_telefoon},
        }
        + AanbiedingVO::fields<R>(true);
    return fields;
}

const record::Type &ContentEtenEnDrinkenVO::type()
{
    // Leaves out content_id, which ContentVO brings. The unstored offer list begins with the same
    // ten fields as the stored one, so mid(10) adds only aanbieding_afbeelding; a new stored offer
    // field must raise that number.
    static const Fields own = storedFields().mid(0, 1) + storedFields().mid(2)
                              + AanbiedingVO::fields<R>(false).mid(10)
                              + Fields{KELVARO_ETEN_EN_DRINKEN_OPTIES(KELVARO_OPTIE_ENTRY)};
    static const auto type = record::Type::of<R, ContentVO>("ContentEtenEnDrinkenVO", own);
    return type;
}

} // namespace kelvaro
