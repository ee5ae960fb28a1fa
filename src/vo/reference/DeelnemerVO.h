/*
 * Holds a participant's contact details, which are stored, next to account data that lives only in
 * memory. The role, the extent of the contact details shown and the yes-or-no fields are kept as
 * text codes, which small query methods compare with constants. type() lists the stored members,
 * and toParamObject() turns that list into a parameter map.
 */
#pragma once

#include "vo/Fields.h"

namespace kelvaro {

// Declared by name only, since they serve below just as the element types of two lists; code that
// works with the elements needs CategorieVO.h as well.
struct HoofdcategorieVO;
struct SubcategorieVO;

/// The role of a participant.
struct RolVO
{
    // These codes are compared with DeelnemerVO::rol, not with rol_id or rol_benaming.
    static constexpr QLatin1String ROL_FSB{"FSB"};
    static constexpr QLatin1String ROL_DNR{"DNR"};
    static constexpr QLatin1String ROL_CTV{"CTV"};

    quint32 rol_id = 0;
    QString rol = QStringLiteral("");
    QString benaming = QStringLiteral("");
};

/// The number of listings of a participant.
struct ContentHoeveelheidVO
{
    quint32 deelnemer_id = 0;
    quint32 aantal = 0;
};

/// The business or organisation behind a listing.
struct DeelnemerVO : record::Record
{
    static constexpr QLatin1String CONTACT_GEGEVENS_ALLES_TONEN{"ALLES"};
    static constexpr QLatin1String CONTACT_GEGEVENS_BEPERKT_TONEN{"BEPERKT"};
    static constexpr QLatin1String CONTACT_GEGEVENS_NIETS_TONEN{"NIETS"};

    quint32 deelnemer_id = 0;
    // The text members start empty but not null, so isNull() is false for them in a new
    // participant.
    QString achternaam = QStringLiteral("");
    QString voorletters = QStringLiteral("");
    QString straatnaam = QStringLiteral("");
    QString nummer = QStringLiteral("");
    QString plaatsnaam = QStringLiteral("");
    QString postcode = QStringLiteral("");
    QString land = QStringLiteral("Nederland");
    QString telefoon = QStringLiteral("");
    /// The number that the call buttons dial.
    QString telefoon_contact = QStringLiteral("");
    QString mobiel = QStringLiteral("");
    QString email = QStringLiteral("");
    QString website = QStringLiteral("");
    QString twitter = QStringLiteral("");
    QString facebook = QStringLiteral("");
    QString google_plus = QStringLiteral("");
    QString hyves = QStringLiteral("");
    QString skype = QStringLiteral("");
    // A new participant shows all contact details until another code is set.
    QString contact_gegevens_tonen = CONTACT_GEGEVENS_ALLES_TONEN;
    QString geregistreerd = NEE;

    // The participant's account. None of this is taken from the server or stored.
    bool nieuw = false;
    // Not a column of type(), so toParamObject() does not carry it; a member added to that list
    // would go along.
    QString wachtwoord = QStringLiteral("");
    QString uitnodiging_tot_registratie_verstuurd = NEE;
    bool eerste_aanmelding = false;
    quint32 hoeveelheid_content = 0;
    QString is_verhuurbemiddelaar = NEE;
    QString is_evenement_deelnemer = NEE;
    quint32 rol_id = 0;
    // Empty until a role is set; isFSB(), isDeelnemer() and isContentvuller() are then all false.
    QString rol = QStringLiteral("");
    QString rol_benaming = QStringLiteral("");
    QString email_origineel = QStringLiteral("");
    record::List<HoofdcategorieVO> collectieHoofdcategorieOpenVoorContent;
    record::List<SubcategorieVO> collectieSubcategorieOpenVoorContent;

    static const record::Type &type();
    QVariantMap toParamObject() const { return paramObject(*this, type().fields()); }

    // Only an exact JA counts as yes; any other text, an empty one included, counts as no.
    bool isGeregistreerd() const { return geregistreerd == JA; }
    bool isVerhuurbemiddelaar() const { return is_verhuurbemiddelaar == JA; }
    KELVARO_JA_NEE(uitnodiging_tot_registratie_verstuurd, uitnodigingTotRegistratieVerstuurd,
                   setUitnodigingTotRegistratieVerstuurd)

    bool isContactgegevensAllesTonen() const { return toont(CONTACT_GEGEVENS_ALLES_TONEN); }
    bool isContactgegevensBeperktTonen() const { return toont(CONTACT_GEGEVENS_BEPERKT_TONEN); }
    bool isContactgegevensNietsTonen() const { return toont(CONTACT_GEGEVENS_NIETS_TONEN); }

    bool isFSB() const { return rol == RolVO::ROL_FSB; }
    bool isDeelnemer() const { return rol == RolVO::ROL_DNR; }
    bool isContentvuller() const { return rol == RolVO::ROL_CTV; }

    // The space is added whatever the parts hold: "Dorpsstraat" and "12" give "Dorpsstraat 12",
    // and without a number the result ends in the space.
    QString adres() const { return straatnaam + u' ' + nummer; }
    // Joined in the same way, so without initials the result begins with a space.
    QString naam() const { return voorletters + u' ' + achternaam; }
    QString naamUitgebreid() const;
    quint32 hoeveelheidContentTotaal() const { return hoeveelheid_content; }

    /// The address is a placeholder, which nobody reads.
    bool heeftFakeEmail() const;
    /// Whether this is the bus operator, whose address is a setting. An empty one matches nobody.
    bool registratieStatusNietWeergeven(const QString &busOperatorEmail) const;

private:
    // The three tests above share this exact comparison: one of them is true for a known code,
    // none for any other text.
    bool toont(QLatin1String gegevens) const { return contact_gegevens_tonen == gegevens; }
};

} // namespace kelvaro
