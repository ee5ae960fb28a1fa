#pragma once

#include "bench/Child.h"
#include "bench/Floors.h"
#include "bench/Report.h"

namespace bench {

/// What one run of the benchmark measured, floors included.
struct Runs
{
    int listings = 0;
    Child fill;
    Download fillDownload;
    double fillInserts = 0;
    QList<Child> launches;
    QList<Child> bigLaunches; ///< At ten times the listings.
    QList<Child> windows;
    Child use;
    int refreshCalls = 0;
    QList<double> refreshes;
    QList<double> roundTrips;
    /// Plain SQLite's search over the searched texts alone.
    double searchedTexts = 0;
    /// The search alone, at ten times the listings, with its plain SQLite beside it.
    Child bigSearch;
    double bigSearchedTexts = 0;
};

/// Each figure beside its floor and its target.
Report tabulate(const Runs &runs);

} // namespace bench
