/*
 * Describes an event to the record layer, builds its parameters and tells whether it is still
 * running. Part of its data sits in an array of numbered slots, while the outside names are flat,
 * with the number inside the name. ownFields() and toParamObject() therefore both loop over the
 * slot numbers and turn each into an array index. Their two sets of names are written out
 * separately and do not match throughout.
 */
#include "vo/evenement/ContentEvenementVO.h"

#include "utils/Datum.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

using R = ContentEvenementVO;
using Slot = R::Slot;

template<typename T>
record::Field slotField(const char *pattern, int number, T Slot::*member)
{
    // The lambda copies number and member, since the field is used after this call has returned.
    // Its auto parameter lets the same code give a const or a writable reference, depending on the
    // record.
    return record::Field::of<R>(
        QString::fromLatin1(pattern).arg(number), [=](auto &record) -> auto & {
            // Slot numbers start at EERSTE_SLOT but the array at 0, hence the subtraction. The
            // number must lie between EERSTE_SLOT and LAATSTE_SLOT.
            return record.slots[number - R::EERSTE_SLOT].*member;
        });
}

Fields ownFields()
{
    Fields fields{
        {"content_evenement_id", &R::content_evenement_id},
        {"email", &R::email},
        {"url_website", &R::url_website},
        {"geolokatie_longitude", &R::geolokatie_longitude},
        {"geolokatie_latitude", &R::geolokatie_latitude},
        {"datum_start", &R::datum_start},
        {"datum_einde", &R::datum_einde},
        {"actief", &R::actief},
        {"qr_code_scannen", &R::qr_code_scannen},
        {"titel_indexpagina", &R::titel_indexpagina},
        {"afbeelding_button_id", &R::afbeelding_button_id},
        {"afbeelding_button", &R::afbeelding_button},
        {"afbeelding_button_thumbnail", &R::afbeelding_button_thumbnail},
        {"afbeelding_main_id", &R::afbeelding_main_id},
        {"afbeelding_main", &R::afbeelding_main},
        {"afbeelding_main_thumbnail", &R::afbeelding_main_thumbnail},
        {"afbeelding_index_id", &R::afbeelding_index_id},
        {"afbeelding_index", &R::afbeelding_index},
        {"afbeelding_index_thumbnail", &R::afbeelding_index_thumbnail},
    };
    // Both ends are included, and every slot adds seven fields. With n at 5 the first is
    // afbeelding_5_id and the last hoofdcategorie_5_id.
    for (int n = R::EERSTE_SLOT; n <= R::LAATSTE_SLOT; ++n) {
        fields.append({slotField("afbeelding_%1_id", n, &Slot::afbeelding_id),
                       slotField("afbeelding_%1", n, &Slot::afbeelding),
                       slotField("afbeelding_%1_thumbnail", n, &Slot::afbeelding_thumbnail),
                       slotField("qr_code_vermelding_%1_id", n, &Slot::qr_code_vermelding_id),
                       slotField("qr_code_tekst_%1", n, &Slot::qr_code_tekst),
                       slotField("titel_%1", n, &Slot::titel),
                       slotField("hoofdcategorie_%1_id", n, &Slot::hoofdcategorie_id)});
    }
    return fields;
}

} // namespace

const record::Type &ContentEvenementVO::type()
{
    static const auto type = record::Type::of<R, ContentVO>("ContentEvenementVO", ownFields());
    return type;
}

QVariantMap ContentEvenementVO::toParamObject() const
{
    // An id of 0 means that nothing is linked, and it goes out as an empty QVariant. The event's
    // own two keys bypass this and are passed as they are, even when 0.
    const auto idOrNone = [](quint32 id) { return id == 0 ? QVariant() : QVariant(id); };
    // Written out by hand and narrower than ownFields(): actief, the picture ids, the thumbnails
    // and the slot titles are not passed on. A new field must be added here separately if it is to
    // be sent.
    QVariantMap parameters{
        {u"content_evenement_id"_s, content_evenement_id},
        {u"content_id"_s, content_id},
        {u"email"_s, email},
        {u"url_website"_s, url_website},
        {u"geolokatie_longitude"_s, geolokatie_longitude},
        {u"geolokatie_latitude"_s, geolokatie_latitude},
        {u"datum_start"_s, datum_start},
        {u"datum_einde"_s, datum_einde},
        {u"qr_code_scannen"_s, qr_code_scannen},
        {u"titel_indexpagina"_s, titel_indexpagina},
        {u"afbeelding_button"_s, record::valueOf(afbeelding_button)},
        {u"afbeelding_main"_s, record::valueOf(afbeelding_main)},
        {u"afbeelding_index"_s, record::valueOf(afbeelding_index)},
    };
    for (int n = EERSTE_SLOT; n <= LAATSTE_SLOT; ++n) {
        const Slot &slot = slots[n - EERSTE_SLOT];
        parameters.insert(u"afbeelding_%1"_s.arg(n), record::valueOf(slot.afbeelding));
        parameters.insert(u"qr_code_vermelding_%1_id"_s.arg(n),
                          idOrNone(slot.qr_code_vermelding_id));
        // The number comes last here, as in hoofdcategorie_id_5, while the record's field is
        // hoofdcategorie_5_id.
        parameters.insert(u"hoofdcategorie_id_%1"_s.arg(n), idOrNone(slot.hoofdcategorie_id));
        parameters.insert(u"qr_code_tekst_%1"_s.arg(n), slot.qr_code_tekst);
    }
    return parameters;
}

bool ContentEvenementVO::isGeldig(const QDateTime &now) const
{
    // YYYY-MM-DD takes ten characters, so anything shorter, including no date, makes the event
    // invalid.
    if (datum_einde.size() < 10)
        return false;
    const QDateTime einde = Datum::parseReversedDate(datum_einde);
    // Only the days are compared, so the event stays valid until the end of its last day. An end
    // year before 1900 is refused, and datum_start is not considered.
    return einde.isValid() && einde.date().year() >= 1900 && now.date() <= einde.date();
}

QString ContentEvenementVO::titelIndexPagina() const
{
    // A null title and an empty one both fall back to "Index".
    return titel_indexpagina.isEmpty() ? u"Index"_s : titel_indexpagina;
}

} // namespace kelvaro
