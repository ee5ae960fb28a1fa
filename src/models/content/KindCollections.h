#pragma once

#include "models/content/ContentCollection.h"
#include "vo/content/ContentEtenEnDrinkenVO.h"
#include "vo/content/ContentKindVO.h"
#include "vo/content/ContentOvernachtenVO.h"

namespace kelvaro {

/// The listings of one kind, as records of class R: a general row joined with its kind row.
template<typename R>
class KindCollection : public ContentCollection
{
public:
    using ContentCollection::ContentCollection;

    /// The kind rows, just read and held by no one else, become the records: each takes the fields
    /// of its general row and gives up its own key, as if both had been copied into a new record.
    void join(Rows general, const Rows &kindRows, bool keepUnmatched) override
    {
        Rows joined;
        joined.reserve(kindRows.size());
        {
            const auto byId = indexBy(general, &ContentVO::content_id);
            const R blank;
            const record::Field &key = *R::type().field(QLatin1String(R::KEY));
            for (const auto &kindRow : record::listOf<R>(kindRows)) {
                const auto generalRow = byId.value(kindRow->content_id);
                if (!generalRow && !keepUnmatched)
                    continue;
                const double ownDistance = kindRow->afstand_vanaf_huidige_positie;
                copyContentAlgemeen(generalRow ? generalRow.get() : &blank, kindRow.get());
                key.copy(blank, *kindRow);
                if constexpr (requires { R::geolokatie_latitude; })
                    kindRow->afstand_vanaf_huidige_positie = ownDistance;
                joined.append(kindRow);
            }
        }
        setSource(joined);
        // The general rows end here, with their copies of the pictures.
        releaseLater(std::move(general));
    }

    /// The record of the kind row, filled from the general row of its listing that the collection
    /// holds.
    std::shared_ptr<R> getSamengevoegdeContentAlgemeenEnSpecifiek(const R &kindRow) const
    {
        auto record = std::make_shared<R>();
        downcastContent(record, kindRow.content_id);
        copyContentSpecifiek(&kindRow, record.get());
        return record;
    }

    /// Copies the fields that the kind adds, but its key, and for a kind that measures its own
    /// distance the distance too.
    static void copyContentSpecifiek(const R *source, R *target)
    {
        if (!source || !target)
            return;
        const auto &fields = R::type().fields();
        for (auto field = fields.begin() + ContentVO::type().fields().size(); field != fields.end();
             ++field) {
            if (field->name() != QLatin1String(R::KEY))
                field->copy(*source, *target);
        }
        if constexpr (requires { R::geolokatie_latitude; })
            target->afstand_vanaf_huidige_positie = source->afstand_vanaf_huidige_positie;
        // The day of a row of a period, which no table holds.
        if constexpr (requires { R::datumSortering; }) {
            target->datum_weergave = source->datum_weergave;
            target->datumSortering = source->datumSortering;
        }
    }

    /// Only a record of the kind can be the current one.
    void setHuidige(const Row &row) override
    {
        ContentCollection::setHuidige(std::dynamic_pointer_cast<R>(row));
    }

    /// Nothing calls it.
    void createNewContent() { setHuidige(makeNew<R>()); }
};

/// A kind whose listings are measured from the device.
template<typename R>
class DistanceKindCollection : public KindCollection<R>
{
public:
    using KindCollection<R>::KindCollection;

    /// Nearest first; an unknown distance, 0, comes last.
    void sortOnDistanceCollection()
    {
        this->sortBy([](const ContentVO &row) {
            const double d = row.afstand_vanaf_huidige_positie;
            return std::pair(!(d > 0), d > 0 ? d : 0);
        });
    }
};

// clang-format off
class ContentOvernachtenCollection : public KindCollection<ContentOvernachtenVO> { using KindCollection::KindCollection; };
class ContentEtenEnDrinkenCollection : public KindCollection<ContentEtenEnDrinkenVO> { using KindCollection::KindCollection; };
class ContentBedrijvenCollection : public KindCollection<ContentBedrijvenVO> { using KindCollection::KindCollection; };
class ContentWinkelenCollection : public KindCollection<ContentWinkelenVO> { using KindCollection::KindCollection; };
class ContentActiviteitenCollection : public KindCollection<ContentActiviteitenVO> { using KindCollection::KindCollection; };
class ContentHulpdienstenCollection : public DistanceKindCollection<ContentHulpdienstenVO> { using DistanceKindCollection::DistanceKindCollection; };
class ContentOverVorlaCollection : public DistanceKindCollection<ContentOverVorlaVO> { using DistanceKindCollection::DistanceKindCollection; };
// clang-format on

} // namespace kelvaro
