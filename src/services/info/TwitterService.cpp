#include "services/info/TwitterService.h"

#include "messages/sync/DataEvents.h"
#include "models/ApplicationModel.h"
#include "models/Configuration.h"
#include "models/info/TweetReader.h"
#include "models/info/Tweets.h"
#include "platform/http/HttpClient.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

void TwitterService::showTweets()
{
    QUrl url = inject<Configuration>().tweetsFeed;
    url.setPath(u"/search.json"_s);
    url.setQuery(u"rpp=500&q=vorla%20OR%20kelvaro"_s);
    // A failed search shows nothing, and the list keeps its rows.
    const auto onAnswer = [this](const platform::HttpResponse &response) {
        const auto tweets = TweetReader::read(response.text());
        if (!tweets)
            return;
        // In the search's own order, newest first.
        auto &collection = inject<ApplicationModel>().tweetCollection;
        collection.removeAll();
        collection.addItems(*tweets);
        dispatch(DataLoadedEvent{Data::DATA_TWEETS});
    };
    inject<platform::HttpClient>().get(url, onAnswer, {});
}

} // namespace kelvaro
