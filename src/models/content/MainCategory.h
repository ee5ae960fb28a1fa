#pragma once

#include "messages/Data.h"
#include "messages/Section.h"
#include "messages/TableName.h"

#include <QString>

#include <array>

namespace kelvaro {

class ContentCollection;
class ApplicationModel;
class ContentFilter;
class FilterManager;

/// What one of the eight browsable main categories is. Every table that tells the kinds apart by
/// code, screen, data or table is derived from these; a fixed order that is itself behaviour
/// keeps a table of its own that points at them.
struct MainCategory
{
    /// The deal that a tap on the category's tile switches off, so that the whole category shows.
    enum class Deal { None, LastMinute, Aanbieding };

    QLatin1String code;
    /// The load and refresh of the kind's own table.
    Data dataName;
    TableName tableName;
    Section list;
    Section detail;
    /// The filter's label, as its info bar shows it.
    QLatin1String filterLabel;
    /// The tile's name without its arrangement's suffix, and its picture.
    QLatin1String tile;
    QLatin1String tilePicture;
    /// Where the tile goes: most categories first ask for a category.
    Section tileOpens;
    Deal deal;
    ContentCollection &(*collection)(const ApplicationModel &model);
    ContentFilter &(*filter)(const FilterManager &filters);
};

namespace categories {

extern const MainCategory overnachten, etenEnDrinken, bedrijven, winkelen, agenda, activiteiten,
    hulpdiensten, overVorla;

/// In the order in which their filters are initialised and reload.
extern const std::array<const MainCategory *, 8> all;
/// The tiles of the main menu, in their places.
extern const std::array<const MainCategory *, 8> tiles;

/// None for a code that is not one of the eight, such as "EVENEMENT".
const MainCategory *byCode(QStringView code);

} // namespace categories

} // namespace kelvaro
