/*
 * Walks the app through its screens and popups, and after each step checks that the expected item
 * shows and that the layout has no faults but the known ones. Tables of stops feed visit(), which
 * runs a stop's action, records the view it judges, takes the picture and runs the layout check.
 * The order of the stops counts: several start from the screen, the popup or the filter that an
 * earlier one left. At the end the record is held against the view classes that the app itself
 * lists, so that a view without a stop fails the test.
 */
#include "browse/DetailTestBase.h"
#include "framework/MediatorMap.h"
#include "messages/content/ContentEvents.h"
#include "messages/content/MediaEvents.h"
#include "messages/evenement/EvenementEvents.h"
#include "messages/info/InfoSignals.h"
#include "messages/search/SearchEvents.h"
#include "messages/shell/ApplicationEvents.h"
#include "messages/sync/DataEvents.h"
#include "models/agenda/ContentAgendaCollection.h"
#include "models/content/KindCollections.h"
#include "models/filter/FilterManager.h"
#include "models/filter/KindFilters.h"
#include "models/search/SearchManager.h"
#include "support/LayoutCheck.h"
#include "views/home/MainMenuMediator.h"
#include "views/shell/ApplicationMediator.h"
#include "views/shell/PopupMediator.h"
#include "views/shell/ViewFactory.h"
#include "views/shell/ViewHost.h"
#include "views/sync/RefreshPopupMediators.h"

#include <QQuickWindow>

#include <set>
#include <string>

using namespace kelvaro;
using namespace testing;

namespace {

/// Every screen of the app, and the popups that a tap opens on them, in one walk. A QML warning
/// anywhere fails it; with KELVARO_SCREENSHOTS set it leaves a picture of each.
class TourTest : public support::EveryViewState<support::DetailTest>
{
protected:
    struct Stop
    {
        std::string name;
        // Runs inside visit() and not when the table is built, so it finds the app as the stops
        // before it left it.
        std::function<void()> go;
        /// What must show once it has gone there; the screen or popup that it judges comes first.
        QString expected;
    };

    void visit(const Stop &stop)
    {
        SCOPED_TRACE(stop.name);
        stop.go();
        // An expectation, not an assertion, so a stop that fails does not end the walk. The view
        // counts as judged even then: the failure is on record, and unjudged() need not repeat it.
        EXPECT_TRUE(shows(stop.expected))
            << stop.expected.toStdString() << " on " << screen().toStdString();
        // Takes the part before the first slash: "TweetsListView/lblGebruiker" is recorded as
        // "TweetsListView", the name that unjudged() looks for.
        m_judged.insert(stop.expected.section('/', 0, 0));
        screenshot(QString::fromStdString(stop.name));
        for (const support::LayoutFault &fault : support::LayoutCheck(window()).faults()) {
            // Stop, rule and item must all agree before a fault is let through, so the same fault
            // at another stop still fails.
            const bool meant = std::ranges::any_of(meantFaults, [&](const MeantFault &meant) {
                return stop.name == std::string_view(meant.stop) && fault.rule == meant.rule
                       && fault.item.startsWith(QLatin1String(meant.item));
            });
            if (!meant)
                ADD_FAILURE() << fault.toString().toStdString();
        }
    }

    /// What the layout check would find, and the sizes given for it make so.
    struct MeantFault
    {
        const char *stop;
        const char *rule;
        // The beginning of the item's path is enough: "SplashView/picture_" covers
        // "SplashView/picture_1" as well as "SplashView/picture_2".
        const char *item;
    };
    static constexpr MeantFault meantFaults[] = {
        // The map's given top padding (25, 60 on a tablet, with the spacer's 10) is less than the
        // given height of the status bar (40, 80), which therefore lies over its top.
        {"route", "overlap", "RouteInformationView/DatabaseUpdateInfo"},
        // The collage's formulas lay each framed picture a little over the one above it.
        {"splash", "overlap", "SplashView/picture_"},
    };

    void list(const QString &code, Section section)
    {
        // The category is set and its rows are filtered before the screen opens. The filters apply
        // as they stand, which is how the last-minute stop gets its list: it sets the filter and
        // then calls this.
        model().huidigeHoofdcategorie = code;
        model().filterManager.filterCollection(code);
        settle();
        goTo(section);
    }

    void selection(const QString &code, Section section)
    {
        // Unlike list(), this asks for the rows of the category by an event and leaves the filter
        // manager out of it.
        model().huidigeHoofdcategorie = code;
        dispatch(ContentGetAllEvent{});
        goTo(section);
    }

    /// A kind's list that has no rows to show.
    void emptyList(const QString &code, ContentCollection &rows, Section section)
    {
        // Empties the collection itself and does not call filterCollection(), which is how list()
        // gets its rows. The collection must be the one that belongs to the category. Which popup
        // then opens depends on the filter set beforehand: the callers get three different ones.
        model().huidigeHoofdcategorie = code;
        rows.removeAll();
        goTo(section);
    }

    void evenement()
    {
        // Passing through the main menu means that the event screen is opened anew, even when it
        // is the one that shows. The manager is set in between, before the screen opens. It is a
        // plain pointer into the model, so there is nothing to free.
        goTo(Section::VIEW_MAINMENU);
        model().evenementManager = &model().evenementManager1;
        goTo(Section::VIEW_EVENEMENT);
    }

    void closePopups()
    {
        // The screen below stays, and some stops count on that: those for last minutes and booking
        // go on from listing 1001, which the contact stop opened, and the one for reservations
        // goes on from 1201.
        dispatch(ClosePopupsEvent{});
        settle();
    }

    /// The screens and popups of the build that the walk has not judged in this view state.
    QStringList unjudged(bool turnHintAsked)
    {
        // The names come from the app's own tables: the popups known to the mediator map, the
        // window's own popups and the screens of the section map. A view that is added to one of
        // these needs a stop in the walk as well.
        QStringList all =
            get<framework::MediatorMap>().popupClasses() + support::LayoutCheck::windowPopups;
        for (const QString &viewClass : get<SectionMap>())
            all.append(viewClass);
        all.removeDuplicates();
        QStringList left;
        for (const QString &viewClass : std::as_const(all)) {
            // The hint to turn the device has a stop only in the states where the app asks for it,
            // so it is excused in the others.
            if (!m_judged.contains(viewClass)
                && (turnHintAsked || viewClass != "PopupLandscapeView"))
                left.append(viewClass);
        }
        left.sort();
        return left;
    }

    /// Opens a popup that nothing in the app makes, as whoever made it would.
    void openUnowned(const QString &viewClass, std::unique_ptr<framework::Mediator> mediator)
    {
        // The new popup is made first and then the one held before is destroyed, so that opening a
        // second takes the first away.
        m_unowned = get<ViewFactory>().createPopup(viewClass, std::move(mediator));
        // The cast is not checked: the mediator handed in has to be a PopupMediator or derived
        // from it.
        static_cast<PopupMediator &>(m_unowned->mediator()).open();
        settle();
    }

    // Owns the popup that openUnowned() made last. It lives until the next call, a reset or the
    // end of the test.
    std::unique_ptr<MediatedView> m_unowned;

private:
    // Each view state runs with a fixture of its own, so the record starts empty and the walk has
    // to be complete in every one.
    std::set<QString> m_judged;
};
IN_EVERY_VIEW_STATE(TourTest);

TEST_P(TourTest, EveryScreenAndItsPopupsShowWithoutAWarning)
{
    launch();
    // The splash screen is what launch() leaves showing, so the stop has nothing to do. It comes
    // before probe(), while the app is still there.
    visit({"splash", [] {}, "SplashView"});
    probe();

    using enum Section;
    // Two of these stops need the one before them: "selectie-datums" taps a text on the period
    // screen, and "evenement-index" a button on the event screen. The others begin with a move of
    // their own.
    const Stop screens[] = {
        {"mainmenu", [&] { goTo(VIEW_MAINMENU); }, "MainMenuView"},
        {"list-overnachten", [&] { list("OVERNACHTEN", VIEW_OVERNACHTEN); },
         "ContentOvernachtenListView"},
        {"list-eten-en-drinken", [&] { list("ETEN_EN_DRINKEN", VIEW_ETEN_EN_DRINKEN); },
         "ContentEtenEnDrinkenListView"},
        {"list-bedrijven", [&] { list("BEDRIJVEN", VIEW_BEDRIJVEN); }, "ContentBedrijvenListView"},
        {"list-winkelen", [&] { list("WINKELEN", VIEW_WINKELEN); }, "ContentWinkelenListView"},
        {"list-activiteiten", [&] { list("ACTIVITEITEN", VIEW_ACTIVITEITEN); },
         "ContentActiviteitenListView"},
        {"list-hulpdiensten", [&] { list("HULPDIENSTEN", VIEW_HULPDIENSTEN); },
         "ContentHulpdienstenListView"},
        {"list-over-vorla", [&] { list("OVER_VORLA", VIEW_OVER_VORLA); },
         "ContentOverVorlaListView"},
        {"list-agenda", [&] { list("AGENDA", VIEW_AGENDA); }, "ContentAgendaListView"},
        {"detail-overnachten", [&] { open("OVERNACHTEN", 1001); }, "ContentOvernachtenDetailView"},
        {"detail-eten-en-drinken", [&] { open("ETEN_EN_DRINKEN", 1201); },
         "ContentEtenEnDrinkenDetailView"},
        {"detail-bedrijven", [&] { open("BEDRIJVEN", 1401); }, "ContentBedrijvenDetailView"},
        {"detail-winkelen", [&] { open("WINKELEN", 1601); }, "ContentWinkelenDetailView"},
        {"detail-activiteiten", [&] { open("ACTIVITEITEN", 1801); },
         "ContentActiviteitenDetailView"},
        {"detail-hulpdiensten", [&] { open("HULPDIENSTEN", 2001); },
         "ContentHulpdienstenDetailView"},
        {"detail-over-vorla", [&] { open("OVER_VORLA", 2201); }, "ContentOverVorlaDetailView"},
        {"detail-agenda",
         [&] {
             list("AGENDA", VIEW_AGENDA);
             // There is no listing number here: the first row of the list is tapped, so the agenda
             // must have at least one.
             tap(findAll("titelField").first());
         },
         "ContentAgendaDetailView"},
        {"selectie-categorie", [&] { selection("OVERNACHTEN", VIEW_CONTENT_SELECTIE_CATEGORIE); },
         "ContentSelectieCategorieView"},
        {"selectie-indeling", [&] { selection("OVERNACHTEN", VIEW_CONTENT_SELECTIE_INDELING); },
         "ContentSelectieIndelingView"},
        {"selectie-subindeling",
         [&] { selection("OVERNACHTEN", VIEW_CONTENT_SELECTIE_SUBINDELING); },
         "ContentSelectieSubIndelingView"},
        {"selectie-lokatie", [&] { selection("OVERNACHTEN", VIEW_CONTENT_SELECTIE_LOKATIE); },
         "ContentSelectieLokatieView"},
        {"selectie-periode", [&] { selection("AGENDA", VIEW_CONTENT_SELECTIE_PERIODE); },
         "ContentSelectiePeriodeView"},
        {"selectie-datums", [&] { tapText("Ik kies zelf een periode"); },
         "ContentSelectieDatumsView"},
        {"zoekresultaten",
         [&] {
             goTo(VIEW_MAINMENU);
             // The search brings up the results screen itself, so no goTo() follows. The settle()
             // lets it get there.
             model().searchManager.goSearch(model(), "strand");
             settle();
         },
         "ContentZoekResultatenListView"},
        {"evenement", [&] { evenement(); }, "ContentEvenementView"},
        {"evenement-index", [&] { tap("btnIndex"); }, "ContentEvenementIndexView"},
        {"route",
         [&] {
             // The stop before this one leaves the index open, so the event screen is opened again
             // before its buttons are tapped.
             evenement();
             tap("buttons/btnNext");
             tap("btnMapmarker");
         },
         "RouteInformationView"},
        {"vorlahopper", [&] { goTo(VIEW_VORLAHOPPER); }, "InfoVorlaHopperView"},
        {"vorlahopper-kaart", [&] { goTo(VIEW_VORLAHOPPER_MAP); }, "MapVorlaHopperView"},
        {"vorlahopper-haltes", [&] { goTo(VIEW_MAP_VORLAHOPPER); }, "VorlaHopperMapView"},
        {"weer", [&] { goTo(VIEW_WEERSVOORSPELLING); }, "WeersvoorspellingView"},
        {"tweets",
         [&] {
             // The tweets are asked for before the screen opens. The stop expects a label inside
             // the view, so the bare screen would not pass.
             request<TweetsShowSignal>();
             goTo(VIEW_TWEETS);
         },
         "TweetsListView/lblGebruiker"},
        {"informatie", [&] { goTo(VIEW_INFORMATION); }, "InformationView"},
        {"afbeelding", [&] { goTo(VIEW_AFBEELDING); }, "AfbeeldingView"},
        {"subcategorie", [&] { goTo(VIEW_SUBCATEGORIE); }, "SubcategorieView"},
        {"qr-scanner", [&] { goTo(VIEW_QR_SCANNER); }, "QrScannerView"},
    };
    for (const Stop &stop : screens)
        visit(stop);

    // The filter popup of every list, the search results' too.
    const struct
    {
        const char *code;
        Section section;
        const char *popup;
    } filters[] = {
        {"OVERNACHTEN", VIEW_OVERNACHTEN, "ContentOvernachtenFilterView"},
        {"ETEN_EN_DRINKEN", VIEW_ETEN_EN_DRINKEN, "ContentEtenEnDrinkenFilterView"},
        {"BEDRIJVEN", VIEW_BEDRIJVEN, "ContentBedrijvenFilterView"},
        {"WINKELEN", VIEW_WINKELEN, "ContentWinkelenFilterView"},
        {"ACTIVITEITEN", VIEW_ACTIVITEITEN, "ContentActiviteitenFilterView"},
        {"HULPDIENSTEN", VIEW_HULPDIENSTEN, "ContentHulpdienstenFilterView"},
        {"OVER_VORLA", VIEW_OVER_VORLA, "ContentOverVorlaFilterView"},
        {"AGENDA", VIEW_AGENDA, "ContentAgendaFilterView"},
        {"ZOEKRESULTATEN", VIEW_ZOEK_RESULTATEN, "ContentZoekResultatenFilterView"},
    };
    for (const auto &filter : filters) {
        // The name is the code in lower case with its underscores kept: "ETEN_EN_DRINKEN" gives
        // "popup-filter-eten_en_drinken".
        visit({"popup-filter-" + QString(filter.code).toLower().toStdString(),
               [&] {
                   // The search results are no category that list() could open. They come from a
                   // search, as at the stop for the screen itself.
                   if (filter.section == VIEW_ZOEK_RESULTATEN) {
                       goTo(VIEW_MAINMENU);
                       model().searchManager.goSearch(model(), "strand");
                       settle();
                   } else {
                       list(filter.code, filter.section);
                   }
                   // The item of a screen bears the screen's name and carries its mediator as a
                   // property. Calling by name spares a cast to the mediator class of each list.
                   // If there is no such method the call does nothing, and visit() then reports
                   // that the popup does not show.
                   QMetaObject::invokeMethod(
                       find(screen())->property("mediator").value<QObject *>(), "showFilterPopup");
                   settle();
               },
               filter.popup});
    }

    // The popups that a tap opens, each over the screen it belongs to.
    const Stop popups[] = {
        {"popup-zoeken", [&] { list("OVERNACHTEN", VIEW_OVERNACHTEN), tap("btnSearch"); },
         "PopupZoekenView"},
        {"popup-contact", [&] { open("OVERNACHTEN", 1001), tap(screen() + "/btnContact"); },
         "PopupContactView"},
        {"popup-lastminute", [&] { closePopups(), tap(screen() + "/_btnLastMinute"); },
         "PopupLastMinuteView"},
        {"popup-boeken", [&] { closePopups(), tap(screen() + "/_btnOnlineBoeken"); },
         "PopupOnlineBoekenView"},
        {"popup-bericht", [&] { open("OVERNACHTEN", 1012), tap(screen() + "/btnSendMail"); },
         "PopupSendMailView"},
        {"popup-aanbieding",
         [&] { open("ETEN_EN_DRINKEN", 1201), tap(screen() + "/_btnAanbieding"); },
         "PopupAanbiedingView"},
        {"popup-reserveren", [&] { closePopups(), tap(screen() + "/_btnOnlineReserveren"); },
         "PopupOnlineReserverenView"},
        {"popup-agenda-tijden",
         [&] {
             list("AGENDA", VIEW_AGENDA);
             tap(findAll("titelField").first());
             // The button is on the detail screen, so the first row has to be opened before it can
             // be tapped.
             tap("_btnTijdenEnKosten");
         },
         "PopupAgendaTijdenView"},
        {"popup-qr", [&] { evenement(), tap("btnScan"); }, "PopupQrScannerView"},
        {"popup-voordeel",
         [&] {
             goTo(VIEW_MAINMENU);
             // The popup is opened through the mediator and not by a tap. The cast gives null for
             // any other class, so the main menu must be the screen that shows.
             qobject_cast<MainMenuMediator *>(
                 find("MainMenuView")->property("mediator").value<QObject *>())
                 ->showVoordeelMenu();
             settle();
         },
         "PopupVoordeelMenuView"},
        {"list-lastminute",
         [&] {
             // The filter stays set after this stop. The next one needs it too, to get the
             // last-minute popup from an empty list, and the agenda stop after that turns it off.
             model().filterManager.contentOvernachtenFilter.setLastMinute(JA);
             list("OVERNACHTEN", VIEW_OVERNACHTEN);
         },
         "ContentOvernachtenListView"},
        {"popup-geen-lastminutes",
         [&] {
             model().filterManager.contentOvernachtenFilter.setLastMinute(JA);
             emptyList("OVERNACHTEN", model().contentOvernachtenCollection, VIEW_OVERNACHTEN);
         },
         "PopupNoLastMinutesView"},
        {"popup-geen-agenda",
         [&] {
             model().filterManager.contentOvernachtenFilter.setLastMinute(NEE);
             emptyList("AGENDA", model().contentAgendaCollection, VIEW_AGENDA);
         },
         "PopupGeenAgendaVermeldingenView"},
        {"popup-datum",
         [&] {
             selection("AGENDA", VIEW_CONTENT_SELECTIE_PERIODE);
             tapText("Ik kies zelf een periode");
             tap("selectionDatumVanaf/grpDatum");
         },
         "PopupSelectDateView"},
        {"popup-halte",
         [&] {
             goTo(VIEW_MAP_VORLAHOPPER);
             // Which stops the map shows at first depends on the screen.
             const QRectF inside({}, window().size());
             // Searches depth first and gives the first stop that is visible and has its middle
             // within the window, where a tap can reach it. It is a std::function so that the
             // lambda can call itself by name.
             std::function<QQuickItem *(QQuickItem *)> stopIn = [&](QQuickItem *item) {
                 if (item->objectName().startsWith("halte_") && item->isVisible()
                     && inside.contains(item->mapToScene(item->boundingRect().center())))
                     return item;
                 for (QQuickItem *child : item->childItems()) {
                     if (QQuickItem *found = stopIn(child))
                         return found;
                 }
                 // All returns of a lambda without a stated type must agree, so the null has to be
                 // a QQuickItem pointer like the others.
                 return static_cast<QQuickItem *>(nullptr);
             };
             // When no stop is in sight nothing is tapped, and visit() reports the missing popup
             // instead of a crash here.
             if (QQuickItem *stop = stopIn(window().contentItem()))
                 tap(stop);
         },
         "PopupBusstopInfoView"},
        {"popup-melding",
         [&] {
             goTo(VIEW_MAINMENU);
             dispatch(ShowAlertEvent{ShowAlertEvent::ALERT_NO_CONNECTION});
             settle();
         },
         "PopupAlertComponent"},
        {"popup-voortgang",
         [&] {
             // Closes the alert that the stop before this one opened. Several of the following
             // stops begin in the same way, by closing a named popup of their predecessor, so they
             // cannot change places freely.
             tap("PopupAlertComponent/btnClose");
             dispatch(ShowProgressEvent{});
             settle();
         },
         "PopupProgressView"},
        {"popup-niets-gevonden",
         [&] { dispatch(ShowNietsGevondenEvent{.alle_hoofdcategorieen = true}), settle(); },
         "PopupGeenZoekResultatenView"},
        {"popup-fout",
         [&] {
             tap("PopupGeenZoekResultatenView/btnClose");
             dispatch(ApplicationExceptionEvent{"ContentService-9: de schijf is vol"});
             settle();
         },
         "PopupExceptionComponent"},
        {"popup-over",
         [&] {
             tap("PopupExceptionComponent/btnClose");
             // The about popup belongs to the window, so its mediator is found on the window and
             // not on a screen.
             window().property("mediator").value<ApplicationMediator *>()->showAbout();
             settle();
         },
         "PopupAboutView"},
        {"popup-eerste-keer",
         [&] {
             tap("PopupAboutView/btnClose");
             dispatch(ShowDatabaseUpdateAlertEvent{});
             settle();
         },
         "PopupDatabaseUpdateInfoView"},
        {"popup-vraag-vernieuwen",
         [&] {
             dispatch(DataRefreshAbortedEvent{});
             goTo(VIEW_MAINMENU);
             // Here the mediator comes from the view host, which gives that of the current screen.
             // The move to the main menu must come first, or the cast would give null.
             qobject_cast<MainMenuMediator *>(get<ViewHost>().currentMediator())
                 ->askForDatabaseRefresh();
             settle();
         },
         "PopupAskPermissionDatabaseRefreshView"},
        {"popup-geen-voordeel",
         [&] {
             // As with the last minutes, an empty list under this filter opens a popup of its own.
             // The next stop turns the filter off again.
             model().filterManager.contentEtenEnDrinkenFilter.setAanbieding(JA);
             emptyList("ETEN_EN_DRINKEN", model().contentEtenEnDrinkenCollection,
                       VIEW_ETEN_EN_DRINKEN);
         },
         "PopupGeenVoordeelView"},
        {"popup-qr-herkend",
         [&] {
             model().filterManager.contentEtenEnDrinkenFilter.setAanbieding(NEE);
             evenement();
             // The event takes the place of a real scan, so no camera or code is needed.
             dispatch(QrCodeScanResultEvent{.recognised = true});
             settle();
         },
         "PopupQrCodeScannedView"},
        {"popup-zoeken-agenda",
         [&] {
             // The popup opened next lies outside the app's own handling, so those of the app are
             // cleared away first.
             closePopups();
             openUnowned("PopupZoekenAgendaView",
                         context().injector().instantiate<PopupMediator>());
         },
         "PopupZoekenAgendaView"},
        {"popup-vernieuwen",
         [&] {
             openUnowned("PopupUpdateComponent",
                         context().injector().instantiate<PopupUpdateMediator>());
         },
         "PopupUpdateComponent"},
        {"popup-afbeelding",
         [&] {
             // Destroys the update popup that the stop before this one left in m_unowned, so that
             // it is gone before the picture opens.
             m_unowned.reset();
             // Offline, a late full picture of the listing shows enlarged.
             server.misbehave(demo::DemoServer::probe, demo::Misbehaviour::HttpError);
             // The probe has to come after the server has begun to fail it, since that is how the
             // app finds out that it is offline.
             probe();
             open("OVERNACHTEN", 1012);
             // The listing is opened first, because huidige() has to be number 1012 for its
             // thumbnail to go with the number in the event.
             dispatch(PictureLoadedEvent{
                 model().contentOvernachtenCollection.huidige()->afbeelding_hoofd_thumbnail, 1012,
                 1});
             settle();
         },
         "PopupPictureView"},
    };
    for (const Stop &stop : popups)
        visit(stop);
    // Only a phone held upright is asked to turn for a file.
    const bool turnHintAsked =
        QString(GetParam()) == "portraitPhone" || QString(GetParam()) == "portraitPhoneHiRes";
    // The same flag decides whether this stop runs and whether unjudged() asks for its view. The
    // two must agree, or a state would fail for a popup that it cannot show.
    if (turnHintAsked)
        visit({"popup-draai",
               [&] {
                   // Undoes what the picture stop left: its popup is closed, the server answers
                   // again, and a new probe lets the app find that out before the file is tapped.
                   tap("PopupPictureView/btnClose");
                   server.heal();
                   probe();
                   open("OVERNACHTEN", 1001);
                   tap(screen() + "/_btnGekoppeldBestand");
               },
               "PopupLandscapeView"});
    // Comes last, as views count as judged only once their stops have run.
    EXPECT_THAT(unjudged(turnHintAsked), IsEmpty());
}

} // namespace
