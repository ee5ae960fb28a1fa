/*
 * Checks the plain functions that turn listing data into web links, mail links and shown dates.
 * They need neither a window nor a server, so input and result stand side by side.
 */
#include "views/contact/PopupTexts.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

using namespace kelvaro;

namespace {

TEST(PopupTextsTest, AWebAddressKeepsItsOwnSchemeInAnyCaseAndOtherwiseGetsThePrefix)
{
    const struct
    {
        const char *value;
        const char *prefix;
        const char *opened;
    } cases[] = {
        {"www.duinhuis.example.org", "http://", "http://www.duinhuis.example.org"},
        {"HTTP://Duinhuis.example.org", "http://", "http://duinhuis.example.org"},
        {"https://a.example.org", "http://", "https://a.example.org"},
        {"http://a.example.org", "https://", "http://a.example.org"},
        // Naming a web address is not beginning with one.
        {"file:///etc/passwd?http://x", "http://", "http://file:///etc/passwd?http://x"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PopupTexts::webLink(c.value, c.prefix), QUrl(c.opened)) << c.value;
}

TEST(PopupTextsTest, ABookingMailCarriesTitleAndBodyWhole)
{
    // The title holds an '&' and a '?' on purpose. Left unescaped, the '&' would cut the subject
    // off after "B" and start a third query item.
    const QUrl mail = PopupTexts::bookingMail("boeken@linden.example.org", "B&B Onder de Linden?");
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), "boeken@linden.example.org");
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItems().size(), 2);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Boeken B&B Onder de Linden?");
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), "Meneer, mevrouw, ");
}

TEST(PopupTextsTest, ADayShowsDayFirstAndAnEmptyOrAllZeroOneShowsNothing)
{
    // Year, month and day change places, with the leading zeros kept. Empty and null strings are
    // both tried, since Qt tells them apart.
    EXPECT_EQ(PopupTexts::shownDate("2013-07-05"), "05-07-2013");
    EXPECT_EQ(PopupTexts::shownDate(""), "");
    EXPECT_EQ(PopupTexts::shownDate(QString()), "");
    EXPECT_EQ(PopupTexts::shownDate("0000-00-00"), "");
}

} // namespace
