#pragma once

namespace kelvaro {

/// The app's information text from the server.
class IInformatieKelvaroService
{
public:
    virtual ~IInformatieKelvaroService() = default;

    /// Fetches and stores the text; answers DataRefreshedEvent with DATA_INFORMATIE_KELVARO, or
    /// DataRefreshFailedEvent after a fault or a failure text.
    virtual void serverGet() = 0;
    /// Reads the stored text into the model; answers DataLoadedEvent with DATA_INFORMATIE_KELVARO.
    virtual void localGet() = 0;
};

/// The search of the social network for posts about the island.
class ITwitterService
{
public:
    virtual ~ITwitterService() = default;

    /// A good answer replaces the model's posts and answers DataLoadedEvent with DATA_TWEETS;
    /// any other outcome changes nothing and answers nothing.
    virtual void showTweets() = 0;
};

} // namespace kelvaro
