/*
 * Checks that a reading is computed once for a page in a slot and reused until that slot is given
 * another page. The callback passed to of() notes each page it runs for, so a reused reading shows
 * as a list that did not grow.
 */
#include "services/PageReadings.h"
#include "support/Testing.h"

#include <stdexcept>

using namespace kelvaro;
using namespace testing;

namespace {

TEST(PageReadingsTest, ReadsAPageAgainOnlyWhenItsSlotGetsAnotherOne)
{
    PageReadings<QString> readings;
    QStringList read;
    const auto reading = [&](int slot, const QString &page) {
        return readings.of(slot, page, [&] {
            read.append(page);
            return page.toUpper();
        });
    };
    const struct
    {
        int slot;
        QString page;
        QStringList readSoFar;
    } steps[] = {
        {0, "a", {"a"}},
        {0, "a", {"a"}},
        {1, "b", {"a", "b"}},
        {0, "a", {"a", "b"}}, // Another slot's page leaves this one's reading.
        {0, "c", {"a", "b", "c"}},
        {0, "a", {"a", "b", "c", "a"}}, // Only the last page is kept.
        {1, "b", {"a", "b", "c", "a"}},
    };
    for (const auto &[slot, page, readSoFar] : steps) {
        EXPECT_EQ(reading(slot, page), page.toUpper()) << slot << qPrintable(page);
        EXPECT_EQ(read, readSoFar) << slot << qPrintable(page);
    }
}

// The second throw shows that a failure is not kept as the reading of "b". The last call would
// give 2 if its callback ran; it gives 1, so the failed reads have left slot 0 with its reading of
// "a".
TEST(PageReadingsTest, AReadThatFailsKeepsNothing)
{
    PageReadings<int> readings;
    EXPECT_EQ(readings.of(0, "a", [] { return 1; }), 1);
    const auto fail = []() -> int { throw std::runtime_error("unreadable"); };
    EXPECT_THROW(readings.of(0, "b", fail), std::runtime_error);
    EXPECT_THROW(readings.of(0, "b", fail), std::runtime_error);
    EXPECT_EQ(readings.of(0, "a", [] { return 2; }), 1);
}

} // namespace
