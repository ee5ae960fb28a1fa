/*
 * Describes the general listing's fields to the record layer and makes the texts that are shown
 * for it, such as address, distance and category path. The fields are split into the columns of
 * `content` and those that no column holds: type() joins both lists, while toParamObject() uses
 * the columns alone. The texts are worked out anew on each call, so they follow later changes to
 * the members. Thumbnails can arrive after the rest of the row, through takeThumbnails().
 */
#include "vo/content/ContentVO.h"

#include "utils/Datum.h"
#include "utils/Text.h"
#include "vo/reference/CategorieVO.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

using R = ContentVO;

// Fields that may be filled from outside but have no column in `content`. A field that gets a
// column must move from here to storedFields(), or type() would list it twice.
const Fields &unstoredFields()
{
    static const Fields fields{
        {"geblokkeerd", &R::geblokkeerd},
        {"datum_geblokkeerd", &R::datum_geblokkeerd},
        {"afbeelding_hoofd_id", &R::afbeelding_hoofd_id},
        {"afbeelding_hoofd", &R::afbeelding_hoofd},
        {"afbeelding_1_id", &R::afbeelding_1_id},
        {"afbeelding_2_id", &R::afbeelding_2_id},
        {"afbeelding_3_id", &R::afbeelding_3_id},
        {"afbeelding_1", &R::afbeelding_1},
        {"afbeelding_2", &R::afbeelding_2},
        {"afbeelding_3", &R::afbeelding_3},
        {"pdf", &R::pdf},
        {"pdf_bestandsnaam", &R::pdf_bestandsnaam},
        {"html_fragment", &R::html_fragment},
        {"gekoppeld_bestand", &R::gekoppeld_bestand},
        {"gekoppeld_bestand_naam", &R::gekoppeld_bestand_naam},
        {"deelnemer", &R::deelnemer},
        {"aangemaakt_door", &R::aangemaakt_door},
        {"hits", &R::hits},
        {"hits_app", &R::hits_app},
        {"is_evenement", &R::is_evenement},
        {"specifiekeInformatie", &R::specifiekeInformatie},
        {"datum_laatste_bezoek", &R::datum_laatste_bezoek},
        {"afstand_vanaf_huidige_positie", &R::afstand_vanaf_huidige_positie},
    };
    return fields;
}

/// The number as a whole number from its start, as C reads one; 0 when there is none.
long leadingNumber(const QString &text)
{
    // "12a" gives 12 and "-5" gives -5, while "a12" stops before its first character and gives 0.
    const QString trimmed = text.trimmed();
    qsizetype end = trimmed.startsWith(u'-') || trimmed.startsWith(u'+') ? 1 : 0;
    while (end < trimmed.size() && trimmed.at(end).isDigit())
        ++end;
    // toLong() returns 0 for an empty text, for a lone sign and for a number too large for a long.
    return trimmed.left(end).toLong();
}

} // namespace

const Fields &ContentVO::storedFields()
{
    static const Fields fields{
        {"content_id", &R::content_id},
        {"deelnemer_id", &R::deelnemer_id},
        {"hoofdcategorie_id", &R::hoofdcategorie_id},
        {"subcategorie_id", &R::subcategorie_id},
        {"indeling_id", &R::indeling_id},
        {"subindeling_id", &R::subindeling_id},
        {"lokatie_id", &R::lokatie_id},
        {"datum_geplaatst", &R::datum_geplaatst},
        {"titel", &R::titel},
        {"straatnaam", &R::straatnaam},
        {"nummer", &R::nummer},
        {"plaatsnaam", &R::plaatsnaam},
        {"geo_lat", &R::geo_lat},
        {"geo_lon", &R::geo_lon},
        {"omschrijving_kort_1", &R::omschrijving_kort_1},
        {"omschrijving_kort_2", &R::omschrijving_kort_2},
        {"omschrijving_kort_3", &R::omschrijving_kort_3},
        {"omschrijving_lang", &R::omschrijving_lang},
        {"afbeelding_hoofd_thumbnail", &R::afbeelding_hoofd_thumbnail},
        {"afbeelding_1_thumbnail", &R::afbeelding_1_thumbnail},
        {"afbeelding_2_thumbnail", &R::afbeelding_2_thumbnail},
        {"afbeelding_3_thumbnail", &R::afbeelding_3_thumbnail},
        {"url_film", &R::url_film},
        {"tag", &R::tag},
        {"html_fragment_omschrijving", &R::html_fragment_omschrijving},
        {"html_direct_weergeven", &R::html_direct_weergeven},
        {"gekoppeld_bestand_omschrijving", &R::gekoppeld_bestand_omschrijving},
        {"gekoppeld_bestand_url", &R::gekoppeld_bestand_url},
        {"ranking", &R::ranking},
        {"qr_code", &R::qr_code},
    };
    return fields;
}

const record::Type &ContentVO::type()
{
    // Members in neither list, such as thumbnailsComplete and the names from the link step, stay
    // unknown to the record layer.
    static const auto type = record::Type::of<R>("ContentVO", storedFields() + unstoredFields());
    return type;
}

QVariantMap ContentVO::toParamObject() const
{
    // The ids listed by name are spelled as in storedFields(); a renamed column has to be changed
    // in both places.
    return paramObject(*this, storedFields(),
                       {"content_id", "deelnemer_id", "hoofdcategorie_id", "subcategorie_id",
                        "indeling_id", "subindeling_id", "lokatie_id"});
}

QString ContentVO::afstandLabel() const
{
    // The unit is chosen before rounding: 0.35 gives "350 m", 0.9996 gives "1000 m" and 12.34
    // gives "12.3 km". Zero, a negative number and NaN fail both tests and give an empty text.
    const double d = afstand_vanaf_huidige_positie;
    if (d > 0 && d < 1)
        return QString::number(std::round(d * 1000), 'f', 0) + u" m"_s;
    if (d >= 1)
        return QString::number(std::round(d * 10) / 10, 'f', 1) + u" km"_s;
    return u""_s;
}

QString ContentVO::adres() const
{
    // Only a number that starts above 0 is shown, but then with its suffix: "12a" is kept whole,
    // while "0" or a text without leading digits leaves the street alone.
    if (!nummer.isEmpty() && leadingNumber(nummer) > 0)
        return Text::trim(straatnaam) + u' ' + Text::trim(nummer);
    return Text::trim(straatnaam);
}

QString ContentVO::adresUitgebreid() const
{
    // Trimmed again because adres() starts with a space when there is a number but no street.
    const QString a = Text::trim(adres());
    const QString p = Text::trim(plaatsnaam);
    // The comma appears only between two filled parts; with one part missing the other stands
    // alone.
    if (!a.isEmpty() && !p.isEmpty())
        return a + u", "_s + p;
    return a.isEmpty() ? p : a;
}

QString ContentVO::categorieAanduiding() const
{
    QStringList parts{hoofdcategorie_benaming, subcategorie};
    // A subindeling counts only below an indeling: with indeling_id 0 the path keeps two parts,
    // whatever subindeling_id holds.
    if (indeling_id > 0) {
        parts.append(indeling);
        if (subindeling_id > 0)
            parts.append(subindeling);
    }
    for (QString &part : parts) {
        if (part.isNull())
            part = u""_s;
    }
    // An empty name keeps its place, so a missing subcategorie still leaves its separator.
    return parts.join(u" / "_s);
}

QString ContentVO::buttonLabelHtml() const
{
    return htmlIncluded() ? html_fragment_omschrijving : u"HTML"_s;
}

void ContentVO::addIndeling(const std::shared_ptr<IndelingVO> &added)
{
    // Does nothing while the list is absent, so the caller has to create indelingen first. A null
    // entry is dropped too.
    if (indelingen && added)
        indelingen->append(added);
}

QList<QByteArray> ContentVO::thumbnails() const
{
    // Same order as takeThumbnails() reads, so the result can be handed straight to another
    // record.
    return {afbeelding_hoofd_thumbnail, afbeelding_1_thumbnail, afbeelding_2_thumbnail,
            afbeelding_3_thumbnail};
}

void ContentVO::takeThumbnails(const QList<QByteArray> &thumbnails)
{
    // value() gives empty bytes past the end, so a short list clears the remaining thumbnails.
    afbeelding_hoofd_thumbnail = thumbnails.value(0);
    afbeelding_1_thumbnail = thumbnails.value(1);
    afbeelding_2_thumbnail = thumbnails.value(2);
    afbeelding_3_thumbnail = thumbnails.value(3);
    // Set even when pictures are empty: a listing without thumbnails then also counts as read.
    thumbnailsComplete = true;
}

bool isVerlopen(const QString &date, const QDateTime &now)
{
    if (date.isEmpty())
        return true;
    const QDateTime day = Datum::parseReversedDate(date);
    // The validity test comes first, so datumInVerleden() is never given an invalid day.
    return !day.isValid() || Datum::datumInVerleden(day, now);
}

} // namespace kelvaro
