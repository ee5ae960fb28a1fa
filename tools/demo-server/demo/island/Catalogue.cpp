/*
 * Fills the publisher's tables from the data files, and derives further listings from those that
 * exist. A listing is a row in "content", a row with the same content_id in the table of its kind,
 * and an entry in the pictures. copyListing() keeps these three together, and growTo() calls it
 * through Variations until the island is large enough.
 */
#include "demo/island/Catalogue.h"

#include "demo/island/DataFile.h"
#include "demo/island/Geography.h"
#include "demo/island/Listings.h"
#include "demo/island/MeasuredShape.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace demo {
namespace {

constexpr uint FirstVariationId = 100'001;

/// Adds the variations of one kind, taking its real listings in turn.
class Variations
{
public:
    // The ids are listed once, before anything is added, so a variation is never itself varied.
    Variations(Catalogue &catalogue, const QString &kind)
        : m_catalogue(catalogue)
        , m_content(catalogue.table(u"content"_s))
        , m_originals(catalogue.table(u"content_"_s + kind).ids())
    {
    }

    qsizetype count() const { return m_originals.size() + m_added; }

    void add(uint id)
    {
        // With three originals, the fifth variation (m_added is 4) copies the one at index 1 in
        // round 1. Its title ends in 3: the original counts as the first, so round 0 starts at 2.
        const auto original = m_originals[m_added % m_originals.size()];
        const auto round = m_added / m_originals.size();
        const auto &record = m_content.record(original);

        const auto pictures = fourPictures();
        Fields fields;
        fields[u"content_id"_s] = id;
        fields[u"titel"_s] = u"%1 %2"_s.arg(record.value(u"titel"_s).toString()).arg(round + 2);
        // Since 37 and 100 have no common factor, a hundred successive ids get a hundred different
        // rankings: 100001 gives 37, 100002 gives 74 and 100003 gives 11.
        fields[u"ranking"_s] = id * 37 % 100;
        fields[u"html_fragment_omschrijving"_s] = u""_s;
        fields[u"html_direct_weergeven"_s] = u"NEE"_s;
        m_catalogue.copyListing(original, fields, m_catalogue.published);
        // This has to follow copyListing(), which gives the copy the pictures of its original.
        m_catalogue.pictures[id] = pictures;
        ++m_added;
    }

private:
    /// The listing that is being varied, or one of those that follow it.
    uint neighbour(qsizetype distance) const
    {
        return m_originals[(m_added + distance) % m_originals.size()];
    }

    QList<Picture> fourPictures() const
    {
        QList<Picture> pictures;
        // Starts at the original's own main picture and goes round the kind, repeating pictures if
        // there are few. It ends only if some original has a main picture other than a .png, and
        // each listing it meets must have a picture.
        for (qsizetype i = 0; pictures.size() < 4; ++i) {
            const auto picture = m_catalogue.pictures.value(neighbour(i)).first();
            if (!picture.motif.endsWith(u".png"))
                pictures.append(picture);
        }
        return pictures;
    }

    Catalogue &m_catalogue;
    Table &m_content;
    QList<uint> m_originals;
    qsizetype m_added = 0;
};

} // namespace

Catalogue::Catalogue(QDate today)
    : published(today.startOfDay())
    , pages(dataFile(u"pages"_s).toVariantMap())
{
    const auto layouts = dataFile(u"tables"_s);
    // The tables must exist before any row is added, because table() rejects a name it does not
    // know.
    for (const auto &name : layouts.keys())
        tables.emplace(name, Table(layouts[name].toObject(), today));

    const auto reference = dataFile(u"reference"_s);
    for (const auto &name : reference.keys()) {
        for (const auto &row : reference[name].toArray())
            table(name).add(row.toObject().toVariantMap(), published);
    }
    for (const auto &village : Geography::instance().villages) {
        table(u"lokatie"_s)
            .add({{u"lokatie_id"_s, village.id}, {u"benaming"_s, village.name}}, published);
    }
    table(u"informatie_kelvaro"_s).add({{u"informatie"_s, page(u"informatie"_s)}}, published);
    addListings(*this);
}

Table &Catalogue::table(const QString &name)
{
    if (!tables.contains(name))
        reject(u"There is no table "_s + name);
    return tables.at(name);
}

Table &Catalogue::kindTableOf(uint contentId)
{
    // The main category's code, in lower case, is the last part of the table's name. A code
    // without such a table ends in reject().
    const auto categoryId = table(u"content"_s).record(contentId).value(u"hoofdcategorie_id"_s);
    const auto code = table(u"hoofdcategorie"_s).record(categoryId.toUInt()).value(u"code"_s);
    return table(u"content_"_s + code.toString().toLower());
}

uint Catalogue::copyListing(uint original, const Fields &differences, const QDateTime &moment)
{
    auto &content = table(u"content"_s);
    auto specific = differences;
    // The content row comes first: its copy yields the id that the row in the kind's table needs.
    const auto id = content.copy(original, content.takeOwn(specific), moment);
    specific[u"content_id"_s] = id;
    kindTableOf(original).copy(original, specific, moment);
    pictures.insert(id, pictures.value(original));
    return id;
}

void Catalogue::growTo(int count)
{
    if (table(u"content"_s).ids().size() >= count)
        return;
    Variations largest(*this, u"overnachten"_s);
    std::vector<Variations> others;
    for (const auto &kind : {u"eten_en_drinken"_s, u"bedrijven"_s, u"winkelen"_s, u"agenda"_s,
                             u"activiteiten"_s, u"hulpdiensten"_s, u"over_vorla"_s})
        others.emplace_back(*this, kind);

    auto id = FirstVariationId;
    // For a count of 1000, accommodations are added until there are 200, originals included. After
    // that the id modulo seven picks one of the other kinds, so they take turns.
    for (auto total = table(u"content"_s).ids().size(); total < count; ++total, ++id)
        (largest.count() < count / 5 ? largest : others[id % others.size()]).add(id);
    giveMeasuredShape(*this);
}

QString Catalogue::page(const QString &name, uint contentId) const
{
    if (!pages.contains(name))
        return {};
    const auto text = [&](const QString &key) { return pages[key].toStringList().join(u'\n'); };
    auto html = text(u"frame"_s).replace(u"{body}"_s, text(name));
    // A page with this placeholder needs a contentId that has pictures, as first() requires a list
    // that is not empty.
    if (html.contains(u"{picture}")) {
        const auto bytes = pictures.value(contentId).first().as(Picture::Full).bytes();
        html.replace(u"{picture}"_s,
                     u"data:image/jpeg;base64,"_s + QString::fromLatin1(bytes.toBase64()));
    }
    return html;
}

Fields thumbnailFields(const QList<Picture> &pictures)
{
    Fields fields;
    // The main picture goes to "afbeelding_hoofd_thumbnail", the next to "afbeelding_1_thumbnail".
    for (qsizetype i = 0; i < pictures.size(); ++i)
        fields[u"afbeelding_%1_thumbnail"_s.arg(i ? QString::number(i) : u"hoofd"_s)] =
            pictures[i].bytes();
    return fields;
}

} // namespace demo
