#pragma once

#include "demo/island/Table.h"
#include "demo/island/pictures/Picture.h"

#include <QHash>

namespace demo {

/// Everything that the publisher knows: its tables, and the pictures and pages behind the listings.
struct Catalogue
{
    /// Reads the data files. Dates count from `today`, and so every row is stamped at its start:
    /// an app that last asked on an earlier day gets the new dates.
    explicit Catalogue(QDate today);

    Table &table(const QString &name);
    Table &kindTableOf(uint contentId);

    /// Gives the content_id of the copy. Each difference goes to the table that has its column.
    uint copyListing(uint original, const Fields &differences, const QDateTime &moment);

    /// Adds variations of the listings until there are `count`, a fifth of them accommodations,
    /// and then gives every listing of the kinds the shape of giveMeasuredShape(). Does nothing
    /// to an island that is that large already.
    void growTo(int count);

    /// The page of that name in data/pages.json, showing the listing's main picture if it has a
    /// place for one. Null when there is no such page.
    QString page(const QString &name, uint contentId = 0) const;

    QDateTime published;
    std::map<QString, Table> tables;
    QHash<uint, QList<Picture>> pictures; ///< By content_id, the main picture first.
    QVariantMap pages;
};

/// The thumbnail columns of a listing with these pictures.
Fields thumbnailFields(const QList<Picture> &pictures);

} // namespace demo
