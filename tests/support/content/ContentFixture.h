#pragma once

#include "models/ApplicationModel.h"
#include "models/content/KindCollections.h"

namespace support {

/// The seven kinds, by their codes.
struct ContentFixture
{
    const QStringList kinds{"OVERNACHTEN",  "ETEN_EN_DRINKEN", "BEDRIJVEN", "WINKELEN",
                            "ACTIVITEITEN", "HULPDIENSTEN",    "OVER_VORLA"};

    static QString tableOf(const QString &code) { return "content_" + code.toLower(); }

    static kelvaro::ContentCollection &collectionOf(kelvaro::ApplicationModel &model,
                                                    const QString &code);

    /// The content ids of the rows, in ascending order.
    static QList<quint32> idsIn(const kelvaro::ContentCollection &collection);
};

} // namespace support
