/*
 * Opens the popups of the detail screens by tapping their buttons and checks both what they show
 * and what leaves the app. Links end up in a recorded list and messages in the demo server's list
 * of calls, so the tests can compare them exactly. Controls are addressed by a path that starts
 * with the screen or popup, because several popups use the same names for their buttons and
 * fields. Answers from the server come later than the tap that asks for them, so alerts are waited
 * for.
 */
#include "browse/DetailTestBase.h"
#include "messages/content/MediaEvents.h"
#include "messages/shell/ApplicationEvents.h"

#include <QUrlQuery>

using namespace kelvaro;
using namespace testing;
using namespace std::chrono_literals;

namespace {

class DetailPopupsTest : public support::DetailTest
{
protected:
    // The path starts with the current screen, so the same call works for each kind of listing and
    // cannot hit a button of that name inside a popup.
    void tapFooter(const QString &name) { tap(screen() + "/" + name); }
    bool enabled(const QString &name) { return find(name)->isEnabled(); }
    // The list grows over the whole test and is not cleared between taps, so the expected links
    // include the earlier ones.
    QList<QUrl> opened() { return links.opened; }
    QList<demo::Call> sent()
    {
        return server.calls("DeelnemerService.verzendBerichtVanGebruikerVanafApp");
    }
};

TEST_F(DetailPopupsTest, TheContactCardShowsTheListingsParticipantAndHandsItsLinksOver)
{
    open("OVERNACHTEN", 1001);
    tapFooter("btnContact");
    ASSERT_TRUE(shows("PopupContactView"));
    EXPECT_EQ(text("PopupContactView/txtNaam"), "A. Visser");
    // 38 characters: a phone shows 35 of them.
    EXPECT_EQ(text("PopupContactView/txtEmail"), "info@duinhuisdezilvermeeuw.example....");
    EXPECT_EQ(text("PopupContactView/txtAdres"), "Helmweg 12");
    EXPECT_EQ(text("PopupContactView/txtTelefoon"), "0500-120101");
    EXPECT_FALSE(enabled("PopupContactView/btnTwitter"));

    tap("PopupContactView/btnTelefoon");
    tap("PopupContactView/btnWebsite");
    // The number is handed over with the tel scheme, and the links must come in the order of the
    // taps.
    EXPECT_THAT(opened(), ElementsAre(QUrl("tel:0500-120101"),
                                      QUrl("http://duinhuisdezilvermeeuw.example.org")));
    // It stays open after a link; closed and opened again, it reads nobody again.
    EXPECT_TRUE(shows("PopupContactView"));
    tap("PopupContactView/btnClose");
    EXPECT_FALSE(shows("PopupContactView"));
    tapFooter("btnContact");
    EXPECT_EQ(text("PopupContactView/txtNaam"), "A. Visser");
}

TEST_F(DetailPopupsTest, ARestrictedParticipantShowsOnlyMailAndNumbers)
{
    open("OVERNACHTEN", 1011);
    tapFooter("btnContact");
    EXPECT_EQ(text("PopupContactView/txtEmail"), "info@bbonderdelinden.example.org");
    EXPECT_EQ(text("PopupContactView/txtTelefoon"), "0500-120111");
    // For this listing the name and address come out empty, not as placeholders, while mail and
    // telephone are still filled.
    EXPECT_EQ(text("PopupContactView/txtNaam"), "");
    EXPECT_EQ(text("PopupContactView/txtAdres"), "");
    // The buttons follow the record, whatever it lets the card show.
    EXPECT_TRUE(enabled("PopupContactView/btnWebsite"));
}

TEST_F(DetailPopupsTest, AMessageGoesOutWithItsEightArgumentsAsTyped)
{
    open("OVERNACHTEN", 1012);
    tap(screen() + "/btnSendMail");
    ASSERT_TRUE(shows("PopupSendMailView"));

    // Refused: nothing goes out, and the form stays with what was typed.
    tap("PopupSendMailView/btnSend");
    EXPECT_THAT(sent(), IsEmpty());
    // Both fields are empty at this point, so each has to show its own error, not just the first
    // one found.
    EXPECT_FALSE(text("PopupSendMailView/txtEmailError").isEmpty());
    EXPECT_FALSE(text("PopupSendMailView/txtMessageError").isEmpty());

    // Typed keys go to the item that has the focus, so each field is tapped before its text is
    // typed.
    tap("PopupSendMailView/txtEmail");
    type("gast@example.org");
    tap("PopupSendMailView/txtMessage");
    // The leading space here and the trailing one after "Groet" are there to show that the message
    // is not trimmed; Return becomes a single line break.
    type(" Is er plek?");
    press(Qt::Key_Return);
    type("Groet ");
    screenshot("send-mail-typed");
    tap("PopupSendMailView/btnSend");
    // The form closes on the tap itself; the alert follows once the server has answered.
    EXPECT_FALSE(shows("PopupSendMailView"));
    ASSERT_TRUE(support::waitUntil([&] { return shows("PopupAlertComponent"); }));
    EXPECT_EQ(text("PopupAlertComponent/lblPopup"),
              "Uw bericht is verzonden. U krijgt antwoord per e-mail.");
    // Just one call: the refused attempt above must not have been sent or queued.
    ASSERT_THAT(sent(), SizeIs(1));
    // The order is the listing's address, the visitor's address, the listing's id, its kind as
    // code and as caption, two arguments that are left open here, and the message.
    EXPECT_THAT(sent().first().arguments,
                ElementsAre("info@pensionwaddenrust.example.org", "gast@example.org", 1012,
                            "OVERNACHTEN", "Overnachten", _, _, " Is er plek?\nGroet "));
}

TEST_F(DetailPopupsTest, AFailedSendTellsOfTheConnectionAndKeepsWhatWasTyped)
{
    open("OVERNACHTEN", 1012);
    tap(screen() + "/btnSendMail");
    tap("PopupSendMailView/txtEmail");
    type("gast@example.org");
    tap("PopupSendMailView/txtMessage");
    type("Is er plek?");
    // Only the sending method fails, so the listing itself has loaded normally and the alert can
    // come from nothing else.
    server.misbehave("DeelnemerService.verzendBerichtVanGebruikerVanafApp",
                     demo::Misbehaviour::HttpError);
    tap("PopupSendMailView/btnSend");
    ASSERT_TRUE(support::waitUntil([&] { return shows("PopupAlertComponent"); }));
    EXPECT_EQ(text("PopupAlertComponent/lblPopup"), ShowAlertEvent::ALERT_NO_CONNECTION);

    // The alert is closed first so that the button on the screen below can be tapped again. The
    // reopened form must still hold both texts, so that the visitor can try once more.
    tap("PopupAlertComponent/btnClose");
    tap(screen() + "/btnSendMail");
    EXPECT_EQ(text("PopupSendMailView/txtEmail"), "gast@example.org");
    EXPECT_EQ(text("PopupSendMailView/txtMessage"), "Is er plek?");
}

TEST_F(DetailPopupsTest, BookingHandsOverTelephoneSiteAndMail)
{
    open("OVERNACHTEN", 1001);
    tapFooter("_btnOnlineBoeken");
    ASSERT_TRUE(shows("PopupOnlineBoekenView"));
    tap("PopupOnlineBoekenView/btnTelefoon");
    tap("PopupOnlineBoekenView/btnWebsite");
    tap("PopupOnlineBoekenView/btnEmail");
    ASSERT_THAT(opened(), SizeIs(3));
    EXPECT_EQ(opened()[0], QUrl("tel:0500-120101"));
    EXPECT_EQ(opened()[1], QUrl("http://duinhuisdezilvermeeuw.example.org/reserveren"));
    // In a mail link the address is the path. The subject is compared decoded, because its spaces
    // are escaped in the link itself.
    EXPECT_EQ(opened()[2].path(), "reserveren@duinhuisdezilvermeeuw.example.org");
    EXPECT_EQ(QUrlQuery(opened()[2]).queryItemValue("subject", QUrl::FullyDecoded),
              "Boeken Duinhuis De Zilvermeeuw");
    // Rotation closes it with the screen's other popups.
    rotate();
    EXPECT_FALSE(shows("PopupOnlineBoekenView"));
}

TEST_F(DetailPopupsTest, AReservationByMailOnlyOffersOnlyMail)
{
    // This listing takes reservations by mail alone; the popup still opens, with the other two
    // buttons switched off rather than hidden from the test.
    open("ETEN_EN_DRINKEN", 1202);
    tapFooter("_btnOnlineReserveren");
    ASSERT_TRUE(shows("PopupOnlineReserverenView"));
    EXPECT_FALSE(enabled("PopupOnlineReserverenView/btnTelefoon"));
    EXPECT_FALSE(enabled("PopupOnlineReserverenView/btnWebsite"));
    EXPECT_TRUE(enabled("PopupOnlineReserverenView/btnEmail"));
}

TEST_F(DetailPopupsTest, TheOfferAndTheLastMinuteShowTheirDeal)
{
    open("ETEN_EN_DRINKEN", 1201);
    tapFooter("_btnAanbieding");
    ASSERT_TRUE(shows("PopupAanbiedingView"));
    EXPECT_EQ(text("PopupAanbiedingView/lblTitel"), "Driegangenmenu van de vangst");
    EXPECT_EQ(text("PopupAanbiedingView/lblPrijsVan"), "€ 42,50");
    EXPECT_EQ(text("PopupAanbiedingView/lblPrijsVoor"), "€ 34,50");
    // The expected dates are counted from the test's own clock, so they hold on whatever day the
    // test runs.
    const QDate today = clock.now().date();
    EXPECT_EQ(text("PopupAanbiedingView/lblDatumEinde"), today.addDays(9).toString("dd-MM-yyyy"));

    open("OVERNACHTEN", 1001);
    tapFooter("_btnLastMinute");
    ASSERT_TRUE(shows("PopupLastMinuteView"));
    EXPECT_EQ(text("PopupLastMinuteView/txtPeriode"),
              today.addDays(2).toString("dd-MM-yyyy") + " tot "
                  + today.addDays(9).toString("dd-MM-yyyy"));
    // The periods on offer are joined with " of " into one line.
    EXPECT_EQ(text("PopupLastMinuteView/txtBeschikbaarheid"), "Weekend of Midweek of Week");
    EXPECT_EQ(text("PopupLastMinuteView/lblPrijsVanaf"), "Prijs vanaf");
    EXPECT_EQ(text("PopupLastMinuteView/txtPrijsVanaf"), "€ 495,00");
}

TEST_F(DetailPopupsTest, TheTurnThePhoneHintStandsUntilTheFileOpens)
{
    open("OVERNACHTEN", 1001);
    tapFooter("_btnGekoppeldBestand");
    EXPECT_TRUE(shows("PopupLandscapeView"));
    // Moves the test's clock instead of waiting. The hint must be gone after these three seconds
    // and the web page must have taken its place.
    advance(3s);
    EXPECT_FALSE(shows("PopupLandscapeView"));
    EXPECT_TRUE(state("webShown").toBool());
}

TEST_F(DetailPopupsTest, OfflineOnlyTheListingsOwnLatePictureIsShownLarge)
{
    open("OVERNACHTEN", 1001);
    // The first listing is opened while online. The connection check then fails, and probe() makes
    // the app notice that before the second listing opens.
    server.misbehave(demo::DemoServer::probe, demo::Misbehaviour::HttpError);
    probe();
    open("OVERNACHTEN", 1012);
    probe();

    // This picture belongs to the listing that was left, so it must not appear over the one now
    // open. The next event has the same form but the open listing's id, and that alone decides:
    // the bytes are not a real image in either case.
    dispatch(PictureLoadedEvent{QByteArray("other"), 1001, 1});
    settle();
    EXPECT_FALSE(shows("PopupPictureView"));
    dispatch(PictureLoadedEvent{QByteArray("own"), 1012, 1});
    settle();
    ASSERT_TRUE(shows("PopupPictureView"));
    tap("PopupPictureView/btnClose");
    EXPECT_FALSE(shows("PopupPictureView"));
}

} // namespace
