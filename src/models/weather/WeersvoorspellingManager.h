#pragma once

#include "vo/weather/WeersvoorspellingVO.h"

#include <QDate>

namespace kelvaro {

/// Picks the forecast and the tides out of the island website's weather page, by position. Every
/// reader is a pure function of its input.
class WeersvoorspellingManager
{
public:
    /// The texts of a page's nodes, in document order.
    using Nodes = QStringList;

    struct Page
    {
        record::List<WeersvoorspellingVO> forecast; ///< Today and the two days after it.
        record::List<GetijVO> tides;                ///< Today and the six days after it.
    };

    /// Throws std::runtime_error for a text that is no well-formed XML once the two known stray
    /// tags are gone. `advertTag` is the exact text of the advert's tag.
    static Page readPage(const QString &body, const QString &advertTag, const QDate &today);

    /// Day 1 to 3, without its date and text. A value that the page lacks stays absent.
    static std::shared_ptr<WeersvoorspellingVO>
    getWeersvoorspellingFromResults(int dag, const Nodes &titles, const Nodes &cells);
    /// Day 0 to 6, without its date.
    static std::shared_ptr<GetijVO> getGetijFromResults(int dag, const Nodes &titles,
                                                        const Nodes &values);
};

} // namespace kelvaro
