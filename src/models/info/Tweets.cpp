/*
 * Replaces the list of posts, drops its filter and sorts the posts without regard to case.
 */
#include "models/info/Tweets.h"

namespace kelvaro {

void TweetCollection::setSource(const Rows &rows)
{
    m_source = rows;
    m_filter = {};
    // Runs before the sort, so the current post is the first as delivered; an empty list leaves
    // the previous one.
    if (!rows.isEmpty())
        m_huidige = rows.first();
    sortCollection();
}

void TweetCollection::sortCollection()
{
    sortBy([](const TweetVO &row) { return row.text.toUpper(); });
}

} // namespace kelvaro
