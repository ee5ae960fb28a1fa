/*
 * Offers the tweet collection to QML as a flat list. The model holds no rows of its own: data()
 * reads the collection at each call, and a change of the collection resets the whole model. The
 * mediator supplies the clock for the ages and the loader for the pictures.
 */
#include "views/info/TweetsListMediator.h"

#include "models/ApplicationModel.h"
#include "models/info/Tweets.h"
#include "platform/clock/Clock.h"
#include "platform/http/HttpClient.h"

namespace kelvaro {

TweetListModel::TweetListModel(TweetCollection &collection, std::function<QDateTime()> now,
                               QObject *parent)
    : QAbstractListModel(parent)
    , m_collection(collection)
    , m_now(std::move(now))
    , m_changes(collection.onChanged([this] {
        // Nothing stands between the two calls because the rows live in the collection; the reset
        // makes views read them all again.
        beginResetModel();
        endResetModel();
    }))
{
}

int TweetListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_collection.rows().size());
}

QVariant TweetListModel::data(const QModelIndex &index, int role) const
{
    // Turns away foreign and outdated indexes, which keeps at() within bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const TweetVO &tweet = *m_collection.rows().at(index.row());
    switch (role) {
    case Username:
        return tweet.username;
    case UserDisplay:
        return tweet.userDisplay();
    case Age:
        // Worked out at reading, so a shown age stands still until its row is read again.
        return tweet.tijdIndicatie(m_now());
    case Text:
        return tweet.text;
    case Picture:
        return tweet.profile_image_url;
    default:
        return {};
    }
}

QHash<int, QByteArray> TweetListModel::roleNames() const
{
    return {{Username, "username"},
            {UserDisplay, "userDisplay"},
            {Age, "age"},
            {Text, "text"},
            {Picture, "picture"}};
}

TweetsListMediator::TweetsListMediator(framework::Injector &injector)
    : ScreenMediator(injector)
    , m_tweets(new TweetListModel(
          m_model.tweetCollection, [this] { return inject<platform::Clock>().now(); }, this))
    , m_pictures(new MapTiles(inject<platform::HttpClient>(), {}, this))
{
}

} // namespace kelvaro
