/*
 * Turns a JSON answer into tweets. read() parses the text as it came and, only when that yields no
 * results array, parses it once more after decoding entities and repairing link quotes. No result
 * means that both attempts failed; an empty results array gives an empty list instead.
 */
#include "models/info/TweetReader.h"

#include "utils/Text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

std::optional<QJsonArray> resultsOf(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    const QJsonValue results = document.object().value(u"results"_s);
    if (error.error != QJsonParseError::NoError || !results.isArray())
        return std::nullopt;
    return results.toArray();
}

QString decodeEntities(QString text)
{
    text.replace(u"&quot;"_s, u"\""_s);
    text.replace(u"&apos;"_s, u"'"_s);
    text.replace(u"&#39;"_s, u"'"_s);
    text.replace(u"&lt;"_s, u"<"_s);
    text.replace(u"&gt;"_s, u">"_s);
    // The ampersand goes last: otherwise "&amp;lt;" would be decoded twice and end as "<" instead
    // of "&lt;".
    return text.replace(u"&amp;"_s, u"&"_s);
}

} // namespace

QString TweetReader::repairLinks(const QString &text)
{
    QString copy = text;
    // The links come in ascending order, and the search for the one before found no double quote
    // short of `searched` but the one that it turned: so the next may start there, which keeps
    // the repair linear in the text.
    qsizetype searched = 0;
    for (const qsizetype at : Text::findAllStringsInString(u"href="_s, text, false)) {
        if (at + 5 >= copy.size())
            break;
        // In <a href="x"> the link is found at 3, so the quotes at 8 and 10 become single ones and
        // no longer end the JSON string around them. One character replaces one, so positions
        // found in `text` hold in `copy`.
        copy[at + 5] = u'\'';
        const auto quote = copy.indexOf(u'"', std::max(at + 5, searched));
        if (quote >= 0)
            copy[quote] = u'\'';
        searched = quote >= 0 ? quote + 1 : copy.size();
    }
    return copy;
}

std::optional<record::List<TweetVO>> TweetReader::read(const QString &answer)
{
    auto results = resultsOf(answer);
    // Decoding comes first, because it can produce the double quotes that repairLinks() has to
    // turn. It is kept from an answer that parses, where a decoded &quot; would end its string
    // early.
    if (!results)
        results = resultsOf(repairLinks(decodeEntities(answer)));
    if (!results)
        return std::nullopt;

    record::List<TweetVO> tweets;
    // An element that is not an object still gives a tweet, with null texts; so does each missing
    // key for its own field.
    for (const auto &value : std::as_const(*results)) {
        const QJsonObject post = value.toObject();
        auto tweet = std::make_shared<TweetVO>();
        tweet->created_at = post.value(u"created_at"_s).toString();
        tweet->user = post.value(u"from_user"_s).toString();
        tweet->username = post.value(u"from_user_name"_s).toString();
        tweet->profile_image_url = post.value(u"profile_image_url"_s).toString();
        tweet->source = post.value(u"source"_s).toString();
        tweet->text = post.value(u"text"_s).toString();
        tweets.append(tweet);
    }
    return tweets;
}

} // namespace kelvaro
