#pragma once

#include "platform/clock/Clock.h"
#include "views/browse/DetailFooter.h"
#include "views/contact/ListingPopupMediator.h"
#include "views/shell/ScreenMediator.h"
#include "views/sync/DatabaseUpdateInfoMediator.h"

#include <QUrl>
#include <QVariantList>

#include <memory>

namespace kelvaro {

class ContentCollection;
struct ContentVO;
struct DeelnemerVO;

/// One listing in full: texts, pictures, the participant's contact controls, and a web view that
/// fills the screen with a map, the listing's linked file or its HTML fragment. Each kind states
/// how it differs in a Kind and in a few hooks.
///
/// The screen takes only the answers to its own requests: the pictures and the fragment of its
/// listing, and its listing's participant.
class ContentDetailMediator : public kelvaro::ScreenMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(kelvaro::DatabaseUpdateInfoMediator *updateInfo MEMBER m_updateInfo CONSTANT)
    Q_PROPERTY(QString categorie MEMBER m_categorie NOTIFY contentChanged)
    Q_PROPERTY(QString titel MEMBER m_titel NOTIFY contentChanged)
    Q_PROPERTY(QString adres MEMBER m_adres NOTIFY contentChanged)
    Q_PROPERTY(QString korteOmschrijving MEMBER m_korteOmschrijving NOTIFY contentChanged)
    Q_PROPERTY(QString omschrijving MEMBER m_omschrijving NOTIFY contentChanged)
    /// Four of each, the main picture first: the stored thumbnails and the full pictures.
    Q_PROPERTY(QList<QByteArray> thumbnails MEMBER m_thumbnails NOTIFY contentChanged)
    Q_PROPERTY(QList<QByteArray> pictures MEMBER m_pictures NOTIFY picturesChanged)
    /// Which boxes are in their columns: a box taken out takes no room.
    Q_PROPERTY(QList<bool> largeIn MEMBER m_largeIn NOTIFY picturesChanged)
    Q_PROPERTY(QList<bool> smallIn MEMBER m_smallIn NOTIFY picturesChanged)
    Q_PROPERTY(bool filmShown MEMBER m_filmShown NOTIFY contentChanged)
    Q_PROPERTY(bool noticeShown MEMBER m_noticeShown NOTIFY participantChanged)
    /// The call row shows only for a participant with a number to call.
    Q_PROPERTY(bool callShown MEMBER m_callShown NOTIFY participantChanged)
    /// The route row answers only when the server could be reached as the screen opened.
    Q_PROPERTY(bool routeEnabled MEMBER m_onlineAtRegistration NOTIFY contentChanged)
    Q_PROPERTY(QList<kelvaro::FooterButton> footerButtons READ footerButtons NOTIFY footerChanged)
    /// "plain", "map", "file" or "fragment".
    Q_PROPERTY(QString form MEMBER m_form NOTIFY formChanged)
    /// The web view in the column, and the one that a phone in landscape shows a file in.
    Q_PROPERTY(bool webShown MEMBER m_webShown NOTIFY formChanged)
    Q_PROPERTY(bool landscapeWebShown MEMBER m_landscapeWebShown NOTIFY formChanged)
    Q_PROPERTY(QUrl webUrl MEMBER m_webUrl NOTIFY formChanged)
    Q_PROPERTY(QString webHtml MEMBER m_webHtml NOTIFY formChanged)
    Q_PROPERTY(QUrl landscapeWebUrl MEMBER m_landscapeWebUrl NOTIFY formChanged)
    /// The scrolling body; it steps aside for a web view, and for a file that is still to come.
    Q_PROPERTY(bool bodyShown READ isBodyShown NOTIFY formChanged)
    /// What the main column makes room for above it; its view holds the paddings.
    Q_PROPERTY(
        kelvaro::ContentDetailMediator::WebPlace webPlace MEMBER m_webPlace NOTIFY formChanged)

public:
    /// A fragment keeps the place of what it replaces.
    enum class WebPlace {
        Start,
        Plain,
        /// A map at the listing's address.
        Map,
        /// A map at the listing's own point.
        PointMap,
        /// A file at once, as on a tablet.
        File,
        /// A file after the turn-the-phone hint.
        TurnedFile,
    };
    Q_ENUM(WebPlace)

    bool isBodyShown() const
    {
        return !m_webShown && !m_landscapeWebShown && m_form != QLatin1String("file");
    }

    /// How a kind differs in what is not a hook.
    struct Kind
    {
        ContentCollection &(*collection)(const ApplicationModel &model);
        /// The not-registered notice shows, when online, before the participant is known.
        bool noticeBeforeParticipant = false;
        bool linkedFileAttention = true;
        /// Its own buttons step aside while the fragment fills the screen.
        bool buttonsHideUnderHtml = false;
        /// The footer's back button shows from the start.
        bool backButtonShown = false;
        /// Booking stays in the footer while a map or a file fills the screen.
        bool bookingStaysInBar = false;
    };

    ContentDetailMediator(framework::Injector &injector, const Kind &kind);
    ~ContentDetailMediator() override;

    /// A tap on a footer button, by the name that the footer gave it: that button's own action.
    Q_INVOKABLE void footerButtonClicked(const QString &name);
    /// The map with the route to the listing; only when the screen opened online.
    Q_INVOKABLE void showRoute();
    /// Calls the participant, once it is known.
    Q_INVOKABLE void callParticipant();
    Q_INVOKABLE void playFilm();
    /// The message to a participant that has not joined yet.
    Q_INVOKABLE void sendMail();

    QList<FooterButton> footerButtons() const { return m_footer.buttons(); }

Q_SIGNALS:
    void contentChanged();
    void picturesChanged();
    void participantChanged();
    void footerChanged();
    void formChanged();

protected:
    void onRegister() override;

    /// The kind's buttons, added before the linked-file button.
    virtual void addSpecificButtons() {}
    /// Fills the web view with a map of the listing.
    virtual void showStageWebViewGoogleMap();

    /// Adds a button directly after the contact button, with what a tap on it does.
    void addButton(DetailFooter::Button button, std::function<void()> onTap);
    /// "Aanbieding", which opens the offer of the listing.
    void addAanbiedingButton(bool attention);
    /// Opens this screen's popup of that kind about its listing; it is made at the first opening.
    template<typename Popup>
    void openListingPopup()
    {
        auto &opened = popup<Popup>();
        opened.setContent(m_content);
        opened.open();
    }
    /// A map or a file fills the screen: the back button closes it.
    void setMapButtonAfterMapIsLoaded();
    /// Shows what a web view shows, and hides the body.
    void showWeb(const QUrl &url, const QString &html, WebPlace place, const QString &form);

    const std::shared_ptr<ContentVO> &content() const { return m_content; }
    QDateTime now() const;

private:
    enum class BackAction { GoBack, CloseMap, CloseFile };

    void displayContent();
    void showFilm();
    void addHtmlButton();
    void startPictures();
    /// Offline: each thumbnail that there is stands in for its picture.
    void showThumbnailsForPictures();
    void pictureLoaded(const QByteArray &picture, quint32 nummer);
    /// The thumbnails 1 to 3 of a listing whose row came from a list of results.
    void thumbnailsLoaded(const QList<QByteArray> &thumbnails);
    void deelnemerLoaded(const std::shared_ptr<DeelnemerVO> &deelnemer);
    void htmlFragmentLoaded(const QString &fragment);

    void setOrientation();
    void closeStageWebView();
    void resetFooter();
    void setButtonsVisible(bool visible, bool htmlToo);
    void setHtmlButtonPriorHtmlIsLoaded();
    void setHtmlButtonAfterHtmlIsLoaded();

    void backClicked();
    void showGekoppeldBestand();
    void showLandscapeFile();
    void closeLandscapePopup();

    const Kind &m_kind;
    DatabaseUpdateInfoMediator *m_updateInfo;
    std::shared_ptr<ContentVO> m_content;
    std::shared_ptr<DeelnemerVO> m_deelnemer;
    QString m_html_fragment;
    QString url_gekoppeld_bestand;
    bool m_onlineAtRegistration = false;
    bool m_hasHtmlButton = false;
    bool m_htmlShown = false;
    bool m_contactBound = false;
    BackAction m_backAction = BackAction::GoBack;
    /// The number of the picture asked for; past 3 when none is.
    quint32 m_pictureAsked = 4;
    /// The turn-the-phone hint's wait for the file.
    platform::Timer m_landscapeTimer;
    bool m_reopenFileAfterRotation = false;

    DetailFooter m_footer;
    QString m_categorie;
    QString m_titel;
    QString m_adres;
    QString m_korteOmschrijving;
    QString m_omschrijving;
    QList<QByteArray> m_thumbnails;
    QList<QByteArray> m_pictures;
    QList<bool> m_largeIn;
    QList<bool> m_smallIn;
    bool m_filmShown = false;
    bool m_noticeShown = false;
    bool m_callShown = false;
    QString m_form = QStringLiteral("plain");
    bool m_webShown = false;
    bool m_landscapeWebShown = false;
    QUrl m_webUrl;
    QString m_webHtml;
    QUrl m_landscapeWebUrl;
    WebPlace m_webPlace = WebPlace::Start;
};

} // namespace kelvaro
