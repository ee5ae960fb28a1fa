#pragma once

#include <QString>

namespace bench {

class AppRun;

/// On the stored catalogue, from the main menu: its memory, refreshes with nothing changed, the
/// tap to the whole accommodation list, a fling of it, a search over every kind, and 500
/// navigations.
void runUse(AppRun &app, const QString &databaseFile);

/// On the stored catalogue, from the main menu: only the search over every kind.
void runSearch(AppRun &app, const QString &databaseFile);

} // namespace bench
