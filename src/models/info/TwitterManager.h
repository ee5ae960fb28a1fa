#pragma once

#include "framework/Actor.h"

#include <QUrl>

namespace kelvaro {

/// An OAuth 1.0 client that signs with HMAC-SHA1: it asks the service for a request token.
class OAuthClient
{
public:
    struct Consumer
    {
        QString key;
        QString secret;
    };

    /// The parameters of a signed request, the signature among them, in the order signed.
    static QList<std::pair<QString, QString>>
    signedParameters(const QByteArray &method, const QUrl &url, const Consumer &consumer,
                     QList<std::pair<QString, QString>> parameters, const QString &nonce,
                     qint64 timestamp);
    /// RFC 3986 percent-encoding, as OAuth asks.
    static QByteArray encode(const QString &text);
};

/// The social network's authorisation; nothing in the app asks for it.
class TwitterManager : public framework::Actor
{
public:
    using Actor::Actor;

    /// Asks for a request token, with a callback and no PIN. Without a consumer key and secret in
    /// the settings it does nothing. Its answer and its fault are both dropped.
    void getOAthAccessToken();

    /// A request has been made.
    bool oauth = false;
};

} // namespace kelvaro
