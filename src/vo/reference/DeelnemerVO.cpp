/*
 * Describes the participant's stored columns and answers questions about the name and the e-mail
 * address. The account fields are absent from the list, so toParamObject() does not pass them on.
 */
#include "vo/reference/DeelnemerVO.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

const record::Type &DeelnemerVO::type()
{
    using R = DeelnemerVO;
    static const Fields columns{
        {"deelnemer_id", &R::deelnemer_id},
        {"achternaam", &R::achternaam},
        {"voorletters", &R::voorletters},
        {"straatnaam", &R::straatnaam},
        {"nummer", &R::nummer},
        {"plaatsnaam", &R::plaatsnaam},
        {"postcode", &R::postcode},
        {"land", &R::land},
        {"telefoon", &R::telefoon},
        {"telefoon_contact", &R::telefoon_contact},
        {"mobiel", &R::mobiel},
        {"email", &R::email},
        {"website", &R::website},
        {"twitter", &R::twitter},
        {"facebook", &R::facebook},
        {"google_plus", &R::google_plus},
        {"hyves", &R::hyves},
        {"skype", &R::skype},
        {"contact_gegevens_tonen", &R::contact_gegevens_tonen},
        {"geregistreerd", &R::geregistreerd},
    };
    static const auto type = record::Type::of<R>("DeelnemerVO", columns);
    return type;
}

QString DeelnemerVO::naamUitgebreid() const
{
    // Without a surname the initials are dropped as well. The two-argument arg() fills both places
    // in one pass, so a "%1" inside the address is left as it is.
    return achternaam.isEmpty() ? email : u"%1 (%2)"_s.arg(email, naam());
}

bool DeelnemerVO::heeftFakeEmail() const
{
    // The match is case-sensitive and may lie anywhere in the address.
    return email.contains("nomail"_L1);
}

bool DeelnemerVO::registratieStatusNietWeergeven(const QString &busOperatorEmail) const
{
    // contains() is true for an empty string, so without the first test an unset operator address
    // would match every participant.
    return !busOperatorEmail.isEmpty() && email.contains(busOperatorEmail);
}

} // namespace kelvaro
