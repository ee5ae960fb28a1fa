/*
 * Checks the date, time span, text and number helpers against literal results. The moment that
 * counts as "now" is passed in, so what is past does not depend on the day of the run. Odd input
 * stands beside plain input, because callers get a value for it too: a rolled-over date, a NaN or
 * an empty string.
 */
#include "utils/Utils.h"

#include "support/Testing.h"
#include "utils/Datum.h"
#include "utils/Text.h"
#include "utils/TimeSpan.h"

#include <cmath>

using namespace kelvaro;
using support::at;
using testing::ElementsAre;

namespace {

TEST(DatumTest, WritesEveryFormWithLeadingZeros)
{
    const auto moment = at("2026-03-05 09:07:02");
    EXPECT_EQ(Datum::dateToString(moment, true), "2026-03-05 09:07:02");
    EXPECT_EQ(Datum::dateToString(moment, false), "05-03-2026 09:07:02");
    EXPECT_EQ(Datum::dateToStringNoTime(moment, false, false), "05032026");
    EXPECT_EQ(Datum::dateToStringOnlyTime(moment, false, false), "0907");
}

TEST(DatumTest, ReadsByPositionAndRollsOver)
{
    // February 2026 has 28 days, so day 31 lands on 3 March. In the next case month 0 is December
    // 2025 and day 0 the day before its first: 30 November, with the clock time dropped.
    EXPECT_EQ(Datum::parseNormalDate("31-02-2026"), at("2026-03-03 00:00:00"));
    EXPECT_EQ(Datum::parseReversedDate("2026-00-00 12:00:00"), at("2025-11-30 00:00:00"));
    EXPECT_EQ(Datum::parseReversedDateIncludingTime("2026-06-17 25:10:05"),
              at("2026-06-18 01:10:05"));
    EXPECT_EQ(Datum::parseNormalDateIncludingTime("17-06-2026 08:09:10"),
              at("2026-06-17 08:09:10"));

    // A null string gives an invalid date, but empty text, zeros and words give one in 1899, so
    // isValid() alone does not show that a date was missing.
    EXPECT_FALSE(Datum::parseReversedDate(QString()).isValid());
    for (const char *noDate : {"", "0000-00-00", "binnenkort"})
        EXPECT_EQ(Datum::parseReversedDate(noDate).date().year(), 1899) << noDate;
}

TEST(DatumTest, ADateIsPastOnceItsWholeDayHasGoneBy)
{
    const auto day = Datum::parseReversedDate("2026-06-17");
    EXPECT_FALSE(Datum::datumInVerleden(day, at("2026-06-01 00:00:00")));
    EXPECT_FALSE(Datum::datumInVerleden(day, at("2026-06-17 23:59:59")));
    EXPECT_TRUE(Datum::datumInVerleden(day, at("2026-06-18 00:00:00")));
    EXPECT_TRUE(Datum::datumInVerleden({}, day));
}

TEST(DatumTest, DayStepsKeepTheClockTimeAcrossSummerTime)
{
    const auto saturday = at("2026-03-28 12:00:00");
    EXPECT_EQ(Datum::tomorrow(saturday), at("2026-03-29 12:00:00"));
    // The clocks go forward in the night to 29 March 2026, so noon to noon is 23 hours. This needs
    // a local time zone with that change.
    EXPECT_EQ(TimeSpan::fromDates(saturday, Datum::nextDay(saturday)).hours(), 23);
}

TEST(DatumTest, ClockTimes)
{
    EXPECT_EQ(Datum::getTimeStringFromTotalMinutes(1439), "23:59");
    EXPECT_EQ(Datum::getTimeStringFromTotalMinutes(25 * 60 + 10), "01:10");
    EXPECT_EQ(Datum::getTimeStringFromNumbers(7.5, 3), "00:03");
    EXPECT_EQ(Datum::getTimeStringFromNumbers(23, 60), "23:60");

    // The flag adds a day: 90 minutes + 1440 = 1530.
    EXPECT_EQ(Datum::getTotalMinutesFromTimeString("01:30:00", true), 1530);
    EXPECT_EQ(Datum::getTotalMinutesFromTimeString("", false), 0);
    EXPECT_TRUE(std::isnan(Datum::getTotalMinutesFromTimeString("laat", false)));
}

TEST(TimeSpanTest, PartsCarryTheSign)
{
    const auto span = TimeSpan::fromMinutes(-90);
    // The extra parentheses keep the macro from splitting its argument at the commas between the
    // braces.
    EXPECT_THAT((QList{span.days(), span.hours(), span.minutes()}), ElementsAre(0, -1, -30));
}

TEST(TextTest, TrimsShortensAndFinds)
{
    EXPECT_EQ(Text::trim(" \tduin  "), "\tduin");
    EXPECT_EQ(TextUtils::trim(" \tduin\n"), "duin");
    EXPECT_FALSE(Text::trim(QString()).isNull());
    EXPECT_EQ(Text::truncate("strand", 3), "str...");
    EXPECT_EQ(Text::truncate("strand", 6), "strand");
    // Matches may overlap: after a hit the search goes on one character further, not behind the
    // hit.
    EXPECT_THAT(Text::findAllStringsInString("AA", "aaaa", false), ElementsAre(0, 1, 2));
}

TEST(TextTest, CleansMarkup)
{
    EXPECT_EQ(Text::stripHTML("<b>1</b> <\n2>"), "1 <\n2>");
    // Attribute quotes become double while the apostrophe in the text stays, and the empty
    // paragraph gets a space that keeps its line.
    EXPECT_EQ(Text::sanitizeRichtextOutput(
                  R"(<TEXTFORMAT LEADING="2"><P ALIGN="LEFT"><FONT FACE="Arial" SIZE="14" )"
                  R"(COLOR="#000000"><A HREF='x'>'t Wad</A></FONT></P><P></P></TEXTFORMAT>)"),
              R"(<P><A HREF="x">'t Wad</A></P><P>&nbsp;</P>)");
}

TEST(UtilsTest, AmountsHaveADecimalComma)
{
    EXPECT_EQ(Utils::NumberToCurrency(1234.567), "€ 1234,57");
    EXPECT_EQ(Utils::NumberToCurrency(3, false), "3,00");
    EXPECT_EQ(Utils::stringToNumber("1.234,5"), 1234.5);
}

TEST(UtilsTest, VersionsCompareAsNumbers)
{
    for (const char *newer : {"2.3.0", "2.10.0", "10.0.0", "2.2.0.1"})
        EXPECT_TRUE(Utils::isNewerVersion(newer, "2.2.0")) << newer;
    // Missing parts count as zero, so "2.2" equals "2.2.0"; text without a number is not newer.
    for (const char *other : {"2.2.0", "2.2", "2.2.0.0", "1.0.0", "", "onbekend"})
        EXPECT_FALSE(Utils::isNewerVersion(other, "2.2.0")) << other;
}

TEST(UtilsTest, EmailAddresses)
{
    EXPECT_TRUE(Utils::isValidEmail("Jan.de-Wit+vorla@post.example.org"));
    for (const char *bad : {"", "jan", "jan@example", "a..b@example.org", "a@example.org\n"})
        EXPECT_FALSE(Utils::isValidEmail(bad)) << bad;
}

} // namespace
