/*
 * Runs a listing's detail screen: its texts, pictures, participant, button bar and the web content
 * laid over it. Registration takes the current listing, and sets up the listener for each answer
 * before asking for it; answers are matched to the listing by id. The HTML page, the map and the
 * linked file share one set of web fields, opened by showWeb() or showLandscapeFile() and closed
 * by closeStageWebView(). m_backAction tells whether the back button leaves the screen or closes
 * the map or file that covers it.
 */
#include "views/browse/ContentDetailMediator.h"

#include "views/widgets/WebPage.h"

#include "messages/content/MediaEvents.h"
#include "messages/reference/DeelnemerEvents.h"
#include "messages/shell/ApplicationEvents.h"
#include "messages/shell/Navigation.h"
#include "models/ApplicationModel.h"
#include "models/Configuration.h"
#include "models/content/ContentCollection.h"
#include "models/shell/DeviceManager.h"
#include "models/shell/GeolocationManager.h"
#include "models/sync/NetworkChecker.h"
#include "platform/links/LinkOpener.h"
#include "utils/Text.h"
#include "views/contact/DealPopups.h"
#include "views/contact/ParticipantPopups.h"
#include "views/contact/PicturePopups.h"
#include "views/widgets/WebPage.h"
#include "vo/reference/DeelnemerVO.h"

#include <QRegularExpression>

#include <utility>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kelvaro {
namespace {

// Pictures are numbered 0 to 3, and the numbers index m_pictures, m_largeIn, m_smallIn and
// m_thumbnails.
constexpr quint32 PICTURES = 4;
const auto BUTTON_HTML = u"btnHtml"_s;
const auto BUTTON_GEKOPPELD_BESTAND = u"_btnGekoppeldBestand"_s;

/// Pages and links from the server may lead to the web only, never to a file of the device.
bool isWebAddress(const QString &address)
{
    const QUrl url(address);
    return url.isValid() && (url.scheme() == "http"_L1 || url.scheme() == "https"_L1);
}

/// The server's descriptions carry a little markup. It is never read as such: breaks and
/// paragraphs become line breaks, the other tags go, and the common entities become characters.
QString plainText(QString markup)
{
    static const QRegularExpression breaks(u"<br\\s*/?>|</p\\s*>"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    // Has to come before the tags are stripped, or the line breaks would be lost with them.
    markup.replace(breaks, u"\n"_s);
    markup = Text::stripHTML(markup);
    // Replaced after the tags are gone, so that an escaped "&lt;b&gt;" stays readable as "<b>".
    // "&amp;" comes last: taken first, it would turn "&amp;lt;" into "&lt;" and then into "<".
    const std::pair<QLatin1String, QLatin1String> entities[] = {
        {"&nbsp;"_L1, " "_L1},  {"&lt;"_L1, "<"_L1},  {"&gt;"_L1, ">"_L1},
        {"&quot;"_L1, "\""_L1}, {"&#39;"_L1, "'"_L1}, {"&amp;"_L1, "&"_L1},
    };
    for (const auto &[entity, character] : entities)
        markup.replace(entity, character);
    // Three or more line breaks, with or without blanks between them, shrink to two: one empty
    // line at most.
    static const QRegularExpression blankLines(u"\n\\s*\n\\s*(\n\\s*)+"_s);
    return markup.replace(blankLines, u"\n\n"_s);
}

} // namespace

ContentDetailMediator::ContentDetailMediator(framework::Injector &injector, const Kind &kind)
    : ScreenMediator(injector)
    , m_kind(kind)
    , m_updateInfo(addComponent<DatabaseUpdateInfoMediator>())
    , m_largeIn(PICTURES, true)
    , m_smallIn(PICTURES, true)
{
    m_footer.back().onTap = [this] { backClicked(); };
    m_footer.contact().onTap = [this] {
        // Taps do nothing until deelnemerLoaded() has found a participant whose contact details
        // may be shown.
        if (m_contactBound)
            openListingPopup<PopupContactMediator>();
    };
}

ContentDetailMediator::~ContentDetailMediator() = default;

QDateTime ContentDetailMediator::now() const
{
    return inject<platform::Clock>().now();
}

void ContentDetailMediator::onRegister()
{
    m_content = m_kind.collection(m_model).huidige();
    // An empty listing stands in when none is selected, so the methods below can use m_content
    // without a null test.
    if (!m_content)
        m_content = std::make_shared<ContentVO>();
    // Every online test of this showing reads the probe before this one.
    m_onlineAtRegistration = m_model.connectionToServerPossible();
    m_model.networkChecker.checkNetwork();

    listen<OrientationChangedEvent>([this] {
        // The flag is cleared as it is read, so one rotation reopens the file once. Reopening has
        // to follow setOrientation(), which closes the web content and resets the bar.
        const bool reopen = std::exchange(m_reopenFileAfterRotation, false);
        setOrientation();
        if (reopen)
            showGekoppeldBestand();
    });
    listen<DeelnemerLoadedEvent>(
        [this](const DeelnemerLoadedEvent &event) { deelnemerLoaded(event.deelnemer); });
    listen<HtmlFragmentLoadedEvent>([this](const HtmlFragmentLoadedEvent &event) {
        if (event.content_id == m_content->content_id)
            htmlFragmentLoaded(event.html_fragment);
    });
    // The test for reopening has to run before resetFooter(), which stops the landscape timer that
    // the test asks about.
    listen<ClosePopupsEvent>([this] {
        // A rotation under the turn-the-phone hint has done what the hint asks: the file opens
        // in the form of the new orientation.
        m_reopenFileAfterRotation =
            m_landscapeTimer.isActive() && !m_model.deviceManager.orientationIsPortrait();
        closeAllPopups();
        closeStageWebView();
        resetFooter();
    });
    listen<GoBackEvent>([this] {
        closeAllPopups();
        closeStageWebView();
        setHtmlButtonPriorHtmlIsLoaded();
    });

    dispatch(AnalyticsInfoSaveEvent{AnalyticsInfoSaveEvent::ANALYTICS_INFO_CONTENT_VIEWED,
                                    m_content->categorieAanduiding(),
                                    QString::number(m_content->content_id)});

    // Switched off before the participant is asked for; the other way round, an answer that came
    // at once would have its setting undone.
    m_footer.contact().enabled = false;
    dispatch(DeelnemerGetByIDEvent{m_content->deelnemer_id});
    if (!m_content->thumbnailsComplete) {
        // The second look at thumbnailsComplete passes over a further answer once the listing has
        // its thumbnails.
        listen<ThumbnailsLoadedEvent>([this](const ThumbnailsLoadedEvent &event) {
            if (event.content_id == m_content->content_id && !m_content->thumbnailsComplete)
                thumbnailsLoaded(event.thumbnails);
        });
        dispatch(ThumbnailsGetEvent{{m_content->content_id}});
    }

    // Goes before startPictures(), which may read the thumbnails that this call fills in.
    displayContent();
    showFilm();
    if (m_onlineAtRegistration && m_content->htmlIncluded())
        addHtmlButton();
    setOrientation();
    startPictures();
    // Follows setOrientation(), which would put the buttons back to their state without a page.
    // They change already here, before the page has arrived.
    if (m_onlineAtRegistration && m_content->showHtmlDirectly()) {
        setHtmlButtonAfterHtmlIsLoaded();
        dispatch(HtmlGetEvent{m_content->content_id});
    }

    addSpecificButtons();
    // The button appears only for an address on the web. The connection is tested again at the
    // tap, since it may have gone since registration.
    if (m_content->gekoppeldBestandAanwezig() && isWebAddress(m_content->gekoppeld_bestand_url)) {
        const QString caption = m_content->gekoppeld_bestand_omschrijving;
        addButton({BUTTON_GEKOPPELD_BESTAND, caption.isEmpty() ? u"Afbeelding"_s : caption,
                   m_kind.linkedFileAttention},
                  [this] {
                      if (requireConnection())
                          showGekoppeldBestand();
                  });
    }
    m_footer.setButtonWidths(m_kind.backButtonShown);
    Q_EMIT footerChanged();
    displayContent();
}

// Derives the texts from the listing afresh, so it can be called again at any time. It sets the
// notice only while no participant is known; after that the outcome of deelnemerLoaded() stands.
void ContentDetailMediator::displayContent()
{
    const ContentVO &content = *m_content;
    m_categorie = content.categorieAanduiding();
    m_titel = content.titel;
    m_adres = content.adresUitgebreid();
    m_korteOmschrijving = plainText(QStringList{Text::trim(content.omschrijving_kort_1),
                                                Text::trim(content.omschrijving_kort_2),
                                                Text::trim(content.omschrijving_kort_3)}
                                        .join(u' '));
    m_omschrijving = TextUtils::trim(plainText(content.omschrijving_lang));
    m_thumbnails = content.thumbnails();
    // Before the participant is known.
    if (m_deelnemer == nullptr)
        m_noticeShown = m_kind.noticeBeforeParticipant && m_model.connectionToServerPossible();
    Q_EMIT contentChanged();
    Q_EMIT participantChanged();
}

void ContentDetailMediator::showFilm()
{
    m_filmShown = isWebAddress(m_content->url_film);
}

void ContentDetailMediator::addHtmlButton()
{
    m_hasHtmlButton = true;
    // One button opens and closes the page. Opening only sends the request; the page appears when
    // the HtmlFragmentLoadedEvent for this listing arrives.
    addButton({BUTTON_HTML, m_content->buttonLabelHtml()}, [this] {
        if (m_htmlShown) {
            closeStageWebView();
            setHtmlButtonPriorHtmlIsLoaded();
        } else if (requireConnection()) {
            dispatch(HtmlGetEvent{m_content->content_id});
        }
    });
    m_footer.setButtonWidths(false);
    setHtmlButtonPriorHtmlIsLoaded();
}

void ContentDetailMediator::addButton(DetailFooter::Button button, std::function<void()> onTap)
{
    button.onTap = std::move(onTap);
    m_footer.addButton(button);
    Q_EMIT footerChanged();
}

void ContentDetailMediator::addAanbiedingButton(bool attention)
{
    addButton({u"_btnAanbieding"_s, u"Aanbieding"_s, attention},
              [this] { openListingPopup<PopupAanbiedingMediator>(); });
}

// Chooses between two ways of filling the picture places, by the connection found at registration:
// online the large places wait for full pictures, offline the small ones show the thumbnails at
// hand.
void ContentDetailMediator::startPictures()
{
    if (m_onlineAtRegistration) {
        // The full pictures, one after the other, in place of the thumbnails.
        m_smallIn = QList<bool>(PICTURES, false);
        m_pictures = QList<QByteArray>(PICTURES);
        listen<PictureLoadedEvent>([this](const PictureLoadedEvent &event) {
            // Only the picture asked for last is taken, so a repeated answer cannot start a second
            // chain of requests.
            if (event.content_id == m_content->content_id && event.nummer == m_pictureAsked)
                pictureLoaded(event.picture, event.nummer);
        });
        // Set before the request, because the listener compares the answer with it.
        m_pictureAsked = 0;
        dispatch(PictureGetEvent{m_content->content_id, 0});
    } else {
        // A full picture of this listing that was asked for before the connection went, shown
        // large over the thumbnails.
        listen<PictureLoadedEvent>([this](const PictureLoadedEvent &event) {
            if (event.content_id != m_content->content_id)
                return;
            auto &enlarged = popup<PopupPictureMediator>();
            enlarged.setPicture(event.picture);
            enlarged.open();
        });
        m_largeIn = QList<bool>(PICTURES, false);
        showThumbnailsForPictures();
    }
    Q_EMIT picturesChanged();
}

// Reads four entries of m_thumbnails, so the list has to be filled first. A place without a
// thumbnail stays hidden.
void ContentDetailMediator::showThumbnailsForPictures()
{
    for (quint32 nummer = 0; nummer < PICTURES; ++nummer)
        m_smallIn[nummer] = !m_thumbnails[nummer].isEmpty();
}

// Stores one picture and asks for the next, so one request runs at a time. An empty picture hides
// its large place but does not stop the chain. After number 3 the next would be 4, which equals
// PICTURES, and the asking ends.
void ContentDetailMediator::pictureLoaded(const QByteArray &picture, quint32 nummer)
{
    if (picture.isEmpty())
        m_largeIn[nummer] = false;
    else
        m_pictures[nummer] = picture;
    Q_EMIT picturesChanged();
    m_pictureAsked = nummer + 1;
    if (m_pictureAsked < PICTURES)
        dispatch(PictureGetEvent{m_content->content_id, m_pictureAsked});
}

void ContentDetailMediator::thumbnailsLoaded(const QList<QByteArray> &thumbnails)
{
    // The row keeps them, for the next time that it is shown or opened.
    m_content->takeThumbnails(thumbnails);
    m_thumbnails = m_content->thumbnails();
    // Online the small places stay hidden, as the full pictures take their room.
    if (!m_onlineAtRegistration)
        showThumbnailsForPictures();
    Q_EMIT contentChanged();
    Q_EMIT picturesChanged();
}

// Settles what the screen may show of the participant: the contact button, the notice and the call
// button. An answer without a participant, or for another id, changes nothing.
void ContentDetailMediator::deelnemerLoaded(const std::shared_ptr<DeelnemerVO> &deelnemer)
{
    if (!deelnemer || deelnemer->deelnemer_id != m_content->deelnemer_id)
        return;
    m_deelnemer = deelnemer;
    const bool niets = deelnemer->isContactgegevensNietsTonen();
    m_contactBound = !niets;
    m_footer.contact().enabled = !niets;
    // Any one of the three conditions is enough to drop the notice.
    const bool noNotice =
        deelnemer->isGeregistreerd() || deelnemer->heeftFakeEmail()
        || deelnemer->registratieStatusNietWeergeven(inject<Configuration>().busOperatorEmail);
    m_noticeShown = !noNotice;
    // Calling takes both permission to show contact details and a telephone number.
    m_callShown = !niets && !deelnemer->telefoon_contact.isEmpty();
    Q_EMIT footerChanged();
    Q_EMIT participantChanged();
}

void ContentDetailMediator::htmlFragmentLoaded(const QString &fragment)
{
    m_html_fragment = fragment;
    // Adjusts the bar first; m_htmlShown then makes the next tap on the HTML button close the
    // page.
    setHtmlButtonAfterHtmlIsLoaded();
    m_htmlShown = true;
    // The footer keeps its form; the column its padding.
    showWeb({}, fragment, m_webPlace, u"fragment"_s);
}

void ContentDetailMediator::setOrientation()
{
    // Comes first, so that showGekoppeldBestand(), when it reopens the file after a rotation,
    // chooses its form by the new orientation.
    m_model.deviceManager.determineOrientation();
    m_landscapeTimer.cancel();
    closeAllPopups();
    closeStageWebView();
    setHtmlButtonPriorHtmlIsLoaded();
    resetFooter();
}

void ContentDetailMediator::resetFooter()
{
    // A timer left running would open the file later, over a screen whose bar is already back to
    // normal.
    m_landscapeTimer.cancel();
    m_backAction = BackAction::GoBack;
    m_footer.setButtonWidths(false);
    setButtonsVisible(true, true);
}

// Shows or hides the buttons beside the back button. With `htmlToo` false the HTML button is left
// as it is, for it has to stay in reach to close its own page. The online booking button is left
// alone for kinds that keep it in the bar.
void ContentDetailMediator::setButtonsVisible(bool visible, bool htmlToo)
{
    m_footer.contact().visible = visible;
    for (const QString &name : {u"_btnLastMinute"_s, u"_btnAanbieding"_s, u"_btnOnlineReserveren"_s,
                                u"_btnTijdenEnKosten"_s, BUTTON_GEKOPPELD_BESTAND})
        m_footer.setVisible(name, visible);
    if (!m_kind.bookingStaysInBar)
        m_footer.setVisible(u"_btnOnlineBoeken"_s, visible);
    if (htmlToo)
        m_footer.setVisible(BUTTON_HTML, visible);
    Q_EMIT footerChanged();
}

// Puts the bar in its state without a page. Listings without an HTML button return at once, so
// their contact button is not touched.
void ContentDetailMediator::setHtmlButtonPriorHtmlIsLoaded()
{
    if (!m_hasHtmlButton)
        return;
    m_htmlShown = false;
    m_footer.contact().visible = true;
    if (m_kind.buttonsHideUnderHtml)
        setButtonsVisible(true, false);
    Q_EMIT footerChanged();
}

void ContentDetailMediator::setHtmlButtonAfterHtmlIsLoaded()
{
    if (!m_hasHtmlButton)
        return;
    if (m_kind.buttonsHideUnderHtml) {
        // Hides the other buttons but keeps the HTML button, which closes the page.
        setButtonsVisible(false, false);
    } else {
        m_footer.contact().visible = false;
        Q_EMIT footerChanged();
    }
}

// Clears both web forms, the upright and the landscape one, but leaves the bar and m_backAction
// alone. A caller has to restore those itself, for instance through resetFooter().
void ContentDetailMediator::closeStageWebView()
{
    m_webShown = false;
    m_landscapeWebShown = false;
    m_webPlace = WebPlace::Plain;
    m_form = u"plain"_s;
    Q_EMIT formChanged();
}

// Shows either an address or ready HTML; the argument not in use is passed empty. The landscape
// view is switched off, so the two are never shown together.
void ContentDetailMediator::showWeb(const QUrl &url, const QString &html, WebPlace place,
                                    const QString &form)
{
    m_webUrl = url;
    // A fragment is put into a page of its own; a whole page, such as a map, stays as it is.
    m_webHtml = html.isEmpty() ? html : webPageOf(html);
    m_webShown = true;
    m_landscapeWebShown = false;
    m_webPlace = place;
    m_form = form;
    Q_EMIT formChanged();
}

void ContentDetailMediator::setMapButtonAfterMapIsLoaded()
{
    // While the map is open, back closes it instead of leaving the screen, and the other buttons
    // make room.
    m_backAction = BackAction::CloseMap;
    m_footer.setButtonWidths(true);
    setButtonsVisible(false, true);
}

void ContentDetailMediator::showStageWebViewGoogleMap()
{
    setMapButtonAfterMapIsLoaded();
    // What urlGoogleMaps() returns is passed as page content, not as an address.
    showWeb({}, m_model.geolocationManager.urlGoogleMaps(m_content->adresUitgebreid()),
            WebPlace::Map, u"map"_s);
}

void ContentDetailMediator::backClicked()
{
    closeAllPopups();
    closeStageWebView();
    // closeStageWebView() does not touch m_backAction, so it still tells what was open. With a map
    // or file, the first tap closes it and resetFooter() restores GoBack, so that the next tap
    // leaves the screen.
    if (m_backAction == BackAction::GoBack) {
        dispatch(GoBackEvent{.exit_application = false});
        return;
    }
    resetFooter();
}

void ContentDetailMediator::showGekoppeldBestand()
{
    // Kept in a field because the timer may need the address after this method has returned.
    url_gekoppeld_bestand = m_content->gekoppeld_bestand_url;
    m_backAction = BackAction::CloseFile;
    m_footer.setButtonWidths(true);
    setButtonsVisible(false, true);

    const DeviceManager &device = m_model.deviceManager;
    // A tablet shows the file within the screen, a phone held upright shows the hint first, and a
    // phone on its side goes straight to the landscape view.
    if (device.deviceIsTablet()) {
        showWeb(QUrl(url_gekoppeld_bestand), {}, WebPlace::File, u"file"_s);
    } else if (device.orientationIsPortrait()) {
        // The turn-the-phone hint has its time before the file fills the screen.
        m_webShown = false;
        m_form = u"file"_s;
        Q_EMIT formChanged();
        popup<PopupLandscapeMediator>().open();
        // If the phone is not turned within three seconds, closeLandscapePopup() shows the file
        // anyway. The running timer also tells the ClosePopupsEvent listener that the hint is up.
        m_landscapeTimer = after(3000ms, [this] { closeLandscapePopup(); });
    } else {
        showLandscapeFile();
    }
}

void ContentDetailMediator::showLandscapeFile()
{
    // Switches the ordinary web view off, as showWeb() does with the landscape one.
    m_webShown = false;
    m_landscapeWebUrl = QUrl(url_gekoppeld_bestand);
    m_landscapeWebShown = true;
    m_form = u"file"_s;
    Q_EMIT formChanged();
}

void ContentDetailMediator::closeLandscapePopup()
{
    closeAllPopups();
    // The phone was not turned in time, so the file goes into the place for turned content.
    showWeb(QUrl(url_gekoppeld_bestand), {}, WebPlace::TurnedFile, u"file"_s);
}

void ContentDetailMediator::footerButtonClicked(const QString &name)
{
    // An unknown name, or a button without an action, is ignored.
    if (const DetailFooter::Button *button = m_footer.find(name); button && button->onTap)
        button->onTap();
}

void ContentDetailMediator::showRoute()
{
    // Needs a connection both at registration and now; a screen opened offline does not get as far
    // as requireConnection().
    if (m_onlineAtRegistration && requireConnection())
        showStageWebViewGoogleMap();
}

void ContentDetailMediator::callParticipant()
{
    if (m_callShown && m_deelnemer)
        inject<platform::LinkOpener>().open(QUrl(u"tel:"_s + m_deelnemer->telefoon_contact));
}

void ContentDetailMediator::playFilm()
{
    // m_filmShown also vouches that showFilm() found a web address, so no other kind of link is
    // opened from here.
    if (m_filmShown && requireConnection())
        inject<platform::LinkOpener>().open(QUrl(m_content->url_film));
}

void ContentDetailMediator::sendMail()
{
    if (requireConnection())
        openListingPopup<PopupSendMailMediator>();
}

} // namespace kelvaro
