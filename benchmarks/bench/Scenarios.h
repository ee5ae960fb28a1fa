#pragma once

#include <QString>

/// What a child process of the benchmark measures. Each prints its figures as "name value" lines;
/// a line "mark NAME" waits for the benchmark to answer on standard input.
namespace bench {

/// An empty Qt Quick window of that size: "frame" at its first frame, then its memory.
int runEmptyWindow(int width, int height);

/// One frame of a display that shows 60 a second.
inline constexpr double FrameMs = 1000.0 / 60;

/// What the use scenario searches for: two words that many listings of every kind hold.
inline constexpr QLatin1StringView SearchText{"duin strand"};

/// How often the use scenario refreshes, each time between a "mark refresh" and "mark refreshed".
inline constexpr int Refreshes = 3;

enum class AppScenario {
    Launch, ///< Only as far as the app announces itself initialised.
    Fill,   ///< A first start, which fills the database.
    Use,    ///< On the stored catalogue: the main menu, a refresh, the list, search, navigation.
    Search, ///< On the stored catalogue: the main menu and the search alone.
};

/// Call kelvaro_app::prepare() before the application object is made.
int runApp(AppScenario scenario, const QString &configurationFile, const QString &dataDirectory);

} // namespace bench
