#pragma once

#include "models/Collection.h"
#include "vo/info/TweetVO.h"

#include <optional>

namespace kelvaro {

/// The posts of the last good search.
class TweetCollection : public Collection<TweetVO>
{
public:
    using Collection::Collection;

    /// The rows replace the list; the first becomes current, then they are sorted by text.
    void setSource(const Rows &rows);
    void sortCollection();

    const Row &huidige() const { return m_huidige; }

private:
    Row m_huidige;
};

/// Reads the search's answer. A pure function of the text.
class TweetReader
{
public:
    /// None for an answer without a list of results. The body is read as JSON; only when that
    /// fails is it read as the old search service wrote it, with XML entities and links whose
    /// double quotes break the JSON.
    static std::optional<record::List<TweetVO>> read(const QString &answer);

    /// The old service's repair: the quote after each "href=", and the next double quote after
    /// it, become single quotes.
    static QString repairLinks(const QString &text);
};

} // namespace kelvaro
