/*
 * Describes three media records to the record layer, one field apiece; each description is built
 * on the first call to its type() and shared from then on.
 */
#include "vo/content/MediaVO.h"

namespace kelvaro {

const record::Type &PictureVO::type()
{
    static const auto type =
        record::Type::of<PictureVO>("PictureVO", {{"picture", &PictureVO::picture}});
    return type;
}

const record::Type &HtmlFragmentVO::type()
{
    static const auto type = record::Type::of<HtmlFragmentVO>(
        "HtmlFragmentVO", {{"html_fragment", &HtmlFragmentVO::html_fragment}});
    return type;
}

const record::Type &PdfVO::type()
{
    static const auto type = record::Type::of<PdfVO>("PdfVO", {{"pdf", &PdfVO::pdf}});
    return type;
}

} // namespace kelvaro
