#pragma once

#include <QString>

/// The main-category codes, as they stand in the server's records.
namespace kelvaro::Constants {

// The eight browsable kinds: each has a filter, a list screen and a collection.
inline constexpr QLatin1String HOOFDCATEGORIE_CONTENT_OVERNACHTEN("OVERNACHTEN");
inline constexpr QLatin1String HOOFDCATEGORIE_CONTENT_ETEN_EN_DRINKEN("ETEN_EN_DRINKEN");
inline constexpr QLatin1String HOOFDCATEGORIE_CONTENT_BEDRIJVEN("BEDRIJVEN");
inline constexpr QLatin1String HOOFDCATEGORIE_CONTENT_WINKELEN("WINKELEN");
inline constexpr QLatin1String HOOFDCATEGORIE_CONTENT_AGENDA("AGENDA");
inline constexpr QLatin1String HOOFDCATEGORIE_CONTENT_ACTIVITEITEN("ACTIVITEITEN");
inline constexpr QLatin1String HOOFDCATEGORIE_CONTENT_HULPDIENSTEN("HULPDIENSTEN");
inline constexpr QLatin1String HOOFDCATEGORIE_CONTENT_OVER_VORLA("OVER_VORLA");

inline constexpr QLatin1String HOOFDCATEGORIE_CONTENT_EVENEMENT("EVENEMENT");
inline constexpr QLatin1String HOOFDCATEGORIE_CONTENT_COLLAGE("COLLAGE");
inline constexpr QLatin1String HOOFDCATEGORIE_CONTENT_LAST_MINUTES("LAST_MINUTES");
inline constexpr QLatin1String HOOFDCATEGORIE_CONTENT_VOORDEEL("VOORDEEL");
inline constexpr QLatin1String HOOFDCATEGORIE_CONTENT_ALLES_VAN_DEELNEMER("ALLES_VAN_DEELNEMER");
inline constexpr QLatin1String HOOFDCATEGORIE_ZOEKEN("ZOEKEN");
inline constexpr QLatin1String HOOFDCATEGORIE_ZOEKRESULTATEN("ZOEKRESULTATEN");

} // namespace kelvaro::Constants
