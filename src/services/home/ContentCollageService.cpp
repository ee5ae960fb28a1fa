/*
 * Runs two separate exchanges for the start screen's collage. The collage ids go from the server
 * straight into the model's CollageManager, while the pictures are stored through m_fotos and
 * reach the manager when localGetPictures reads them. The request for the next pictures is built
 * from the ids and picture numbers that the manager holds at that moment, so it reflects only what
 * was loaded before.
 */
#include "services/home/ContentCollageService.h"

#include "messages/Constants.h"
#include "messages/shell/ApplicationEvents.h"
#include "models/ApplicationModel.h"
#include "models/home/CollageManager.h"
#include "models/sync/TableChecker.h"
#include "platform/remoting/RecordDecoder.h"
#include "services/sync/RefreshStep.h"
#include "vo/home/CollageVO.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

// One descriptor serves both exchanges: fetchAll and fetchChanges name the calls for the collages,
// while the destination and the type describe the stored pictures.
ContentCollageService::ContentCollageService(framework::Injector &injector)
    : ContentService(injector)
    , m_fotos(injector, {
                            .service = u"ContentCollageService"_s,
                            .destination = {.table = u"collage_foto"_s,
                                            .omittedColumns = {u"collage_foto_id"_s},
                                            .deleteFirst = true},
                            .type = &CollageFotoVO::type(),
                            .dataName = Data::DATA_CONTENT_COLLAGE,
                            .fetchAll = u"getAllByHoofdcategorie"_s,
                            .fetchChanges = {u"getUpdatedByHoofdcategorie"_s,
                                             &TableChecker::isContentSpecifiekEmpty},
                            .readErrorPrefix = u"ContentService-9: "_s,
                            .onFault = TableDescriptor::OnFault::ShowDetail,
                        })
{
}

QString ContentCollageService::code() const
{
    return Constants::HOOFDCATEGORIE_CONTENT_COLLAGE;
}

void ContentCollageService::serverSpecifiekGetAll()
{
    // The step gets its own data name, since the one in the descriptor belongs to the pictures.
    const RefreshStep step(m_fotos, Data::DATA_CONTENT_COLLAGE_ID);
    step.fetch([this, step](const QVariant &answer) {
        try {
            // Decoded here and not by the table, because these records are of another type than
            // the pictures in it. Decoding comes before the loop, so when it throws, no collage of
            // this answer has been added.
            const auto collages = platform::amf::decodeRecords(answer, ContentCollageVO::type());
            for (const auto &collage : record::listOf<ContentCollageVO>(collages))
                m_model.collageManager.addCollage(collage->content_collage_id);
        } catch (const platform::amf::UnfitRecord &unfit) {
            dispatch(ExceptionLogEvent{m_fotos.prefix() + QString::fromUtf8(unfit.what())});
        }
        // Also reached after an unfit record, which is only logged, so that a bad answer does not
        // leave the step unfinished.
        step.finish();
    });
}

void ContentCollageService::serverGetNextPictures()
{
    const CollageManager &collage = m_model.collageManager;
    // The server gets the values by position: first the ids of all forms, then their picture
    // numbers in the same order. With five forms, the id of form 2 is the second argument and its
    // picture number the seventh.
    QVariantList arguments;
    for (int n = 1; n <= CollageManager::FORMS; ++n)
        arguments.append(collage.contentCollageId(n));
    for (int form = 1; form <= CollageManager::FORMS; ++form)
        arguments.append(collage.fotonummer(form));

    const RefreshStep step(m_fotos);
    step.fetch(u"getNextPictures"_s, arguments, [step](const QVariant &answer) {
        // Empty entries are passed over; an answer of nothing else keeps the stored pictures.
        QVariantList pictures = answer.toList();
        pictures.removeIf([](const QVariant &entry) { return entry.isNull(); });
        // An answer that is no list, such as a text, is passed on as it came, so that storeAnswer
        // judges the real answer and not an emptied list.
        step.storeAnswer(answer.typeId() == QMetaType::QVariantList ? QVariant(pictures) : answer);
    });
}

void ContentCollageService::localGetPictures()
{
    m_fotos.load<CollageFotoVO>([this](const record::List<CollageFotoVO> &rows) {
        // Each row names its own form, so the order of the rows does not matter, and a form
        // without a row is not touched here.
        for (const auto &row : rows)
            m_model.collageManager.setFoto(int(row->formuliernummer), row->afbeelding,
                                           row->fotonummer);
    });
}

} // namespace kelvaro
