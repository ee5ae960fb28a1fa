#pragma once

#include "services/content/IContentService.h"
#include "services/sync/TableFrame.h"
#include "vo/content/ContentVO.h"

namespace kelvaro {

class ApplicationModel;
class ContentCollection;
class OmschrijvingManager;

/// The service of the general table `content`, and the base of every kind's service, which takes
/// from it the general half of each of its reads. Several calls and reads may be outstanding at
/// once; each answer reaches only its own request.
class ContentService : public framework::Actor, public IContentService
{
public:
    explicit ContentService(framework::Injector &injector);

    void serverAlgemeenGetAll() override { m_content.refresh(); }
    void serverSpecifiekGetAll() override {}
    void serverGetAfbeelding(quint32 contentId, quint32 nummer) override;
    void serverGetPDF(quint32 contentId) override;
    void serverGetHtml(quint32 contentId) override;

    void localAlgemeenGetAll() override;
    void localAlgemeenGetByHoofdcategorie() override;
    void localAlgemeenGetByFilter(ContentFilter *filter) override;
    void localAlgemeenGetById(const QString &idString, ReadRequest request,
                              bool withThumbnails) override;
    void localThumbnailsGetById(const QList<quint32> &contentIds) override;
    void localGetByQrCode(const QString &qrCode, quint32 contentId) override;
    void localSpecifiekGetAll() override {}
    void localSpecifiekGetByFilter(ContentFilter *) override {}
    void localSpecifiekGetBySearchArgument(const QString &, ReadRequest) override {}
    void localSpecifiekGetById(const QString &, ReadRequest) override {}
    void localCheckTable() override { m_content.checkTable(); }
    void localDeleteCheck() override { m_content.deleteCheck(); }

    /// "(1,2,3)" as it came, or "()" for anything that is not such a list of integers.
    static QString validIdString(const QString &idString);

protected:
    using Rows = record::List<ContentVO>;

    /// The statement of one of the .sql files beside the services.
    static QString statement(const QString &name);
    /// Every column of the general listings, under the condition of that file.
    static QString listingsWhere(const QString &condition);

    /// The main category that the object serves; none on the base object.
    virtual QString code() const { return {}; }
    /// The collection that the object's reads fill; none on the base object.
    virtual ContentCollection *collection() { return nullptr; }

    /// The general rows that a kind half joins onto: those that the collection holds when the
    /// half is asked for, which is inside the answer of its general half. Taken then, two
    /// overlapping reads of one kind keep their own.
    Rows generalRows();

    /// Sets what the general rows of a filtered read need before they are sorted by ranking.
    virtual void prepareGeneralRows([[maybe_unused]] const Rows &rows) {}

    /// The general half of a read by id, of `ids` as validIdString() gives them.
    void readGeneralById(const QString &ids, ReadRequest request, bool withThumbnails);

    /// The filter under which a kind reads its rows after the general half.
    ContentFilter *filterFor(const QString &code, ContentFilter *asked) const;

    ApplicationModel &m_model = inject<ApplicationModel>();
    /// No operation uses it.
    OmschrijvingManager &omschrijvingManager = inject<OmschrijvingManager>();
    TableFrame m_content;

private:
    /// A remote call of the general source; `onAnswer` gets what is no failure text.
    void fetchMedia(const QString &method, const QVariantList &arguments, int place,
                    std::function<void(const QVariant &)> onAnswer);
};

} // namespace kelvaro
