/*
 * Drives the home menu: it turns control names into navigation and gathers the pictures that the
 * tiles show. A tapped name is matched against the category tiles, then the event tiles, then the
 * quick buttons, and most paths set the current main category and request a section. Registration
 * and turns of the screen rebuild the tile pictures, and the view is told only when something
 * differs. Opening a fixed listing takes two steps: the listing is noted and a read started, and
 * the matching DataLoadedEvent later finishes the job.
 */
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
#include "models/content/MainCategory.h"
#include "models/evenement/EvenementManager.h"
#include "models/filter/FilterManager.h"
#include "models/home/AutomaticRefresh.h"
#include "models/reference/CategorieCollections.h"
#include "models/shell/DeviceManager.h"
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

/// The category tiles and then the search's, as the menu lays them out.
QStringList tileStems()
{
    QStringList stems;
    for (const MainCategory *category : categories::tiles)
        stems.append(category->tile);
    // The search has no entry among the category tiles, so its name is added by hand; initTiles
    // and activate use the same name.
    stems.append(u"btnZoeken"_s);
    return stems;
}

} // namespace

/// A quick button that opens one listing with a fixed id.
struct MainMenuMediator::FixedListing
{
    QLatin1String control;
    const MainCategory &category;
    quint32 contentId;
    // The label for the usage record; when empty, showFixedListing records nothing.
    QLatin1String usage;
};

const MainMenuMediator::FixedListing *MainMenuMediator::fixedListingOf(const QString &control)
{
    // Static, because m_fixedListing keeps a pointer into this table from the tap until the data
    // has been read.
    static const FixedListing listings[] = {
        {"btnZuvaWebcam"_L1, categories::overVorla, 2679, "Snelknop-ZUVA"_L1},
        {"btnNieuws"_L1, categories::agenda, 3206, "Snelknop-NIEUWS"_L1},
        {"btnTelefoonboek"_L1, categories::overVorla, 3530, "Snelknop-TELEFOONBOEK"_L1},
        {"weerstation"_L1, categories::overVorla, 3473, {}},
    };
    const auto found = std::ranges::find(listings, control, &FixedListing::control);
    // A failed search gives the end of the array, which is turned into null so that activate can
    // test the result.
    return found == std::end(listings) ? nullptr : found;
}

MainMenuMediator::MainMenuMediator(framework::Injector &injector)
    : ScreenMediator(injector)
    , m_updateInfo(addComponent<DatabaseUpdateInfoMediator>())
    , m_categoryTiles(tileStems())
{
}

void MainMenuMediator::onRegister()
{
    m_model.networkChecker.checkNetwork();
    listen(&MainMenuMediator::onDataLoaded);
    listen(&MainMenuMediator::onFilterReady);
    listen<OrientationChangedEvent>([this] { setOrientation(); });
    // Through the lambda the default of false applies, so this check announces only when the event
    // tiles themselves differ.
    listen<CheckButtonEvenementEvent>([this] { checkEvenementButton(); });
    dispatch(AnalyticsInfoSaveEvent{AnalyticsInfoSaveEvent::ANALYTICS_INFO_APP_STARTED});
    setOrientation();
    dispatch(ChangeBackButtonEvent{.exit = true});
    m_model.filterManager.resetAllFilters();
    m_model.deviceManager.determineOrientation();

    // The completed flag lives in the model because every showing has a new mediator; a flag held
    // here would be forgotten and the refresh armed again.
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
    TextsByName pictures;
    for (const MainCategory *category : categories::tiles) {
        // The lookup may find no record, for which the picture name comes back empty and the line
        // below falls back on the earlier one.
        const QString picture = HoofdcategorieTileManager::pictureForHoofdcategorie(
            m_model.hoofdcategorieCollection.getItemByCode(category->code).get());
        // Without a new picture the tile keeps the name it had, so a missing record does not count
        // as a change.
        pictures.byName.insert(category->tile,
                               picture.isEmpty() ? m_tilePictures.of(category->tile) : picture);
    }
    pictures.byName.insert(u"btnZoeken"_s,
                           HoofdcategorieTileManager::pictureForCode(C::HOOFDCATEGORIE_ZOEKEN));
    // Compared before the assignment below, after which the two would be equal.
    const bool picturesChanged = pictures.byName != m_tilePictures.byName;
    m_tilePictures = pictures;
    // The event check makes the one announcement for both kinds of tile, so a changed category
    // picture is passed along to force it.
    checkEvenementButton(picturesChanged);
}

void MainMenuMediator::checkEvenementButton(bool picturesChanged)
{
    // Each keeps its cell while hidden. Plain phones lay out no tile for them in landscape.
    QList<EvenementTile> tiles;
    for (int place = 0; place < ApplicationModel::EVENEMENT_TEGELS; ++place) {
        // Places count from 0 here but from 1 in the names: place 0 is btnEvenement1. The manager
        // is asked for its image only when the tile is shown.
        const bool shown = *m_model.showEvenementButton.at(place);
        tiles.append({
            u"btnEvenement%1"_s.arg(place + 1),
            shown,
            shown ? m_model.evenementManagers.at(place)->imageButton() : QByteArray(),
        });
    }
    // Every refresh and start-up checks again, mostly to the same tiles; an announcement makes the
    // view build all tiles anew.
    if (tiles == m_evenementTiles && !picturesChanged)
        return;
    m_evenementTiles = tiles;
    Q_EMIT tilesChanged();
}

void MainMenuMediator::showEvenement(int place)
{
    // activate matches the names of hidden tiles too, so the flag is checked again before anything
    // changes.
    if (!*m_model.showEvenementButton.at(place))
        return;
    dispatch(ChangeBackButtonEvent{.exit = false});
    recordUsage(u"Snelknop-EVENEMENT-%1"_s.arg(place + 1));
    // The manager and the category are set before the section is requested, since the screen that
    // opens reads its event from the model.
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
    // Category tiles share one path: the category is made current and its filter run, then the
    // section that its tile names is requested.
    for (const MainCategory *category : categories::tiles) {
        if (control == category->tile) {
            chooseCategory(*category);
            request<GoToSectionSignal>(category->tileOpens, true);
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
        // An empty second code stops the shortcut at the subcategory; the taxi button below
        // narrows one level further, to an indeling.
        showShortcut(categories::hulpdiensten, SubcategorieVO::CODE_AED, {}, u"Snelknop-AED"_s);
    } else if (control == "btnTaxi"_L1) {
        showShortcut(categories::overVorla, SubcategorieVO::CODE_VERVOER, IndelingVO::CODE_TAXI,
                     u"Snelknop-TAXI"_s);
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

void MainMenuMediator::chooseCategory(const MainCategory &category)
{
    dispatch(ChangeBackButtonEvent{.exit = false});
    const QString code = category.code;
    m_model.huidigeHoofdcategorie = code;
    // A tile always shows the whole category, whatever a deal's path left behind.
    ContentFilter *filter = &category.filter(m_model.filterManager);
    // The switch is cleared before filterCollection, so that the filtering below already works
    // without it. Filters of other types are left as they are.
    if (auto *lastMinutes = dynamic_cast<ContentOvernachtenFilter *>(filter))
        lastMinutes->setLastMinute(NEE);
    else if (auto *deals = dynamic_cast<ContentAanbiedingFilter *>(filter))
        deals->setAanbieding(NEE);
    m_model.filterManager.filterCollection(code);
    // onFilterReady acts only on events that carry this code.
    m_selectedHoofdcategorieCode = code;
}

void MainMenuMediator::showShortcut(const MainCategory &category, QLatin1String subcategorie,
                                    QLatin1String indeling, const QString &usageLabel)
{
    const QString code = category.code;
    dispatch(ChangeBackButtonEvent{.exit = false});
    // The label is empty when onDataLoaded calls this for the bus service, which no button of its
    // own started.
    if (!usageLabel.isEmpty())
        recordUsage(usageLabel);
    m_model.huidigeHoofdcategorie = code;
    FilterManager &filters = m_model.filterManager;
    filters.filterCollection(code);

    ContentFilter *filter = filters.getFilter(code);
    // With no filter for this code the method ends here: the category is already current, but no
    // section opens.
    if (!filter)
        return;
    // The temp fields are filled for all four levels first, and the setters below then pass the
    // same values to the filter manager.
    filter->tempSubcategorie = m_model.subcategorieCollection.getItemByCode(subcategorie);
    filter->tempIndeling =
        indeling.isEmpty() ? nullptr : m_model.indelingCollection.getItemByCode(indeling);
    // The lower levels are emptied so that an earlier choice does not narrow the shortcut's list.
    // For the taxi button only the subcategory and indeling remain set.
    filter->tempSubindeling = nullptr;
    filter->tempLokatie = nullptr;
    filters.setFilterSubcategorie(code, filter->tempSubcategorie);
    filters.setFilterIndeling(code, filter->tempIndeling);
    filters.setFilterSubindeling(code, filter->tempSubindeling);
    filters.setFilterLokatie(code, filter->tempLokatie);
    // Run after the four levels are in place, and before the info event and the list that show its
    // outcome.
    filter->filter();
    dispatch(UpdateContentFilterInfoEvent{filter});
    request<GoToSectionSignal>(category.list, true);
}

// Only one listing can be pending: a second button tapped before the answer replaces the first,
// and the later listing is the one that opens.
void MainMenuMediator::showFixedListing(const FixedListing &listing)
{
    // Checked before anything is changed, so that without a connection the alert is the only
    // effect.
    if (!m_model.networkChecker.isEnabledConnection()) {
        dispatch(ShowAlertEvent{ShowAlertEvent::ALERT_NO_CONNECTION});
        return;
    }
    if (!listing.usage.isEmpty())
        recordUsage(listing.usage);
    const QString code = listing.category.code;
    m_model.huidigeHoofdcategorie = code;
    // Before the reload, whose answer may come at once. Listening twice still gives one call.
    m_fixedListing = &listing;
    listen(&MainMenuMediator::onFixedListingLoaded);
    // The agenda keeps the period chosen earlier in the run, and without one reads everything.
    if (&listing.category == &categories::agenda)
        m_model.filterManager.contentAgendaFilter.filterNone();
    else
        m_model.filterManager.filterCollection(code);
}

void MainMenuMediator::onFixedListingLoaded(const DataLoadedEvent &event)
{
    // Only the read of the listing's own kind tells that it is in memory.
    if (!m_fixedListing || event.dataName != m_fixedListing->category.dataName)
        return;
    // The handler works once per request; it stays registered through loads of other kinds, which
    // return above.
    stopListening(&MainMenuMediator::onFixedListingLoaded);
    // Clearing the pointer ends the pending state, so a later load of the same kind opens nothing.
    // The reference stays valid because the table is static.
    const FixedListing &listing = *std::exchange(m_fixedListing, nullptr);
    ContentCollection &collection = listing.category.collection(m_model);
    const auto found = collection.getItemByID(listing.contentId);
    // The result is stored even when nothing was found, which clears the current listing; the menu
    // then stays open.
    collection.setHuidige(found);
    m_model.huidigeGeselecteerdeContent = found;
    if (!found)
        return;
    dispatch(ChangeBackButtonEvent{.exit = false});
    request<GoToSectionSignal>(listing.category.detail, true);
}

void MainMenuMediator::recordUsage(const QString &label)
{
    dispatch(AnalyticsInfoSaveEvent{AnalyticsInfoSaveEvent::ANALYTICS_INFO_CONTENT_VIEWED, label});
}

// Handles reads that were requested without opening a screen: posts open their list, and
// departures open the bus service through showShortcut. The empty label there keeps it from
// recording usage.
void MainMenuMediator::onDataLoaded(const DataLoadedEvent &event)
{
    if (event.dataName == Data::DATA_TWEETS)
        request<GoToSectionSignal>(Section::VIEW_TWEETS, true);
    else if (event.dataName == Data::DATA_CONNEXXION_VERTREKTIJDEN)
        showShortcut(categories::overVorla, SubcategorieVO::CODE_VERVOER,
                     IndelingVO::CODE_BUSDIENST, {});
}

void MainMenuMediator::onFilterReady(const FilterReadyEvent &event)
{
    // Nothing happens until a category has been chosen, nor for the filter of another category.
    // With one code selected, an event carrying a different code is dropped.
    if (m_selectedHoofdcategorieCode.isEmpty()
        || event.hoofdcategorie_code != m_selectedHoofdcategorieCode)
        return;
    // The other categories are told to stop listening before the chosen one is told to start.
    dispatch(ContentStopEventListeningExceptEvent{event.hoofdcategorie_code});
    dispatch(ContentStartEventListeningEvent{event.hoofdcategorie_code});
}

void MainMenuMediator::showLastMinutes()
{
    dispatch(ChangeBackButtonEvent{.exit = false});
    const MainCategory &category = categories::overnachten;
    m_model.huidigeHoofdcategorie = category.code;
    ContentOvernachtenFilter &filter = m_model.filterManager.contentOvernachtenFilter;
    // Earlier choices are reset first, then the last-minute switch is set, and only then is the
    // collection filtered. chooseCategory turns the switch off again when the tile itself is
    // tapped.
    filter.reset();
    filter.setLastMinute(JA);
    m_model.filterManager.filterCollection(category.code);
    m_selectedHoofdcategorieCode = category.code;
    request<GoToSectionSignal>(category.list, true);
}

void MainMenuMediator::showBushalteDepartures()
{
    // Recorded when the departures are asked for, whether or not they arrive.
    recordUsage(u"Snelknop-BUSDIENST"_s);
    dispatch(ConnexxionVertrektijdGetAllEvent{u"M028"_s, u"1"_s});
}

void MainMenuMediator::showTweets()
{
    request<TweetsShowSignal>();
}

void MainMenuMediator::showWeerstation()
{
    // This name is a row of the table in fixedListingOf, so the lookup cannot give null here;
    // renaming the row would break that.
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
    // Set only when the question is really put; if the server cannot be reached, the flag stays as
    // it was.
    m_model.askedForDatabaseRefresh = true;
    popup<PopupAskPermissionDatabaseRefreshMediator>().open();
}

} // namespace kelvaro
