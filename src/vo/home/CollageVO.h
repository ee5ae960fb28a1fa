#pragma once

#include "vo/Vo.h"

#include <QByteArray>

namespace kelvaro {

/// A collage as the server announces it. Of its pictures the app asks one at a time, so only the
/// collage's id is read.
struct ContentCollageVO : record::Record
{
    static constexpr unsigned MAX_FOTO_COLLAGES_ACTIEF = 5;

    quint32 content_collage_id = 0;
    quint32 formuliernummer = 0;
    QString actief = JA;

    static const record::Type &type();
    bool isActief() const { return actief == JA; }
};

/// One picture of the start screen, for the form of its number.
struct CollageFotoVO : record::Record
{
    quint32 formuliernummer = 0;
    quint32 fotonummer = 0;
    QByteArray afbeelding;

    static const record::Type &type();
};

} // namespace kelvaro
