/*
 * Declares the actor that searches for posts; it adds no state of its own.
 */
#pragma once

#include "framework/Actor.h"
#include "services/info/IInfoServices.h"

namespace platform {
class HttpClient;
}

namespace kelvaro {

class TwitterService final : public framework::Actor, public ITwitterService
{
public:
    using Actor::Actor;

    void showTweets() override;
};

} // namespace kelvaro
