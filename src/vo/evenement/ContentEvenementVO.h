#pragma once

#include "vo/content/ContentVO.h"

#include <array>

namespace kelvaro {

/// A special event: its tile, its main picture and up to 18 slots, numbered 4 to 21, each with a
/// picture and the listing that takes part.
struct ContentEvenementVO : ContentVO
{
    static constexpr QLatin1String HOOFDCATEGORIE_CODE{"EVENEMENT"};
    static constexpr const char *KEY = "content_evenement_id";
    static constexpr int MAX_EVENEMENTEN_ACTIEF = 3;
    static constexpr int EERSTE_SLOT = 4;
    static constexpr int LAATSTE_SLOT = 21;

    /// One listing slot.
    struct Slot
    {
        quint32 afbeelding_id = 0;
        QByteArray afbeelding;
        QByteArray afbeelding_thumbnail;
        /// The listing's content_id; 0 for none.
        quint32 qr_code_vermelding_id = 0;
        /// A slot whose text is not empty lets its listing be scanned.
        QString qr_code_tekst;
        QString titel;
        /// Picks the kind through which the listing is read.
        quint32 hoofdcategorie_id = 0;
    };

    quint32 content_evenement_id = 0;
    // These five come from the server and are not stored.
    QString email;
    QString url_website;
    double geolokatie_longitude = 0;
    double geolokatie_latitude = 0;
    QString datum_start;
    /// YYYY-MM-DD; the event holds through that day.
    QString datum_einde;
    QString actief = NEE;
    QString qr_code_scannen = NEE;
    QString titel_indexpagina;
    quint32 afbeelding_button_id = 0;
    QByteArray afbeelding_button;
    QByteArray afbeelding_button_thumbnail;
    quint32 afbeelding_main_id = 0;
    QByteArray afbeelding_main;
    QByteArray afbeelding_main_thumbnail;
    /// Stored, shown by no screen.
    quint32 afbeelding_index_id = 0;
    QByteArray afbeelding_index;
    QByteArray afbeelding_index_thumbnail;
    /// Slot N is slots[N - 4].
    std::array<Slot, LAATSTE_SLOT - EERSTE_SLOT + 1> slots;

    static const record::Type &type();
    QString hoofdcategorie_code() const override { return HOOFDCATEGORIE_CODE; }
    /// Nothing asks for it.
    QVariantMap toParamObject() const override;

    /// Through its last day, by the device's calendar; before it begins too. An event without a
    /// readable last day is not valid.
    bool isGeldig(const QDateTime &now) const;
    QString titelIndexPagina() const;
    bool geolokatieIncluded() const { return geolokatie_longitude > 0 && geolokatie_latitude > 0; }

    KELVARO_JA_NEE(qr_code_scannen, heeftQrCodeScannen, setQrCodeScannen)
    KELVARO_JA_NEE(actief, isActief, setActief)
};

/// One slide of an event's slide show: the main picture, or a slot with a picture.
struct VermeldingVO
{
    /// 0 for the main picture and for a slot that links no listing.
    quint32 content_id = 0;
    QString titel = QStringLiteral("");
    QByteArray afbeelding;
    quint32 hoofdcategorie_id = 0;
    QString qr_code = QStringLiteral("");
    /// The position in the slide show, from 0.
    quint32 index = 0;

    QString aanduidingVoorEvenement() const { return titel; }
};

} // namespace kelvaro
