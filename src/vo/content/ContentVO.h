#pragma once

#include "vo/Fields.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

#include <cmath>

// For the long lists of options of some kinds.

/// A yes/no field with its accessors.
#define KELVARO_OPTIE_FIELD(field, initial, getter, setter)                                        \
    QString field = initial;                                                                       \
    KELVARO_JA_NEE(field, getter, setter)
/// The same field's entry in a record's table of fields.
#define KELVARO_OPTIE_ENTRY(field, initial, getter, setter) {#field, &R::field},

namespace kelvaro {

struct IndelingVO;

/// One listing: the row of `content`, the names that the link step fills in memory, and what the
/// services set at run time. Each kind's record extends it with the row of the kind's own table.
struct ContentVO : record::Record
{
    bool nieuw = false;
    quint32 deelnemer_id = 0;
    quint32 content_id = 0;
    /// The link step overwrites it with the id of the main category of hoofdcategorie_code().
    quint32 hoofdcategorie_id = 0;
    quint32 subcategorie_id = 0;
    quint32 lokatie_id = 0;
    quint32 indeling_id = 0;
    /// Absent until someone makes the list.
    std::optional<record::List<IndelingVO>> indelingen;
    quint32 subindeling_id = 0;
    QString datum_geplaatst;
    QString geblokkeerd = NEE;
    QString datum_geblokkeerd;
    QString titel;
    QString straatnaam;
    /// Suffix letters included.
    QString nummer;
    QString plaatsnaam;
    double geo_lat = std::nan("");
    double geo_lon = std::nan("");
    QString omschrijving_kort_1 = QStringLiteral("");
    QString omschrijving_kort_2 = QStringLiteral("");
    QString omschrijving_kort_3 = QStringLiteral("");
    QString omschrijving_lang = QStringLiteral("");
    QString omschrijving_lang_zonder_opmaak = QStringLiteral("");
    // Only the thumbnails are stored; the detail screens fetch the full pictures one by one.
    quint32 afbeelding_hoofd_id = 0;
    QByteArray afbeelding_hoofd;
    QByteArray afbeelding_hoofd_thumbnail;
    quint32 afbeelding_1_id = 0;
    quint32 afbeelding_2_id = 0;
    quint32 afbeelding_3_id = 0;
    QByteArray afbeelding_1;
    QByteArray afbeelding_2;
    QByteArray afbeelding_3;
    QByteArray afbeelding_1_thumbnail;
    QByteArray afbeelding_2_thumbnail;
    QByteArray afbeelding_3_thumbnail;
    /// False on a row read for a list of results, which comes without its four thumbnails: its
    /// list row reads them when it is shown, its detail screen when it opens.
    bool thumbnailsComplete = true;
    QString url_film;
    QByteArray pdf;
    QString pdf_bestandsnaam;
    /// The caption of the fragment's button; without one the listing has no fragment.
    QString html_fragment_omschrijving;
    QString html_fragment;
    QString html_direct_weergeven = NEE;
    QByteArray gekoppeld_bestand;
    QString gekoppeld_bestand_naam;
    QString gekoppeld_bestand_url;
    QString gekoppeld_bestand_omschrijving;

    // Filled by the link step.
    quint32 hoofdcategorie_volgnummer = 0;
    QString hoofdcategoriecode;
    QString hoofdcategorie_benaming;
    QString subcategorie = QStringLiteral("");
    quint32 subcategorie_volgnummer = 0;
    QString indeling = QStringLiteral("");
    QString subindeling = QStringLiteral("");
    QString lokatie = QStringLiteral("nvt");

    QString deelnemer = QStringLiteral("");
    QString aangemaakt_door = QStringLiteral("");
    /// Higher first.
    double ranking = 0;
    quint32 hits = 0;
    quint32 hits_app = 0;
    /// On a bus stop: the stop, its line and its direction.
    QString tag = QStringLiteral("");
    QString is_evenement = NEE;
    QString qr_code = QStringLiteral("");
    /// A line that some list rows show, such as a stop's next departures.
    QString specifiekeInformatie = QStringLiteral("");
    QString datum_laatste_bezoek;
    /// Kilometres; 0 when unknown.
    double afstand_vanaf_huidige_positie = 0;

    ContentVO() = default;
    ContentVO(const ContentVO &) = default;
    ContentVO &operator=(const ContentVO &) = default;

    /// The fields that a kind's record takes over from the general row of its listing: all but
    /// those that the link step fills and those that only the device makes.
    static const record::Type &type();
    /// The thirty columns of `content`.
    static const Fields &storedFields();

    /// One of the codes of Constants; a plain general record has none.
    virtual QString hoofdcategorie_code() const { return hoofdcategoriecode; }
    virtual QVariantMap toParamObject() const;

    QString afstandLabel() const;
    QString adres() const;
    QString adresUitgebreid() const;
    QString categorieAanduiding() const;
    bool htmlIncluded() const { return !html_fragment_omschrijving.isEmpty(); }
    QString buttonLabelHtml() const;
    bool gekoppeldBestandAanwezig() const { return !gekoppeld_bestand_url.isEmpty(); }
    bool isGekoppeldAanEenDeelnemer() const { return deelnemer_id > 0; }
    QString aanduidingVoorEvenement() const { return titel; }
    void addIndeling(const std::shared_ptr<IndelingVO> &indeling);
    /// The four thumbnails, main first.
    QList<QByteArray> thumbnails() const;
    /// Takes the four thumbnails, main first, of a row that was read without them.
    void takeThumbnails(const QList<QByteArray> &thumbnails);

    KELVARO_JA_NEE(html_direct_weergeven, showHtmlDirectly, setShowHtmlDirectly)
    KELVARO_JA_NEE(geblokkeerd, isGeblokkeerd, setGeblokkeerd)
    KELVARO_JA_NEE(is_evenement, isEvenement, setEvenement)
};

/// Whether a stored date, YYYY-MM-DD, lies a whole day or more before `now`. No date, or one that
/// does not parse, counts as past.
bool isVerlopen(const QString &date, const QDateTime &now);

} // namespace kelvaro
