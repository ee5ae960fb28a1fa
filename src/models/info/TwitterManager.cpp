/*
 * Builds and sends a signed OAuth 1.0 request for a request token. getOAthAccessToken takes the
 * consumer from the settings, has signedParameters add the OAuth fields and an HMAC-SHA1
 * signature, and posts the result as a form body. One encode serves both the signature and the
 * body, so the two carry names and values in the same form.
 */
#include "models/info/TwitterManager.h"

#include "models/Configuration.h"
#include "platform/clock/Clock.h"
#include "platform/http/HttpClient.h"

#include <QMessageAuthenticationCode>
#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelvaro {

QByteArray OAuthClient::encode(const QString &text)
{
    // A blank becomes %20 and not '+', which the signature depends on.
    return QUrl::toPercentEncoding(text, "-._~");
}

QList<std::pair<QString, QString>>
OAuthClient::signedParameters(const QByteArray &method, const QUrl &url, const Consumer &consumer,
                              QList<std::pair<QString, QString>> parameters, const QString &nonce,
                              qint64 timestamp)
{
    parameters.append({u"oauth_consumer_key"_s, consumer.key});
    parameters.append({u"oauth_nonce"_s, nonce});
    parameters.append({u"oauth_signature_method"_s, u"HMAC-SHA1"_s});
    parameters.append({u"oauth_timestamp"_s, QString::number(timestamp)});
    parameters.append({u"oauth_version"_s, u"1.0"_s});

    // Names and values are encoded before the sort, because the order counts on the encoded bytes:
    // by name, and by value where names are equal. The sort works on a copy, so parameters keeps
    // the order of appending.
    QList<std::pair<QByteArray, QByteArray>> encoded;
    for (const auto &[name, value] : parameters)
        encoded.append({encode(name), encode(value)});
    std::ranges::sort(encoded);
    QByteArrayList pairs;
    for (const auto &[name, value] : encoded)
        pairs.append(name + '=' + value);

    const QUrl base = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    // The joined pairs are encoded a second time: a=b&c=%20 becomes a%3Db%26c%3D%2520. That leaves
    // the two bare '&' signs as the only separators between method, address and parameters.
    const QByteArray text =
        method + '&' + encode(base.toString()) + '&' + encode(QString::fromLatin1(pairs.join('&')));
    // The place after '&' belongs to a token secret. There is no token yet, so it stays empty, but
    // the '&' is still part of the key.
    const QByteArray key = encode(consumer.secret) + '&';
    const QByteArray signature =
        QMessageAuthenticationCode::hash(text, key, QCryptographicHash::Sha1).toBase64();
    // Added last, since the signature cannot cover itself.
    parameters.append({u"oauth_signature"_s, QString::fromLatin1(signature)});
    return parameters;
}

void TwitterManager::getOAthAccessToken()
{
    const auto &configuration = inject<Configuration>();
    const OAuthClient::Consumer consumer{configuration.tweetsConsumerKey,
                                         configuration.tweetsConsumerSecret};
    if (consumer.key.isEmpty() || consumer.secret.isEmpty())
        return;

    QUrl url = configuration.tweetsFeed;
    url.setPath(u"/oauth/request_token"_s);
    QUrl callback = configuration.tweetsFeed;
    callback.setPath(u"/oauth/callback"_s);
    const auto parameters = OAuthClient::signedParameters(
        "POST", url, consumer, {{u"oauth_callback"_s, callback.toString()}},
        QUuid::createUuid().toString(QUuid::Id128),
        inject<platform::Clock>().now().toSecsSinceEpoch());

    QByteArrayList body;
    for (const auto &[name, value] : parameters)
        body.append(OAuthClient::encode(name) + '=' + OAuthClient::encode(value));
    inject<platform::HttpClient>().post(url, "application/x-www-form-urlencoded", body.join('&'),
                                        {}, {});
    oauth = true;
}

} // namespace kelvaro
