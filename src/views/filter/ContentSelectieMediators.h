#pragma once

#include "views/filter/ContentSelectieListMediator.h"
#include "vo/filter/PeriodeVO.h"
#include "vo/reference/CategorieVO.h"
#include "vo/reference/PlaatsVO.h"

namespace kelvaro {

/// How a row shows its record.
SelectieListModel::Row selectieRow(const OnderCategorieVO &row);
SelectieListModel::Row selectieRow(const LokatieVO &row);
SelectieListModel::Row selectieRow(const PeriodeVO &row);

/// A selection screen of one level. `Level` names the record that it offers, and tells the
/// heading, how the rows are asked for and where a pick leads.
template<typename Level>
class ContentSelectieLevelMediator final : public ContentSelectieListMediator
{
public:
    using Row = typename Level::Row;

    using ContentSelectieListMediator::ContentSelectieListMediator;

    /// Dispatches the request; shows `collection` once the answer to it has come.
    template<typename Answer, typename Request, typename Collection>
    void ask(Request request, const Collection &collection)
    {
        m_source = [&collection] { return collection.rows(); };
        request.request = m_listRequest = newReadRequest();
        listen(&ContentSelectieLevelMediator::template onAnswer<Answer>);
        dispatch(request);
    }

    void show(const record::List<Row> &rows)
    {
        m_rows = rows;
        QList<SelectieListModel::Row> shown;
        for (const auto &row : rows)
            shown.append(selectieRow(*row));
        showRows(std::move(shown));
    }

protected:
    // With the levels, each made once.
    void askList() override;
    qsizetype rowCount() const override { return m_rows.size(); }
    void pick(qsizetype index) override;

private:
    template<typename Answer>
    void onAnswer(const Answer &answer)
    {
        if (answer.request != m_listRequest)
            return;
        stopListening(&ContentSelectieLevelMediator::template onAnswer<Answer>);
        show(m_source());
    }

    record::List<Row> m_rows;
    ReadRequest m_listRequest = 0;
    std::function<record::List<Row>()> m_source;
};

/// One level of the drill-down, by the record that it offers: the heading, how its rows are
/// asked for, and where a pick leads. A tap clears the picks of the levels below it, which an
/// earlier pass may have left.
template<typename R>
struct SelectieLevel
{
    using Row = R;
    using Screen = ContentSelectieLevelMediator<SelectieLevel>;
    /// Empty where the screen's layout names it.
    static QString titel(const ContentSelectieMediator &screen);
    static void ask(Screen &screen);
    static void pick(Screen &screen, const std::shared_ptr<R> &row);
};

extern template class ContentSelectieLevelMediator<SelectieLevel<SubcategorieVO>>;
extern template class ContentSelectieLevelMediator<SelectieLevel<IndelingVO>>;
extern template class ContentSelectieLevelMediator<SelectieLevel<SubindelingVO>>;
extern template class ContentSelectieLevelMediator<SelectieLevel<LokatieVO>>;
extern template class ContentSelectieLevelMediator<SelectieLevel<PeriodeVO>>;

using ContentSelectieCategorieMediator = SelectieLevel<SubcategorieVO>::Screen;
using ContentSelectieIndelingMediator = SelectieLevel<IndelingVO>::Screen;
using ContentSelectieSubIndelingMediator = SelectieLevel<SubindelingVO>::Screen;
using ContentSelectieLokatieMediator = SelectieLevel<LokatieVO>::Screen;
using ContentSelectiePeriodeMediator = SelectieLevel<PeriodeVO>::Screen;

} // namespace kelvaro
