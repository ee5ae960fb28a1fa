/*
 * Runs the main window: it turns events, keys and rotation into action bar states, popups and
 * navigation requests. Header changes gather in m_shown and reach QML through headerChanged().
 * Popups close by two routes, an event for whoever listens and closePopups() for those this
 * mediator opened itself. A database update takes two steps, as it waits for the network check
 * before it starts. Search answers pass through here to the search manager, whose outcome comes
 * back as events that open popups.
 */
#include "views/shell/ApplicationMediator.h"

#include "messages/content/ContentEvents.h"
#include "messages/search/SearchEvents.h"
#include "messages/sync/DataEvents.h"
#include "models/ApplicationModel.h"
#include "models/content/MainCategory.h"
#include "models/search/SearchManager.h"
#include "models/shell/DeviceManager.h"
#include "models/shell/OperatingSystemChecker.h"
#include "models/shell/ViewManager.h"
#include "models/sync/NetworkChecker.h"
#include "platform/device/Device.h"
#include "views/info/InformationMediator.h"
#include "views/search/SearchPopupMediators.h"
#include "views/shell/MessagePopupMediator.h"
#include "views/shell/ScreenMediator.h"
#include "views/shell/ViewHost.h"
#include "views/sync/RefreshPopupMediators.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

// Stands in for the text of an exception that the user is not meant to read.
constexpr auto Apology = "Excuses voor het ongemak, maar er is iets fout gegaan.\n\r"
                         "Heeft u de laatste versie van de App geinstalleerd?\n\r"
                         "Probeert u het anders later nog eens."_L1;

} // namespace

void ApplicationMediator::onRegister()
{
    // setHeader() sets every button afresh, so what a ChangeBackButtonEvent asked for lasts until
    // the next view change.
    listen<ViewChangedEvent>([this] { setHeader(); });
    listen(&ApplicationMediator::changeBackButton);
    listen(&ApplicationMediator::checkVersion);
    listen(&ApplicationMediator::showException);
    listen<ShowAlertEvent>(
        [this](const ShowAlertEvent &event) { popup<PopupAlertMediator>().show(event.message); });
    listen<UpdateDatabaseEvent>([this] { updateDatabase(); });
    listen<ShowDatabaseUpdateAlertEvent>(
        [this] { popup<PopupDatabaseUpdateInfoMediator>().open(); });
    listen<ApplicationInitializedEvent>([this] { closePopup<PopupDatabaseUpdateInfoMediator>(); });
    listen<DataRefreshAbortedEvent>([this] { closePopup<PopupDatabaseUpdateInfoMediator>(); });
    listenToSearch();
    connect(&m_device, &platform::Device::orientationChanged, this,
            &ApplicationMediator::onOrientationChange);

    // The signal tells only of later changes, so the first orientation is determined here.
    m_model.deviceManager.determineOrientation();
    setHeader();
}

bool ApplicationMediator::isSimulated() const
{
    return m_device.isSimulated();
}

bool ApplicationMediator::isFullScreen() const
{
    return m_model.operatingSystemChecker.isOperatingSystemApple();
}

QSizeF ApplicationMediator::stageSize() const
{
    // Converted to floating point before the division, which keeps fractions: 1080 x 1920 at a
    // ratio of 3 gives 360 x 640, and a width of 1080 at 2.5 gives 432.
    return QSizeF(m_device.stageSize()) / m_device.pixelRatio();
}

QString ApplicationMediator::viewState() const
{
    return m_model.deviceManager.orientationDevicetypeString();
}

void ApplicationMediator::setHeader()
{
    // The main menu gets the left home button and information, any other screen gets Back. The
    // update button depends on the system alone.
    const bool mainMenu = m_model.viewManager.isOnMainMenu;
    m_apple = m_model.operatingSystemChecker.isOperatingSystemApple();
    m_shown.update = m_apple;
    m_shown.homeLeft = m_shown.information = mainMenu;
    m_shown.back = !mainMenu;
    // The main menu asks for it again at every showing; no other screen may inherit it.
    m_shown.exit = false;
    Q_EMIT headerChanged();
}

void ApplicationMediator::changeBackButton(const ChangeBackButtonEvent &event)
{
    // Other systems ignore the event and keep the buttons of setHeader().
    if (!m_model.operatingSystemChecker.isOperatingSystemAndroid())
        return;
    m_shown.homeLeft = false;
    m_shown.exit = event.exit;
    Q_EMIT headerChanged();
}

void ApplicationMediator::checkVersion(const ApplicationStatusChangedEvent &event)
{
    // Other statuses leave the warning as it is; the version is compared once the settings are
    // loaded.
    if (event.status != ApplicationStatus::STATUS_SETTINGS_LOADED)
        return;
    m_informationWarning = m_model.newerAppVersionAvailable();
    Q_EMIT headerChanged();
}

void ApplicationMediator::showException(const ApplicationExceptionEvent &event)
{
    // An empty exception is neither logged nor shown.
    if (event.exception.isEmpty())
        return;
    // The log gets the full text, even when the user sees the apology.
    if (m_model.connectionToServerPossible())
        dispatch(ExceptionLogEvent{event.exception});

    // With both flags false the user reads the apology; either one being true shows the
    // exception's own text.
    const bool asItIs = event.selfCreated || m_model.showExceptionInformation;
    popup<PopupExceptionMediator>().show(asItIs ? event.exception : Apology);
}

void ApplicationMediator::goHome()
{
    // The event reaches listeners such as the information screen, which hides its web view;
    // closePopups() handles this mediator's own popups.
    dispatch(ClosePopupsEvent{});
    closePopups();
    request<GoHomeSignal>();
}

void ApplicationMediator::goBack()
{
    closePopups();
    // The flag is true when Back is used on the main menu's section, and false elsewhere.
    dispatch(GoBackEvent{.exit_application = m_model.viewManager.currentSectionIsHoofdmenu()});
}

void ApplicationMediator::exitApplication()
{
    request<ApplicationExitSignal>();
}

void ApplicationMediator::showInformation()
{
    dispatch(ClosePopupsEvent{});
    request<GoToSectionSignal>(Section::VIEW_INFORMATION, true);
}

void ApplicationMediator::updateDatabase()
{
    dispatch(ClosePopupsEvent{});
    // Subscribed before the check starts, so that an answer given during the call is not missed.
    listen(&ApplicationMediator::updateOnceProbed);
    m_model.networkChecker.checkNetwork();
}

void ApplicationMediator::updateOnceProbed(const ApplicationStatusChangedEvent &event)
{
    // The same event carries other statuses, which leave the subscription waiting.
    if (event.status != ApplicationStatus::STATUS_NETWORK_CHECKED)
        return;
    // Ends the subscription after one answer; otherwise every later network check would force
    // another refresh.
    stopListening(&ApplicationMediator::updateOnceProbed);
    if (requireConnection())
        dispatch(ApplicationStartEvent{.forceDataRefresh = true});
    // Reached with or without a connection, so a failed update does not leave navigation blocked.
    inject<NavigatorManager>().unblockNavigation();
}

bool ApplicationMediator::handleKey(int key, int modifiers)
{
    if (key == Qt::Key_Back || key == Qt::Key_Escape) {
        onBackKey();
    } else if (key == Qt::Key_Home) {
        closePopups();
        request<GoHomeSignal>();
    } else if (key == Qt::Key_Menu || key == Qt::Key_F10) {
        onMenuKey();
    } else if (key == Qt::Key_R && modifiers == Qt::ControlModifier) {
        // The modifiers must be exactly Control: with Shift added, the key falls through and the
        // answer is false.
        m_device.rotate();
    } else {
        return false;
    }
    return true;
}

void ApplicationMediator::onBackKey()
{
    dispatch(ClosePopupsEvent{});
    ScreenMediator *screen = inject<ViewHost>().currentMediator();
    // Without a current screen the key does no more than send the event above. A screen that
    // answers true keeps the app where it is.
    if (screen && !screen->onBackKey())
        goBack();
}

void ApplicationMediator::onMenuKey()
{
    if (ScreenMediator *screen = inject<ViewHost>().currentMediator())
        screen->onMenuKey();
}

void ApplicationMediator::onOrientationChange()
{
    // First, because a start-up that is stuck for want of data repeats its popup at the next line.
    closePopups();
    m_model.deviceManager.determineOrientation();
    dispatch(ClosePopupsEvent{});
    // Sent after the orientation is determined, because QML then reads viewState and stageSize
    // anew. Listeners to the event below thus find the new state in place.
    Q_EMIT viewStateChanged();
    dispatch(OrientationChangedEvent{});
}

void ApplicationMediator::listenToSearch()
{
    // Answers are handed on whether or not a search runs; the manager knows what they mean.
    listen<ContentSearchedEvent>([this](const ContentSearchedEvent &event) {
        m_model.searchManager.handleSearchResult(event.hoofdcategorie_code, event.arrayOfIds,
                                                 event.request);
    });
    // It would answer the dated search, which asks nothing: it names no request.
    listen<ContentAgendaSearchedEvent>([this](const ContentAgendaSearchedEvent &event) {
        m_model.searchManager.handleSearchResult(categories::agenda.code, event.arrayOfIds, 0);
    });
    listen<ContentCollectedEvent>([this](const ContentCollectedEvent &event) {
        m_model.searchManager.handleCollectedContentAfterSearch(event.hoofdcategorie_code,
                                                                event.request);
    });
    listen<ShowProgressEvent>([this] { popup<PopupProgressMediator>().open(); });
    listen<ShowNietsGevondenEvent>([this](const ShowNietsGevondenEvent &event) {
        // The progress popup goes first, and both texts are set before opening, so the popup never
        // appears with those of an earlier search.
        closePopup<PopupProgressMediator>();
        auto &niets = popup<PopupGeenZoekResultatenMediator>();
        niets.setMessage(event.alle_hoofdcategorieen);
        niets.showSearchArgument(m_model.searchManager.searchArgument());
        niets.open();
    });
}

void ApplicationMediator::showAbout()
{
    popup<PopupAboutMediator>().open();
}

void ApplicationMediator::closePopups()
{
    // Includes the progress popup, so Home, Back and a rotation hide it; the search itself is not
    // stopped here.
    closePopup<PopupDatabaseUpdateInfoMediator, PopupAboutMediator, PopupAlertMediator,
               PopupExceptionMediator, PopupProgressMediator>();
}

} // namespace kelvaro
