#pragma once

#include "vo/Fields.h"

// The answers of the fetches of one listing's media.
namespace kelvaro {

/// Absent or empty bytes: the listing has no such picture.
struct PictureVO : record::Record
{
    QByteArray picture;
    static const record::Type &type();
};

struct HtmlFragmentVO : record::Record
{
    QString html_fragment;
    static const record::Type &type();
};

struct PdfVO : record::Record
{
    QByteArray pdf;
    static const record::Type &type();
};

} // namespace kelvaro
