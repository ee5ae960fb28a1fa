#pragma once

#include <QString>

namespace kelvaro {

/// Asks a kind's service for its rows of some listings. That of the special events reads them all.
struct ContentSpecifiekGetByIDEvent
{
    QString hoofdcategorie_code;
    QString idString = QStringLiteral("");
};

} // namespace kelvaro
