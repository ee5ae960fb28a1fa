/*
 * Turns the raw measurements of a run into the rows of the report. Repeated runs are first reduced
 * to their median, and single runs are read by the names under which the child processes told
 * their figures. Each row then gets its figure, its floor, its target as text and the verdict.
 * Text and verdict are written separately, so a changed limit has to be changed in both.
 */
#include "bench/Tabulate.h"

#include "bench/Scenarios.h"

#include <array>
#include <tuple>

using namespace Qt::StringLiterals;

namespace bench {
namespace {

QString times(double factor, const QString &what)
{
    // For example, times(2, "empty window") gives "<= 2 x empty window".
    return u"<= %1 x %2"_s.arg(factor).arg(what);
}

/// Under 50 ms up to 5,000 listings, under 250 ms above that.
double searchTargetMs(int listings)
{
    // The bounds are inclusive and must ascend, as the first that fits wins: 5,000 listings give
    // 50 ms and 5,001 give 250 ms. Above 50,000 the last target still holds.
    constexpr std::array<std::pair<int, double>, 2> targets{{{5'000, 50}, {50'000, 250}}};
    for (const auto &[upTo, ms] : targets) {
        if (listings <= upTo)
            return ms;
    }
    return targets.back().second;
}

} // namespace

Report tabulate(const Runs &runs)
{
    const auto launch =
        medianOf(runs.launches, [](const Child &run) { return run.msUntil(u"initialized"_s); });
    const auto bigLaunch =
        medianOf(runs.bigLaunches, [](const Child &run) { return run.msUntil(u"initialized"_s); });
    const auto frame =
        medianOf(runs.windows, [](const Child &run) { return run.msUntil(u"frame"_s); });
    const auto windowMemory =
        medianOf(runs.windows, [](const Child &run) { return run.number(u"rss_kb"_s); });
    // The least a fill has to do: fetch the answers, then insert their rows.
    const double fillFloor = runs.fillDownload.ms + runs.fillInserts;
    const double menuMemory = runs.use.number(u"menu_rss_kb"_s);
    const double before = runs.use.number(u"navigation_before_kb"_s);
    // In per cent of the memory before the walk: from 200,000 kB to 208,000 kB is 100 * 8,000 /
    // 200,000 = 4, which is under the limit of 5.
    const double growth = 100 * (runs.use.number(u"navigation_after_kb"_s) - before) / before;
    // In kilobytes, hence the division of the answer's bytes by 1024. A menu at 150,000 kB and a
    // largest answer of 1,048,576 bytes allow 150,000 + 3 * 1,024 = 153,072 kB.
    const double peakFloor = menuMemory + 3 * double(runs.fillDownload.largest) / 1024;

    Report report;
    // The lower bound keeps a negative figure, such as the -1 that stands for a frame that never
    // came, from passing as a fast one. Other rows below test for it likewise.
    report.add({u"launch to initialised, stored catalogue"_s, Report::ms(launch), Report::ms(frame),
                times(2, u"empty window's first frame"_s), launch >= 0 && launch <= 2 * frame});
    // The launch on the smaller catalogue serves as the floor here, so the row shows whether
    // start-up time grows with the data: after a launch of 400 ms, up to 440 ms is allowed.
    report.add({u"the same at %1 listings"_s.arg(10 * runs.listings), Report::ms(bigLaunch),
                Report::ms(launch), times(1.1, u"at %1"_s.arg(runs.listings)),
                bigLaunch >= 0 && bigLaunch <= 1.1 * launch});
    const double fillMs = runs.fill.number(u"fill_ms"_s);
    report.add({u"first fill (%1 MB)"_s.arg(double(runs.fillDownload.bytes) / 1e6, 0, 'f', 1),
                Report::ms(fillMs), Report::ms(fillFloor), times(2, u"download + plain inserts"_s),
                fillMs <= 2 * fillFloor});
    const double refresh = medianOf(runs.refreshes);
    const double roundTrip = medianOf(runs.roundTrips);
    report.add({u"refresh, nothing changed (%1 calls)"_s.arg(runs.refreshCalls),
                Report::ms(refresh), Report::ms(roundTrip), times(2, u"bare round trips"_s),
                refresh >= 0 && refresh <= 2 * roundTrip});
    // The three names follow from one prefix, as the use scenario tells them: "list" reads
    // list_ms, list_floor_ms and list_rows. A prefix changed on one side must change on the other.
    const auto timedIn = [](const Child &run, const QString &name, const QString &work) {
        return std::tuple(run.number(name + u"_ms"_s), run.number(name + u"_floor_ms"_s),
                          u"%1 (%2 rows)"_s.arg(work, run.value(name + u"_rows"_s)));
    };
    const auto timed = [&](const QString &name, const QString &work) {
        return timedIn(runs.use, name, work);
    };
    const auto [list, listFloor, listWork] = timed(u"list"_s, u"tap to drawn list"_s);
    // Both limits must hold. With a floor of 20 ms the factor decides, at 60 ms; with a floor of
    // 40 ms it would allow 120 ms, so the fixed 100 ms decides.
    report.add({listWork, Report::ms(list), Report::ms(listFloor),
                u"< 100 ms and "_s + times(3, u"SQL + a frame"_s),
                list >= 0 && list < 100 && list <= 3 * listFloor});
    // The app's own statements, replayed, carry its schema's costs; the searched texts alone do
    // not, and stand beside them.
    const auto [search, replayed, searchWork] =
        timed(u"search"_s, u"two-word search to drawn results"_s);
    // One frame is added because the figure runs until the results are drawn: 12 ms of plain
    // search make a floor of about 28.7 ms. The floor is only shown; the verdict rests on the
    // target.
    const double searchFloor = runs.searchedTexts + FrameMs;
    const double searchTarget = searchTargetMs(runs.listings);
    report.add({searchWork, Report::ms(search),
                u"%1 (replayed %2)"_s.arg(Report::ms(searchFloor), Report::ms(replayed)),
                u"< %1 ms at %2 listings"_s.arg(searchTarget).arg(runs.listings),
                search >= 0 && search < searchTarget});
    const auto [bigSearch, bigReplayed, bigSearchWork] =
        timedIn(runs.bigSearch, u"search"_s, u"the same at %1 listings"_s.arg(10 * runs.listings));
    // Chosen by the larger count: a run of 5,000 listings searches 50,000 here, so the limit is
    // 250 ms instead of 50 ms.
    const double bigSearchTarget = searchTargetMs(10 * runs.listings);
    report.add({bigSearchWork, Report::ms(bigSearch),
                u"%1 (replayed %2)"_s.arg(Report::ms(runs.bigSearchedTexts + FrameMs),
                                          Report::ms(bigReplayed)),
                u"< %1 ms at %2 listings"_s.arg(bigSearchTarget).arg(10 * runs.listings),
                bigSearch >= 0 && bigSearch < bigSearchTarget});
    const double fillStall = runs.fill.number(u"fill_stall_ms"_s);
    report.add({u"longest UI stall in the first fill"_s, Report::ms(fillStall), u"-"_s,
                u"< 50 ms"_s, fillStall < 50});
    const double flingStall = runs.use.number(u"fling_stall_ms"_s);
    // A list that did not move proves nothing.
    const bool flung = runs.use.number(u"fling_distance"_s) > 0;
    // A list that stood still fails the row whatever its stall was, and the figure says so in
    // place of a time.
    report.add(
        {u"longest UI stall flinging the list (%1 frames)"_s.arg(runs.use.value(u"fling_frames"_s)),
         flung ? Report::ms(flingStall) : u"not flung"_s, Report::ms(FrameMs), u"< 16 ms"_s,
         flung && flingStall < 16});
    report.add({u"memory at the main menu"_s, Report::mb(menuMemory), Report::mb(windowMemory),
                times(2, u"empty window"_s), menuMemory <= 2 * windowMemory});
    // The floor column holds the memory before the walk, for scale; the verdict looks at the
    // percentage alone.
    report.add({u"growth over 500 navigations"_s, u"%1 %"_s.arg(growth, 0, 'f', 1),
                Report::mb(before), u"< 5 %"_s, growth < 5});
    const double peak = runs.fill.number(u"fill_peak_kb"_s);
    report.add({u"peak memory in the first fill"_s, Report::mb(peak), Report::mb(peakFloor),
                u"<= menu + 3 x largest answer (%1)"_s.arg(
                    Report::mb(double(runs.fillDownload.largest) / 1024)),
                peak <= peakFloor});
    return report;
}

} // namespace bench
