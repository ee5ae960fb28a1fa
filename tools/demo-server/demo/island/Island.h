#pragma once

#include "demo/island/Catalogue.h"

#include <functional>
#include <mutex>

namespace demo {

/// The publisher's data about Vorla. Tables and columns have the names that they have in the app's
/// database. A test may change the island while a server answers from it on another thread.
class Island
{
public:
    using Record = platform::amf::Object;

    /// `now` is asked here and at each change, on the caller's thread. With `listingCount` the
    /// island grows to that many listings.
    explicit Island(std::function<QDateTime()> now, int listingCount = 0);

    /// A table's records that changed at or after `stamp`; all of them without a stamp.
    QList<Record> records(const QString &table, const QString &stamp = {}) const;
    /// In the tables of the kinds, `id` is the listing's content_id, here and below.
    Record record(const QString &table, uint id) const;

    /// Gives the new row's id. Columns that are left out get their defaults.
    uint add(const QString &table, const Fields &fields);
    /// Adds a listing, general row and kind row, that is like `original`; gives its content_id.
    uint addListingLike(uint original, const Fields &differences = {});
    void change(const QString &table, uint id, const Fields &fields);
    /// Also enters the row in the deletion feed. A row of "content" takes its kind row with it.
    void remove(const QString &table, uint id);
    void changeSettings(const Fields &fields);

    /// Picture 0 to 3 of a listing at full size; null when it has none.
    QByteArray picture(uint contentId, int number) const;
    /// Null for a listing that has none.
    QString htmlFragment(uint contentId) const;
    /// The page behind a listing's linked file; null for a listing that has none.
    QString linkedFile(uint contentId) const;
    /// Points the linked files at `address`, followed by their listing's id.
    void publishFilesAt(const QString &address);

    /// For each form of the start screen, the picture that follows the one of the given number.
    QList<Record> nextCollagePictures(const QList<uint> &shownNumbers) const;
    void recordScan(const QString &code, uint contentId, const QString &moment);

    /// The island's clock.
    QDateTime now() const { return m_now(); }

private:
    std::function<QDateTime()> m_now;
    mutable std::mutex m_mutex;
    mutable Catalogue m_catalogue;
};

} // namespace demo
