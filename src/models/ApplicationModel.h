#pragma once

#include "framework/Actor.h"
#include "messages/Constants.h"
#include "models/content/MainCategory.h"

#include <QString>

#include <array>
#include <memory>

namespace kelvaro {

// Shell
class DeviceManager;
class GeolocationManager;
class OperatingSystemChecker;
class ViewManager;

// Synchronisation
class ApplicationStarter;
class DataDeleteChecker;
class DataLoader;
class DataRefresher;
class NetworkChecker;
class TableChecker;
struct SettingVO;

// Reference data
class AppartementencomplexCollection;
class BungalowparkCollection;
class DeelnemerCollection;
class HoofdcategorieCollection;
class IndelingCollection;
class LokatieCollection;
class SubcategorieCollection;
class SubindelingCollection;
class VerhuurtypeCollection;

// Listings
class ContentCollection;
class ContentSearchCollection;
class ContentOvernachtenCollection;
class ContentEtenEnDrinkenCollection;
class ContentBedrijvenCollection;
class ContentWinkelenCollection;
class ContentActiviteitenCollection;
class ContentHulpdienstenCollection;
class ContentOverVorlaCollection;
class ContentAgendaCollection;
struct ContentVO;

// Filters and search
class ContentFilter;
class ContentStandaardFilterCollection;
class FilterManager;
class SearchManager;

// Home
class CollageManager;

// Contact
class PopupManager;

// Contact

// Special events
class ContentEvenementCollection;
class EvenementManager;
class QrCodeScannedCollection;

// Bus
class ConnexxionDienstregelingCollection;
class VorlaHopperHaltesCollection;
class VorlaHopperRoutesCollection;

// Weather and information
class TweetCollection;
struct GetijVO;
struct InformatieKelvaroVO;
struct WeersvoorspellingVO;

/// The state that the whole app shares. It lives for the run; nothing of it is stored.
///
/// What the model holds is built with it, so those objects ask for the model when they use it, not
/// when they are made.
class ApplicationModel : public framework::Actor
{
public:
    explicit ApplicationModel(framework::Injector &injector);

    static constexpr QLatin1String VERSIE_APP_AND{"2.2.0"};
    static constexpr QLatin1String VERSIE_APP_IOS{"2.2.0"};
    static constexpr QLatin1String DB_FILE_NAME{R"(c:\temp\VorlaApp220.db)"};
    static constexpr QLatin1String DB_FILE_NAME_PREVIOUS{R"(c:\temp\VorlaApp211.db)"};
    static constexpr bool CREATE_NEW_DATABASE_STRUCTURE = false;
    static constexpr bool CREATE_NEW_DATABASE_STRUCTURE_AT_NEW_APP_VERSION = true;
    static constexpr bool DATA_REFRESH_AT_START = true;
    static constexpr bool TOON_AANTAL_ADVERTENTIES_IN_LIJST = false;
    static constexpr unsigned SPLASH_WAIT_SECONDS = 5;

    /// The error popup shows the error's own text, not an apology.
    bool showExceptionInformation = true;
    /// Failed writes and unfit records of a refresh are shown too.
    bool showServiceExceptionInformation = false;

    // Shell
    OperatingSystemChecker &operatingSystemChecker = inject<OperatingSystemChecker>();
    DeviceManager &deviceManager = inject<DeviceManager>();
    GeolocationManager &geolocationManager = inject<GeolocationManager>();
    ViewManager &viewManager = inject<ViewManager>();
    /// The size of the start screen.
    unsigned screenWidth = 0;
    unsigned screenHeight = 0;

    QString appVersion() const;
    /// Device class, system and version, as reports to the server name them: "Phone-AND-2.2.0".
    QString deviceText() const;
    /// Whether the server's settings announce a later version for this system.
    bool newerAppVersionAvailable() const;

    // Synchronisation
    NetworkChecker &networkChecker = inject<NetworkChecker>();
    ApplicationStarter &applicationStarter = inject<ApplicationStarter>();
    TableChecker &tableChecker = inject<TableChecker>();
    DataRefresher &dataRefresher = inject<DataRefresher>();
    DataLoader &dataLoader = inject<DataLoader>();
    DataDeleteChecker &dataDeleteChecker = inject<DataDeleteChecker>();
    /// The full path of the database file.
    QString databaseName;
    /// None until the first settings step.
    std::shared_ptr<SettingVO> setting;
    /// The server answered the last settings step. The probe only tells of the internet.
    bool serverSettingsLoaded = false;
    bool askForDatabaseRefresh = true;
    bool askedForDatabaseRefresh = false;
    bool autoDatabaseRefreshCompleted = false;

    /// The result of the last reachability probe.
    bool connectionToServerPossible() const;
    /// The start screen may hand over to the main menu.
    bool applicationStatusCheckedReady() const;
    bool databaseReady() const;
    /// Starts the refresh chain, or reports STATUS_DATA_REFRESH_BLOCKED.
    void refreshDataFromServer();

    // Reference data
    HoofdcategorieCollection &hoofdcategorieCollection = inject<HoofdcategorieCollection>();
    SubcategorieCollection &subcategorieCollection = inject<SubcategorieCollection>();
    IndelingCollection &indelingCollection = inject<IndelingCollection>();
    SubindelingCollection &subindelingCollection = inject<SubindelingCollection>();
    LokatieCollection &lokatieCollection = inject<LokatieCollection>();
    BungalowparkCollection &bungalowparkCollection = inject<BungalowparkCollection>();
    AppartementencomplexCollection &appartementencomplexCollection =
        inject<AppartementencomplexCollection>();
    VerhuurtypeCollection &verhuurderCollection = inject<VerhuurtypeCollection>();
    DeelnemerCollection &deelnemerCollection = inject<DeelnemerCollection>();
    // What the selection screens offer: the last where-is-content answer of each level.
    SubcategorieCollection &subcategorieFilteredCollection = inject<SubcategorieCollection>();
    IndelingCollection &indelingFilteredCollection = inject<IndelingCollection>();
    SubindelingCollection &subindelingFilteredCollection = inject<SubindelingCollection>();
    LokatieCollection &lokatieFilteredCollection = inject<LokatieCollection>();

    // Listings
    QString huidigeHoofdcategorie = categories::agenda.code;
    std::shared_ptr<ContentVO> huidigeGeselecteerdeContent;
    /// One collection under two names.
    ContentCollection &contentCollection = inject<ContentCollection>();
    ContentCollection &contentTotaalCollection = contentCollection;
    ContentSearchCollection &contentSearchCollection = inject<ContentSearchCollection>();
    ContentOvernachtenCollection &contentOvernachtenCollection =
        inject<ContentOvernachtenCollection>();
    ContentEtenEnDrinkenCollection &contentEtenEnDrinkenCollection =
        inject<ContentEtenEnDrinkenCollection>();
    ContentBedrijvenCollection &contentBedrijvenCollection = inject<ContentBedrijvenCollection>();
    ContentWinkelenCollection &contentWinkelenCollection = inject<ContentWinkelenCollection>();
    ContentActiviteitenCollection &contentActiviteitenCollection =
        inject<ContentActiviteitenCollection>();
    ContentHulpdienstenCollection &contentHulpdienstenCollection =
        inject<ContentHulpdienstenCollection>();
    ContentOverVorlaCollection &contentOverVorlaCollection = inject<ContentOverVorlaCollection>();
    ContentAgendaCollection &contentAgendaCollection = inject<ContentAgendaCollection>();
    /// The collection of a kind's code; none for another code.
    ContentCollection *getCollectionByHoofdCategorie(const QString &code) const;

    // Filters and search
    ContentStandaardFilterCollection &contentStandaardFilterCollection =
        inject<ContentStandaardFilterCollection>();
    FilterManager &filterManager = inject<FilterManager>();
    SearchManager &searchManager = inject<SearchManager>();
    /// Set from the start of a search until its end: the reads by id then answer the search.
    bool activateSearchManagerAfterContentCollected = false;
    /// The filter of huidigeHoofdcategorie; none for a code that has no filter.
    ContentFilter *currentContentFilter() const;

    // Home
    CollageManager &collageManager = inject<CollageManager>();

    // Contact
    PopupManager &popupManager = inject<PopupManager>();

    // Special events
    static constexpr int EVENEMENT_TEGELS = 3;
    ContentEvenementCollection &contentEvenementCollection = inject<ContentEvenementCollection>();
    /// One for each tile of the main menu.
    EvenementManager &evenementManager1 = inject<EvenementManager>();
    EvenementManager &evenementManager2 = inject<EvenementManager>();
    EvenementManager &evenementManager3 = inject<EvenementManager>();
    const std::array<EvenementManager *, EVENEMENT_TEGELS> evenementManagers{
        &evenementManager1, &evenementManager2, &evenementManager3};
    /// That of the tile tapped last; none before.
    EvenementManager *evenementManager = nullptr;
    bool showEvenement1Button = false;
    bool showEvenement2Button = false;
    bool showEvenement3Button = false;
    const std::array<bool *, EVENEMENT_TEGELS> showEvenementButton{
        &showEvenement1Button, &showEvenement2Button, &showEvenement3Button};
    QrCodeScannedCollection &qrCodeScannedCollection = inject<QrCodeScannedCollection>();
    bool scannenPopupMediated = false;
    bool qrCodeScanResultPopupMediated = false;

    // Bus
    std::shared_ptr<ContentVO> routeInformationContent;
    VorlaHopperHaltesCollection &vorlaHopperHaltes = inject<VorlaHopperHaltesCollection>();
    VorlaHopperRoutesCollection &vorlaHopperRoutes = inject<VorlaHopperRoutesCollection>();
    ConnexxionDienstregelingCollection &connexxionDienstregeling0281Collection =
        inject<ConnexxionDienstregelingCollection>();
    ConnexxionDienstregelingCollection &connexxionDienstregeling0282Collection =
        inject<ConnexxionDienstregelingCollection>();
    ConnexxionDienstregelingCollection &connexxionDienstregeling0291Collection =
        inject<ConnexxionDienstregelingCollection>();
    ConnexxionDienstregelingCollection &connexxionDienstregeling0292Collection =
        inject<ConnexxionDienstregelingCollection>();
    ConnexxionDienstregelingCollection &connexxionDienstregeling8271Collection =
        inject<ConnexxionDienstregelingCollection>();
    ConnexxionDienstregelingCollection &connexxionDienstregeling8272Collection =
        inject<ConnexxionDienstregelingCollection>();
    /// The departures of a line and direction, such as "M029" and "1": "M028" and "M029" have
    /// their own, every other line shares those of "M827"; every direction but "1" is the second.
    ConnexxionDienstregelingCollection &connexxionDienstregelingCollection(const QString &buslijn,
                                                                           const QString &richting);
    bool busstopInfoPopupMediated = false;

    // Weather and information
    /// Days 1 to 3 of the newest stored forecast; none until read.
    std::array<std::shared_ptr<WeersvoorspellingVO>, 3> weervoorspellingDag;
    /// getijDag[n] is the tide of day n from the newest stored day 0; none until read.
    std::array<std::shared_ptr<GetijVO>, 7> getijDag;
    /// None until the first load of the run.
    std::shared_ptr<InformatieKelvaroVO> informatieKelvaro;
    TweetCollection &tweetCollection = inject<TweetCollection>();
};

} // namespace kelvaro
