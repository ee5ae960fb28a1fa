/*
 * Fills two popups from the participant behind a listing, which has to be asked for by event.
 * displayContent() starts listening and asks; deelnemerLoaded() then keeps what the popup needs,
 * and only after that can activate() open a link or send() dispatch a message. An answer about
 * another participant leaves the popup as it was.
 */
#include "views/contact/ParticipantPopups.h"

#include "messages/reference/DeelnemerEvents.h"
#include "models/ApplicationModel.h"
#include "models/shell/DeviceManager.h"
#include "utils/Text.h"
#include "views/contact/PopupTexts.h"
#include "vo/content/ContentVO.h"
#include "vo/reference/DeelnemerVO.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace kelvaro {

void ParticipantPopupMediator::displayContent(const ContentVO &content)
{
    // Copied out, because the listener runs later and should not depend on the reference to the
    // listing.
    const quint32 id = content.deelnemer_id;
    // Other screens and popups read participants too.
    listen<DeelnemerLoadedEvent>([this, id](const DeelnemerLoadedEvent &event) {
        if (event.deelnemer && event.deelnemer->deelnemer_id == id)
            deelnemerLoaded(*event.deelnemer);
    });
    // Asked only once the listener is in place, so that an answer given during the dispatch is not
    // missed.
    dispatch(DeelnemerGetByIDEvent{id});
}

void PopupContactMediator::deelnemerLoaded(const DeelnemerVO &deelnemer)
{
    // A copy of its own, since activate() needs the fields long after the event has passed.
    m_deelnemer = std::make_shared<DeelnemerVO>(deelnemer);
    const bool tablet = m_model.deviceManager.deviceIsTablet();
    // The limit is for the labels alone: links are built from the full fields.
    const int n = tablet ? 40 : 35;
    const auto shorten = [n](const QString &text) { return Text::truncate(text, n); };
    if (deelnemer.isContactgegevensAllesTonen()) {
        m_texts.byName.insert({
            {u"txtEmail"_s, shorten(deelnemer.email)},
            {u"txtNaam"_s, Text::trim(deelnemer.naam())},
            {u"txtAdres"_s, shorten(deelnemer.adres())},
            {u"txtPlaats"_s, Text::trim(deelnemer.plaatsnaam)},
            {u"txtPostcode"_s, Text::trim(deelnemer.postcode)},
            {u"txtLand"_s, Text::trim(deelnemer.land)},
            {u"txtTelefoon"_s, Text::trim(deelnemer.telefoon)},
            {u"txtMobiel"_s, Text::trim(deelnemer.mobiel)},
            {u"txtWebsite"_s, shorten(deelnemer.website)},
            {u"txtTwitter"_s, shorten(deelnemer.twitter)},
            {u"txtFacebook"_s, shorten(deelnemer.facebook)},
            {u"txtGooglePlus"_s, shorten(deelnemer.google_plus)},
        });
    } else if (deelnemer.isContactgegevensBeperktTonen()) {
        m_texts.byName.insert({
            {u"txtEmail"_s, shorten(deelnemer.email)},
            {u"txtTelefoon"_s, Text::trim(deelnemer.telefoon)},
            {u"txtMobiel"_s, Text::trim(deelnemer.mobiel)},
        });
    }
    m_enabled = enabledOf({
        {u"btnTelefoon"_s, !tablet && !deelnemer.telefoon.isEmpty()},
        {u"btnMobiel"_s, !tablet && !deelnemer.mobiel.isEmpty()},
        {u"btnWebsite"_s, !deelnemer.website.isEmpty()},
        {u"btnFacebook"_s, !deelnemer.facebook.isEmpty()},
        {u"btnTwitter"_s, !deelnemer.twitter.isEmpty()},
        {u"btnGooglePlus"_s, !deelnemer.google_plus.isEmpty()},
    });
    // The signal from onRegister() may have gone out before the answer came, so the filled labels
    // need their own.
    Q_EMIT changed();
}

void PopupContactMediator::activate(const QString &control)
{
    if (!m_deelnemer || !m_enabled.contains(control))
        return;
    const DeelnemerVO &d = *m_deelnemer;
    if (control == "btnTelefoon"_L1) {
        openLink(QUrl(u"tel:"_s + d.telefoon));
    } else if (control == "btnMobiel"_L1) {
        openLink(QUrl(u"tel:"_s + d.mobiel));
    } else if (control == "btnWebsite"_L1) {
        openLink(PopupTexts::webLink(d.website, u"http://"_s));
    } else if (control == "btnFacebook"_L1) {
        openLink(PopupTexts::webLink(d.facebook, u"http://"_s));
    } else if (control == "btnGooglePlus"_L1) {
        openLink(PopupTexts::webLink(d.google_plus, u"https://"_s));
    } else if (control == "btnTwitter"_L1) {
        QString name = d.twitter;
        // Only the first "@" goes, so "@vorla" becomes "vorla" and is appended to the profile
        // address. A value that contains "twitter", in upper or lower case, is taken as a web
        // address instead.
        if (const auto at = name.indexOf(u'@'); at >= 0)
            name.remove(at, 1);
        openLink(name.toLower().contains("twitter"_L1) ? PopupTexts::webLink(name, u"http://"_s)
                                                       : QUrl(u"http://twitter.com/#!/"_s + name));
    }
}

void PopupSendMailMediator::deelnemerLoaded(const DeelnemerVO &deelnemer)
{
    m_emailTo = deelnemer.email;
    Q_EMIT messageWanted();
}

void PopupSendMailMediator::send(const QString &email, const QString &message)
{
    static const QRegularExpression address(
        u"^[A-Za-z0-9._%+'-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*\\.[A-Za-z]{2,}$"_s);
    // Both errors are set anew on each attempt, so a corrected field loses its old message.
    m_emailError =
        address.match(email).hasMatch() ? QString() : u"Vul een geldig e-mailadres in."_s;
    m_messageError = message.isEmpty() ? u"Schrijf eerst uw bericht."_s : QString();
    // The missing recipient is reported only when both fields are in order, so it does not hide
    // what the user can correct. As a message error it also stops the sending below.
    if (m_emailTo.isEmpty() && m_emailError.isEmpty() && m_messageError.isEmpty())
        m_messageError = u"De ontvanger is nog niet bekend. Probeer het zo opnieuw."_s;
    // Signalled before the return, or the view would not learn of the errors.
    Q_EMIT changed();
    if (!m_emailError.isEmpty() || !m_messageError.isEmpty() || !content())
        return;
    const ContentVO &listing = *content();
    dispatch(DeelnemerSendMailEvent{MailMessageVO{
        .emailTo = m_emailTo,
        .emailFrom = email,
        .content_id = listing.content_id,
        .hoofdcategorie_code = listing.hoofdcategorie_code(),
        .hoofdcategorie_benaming = listing.hoofdcategorie_benaming,
        .subcategorie = listing.subcategorie,
        .indeling = listing.indeling,
        .message = message,
    }});
    close();
}

void PopupSendMailMediator::cancel()
{
    // With the recipient cleared, send() refuses until a participant has been loaded again.
    m_emailTo.clear();
    m_emailError.clear();
    m_messageError.clear();
    detach();
    close();
}

} // namespace kelvaro
