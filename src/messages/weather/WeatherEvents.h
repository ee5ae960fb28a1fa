#pragma once

namespace kelvaro {

/// Reads forecast day 1, 2 or 3 (0 to 2) of the newest stored page.
struct WeersvoorspellingGetEvent
{
    unsigned dag_nummer = 0;
};

/// Reads the tide row at that place from the newest stored day (0 to 6).
struct GetijGetEvent
{
    unsigned nummer = 0;
};

} // namespace kelvaro
