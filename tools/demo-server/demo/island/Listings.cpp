/*
 * Expands the compact entries of the listing files into database rows. addListings merges what a
 * group shares with what an entry says itself, and a Listing then works on that one map of fields:
 * its steps replace short forms by columns, the general row takes its columns, and the kind's
 * table gets the rest. The steps lean on each other's results through the map and the catalogue's
 * pictures, so their order matters.
 */
#include "demo/island/Listings.h"

#include "demo/island/Catalogue.h"
#include "demo/island/DataFile.h"
#include "demo/island/Geography.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace demo {
namespace {

QString yesNo(bool value)
{
    return value ? u"JA"_s : u"NEE"_s;
}

template<typename Place, typename Id>
const Place &withId(const QList<Place> &places, const Id &id)
{
    const auto place = std::ranges::find(places, id, &Place::id);
    if (place == places.end())
        reject(u"The geography has no place "_s + QVariant(id).toString());
    return *place;
}

/// Turns one entry of a data file into rows. Each step takes its short forms out of the fields and
/// puts columns in their place.
class Listing
{
public:
    // The entry must name its content_id and its lokatie_id. The village can be kept by reference
    // because the shared Geography is never destroyed before the program ends.
    Listing(Catalogue &catalogue, const Fields &fields)
        : m_catalogue(catalogue)
        , m_fields(fields)
        , m_id(fields[u"content_id"_s].toUInt())
        , m_village(withId(Geography::instance().villages, fields[u"lokatie_id"_s].toUInt()))
    {
    }

    void addTo(Table &kind)
    {
        // addOwner copies the plaatsnaam that locate sets, and addSlides needs the pictures that
        // illustrate stores. The rows are added last, when no short form should be left in the
        // fields.
        describe();
        locate(kind);
        illustrate();
        addOwner();
        setDays();
        setTimes();
        addSlides();

        auto &content = m_catalogue.table(u"content"_s);
        content.add(content.takeOwn(m_fields), m_catalogue.published);
        // Set again after takeOwn, so that the kind row carries the same content_id as the general
        // row.
        m_fields[u"content_id"_s] = m_id;
        kind.add(m_fields, m_catalogue.published);
    }

private:
    QString take(const QString &name) { return m_fields.take(name).toString(); }
    QStringList takeWords(const QString &name)
    {
        return take(name).split(u' ', Qt::SkipEmptyParts);
    }

    void describe()
    {
        // Greedy, so a line takes up to 45 characters and backs off to the last space that fits. A
        // text of 60 characters with spaces at indexes 40 and 50 gives a line of 40 characters and
        // one of 19.
        static const QRegularExpression line(uR"((\S.{0,44})(?: |$))"_s);
        int number = 0;
        for (const auto &match : line.globalMatch(take(u"summary"_s)))
            m_fields[u"omschrijving_kort_%1"_s.arg(++number)] = match.captured(1);
        m_fields[u"omschrijving_lang"_s] =
            u"<p>%1</p><p>%2</p>"_s.arg(take(u"story"_s), take(u"note"_s));
        // The offset runs from 10 to 409 and is the same on each run: listing 8 has 8 * 53 % 400 =
        // 24 and gets today-34.
        m_fields[u"datum_geplaatst"_s] = u"today-%1"_s.arg(10 + m_id * 53 % 400);
        if (m_fields.contains(u"gekoppeld_bestand_omschrijving"_s))
            m_fields[u"gekoppeld_bestand_url"_s] = u"http://example.org/bestanden/%1"_s.arg(m_id);
    }

    void locate(const Table &kind)
    {
        // Each listing gets a spot of its own, 60 to 300 m from the middle of its village.
        const auto metres = 60 + m_id * 97 % 240;
        // In radians. Steps of 2.4 are close to the golden angle, so listings with successive ids
        // lie in different directions from the middle.
        const auto angle = m_id * 2.4;
        // Metres become degrees: about 111,200 m to a degree of latitude and, this far north,
        // 66,000 m to one of longitude. Listing 5 lies at 60 + 485 % 240 = 65 m and angle 12,
        // which is about 0.00031 degrees south and 0.00083 east.
        Position at{m_village.position.latitude + metres * std::sin(angle) / 111'200,
                    m_village.position.longitude + metres * std::cos(angle) / 66'000};
        // A listing at a bus stop takes the stop's exact position instead of the scattered one.
        // The stop must be in the geography.
        if (const auto stop = take(u"stop"_s); !stop.isEmpty()) {
            at = withId(Geography::instance().busStops, stop).position;
            m_fields[u"tag"_s] = u"id=%1&lijn=M029&richting=%2"_s.arg(stop, take(u"direction"_s));
        }

        const auto setPosition = [&](const QString &latitude, const QString &longitude) {
            // A position in the data file wins over the computed one. Only the latitude is looked
            // up, so an entry has to give both or neither.
            if (!m_fields.contains(latitude)) {
                m_fields[latitude] = QString::number(at.latitude, 'f', 5);
                m_fields[longitude] = QString::number(at.longitude, 'f', 5);
            }
        };
        m_fields[u"plaatsnaam"_s] = m_village.name;
        setPosition(u"geo_lat"_s, u"geo_lon"_s);
        // A happening has a position of its own only when it is not at its address.
        if (kind.hasColumn(u"geolokatie_latitude"_s) && !kind.hasColumn(u"datum_start"_s))
            setPosition(u"geolokatie_latitude"_s, u"geolokatie_longitude"_s);
        if (kind.hasColumn(u"geo_lat_over_vorla"_s))
            setPosition(u"geo_lat_over_vorla"_s, u"geo_lon_over_vorla"_s);
    }

    void illustrate()
    {
        auto &pictures = m_catalogue.pictures[m_id];
        // The number of a picture is unique per listing: the third one of listing 12 gets 1202.
        // Slides go on from 4 in the same range of a hundred.
        for (const auto &motif : takeWords(u"pictures"_s))
            pictures.append({motif, quint32(m_id * 100 + pictures.size())});
        m_fields.insert(thumbnailFields(pictures));
        // An offer shows the listing's first picture, so a listing with an offer needs at least
        // one.
        if (m_fields.contains(u"aanbieding_titel"_s))
            m_fields[u"aanbieding_afbeelding_thumbnail"_s] = pictures.first().bytes();
    }

    void addOwner()
    {
        if (!m_fields.contains(u"owner"_s))
            return;
        static const QRegularExpression notInHostNames(u"[^a-z0-9]"_s);
        // Form D splits an accented letter into the letter and its accent, and the filter then
        // drops the accent with the spaces: "Café Zon" becomes cafezon. Lower case has to come
        // first, since the filter removes capitals too.
        auto host =
            m_fields[u"titel"_s].toString().toLower().normalized(QString::NormalizationForm_D);
        host.remove(notInHostNames).append(u".example.org");
        const auto id = m_fields[u"deelnemer_id"_s].toUInt();

        Fields owner{
            {u"deelnemer_id"_s, id},
            {u"postcode"_s, m_village.postcode},
            {u"telefoon"_s, u"0500-%1"_s.arg(120'000 + id)},
            {u"telefoon_contact"_s, u"0500-%1"_s.arg(130'000 + id)},
            {u"mobiel"_s, u"06-00%1"_s.arg(120'000 + id)},
            {u"email"_s, u"info@%1"_s.arg(host)},
            {u"website"_s, u"http://%1"_s.arg(host)},
        };
        // The listing's address is the default for its owner, with empty text for what it lacks.
        // The entry's own owner fields go in afterwards and replace any default of the same name.
        for (const auto &name : {u"straatnaam"_s, u"nummer"_s, u"plaatsnaam"_s})
            owner[name] = m_fields.value(name, u""_s);
        owner.insert(m_fields.take(u"owner"_s).toMap());
        m_catalogue.table(u"deelnemer"_s).add(owner, m_catalogue.published);
    }

    void setDays()
    {
        // Days are given by their first two letters, which differ for all seven: "ma za" sets
        // maandag and zaterdag to JA and the other five to NEE. Without days the columns stay
        // unset.
        const auto days = takeWords(u"days"_s);
        if (days.isEmpty())
            return;
        for (const auto &day :
             u"maandag dinsdag woensdag donderdag vrijdag zaterdag zondag"_s.split(u' '))
            m_fields[u"optie_"_s + day] = yesNo(days.contains(day.left(2)));
    }

    void setTimes()
    {
        const auto spans = takeWords(u"times"_s);
        int part = 0;
        for (const auto &span : spans) {
            // A span is "start-end" in hours and minutes. "11:00-14:00 17:00-01:00" fills parts 1
            // and 2 and makes gebroken_dag JA.
            const auto times = span.split(u'-');
            m_fields[u"dagdeel_%1"_s.arg(++part)] = yesNo(true);
            m_fields[u"tijd_start_%1"_s.arg(part)] = u"%1:00"_s.arg(times[0]);
            m_fields[u"tijd_einde_%1"_s.arg(part)] = u"%1:00"_s.arg(times[1]);
            m_fields[u"gebroken_dag"_s] = yesNo(spans.size() > 1);
            // Times are compared as text, which needs two-digit hours. Each span overwrites the
            // answer, so the last one decides: 01:00 sorts before 17:00 and gives JA.
            m_fields[u"eindigt_na_middernacht"_s] = yesNo(times[1] < times[0]);
        }
    }

    void addSlides()
    {
        if (!m_fields.contains(u"slides"_s))
            return;
        // A listing with slides needs a picture of its own, since the main, button and index
        // images are all made from its first.
        const auto main = m_catalogue.pictures[m_id].first();
        const auto caption = u"%1|%2"_s.arg(m_fields[u"titel"_s].toString(), take(u"motto"_s));
        m_fields[u"afbeelding_main"_s] = main.as(Picture::Poster, caption).bytes();
        m_fields[u"afbeelding_button"_s] = main.as(Picture::Tile, take(u"tile"_s)).bytes();
        m_fields[u"afbeelding_index"_s] = main.bytes();

        // The slot numbers both the columns and the pictures, so the first slide fills
        // afbeelding_4 and titel_4.
        uint slot = 4;
        for (const auto &slide : m_fields.take(u"slides"_s).toList())
            addSlide(slot++, slide.toMap());
    }

    void addSlide(uint slot, const QVariantMap &slide)
    {
        const auto caption = slide[u"caption"_s].toString();
        const Picture poster{slide[u"picture"_s].toString(), m_id * 100 + slot, Picture::Poster,
                             caption};
        m_fields[u"afbeelding_%1"_s.arg(slot)] = poster.bytes();
        m_fields[u"titel_%1"_s.arg(slot)] = caption.section(u'|', 0, 0);
        if (!slide.contains(u"listing"_s))
            return;

        // Read from the content table as it stands now, so the listing that a slide points to must
        // have been added earlier.
        const auto &listing = m_catalogue.table(u"content"_s).record(slide[u"listing"_s].toUInt());
        m_fields[u"qr_code_vermelding_%1_id"_s.arg(slot)] = listing.value(u"content_id"_s);
        m_fields[u"hoofdcategorie_%1_id"_s.arg(slot)] = listing.value(u"hoofdcategorie_id"_s);
        m_fields[u"qr_code_tekst_%1"_s.arg(slot)] = listing.value(u"qr_code"_s);
    }

    Catalogue &m_catalogue;
    Fields m_fields;
    uint m_id;
    const Geography::Village &m_village;
};

} // namespace

void addListings(Catalogue &catalogue)
{
    for (const auto &category : catalogue.table(u"hoofdcategorie"_s).records()) {
        const auto kind = category.value(u"code"_s).toString().toLower();
        const auto groups = dataFile(u"listings/"_s + kind).value(u"groups").toArray();
        // Counts down through all groups of a category, so listings rank in file order: 100, 99,
        // 98.
        int ranking = 100;
        for (const QJsonValue group : groups) {
            for (const auto &entry : group[u"listings"].toArray()) {
                auto fields = group[u"shared"].toObject().toVariantMap();
                fields[u"hoofdcategorie_id"_s] = category.value(u"hoofdcategorie_id"_s);
                fields[u"ranking"_s] = ranking--;
                // Inserted last, so an entry's own values replace the group's shared ones and even
                // the computed ranking.
                fields.insert(entry.toObject().toVariantMap());
                Listing(catalogue, fields).addTo(catalogue.table(u"content_"_s + kind));
            }
        }
    }
}

} // namespace demo
