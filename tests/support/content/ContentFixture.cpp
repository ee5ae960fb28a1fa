/*
 * Maps a kind's code to the collection of the model that holds its rows, and lists a collection's
 * ids in a form that tests can compare.
 */
#include "support/content/ContentFixture.h"

using namespace kelvaro;

namespace support {

ContentCollection &ContentFixture::collectionOf(ApplicationModel &model, const QString &code)
{
    // Pointers are stored because the table is built anew for the model passed in; the reference
    // returned is into that model.
    const std::pair<QString, ContentCollection *> collections[] = {
        {"OVERNACHTEN", &model.contentOvernachtenCollection},
        {"ETEN_EN_DRINKEN", &model.contentEtenEnDrinkenCollection},
        {"BEDRIJVEN", &model.contentBedrijvenCollection},
        {"WINKELEN", &model.contentWinkelenCollection},
        {"ACTIVITEITEN", &model.contentActiviteitenCollection},
        {"HULPDIENSTEN", &model.contentHulpdienstenCollection},
        {"OVER_VORLA", &model.contentOverVorlaCollection},
    };
    for (const auto &[known, collection] : collections) {
        if (known == code)
            return *collection;
    }
    // Any code outside the seven kinds ends up at the general collection, without an error.
    return model.contentCollection;
}

QList<quint32> ContentFixture::idsIn(const ContentCollection &collection)
{
    QList<quint32> ids;
    for (const auto &row : collection.source())
        ids.append(row->content_id);
    // Sorting makes the result independent of the order in which the rows were loaded.
    std::ranges::sort(ids);
    return ids;
}

} // namespace support
