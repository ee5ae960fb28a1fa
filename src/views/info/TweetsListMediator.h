#pragma once

#include "framework/Signal.h"
#include "views/bus/MapTiles.h"
#include "views/shell/ScreenMediator.h"

#include <QAbstractListModel>

namespace kelvaro {

class TweetCollection;

/// The posts of the model's tweet collection, as rows; it follows the collection's changes.
class TweetListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its screen")

public:
    enum Role { Username = Qt::UserRole, UserDisplay, Age, Text, Picture };

    TweetListModel(TweetCollection &collection, std::function<QDateTime()> now, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    TweetCollection &m_collection;
    std::function<QDateTime()> m_now;
    framework::Subscription m_changes;
};

/// The search's posts, with their authors and ages. A tap on a row does nothing; no control of
/// the app opens the screen.
class TweetsListMediator : public kelvaro::ScreenMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(kelvaro::TweetListModel *tweets MEMBER m_tweets CONSTANT)
    Q_PROPERTY(kelvaro::MapTiles *pictures MEMBER m_pictures CONSTANT)

public:
    explicit TweetsListMediator(framework::Injector &injector);

private:
    TweetListModel *m_tweets;
    MapTiles *m_pictures;
};

} // namespace kelvaro
