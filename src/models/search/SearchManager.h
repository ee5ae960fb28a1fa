#pragma once

#include "framework/Actor.h"

#include <QString>

namespace kelvaro {

/// Runs the free-text search, and keeps the text of the last one for the screens to show.
class SearchManager : public framework::Actor
{
public:
    using Actor::Actor;

    /// The text of the search that was started last, without leading and trailing blanks; no
    /// text before the first search of the run.
    const QString &searchArgument() const { return m_searchArgument; }

    /// A search begins with the text as typed.
    void beginSearch(const QString &typed);

private:
    QString m_searchArgument;
};

} // namespace kelvaro
