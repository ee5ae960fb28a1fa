/*
 * Covers the posts from the search answer to the list on screen. The fixture lets a test replace
 * the server's answer, sends the search signal and reads the posts back from the model. Separate
 * tests check the pure parts without a server: repairing broken links, wording a post's age and
 * signing a request.
 */
#include "models/info/Tweets.h"
#include "messages/info/InfoSignals.h"
#include "messages/sync/DataEvents.h"
#include "models/info/TweetReader.h"
#include "models/info/TwitterManager.h"
#include "support/SyncTest.h"

#include <QMessageAuthenticationCode>

using namespace kelvaro;
using namespace testing;
using demo::Misbehaviour;

namespace {

class TweetsTest : public support::SyncTest
{
protected:
    // The handler runs at later requests, when this call has long returned, so it keeps its own
    // copy of the body.
    void serve(const QByteArray &body)
    {
        server.addPage("/search.json", [body](const demo::Query &) {
            return demo::Page{"application/json", body};
        });
    }

    // Returns what the model holds once the request has settled. After a failed search these are
    // the earlier posts, not an empty list.
    QStringList search()
    {
        request<TweetsShowSignal>();
        settle();
        QStringList texts;
        for (const auto &tweet : model().tweetCollection.rows())
            texts.append(tweet->userDisplay() + ' ' + tweet->text);
        return texts;
    }
};

TEST_F(TweetsTest, AGoodAnswerReplacesThePostsAndAnyOtherKeepsThem)
{
    auto &loaded = watch<DataLoadedEvent>();
    EXPECT_THAT(search(), SizeIs(3));
    // Three again and not six: a good answer replaces the posts and does not add to them.
    EXPECT_THAT(search(), SizeIs(3));
    EXPECT_EQ(loaded.size(), 2);
    EXPECT_EQ(server.calls("/search.json").first().query.value("q"), "vorla OR kelvaro");

    for (const auto how : {Misbehaviour::HttpError, Misbehaviour::Garbage, Misbehaviour::CutOff}) {
        server.misbehave("/search.json", how);
        EXPECT_THAT(search(), SizeIs(3));
    }
    // This body is valid JSON, but its results are a text instead of a list. The last misbehaviour
    // is still in force until heal, which lets the new body through.
    serve(R"({"results": "geen lijst"})");
    server.heal();
    EXPECT_THAT(search(), SizeIs(3));
    // None of the four bad answers may report loaded data.
    EXPECT_EQ(loaded.size(), 2);
}

TEST_F(TweetsTest, ReadsJsonFirstAndRepairsOnlyWhatDoesNotParse)
{
    // This answer parses as it stands, so its entities stay untouched. Decoding them first would
    // put bare quotes inside the JSON text and break it.
    serve(R"({"results":[{"from_user":"a","text":"Zeg &quot;hallo&quot;"}]})");
    EXPECT_THAT(search(), ElementsAre("@a Zeg &quot;hallo&quot;"));

    // The old service's answer: decoded entities and links whose quotes break the JSON.
    serve(
        R"({"results":[{"from_user":"b","text":"Kijk &lt;a HREF="http://x"&gt;hier&lt;/a&gt;"}]})");
    EXPECT_THAT(search(), ElementsAre("@b Kijk <a HREF='http://x'>hier</a>"));
}

TEST(TweetRepairTest, TurnsTheQuoteAfterEachLinkAndTheNextDoubleQuote)
{
    // The character after each "href=" becomes a single quote, whatever it was, and so does the
    // next double quote still left. In the second case the first link takes a and the quote before
    // x, the second link takes b and the quote after x; y and z keep theirs. At the end of the
    // text there may be no character or quote to turn.
    const std::pair<QString, QString> cases[] = {
        {R"(a href=x b href="c")", R"(a href=' b href='c')"},
        {R"(href=a href=b "x" "y" "z")", R"(href=' href=' 'x' "y" "z")"},
        {R"(HREF="a" href=)", R"(HREF='a' href=)"},
        {R"(href="a" href=b)", R"(href='a' href=')"},
    };
    for (const auto &[text, repaired] : cases)
        EXPECT_EQ(TweetReader::repairLinks(text), repaired) << qPrintable(text);

    // A million links without a double quote after them: a search to the end for each would
    // take hours.
    const QString links = QString("href=x").repeated(1000000);
    EXPECT_EQ(TweetReader::repairLinks(links), QString("href='").repeated(1000000));
}

TEST(TweetAgeTest, TellsTheLargestWholeUnit)
{
    const QDateTime now = support::at("2026-12-29 12:00:00");
    // The remainder is dropped, never rounded up: 53 hours is "2d", one minute short of a day is
    // "23u", and 3599 seconds is "59m".
    const std::pair<qint64, QString> cases[] = {
        {(2 * 24 + 5) * 3600, "2d"},
        {24 * 3600, "1d"},
        {24 * 3600 - 60, "23u"},
        {3599, "59m"},
        {30, "30s"},
        {0, "0s"},
    };
    for (const auto &[seconds, text] : cases) {
        TweetVO tweet;
        tweet.created_at = now.addSecs(-seconds).toUTC().toString(Qt::RFC2822Date);
        EXPECT_EQ(tweet.tijdIndicatie(now), text) << seconds;
    }
    TweetVO unreadable;
    // A date that cannot be read counts as no age at all.
    unreadable.created_at = "gisteren";
    EXPECT_EQ(unreadable.tijdIndicatie(now), "0s");
}

TEST(OAuthTest, SignsWithHmacSha1)
{
    // The nonce and the time are fixed, so the signature depends on the secret alone. It has to be
    // the last parameter, as it is made from the others.
    const auto sign = [](const QString &secret) {
        const auto parameters = OAuthClient::signedParameters(
            "POST", QUrl("http://127.0.0.1/oauth/request_token"), {"sleutel", secret},
            {{"oauth_callback", "http://127.0.0.1/terug"}}, "eenmalig", 1191242096);
        EXPECT_EQ(parameters.last().first, "oauth_signature");
        return parameters.last().second;
    };
    // The base text and the key, by hand: HMAC-SHA1 of them, in Base64.
    const QByteArray text =
        "POST&http%3A%2F%2F127.0.0.1%2Foauth%2Frequest_token&oauth_callback%3Dhttp%253A%252F%252F"
        "127.0.0.1%252Fterug%26oauth_consumer_key%3Dsleutel%26oauth_nonce%3Deenmalig%26"
        "oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D1191242096%26oauth_version%3D1.0";
    // Parameter values are encoded twice in the base text: the colon of the callback is %3A at
    // first and %253A in the end. The key is the secret with an ampersand, and nothing follows it
    // because there is no token secret yet.
    EXPECT_EQ(
        sign("geheim"),
        QMessageAuthenticationCode::hash(text, "geheim&", QCryptographicHash::Sha1).toBase64());
    EXPECT_NE(sign("geheim"), sign("anders"));
    // A space becomes %20 and not a plus sign, and the tilde stays as it is; another encoding
    // would change the signature.
    EXPECT_EQ(OAuthClient::encode("a b&c~"), "a%20b%26c~");
}

} // namespace

namespace {

class TweetsScreenTest : public support::IslandUiTest
{
protected:
    // The search is requested before the screen is opened, so the list has posts to show.
    void open()
    {
        launch();
        request<TweetsShowSignal>();
        goTo(Section::VIEW_TWEETS);
    }
};

TEST_F(TweetsScreenTest, ShowsEachPostWithItsAuthorAndAge)
{
    open();
    EXPECT_THAT(textOfEach("lblGebruiker"),
                ElementsAre("@vvvvorla", "@wadlopenwiebe", "@strandpaal8"));
    EXPECT_THAT(textOfEach("lblTijd"), ElementsAre("2u", "1d", "3d"));
    EXPECT_EQ(textOfEach("lblNaam").first(), "VVV Vorla");
    EXPECT_GE(server.calls("/icons/*").size(), 1);
    // Tapping a post must not lead away from the list.
    tapText("VVV Vorla");
    EXPECT_EQ(screen(), "TweetsListView");
}

using TweetsLookTest = support::EveryViewState<TweetsScreenTest>;
IN_EVERY_VIEW_STATE(TweetsLookTest);

TEST_P(TweetsLookTest, ShowsThePosts)
{
    open();
    screenshot("tweets");
}

} // namespace
