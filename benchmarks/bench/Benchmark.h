#pragma once

namespace bench {

/// Measures the app with an island of `listings` listings and prints the table. Gives 0 when
/// every target is met.
int runBenchmark(int listings);

} // namespace bench
