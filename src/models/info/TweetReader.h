#pragma once

#include "vo/info/TweetVO.h"

#include <optional>

namespace kelvaro {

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
