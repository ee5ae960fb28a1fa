#pragma once

#include "models/sync/TableChecker.h"
#include "services/content/ContentService.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace kelvaro {

class GeolocationManager;

/// All that sets one kind's service apart from the others.
struct KindDescriptor
{
    enum class Flag { None, LastMinute, Aanbieding };
    enum class ByIdAnswer {
        Collected,     ///< Always ContentCollectedEvent.
        BySearchSwitch ///< ContentCollectedEvent during a search, else the special-event answer.
    };

    /// Its table, with the kind's name at the head of its error texts.
    TableDescriptor table;
    QString code;
    /// The filter's flag that narrows the kind's rows, if any.
    Flag flag = Flag::None;
    ByIdAnswer byIdAnswer = ByIdAnswer::BySearchSwitch;
    /// The distance of a row that the kind measures itself.
    double (*distanceOf)(const GeolocationManager &, const ContentVO &) = nullptr;
    /// Tagged listings get their stop's next departures.
    bool departures = false;
    /// Its filtered reads also send ContentLoadedToInitFilterEvent.
    bool announcesFilterInit = false;
    /// What a search hit holds.
    QString searchColumns = QStringLiteral("k.content_id");
};

/// The usual descriptor of the kind whose records are R.
template<typename R>
KindDescriptor kindDescriptor(const char *service, const char *table, Data dataName,
                              TableName tableName)
{
    return {
        .table =
            {
                .service = QString::fromLatin1(service),
                .destination = {.table = QString::fromLatin1(table)},
                .type = &R::type(),
                .dataName = dataName,
                .tableName = tableName,
                .fetchAll = QStringLiteral("getAllByHoofdcategorie"),
                // One flag stands for every kind: any empty kind table makes all fetch everything.
                .fetchChanges = {QStringLiteral("getUpdatedByHoofdcategorie"),
                                 &TableChecker::isContentSpecifiekEmpty},
                .deletions = {QStringLiteral("content_id"), QStringLiteral("CONTENT")},
                .places = {.failureText = 2, .count = 4, .deleteCheck = 5},
                .readErrorPrefix = QStringLiteral("ContentService-9: "),
                .onFault = TableDescriptor::OnFault::Nothing,
            },
        .code = R::HOOFDCATEGORIE_CODE,
    };
}

/// The service of one kind: its table, and its reads joined onto the general ones of the base.
class ContentKindService : public ContentService
{
public:
    void serverSpecifiekGetAll() override { m_kind.refresh(); }
    /// The general half, and the kind's rows of the same ids asked for beside it once the reads
    /// asked for at the moment have left, so that both run at once; the kind's half joins those
    /// rows once the general half has answered.
    void localAlgemeenGetById(const QString &idString, ReadRequest request,
                              bool withThumbnails) override;
    void localSpecifiekGetAll() override;
    void localSpecifiekGetByFilter(ContentFilter *filter) override;
    void localSpecifiekGetBySearchArgument(const QString &argument, ReadRequest request) override;
    void localSpecifiekGetById(const QString &idString, ReadRequest request) override;
    void localCheckTable() override { m_kind.checkTable(); }
    void localDeleteCheck() override { m_kind.deleteCheck(); }

protected:
    ContentKindService(framework::Injector &injector, KindDescriptor descriptor,
                       ContentCollection &collection);

    QString code() const override { return m_descriptor.code; }
    ContentCollection *collection() override { return &m_collection; }

    /// Runs a statement of the kind's table, whose %1 is that table.
    void readKindRows(const QString &text, const sql::Parameters &parameters,
                      std::function<void(const Rows &)> onRows, ReadRequest request = 0);
    /// The same, with its own handling of a failure.
    void readKindRows(const QString &text, const sql::Parameters &parameters,
                      std::function<void(const Rows &)> onRows, sql::FaultHandler onFault);
    /// The search, with `condition` and its `parameters` narrowing the hits; the condition ends
    /// with "AND".
    void search(const QString &argument, ReadRequest request, const QString &condition = {},
                sql::Parameters parameters = {});
    /// The filter's ids as the parameters of a filtered read.
    static sql::Parameters filterParameters(const ContentFilter &filter);

    TableFrame &kindTable() { return m_kind; }
    /// Whether the kind's half of a read by id reads the kind's rows of those ids; that of the
    /// special events reads them all.
    virtual bool readsKindRowsById() const { return true; }

private:
    /// Joins the rows of a whole or filtered read, and announces them.
    void takeFilteredRows(Rows general, const Rows &kindRows);
    void setDepartures() const;

    /// The kind's rows of a read by id, asked for beside its general half.
    struct KindRowsAhead
    {
        QString ids;
        ReadRequest request;
        /// Set by the kind's half; without it, the general half sent no kind's half.
        std::function<void(const Rows &)> onRows;
    };
    /// The statement of the kind's rows of `ids`, as validIdString() gives them.
    static QString kindRowsById(const QString &ids);
    /// Asks for the kind's rows of these ids now; the kind's half takes them.
    void readAhead(const QString &ids, ReadRequest request);
    /// The first read ahead of these ids and this request that no kind's half has taken yet.
    std::shared_ptr<KindRowsAhead> takeAhead(const QString &ids, ReadRequest request);

    const KindDescriptor m_descriptor;
    ContentCollection &m_collection;
    TableFrame m_kind;
    /// In the order asked, which is the order in which their general halves answer.
    std::vector<std::shared_ptr<KindRowsAhead>> m_ahead;
    /// Takes the reads ahead that wait for the dispatches of the moment; they end with the service.
    QObject m_aheadCalls;
};

} // namespace kelvaro
