#include "views/home/MainMenuMediator.h"

#include "messages/bus/ConnexxionGetTimeTableEvent.h"
#include "messages/content/ContentEvents.h"
#include "messages/evenement/EvenementEvents.h"
#include "messages/filter/FilterEvents.h"
#include "messages/info/InfoSignals.h"
#include "messages/shell/ApplicationEvents.h"
#include "messages/shell/Navigation.h"
#include "messages/sync/DataEvents.h"
#include "models/ApplicationModel.h"
#include "models/content/ContentCollection.h"
#include "models/evenement/EvenementManager.h"
#include "models/filter/FilterManager.h"
#include "models/home/AutomaticRefresh.h"
#include "models/reference/CategorieCollections.h"
#include "models/shell/DeviceManager.h"
#include "models/shell/ViewManager.h"
#include "models/sync/NetworkChecker.h"
#include "views/contact/PopupVoordeelMenuMediator.h"
#include "views/home/HoofdcategorieTileManager.h"
#include "views/info/InformationMediator.h"
#include "views/search/SearchPopupMediators.h"
#include "views/sync/RefreshPopupMediators.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

namespace C = Constants;

/// The category tiles, in the order in which they get their pictures.
struct CategoryTile
{
    QLatin1String control;
    QLatin1String code;
    Section opens = Section::VIEW_CONTENT_SELECTIE_CATEGORIE;
};

const CategoryTile categoryTiles[] = {
    {"btnAgenda"_L1, C::HOOFDCATEGORIE_CONTENT_AGENDA, Section::VIEW_AGENDA},
    {"btnOvernachten"_L1, C::HOOFDCATEGORIE_CONTENT_OVERNACHTEN},
    {"btnEtenEnDrinken"_L1, C::HOOFDCATEGORIE_CONTENT_ETEN_EN_DRINKEN},
    {"btnOverVorla"_L1, C::HOOFDCATEGORIE_CONTENT_OVER_VORLA},
    {"btnWatTeDoen"_L1, C::HOOFDCATEGORIE_CONTENT_ACTIVITEITEN},
    {"btnWinkelen"_L1, C::HOOFDCATEGORIE_CONTENT_WINKELEN},
    {"btnBedrijven"_L1, C::HOOFDCATEGORIE_CONTENT_BEDRIJVEN},
    {"btnHulpdiensten"_L1, C::HOOFDCATEGORIE_CONTENT_HULPDIENSTEN},
};

} // namespace

/// A quick button that opens one listing with a fixed id.
struct MainMenuMediator::FixedListing
{
    QLatin1String control;
    QLatin1String code;
    quint32 contentId;
    Data kind;
    Section detail;
    QLatin1String usage;
};

const MainMenuMediator::FixedListing *MainMenuMediator::fixedListingOf(const QString &control)
{
    static const FixedListing listings[] = {
        {"btnZuvaWebcam"_L1, C::HOOFDCATEGORIE_CONTENT_OVER_VORLA, 2679,
         Data::DATA_CONTENT_OVER_VORLA, Section::VIEW_DETAIL_CONTENT_OVER_VORLA,
         "Snelknop-ZUVA"_L1},
        {"btnNieuws"_L1, C::HOOFDCATEGORIE_CONTENT_AGENDA, 3206, Data::DATA_CONTENT_AGENDA,
         Section::VIEW_DETAIL_CONTENT_AGENDA, "Snelknop-NIEUWS"_L1},
        {"btnTelefoonboek"_L1, C::HOOFDCATEGORIE_CONTENT_OVER_VORLA, 3530,
         Data::DATA_CONTENT_OVER_VORLA, Section::VIEW_DETAIL_CONTENT_OVER_VORLA,
         "Snelknop-TELEFOONBOEK"_L1},
        {"weerstation"_L1,
         C::HOOFDCATEGORIE_CONTENT_OVER_VORLA,
         3473,
         Data::DATA_CONTENT_OVER_VORLA,
         Section::VIEW_DETAIL_CONTENT_OVER_VORLA,
         {}},
    };
    const auto found = std::ranges::find(listings, control, &FixedListing::control);
    return found == std::end(listings) ? nullptr : found;
}

MainMenuMediator::MainMenuMediator(framework::Injector &injector)
    : ScreenMediator(injector)
    , m_updateInfo(addComponent<DatabaseUpdateInfoMediator>())
{
}

void MainMenuMediator::onRegister()
{
    m_model.networkChecker.checkNetwork();
    listen(&MainMenuMediator::onDataLoaded);
    listen(&MainMenuMediator::onFilterReady);
    listen<OrientationChangedEvent>([this] { setOrientation(); });
    listen<CheckButtonEvenementEvent>([this] { checkEvenementButton(); });
    dispatch(AnalyticsInfoSaveEvent{AnalyticsInfoSaveEvent::ANALYTICS_INFO_APP_STARTED});
    setOrientation();
    dispatch(ChangeBackButtonEvent{.exit = true});
    m_model.filterManager.resetAllFilters();
    m_model.deviceManager.determineOrientation();

    if (ApplicationModel::DATA_REFRESH_AT_START && !m_model.autoDatabaseRefreshCompleted)
        inject<AutomaticRefresh>().arm();
}

void MainMenuMediator::setOrientation()
{
    m_model.deviceManager.determineOrientation();
    // The search stays open across a turn; the offers menu is laid out for one orientation only.
    closePopup<PopupVoordeelMenuMediator, PopupAboutMediator>();
    initTiles();
}

void MainMenuMediator::initTiles()
{
    QVariantMap pictures;
    for (const CategoryTile &tile : categoryTiles) {
        const QString picture = HoofdcategorieTileManager::pictureForHoofdcategorie(
            m_model.hoofdcategorieCollection.getItemByCode(tile.code).get());
        pictures.insert(tile.control,
                        picture.isEmpty() ? m_tilePictures.value(tile.control) : QVariant(picture));
    }
    pictures.insert(u"btnZoeken"_s,
                    HoofdcategorieTileManager::pictureForCode(C::HOOFDCATEGORIE_ZOEKEN));
    m_tilePictures = pictures;
    checkEvenementButton();
}

void MainMenuMediator::checkEvenementButton()
{
    // Each keeps its cell while hidden. Plain phones lay out no tile for them in landscape.
    m_evenementTiles.clear();
    for (int place = 0; place < ApplicationModel::EVENEMENT_TEGELS; ++place) {
        const bool shown = *m_model.showEvenementButton.at(place);
        m_evenementTiles.append(QVariantMap{
            {u"stem"_s, u"btnEvenement%1"_s.arg(place + 1)},
            {u"shown"_s, shown},
            {u"bytes"_s, shown ? m_model.evenementManagers.at(place)->imageButton() : QByteArray()},
        });
    }
    Q_EMIT tilesChanged();
}

void MainMenuMediator::showEvenement(int place)
{
    if (!*m_model.showEvenementButton.at(place))
        return;
    dispatch(ChangeBackButtonEvent{.exit = false});
    recordUsage(u"Snelknop-EVENEMENT-%1"_s.arg(place + 1));
    m_model.evenementManager = m_model.evenementManagers.at(place);
    m_model.huidigeHoofdcategorie = C::HOOFDCATEGORIE_CONTENT_EVENEMENT;
    m_selectedHoofdcategorieCode = C::HOOFDCATEGORIE_CONTENT_EVENEMENT;
    // The event screen opens at the slide that its manager noted.
    request<GoToSectionSignal>(Section::VIEW_EVENEMENT, true);
}

void MainMenuMediator::showVoordeelMenu()
{
    popup<PopupVoordeelMenuMediator>().open();
}

void MainMenuMediator::showAbout()
{
    popup<PopupAboutMediator>().open();
}

void MainMenuMediator::activate(const QString &control)
{
    for (const CategoryTile &tile : categoryTiles) {
        if (control == tile.control) {
            chooseCategory(tile.code);
            request<GoToSectionSignal>(tile.opens, true);
            return;
        }
    }
    for (int place = 0; place < ApplicationModel::EVENEMENT_TEGELS; ++place) {
        if (control == u"btnEvenement%1"_s.arg(place + 1)) {
            showEvenement(place);
            return;
        }
    }
    if (control == "btnZoeken"_L1) {
        popup<PopupZoekenMediator>().open();
    } else if (const FixedListing *listing = fixedListingOf(control)) {
        showFixedListing(*listing);
    } else if (control == "btnAED"_L1) {
        showShortcut(C::HOOFDCATEGORIE_CONTENT_HULPDIENSTEN, SubcategorieVO::CODE_AED, {},
                     u"Snelknop-AED"_s);
    } else if (control == "btnTaxi"_L1) {
        showShortcut(C::HOOFDCATEGORIE_CONTENT_OVER_VORLA, SubcategorieVO::CODE_VERVOER,
                     IndelingVO::CODE_TAXI, u"Snelknop-TAXI"_s);
    } else if (control == "btnWeerstation"_L1) {
        // The weather screen changes the action bar itself.
        request<GoToSectionSignal>(Section::VIEW_WEERSVOORSPELLING, true);
    } else if (control == "btnAfbeelding"_L1) {
        dispatch(ChangeBackButtonEvent{.exit = false});
        recordUsage(u"Snelknop-VORLAHOPPER"_s);
        dispatch(ConnexxionVertrektijdGetAllEvent{u"M029"_s, u"1"_s});
        request<GoToSectionSignal>(Section::VIEW_MAP_VORLAHOPPER, true);
    }
}

void MainMenuMediator::chooseCategory(const QString &code)
{
    dispatch(ChangeBackButtonEvent{.exit = false});
    m_model.huidigeHoofdcategorie = code;
    // A tile always shows the whole category, whatever a deal's path left behind.
    ContentFilter *filter = m_model.filterManager.getFilter(code);
    if (code == C::HOOFDCATEGORIE_CONTENT_OVERNACHTEN)
        m_model.filterManager.contentOvernachtenFilter.setLastMinute(NEE);
    else if (auto *deals = dynamic_cast<ContentAanbiedingFilter *>(filter))
        deals->setAanbieding(NEE);
    m_model.filterManager.filterCollection(code);
    m_selectedHoofdcategorieCode = code;
}

void MainMenuMediator::showShortcut(const QString &code, QLatin1String subcategorie,
                                    QLatin1String indeling, const QString &usageLabel)
{
    dispatch(ChangeBackButtonEvent{.exit = false});
    if (!usageLabel.isEmpty())
        recordUsage(usageLabel);
    m_model.huidigeHoofdcategorie = code;
    FilterManager &filters = m_model.filterManager;
    filters.filterCollection(code);

    ContentFilter *filter = filters.getFilter(code);
    if (!filter)
        return;
    filter->tempSubcategorie = m_model.subcategorieCollection.getItemByCode(subcategorie);
    filter->tempIndeling =
        indeling.isEmpty() ? nullptr : m_model.indelingCollection.getItemByCode(indeling);
    filter->tempSubindeling = nullptr;
    filter->tempLokatie = nullptr;
    filters.setFilterSubcategorie(code, filter->tempSubcategorie);
    filters.setFilterIndeling(code, filter->tempIndeling);
    filters.setFilterSubindeling(code, filter->tempSubindeling);
    filters.setFilterLokatie(code, filter->tempLokatie);
    filter->filter();
    dispatch(UpdateContentFilterInfoEvent{filter});
    if (const auto list = ViewManager::getPreviousSectionBasedOnSelectionView(code))
        request<GoToSectionSignal>(*list, true);
}

void MainMenuMediator::showFixedListing(const FixedListing &listing)
{
    if (!m_model.networkChecker.isEnabledConnection()) {
        dispatch(ShowAlertEvent{ShowAlertEvent::ALERT_NO_CONNECTION});
        return;
    }
    if (!listing.usage.isEmpty())
        recordUsage(listing.usage);
    m_model.huidigeHoofdcategorie = listing.code;
    // Before the reload, whose answer may come at once. Listening twice still gives one call.
    m_fixedListing = &listing;
    listen(&MainMenuMediator::onFixedListingLoaded);
    // The agenda keeps the period chosen earlier in the run, and without one reads everything.
    if (listing.code == C::HOOFDCATEGORIE_CONTENT_AGENDA)
        m_model.filterManager.contentAgendaFilter.filterNone();
    else
        m_model.filterManager.filterCollection(listing.code);
}

void MainMenuMediator::onFixedListingLoaded(const DataLoadedEvent &event)
{
    // Only the read of the listing's own kind tells that it is in memory.
    if (!m_fixedListing || event.dataName != m_fixedListing->kind)
        return;
    stopListening(&MainMenuMediator::onFixedListingLoaded);
    const FixedListing &listing = *std::exchange(m_fixedListing, nullptr);
    ContentCollection *collection = m_model.getCollectionByHoofdCategorie(listing.code);
    const auto found = collection ? collection->getItemByID(listing.contentId) : nullptr;
    if (collection)
        collection->setHuidige(found);
    m_model.huidigeGeselecteerdeContent = found;
    if (!found)
        return;
    dispatch(ChangeBackButtonEvent{.exit = false});
    request<GoToSectionSignal>(listing.detail, true);
}

void MainMenuMediator::recordUsage(const QString &label)
{
    dispatch(AnalyticsInfoSaveEvent{AnalyticsInfoSaveEvent::ANALYTICS_INFO_CONTENT_VIEWED, label});
}

void MainMenuMediator::onDataLoaded(const DataLoadedEvent &event)
{
    if (event.dataName == Data::DATA_TWEETS)
        request<GoToSectionSignal>(Section::VIEW_TWEETS, true);
    else if (event.dataName == Data::DATA_CONNEXXION_VERTREKTIJDEN)
        showShortcut(C::HOOFDCATEGORIE_CONTENT_OVER_VORLA, SubcategorieVO::CODE_VERVOER,
                     IndelingVO::CODE_BUSDIENST, {});
}

void MainMenuMediator::onFilterReady(const FilterReadyEvent &event)
{
    if (m_selectedHoofdcategorieCode.isEmpty()
        || event.hoofdcategorie_code != m_selectedHoofdcategorieCode)
        return;
    dispatch(ContentStopEventListeningExceptEvent{event.hoofdcategorie_code});
    dispatch(ContentStartEventListeningEvent{event.hoofdcategorie_code});
}

void MainMenuMediator::showLastMinutes()
{
    dispatch(ChangeBackButtonEvent{.exit = false});
    m_model.huidigeHoofdcategorie = C::HOOFDCATEGORIE_CONTENT_OVERNACHTEN;
    ContentOvernachtenFilter &filter = m_model.filterManager.contentOvernachtenFilter;
    filter.reset();
    filter.setLastMinute(JA);
    m_model.filterManager.filterCollection(C::HOOFDCATEGORIE_CONTENT_OVERNACHTEN);
    m_selectedHoofdcategorieCode = C::HOOFDCATEGORIE_CONTENT_OVERNACHTEN;
    request<GoToSectionSignal>(Section::VIEW_OVERNACHTEN, true);
}

void MainMenuMediator::showBushalteDepartures()
{
    recordUsage(u"Snelknop-BUSDIENST"_s);
    dispatch(ConnexxionVertrektijdGetAllEvent{u"M028"_s, u"1"_s});
}

void MainMenuMediator::showTweets()
{
    request<TweetsShowSignal>();
}

void MainMenuMediator::showWeerstation()
{
    showFixedListing(*fixedListingOf(u"weerstation"_s));
}

bool MainMenuMediator::onBackKey()
{
    request<ApplicationExitSignal>();
    return true;
}

void MainMenuMediator::askForDatabaseRefresh()
{
    if (!m_model.connectionToServerPossible())
        return;
    m_model.askedForDatabaseRefresh = true;
    popup<PopupAskPermissionDatabaseRefreshMediator>().open();
}

} // namespace kelvaro
