/*
 * Runs a list screen that one ListKind describes: the kind supplies the collection, the sort
 * orders, the popups and the section to open, and the mediator supplies the flow between them.
 * Registration reads the current filter's special rows, subscribes to events and schedules
 * initList, which sorts the collection, hands it to the row model and announces the result. A
 * finished load of the kind's data schedules that same pass again. A tap either opens the
 * listing's detail section or, under a dialling filter, asks for the participant and calls once
 * the answer arrives. The special rows must be taken before the view states, because the row
 * renderer is chosen from them.
 */
#include "views/browse/ContentListMediator.h"

#include "messages/content/ContentEvents.h"
#include "messages/content/MediaEvents.h"
#include "messages/filter/FilterEvents.h"
#include "messages/reference/DeelnemerEvents.h"
#include "messages/search/SearchEvents.h"
#include "messages/shell/ApplicationEvents.h"
#include "messages/shell/Navigation.h"
#include "messages/sync/DataEvents.h"
#include "models/ApplicationModel.h"
#include "models/content/ContentCollection.h"
#include "models/filter/FilterManager.h"
#include "models/shell/DeviceManager.h"
#include "models/sync/DataRefresher.h"
#include "platform/clock/Clock.h"
#include "platform/links/LinkOpener.h"
#include "views/agenda/PopupGeenAgendaVermeldingenMediator.h"
#include "views/contact/EmptyListPopups.h"
#include "views/search/SearchPopupMediators.h"
#include "views/shell/ViewFactory.h"
#include "views/sync/DatabaseUpdateInfoMediator.h"
#include "vo/filter/PeriodeVO.h"
#include "vo/reference/DeelnemerVO.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

constexpr auto MenuUpdateDatabase = "btnUpdateDatabase"_L1;
constexpr auto MenuFilter = "btnMenuFilter"_L1;

} // namespace

// The kind is kept by reference, not copied, so it must outlive the screen.
ContentListMediator::ContentListMediator(framework::Injector &injector, const ListKind &kind)
    : ScreenMediator(injector)
    , m_kind(kind)
    , m_updateInfo(addComponent<DatabaseUpdateInfoMediator>())
    , m_filterInfo(addComponent<ContentFilterInfoMediator>())
    , m_rows(std::make_unique<ContentListModel>())
{
    m_filterInfo->hoofdcategorie_code = kind.code;
    // Without a clock the model would compute its row values with an invalid QDateTime.
    m_rows->setClock(&inject<platform::Clock>());
}

ContentListMediator::~ContentListMediator() = default;

// The result depends on the kind alone, which is why the property can be CONSTANT. The ids given
// here are the ones menuItemClick compares.
QList<ViewMenuItem> ContentListMediator::viewMenu() const
{
    QList<ViewMenuItem> items{{MenuUpdateDatabase, u"Vernieuwen"_s, u"cloud_sync"_s}};
    if (!m_kind.kindOf)
        items.append({MenuFilter, u"Filteren"_s, u"filter_alt"_s});
    return items;
}

ContentCollection &ContentListMediator::collection() const
{
    return m_kind.collection(m_model);
}

void ContentListMediator::onRegister()
{
    takeSpecialRows();

    listen<ApplicationStatusChangedEvent>([this] { onStatus(); });
    listen<ShowFilterEvent>([this] { openSelection(); });
    listen(&ContentListMediator::onDataLoaded);
    listen<ClosePopupsEvent>([this] { closePopups(); });
    listen<GoBackEvent>([this] { closePopups(); });
    listen(&ContentListMediator::onSearchResults);
    listen<OrientationChangedEvent>([this] { setOrientation(); });
    // The rows of results come without thumbnails: each row reads its own as it is shown.
    m_rows->whenThumbnailsLack(
        [this](const QList<quint32> &contentIds) { dispatch(ThumbnailsGetEvent{contentIds}); });
    // The model updates the rows that wait for this content_id, so an answer to another screen's
    // request changes nothing here.
    listen<ThumbnailsLoadedEvent>([this](const ThumbnailsLoadedEvent &event) {
        m_rows->thumbnailsLoaded(event.content_id, event.thumbnails);
    });

    // The event reports changes, so the starting state has to be read once by hand.
    onStatus();
    setViewStates();
    scheduleInitList();
}

void ContentListMediator::takeSpecialRows()
{
    // The filter is looked up by the application's current category, not by the kind's code, so it
    // can be null or belong to another kind; the special function has to cope with both.
    m_special = m_kind.special(m_model.filterManager.getFilter(m_model.huidigeHoofdcategorie));
    m_buttonFilterShown = !m_special.hideButtonFilter && !m_kind.kindOf;
    Q_EMIT stateChanged();
}

void ContentListMediator::setViewStates()
{
    // The row class follows the device class; the footer and the popups follow the stage.
    const ItemRendererQuery query{
        .deviceType = m_model.deviceManager.devicetypeCode(),
        .hoofdcategorie_code = m_kind.code,
        .indeling_code = m_special.indeling_code,
        .showSpecialRenderer = m_special.rows,
    };
    const RowRenderer renderer =
        RowRenderer::named(chooseItemRenderer(query, m_model.filterManager));
    // setRenderer resets the model, which drops the selection and the record of thumbnails already
    // asked for. An unchanged row class therefore leaves the rows alone, for instance after a
    // rotation that selects the same renderer.
    if (renderer.name == m_itemRenderer)
        return;
    m_itemRenderer = renderer.name;
    m_rowDelegate = &inject<ViewFactory>().component(renderer.layout);
    m_rows->setRenderer(renderer.setValues);
    Q_EMIT itemRendererChanged();
}

void ContentListMediator::setOrientation()
{
    // The device manager is brought up to date first, because setViewStates queries it.
    m_model.deviceManager.determineOrientation();
    setViewStates();
    closePopups();
}

void ContentListMediator::scheduleInitList()
{
    whenFree(m_initListScheduled, [this] { initList(); });
}

void ContentListMediator::initList()
{
    // The list's own filter popup reloads it in place, under a filter that may ask for other rows.
    takeSpecialRows();
    setViewStates();
    ContentCollection &rows = collection();
    const bool always = m_kind.emptyPopup == ListKind::EmptyPopup::GeenAgendaVermeldingen;
    // An empty list opens its popup when special rows were asked for, or in any case for the
    // agenda kind. With NoLastMinutes and 0 rows, special rows open the popup; the same 0 rows
    // under an ordinary filter take the other branch and close it.
    if ((m_special.rows || always) && m_kind.emptyPopup != ListKind::EmptyPopup::None
        && rows.aantal() == 0)
        showEmptyListPopup();
    else
        // Rows have come: the word that there were none would stand over them.
        closePopup<PopupNoLastMinutesMediator, PopupGeenVoordeelMediator,
                   PopupGeenAgendaVermeldingenMediator>();
    // The kind's own order wins over distance. Distance needs both the filter's wish and a
    // function from the kind; if either is lacking, the ranking applies.
    if (m_kind.sortRows)
        m_kind.sortRows(rows, m_model.filterManager);
    else if (m_special.sortOnDistance && m_kind.sortOnDistance)
        m_kind.sortOnDistance(rows);
    else
        rows.sortOnRankingCollection();
    // Once sorted: the list makes its rows anew at every change of the collection.
    m_rows->setCollection(&rows);
    // Sent after each fill, also for an empty list, with a pointer to the kind's collection
    // itself.
    dispatch(ContentFilteredEvent{m_kind.code, &rows});
}

void ContentListMediator::showEmptyListPopup()
{
    using enum ListKind::EmptyPopup;
    if (m_kind.emptyPopup == NoLastMinutes)
        popup<PopupNoLastMinutesMediator>().open();
    else if (m_kind.emptyPopup == GeenAgendaVermeldingen)
        showGeenAgendaVermeldingen();
    else
        popup<PopupGeenVoordeelMediator>().open();
}

void ContentListMediator::showGeenAgendaVermeldingen()
{
    const auto &periode = m_model.filterManager.contentAgendaFilter.periode();
    auto &geen = popup<PopupGeenAgendaVermeldingenMediator>();
    // Without a period the general text is used.
    if (periode && periode->benaming == ContentAgendaFilter::PERIODE_VANDAAG)
        geen.setLabels(u"Geen start meer van evenementen"_s, u"Kies een andere periode"_s);
    else
        geen.setLabels(u"Geen evenementen in de gekozen categorie"_s,
                       u"Kies een andere categorie en/of periode"_s);
    geen.open();
}

void ContentListMediator::onDataLoaded(const DataLoadedEvent &event)
{
    if (event.dataName == m_kind.dataName)
        scheduleInitList();
}

// Results that hold rows are shown as they stand, without the sorting of initList. An empty result
// is announced, then the collection is cleared and filtered again for the current category, and
// the kind's list is requested anew.
void ContentListMediator::onSearchResults(const ContentShowSearchResultsEvent &)
{
    if (m_kind.kindOf)
        return;
    ContentCollection &rows = collection();
    if (rows.aantal() > 0) {
        dispatch(HideProgressEvent{});
        // If the model already has this collection the call returns at once, and the rows follow
        // the collection's own change notices.
        m_rows->setCollection(&rows);
        return;
    }
    dispatch(ShowNietsGevondenEvent{.alle_hoofdcategorieen = false});
    rows.removeAll();
    m_model.filterManager.filterCollection(m_model.huidigeHoofdcategorie);
    request<GoToSectionSignal>(m_kind.list, true);
}

void ContentListMediator::onStatus()
{
    m_updating = m_model.dataRefresher.isUpdating();
    Q_EMIT stateChanged();
}

void ContentListMediator::listClick(int index)
{
    const auto record = m_rows->record(index);
    // A row whose kind's read has not joined it yet has nothing to open.
    if (!record || !m_kind.isKindRecord(*record))
        return;
    // In a list of mixed kinds the row's own kind decides which collection and detail section are
    // used; a null answer ends the tap before anything is selected.
    const ListKind *own = m_kind.kindOf ? m_kind.kindOf(*record) : &m_kind;
    if (!own)
        return;
    m_rows->setSelected(index);
    m_model.huidigeGeselecteerdeContent = record;

    if (m_special.dials) {
        m_dialing = record->deelnemer_id;
        // Both the awaited id and the listener are in place before the request goes out, so an
        // answer given during the dispatch is not missed.
        listen(&ContentListMediator::onDeelnemerLoaded);
        dispatch(DeelnemerGetByIDEvent{record->deelnemer_id});
        return;
    }
    own->collection(m_model).setHuidige(record);
    request<GoToSectionSignal>(own->detail, true);
}

void ContentListMediator::onDeelnemerLoaded(const DeelnemerLoadedEvent &event)
{
    // Other screens ask for participants too; only the one of the last tap is dialled.
    if (!event.deelnemer || event.deelnemer->deelnemer_id != m_dialing)
        return;
    // Ends the wait before dialling, so a later load of the same participant for another screen
    // does not place a second call.
    stopListening(&ContentListMediator::onDeelnemerLoaded);
    const DeelnemerVO &deelnemer = *event.deelnemer;
    // The contact number goes first and the general one stands in for it; with neither, nothing is
    // opened.
    const QString number =
        !deelnemer.telefoon_contact.isEmpty() ? deelnemer.telefoon_contact : deelnemer.telefoon;
    if (!number.isEmpty())
        inject<platform::LinkOpener>().open(QUrl(u"tel:"_s + number));
}

void ContentListMediator::onMenuKey()
{
    m_viewMenuOpen = !m_viewMenuOpen;
    Q_EMIT stateChanged();
}

void ContentListMediator::closeViewMenu()
{
    // Clears the flag and tests its old value in one step, so closing a closed menu emits no
    // signal.
    if (!std::exchange(m_viewMenuOpen, false))
        return;
    Q_EMIT stateChanged();
}

void ContentListMediator::menuItemClick(const QString &id)
{
    // The menu closes for an unknown id too.
    closeViewMenu();
    if (id == MenuUpdateDatabase)
        dispatch(UpdateDatabaseEvent{});
    else if (id == MenuFilter)
        openSelection();
}

void ContentListMediator::btnFilterClick()
{
    closePopups();
    openSelection();
}

void ContentListMediator::btnSearchClick()
{
    closePopups();
    popup<PopupZoekenMediator>().open();
}

void ContentListMediator::showFilterPopup()
{
    closePopups();
    if (m_kind.filterPopup) {
        // Remembered so that closePopups does not ask the kind for a popup that was never opened.
        m_filterPopupMade = true;
        m_kind.filterPopup(*this).open();
    }
}

void ContentListMediator::btnPeriodeClick()
{
    closePopups();
    dispatch(ContentGetAllEvent{});
    request<GoToSectionSignal>(Section::VIEW_CONTENT_SELECTIE_PERIODE, true);
}

void ContentListMediator::openSelection()
{
    dispatch(ContentGetAllEvent{});
    request<GoToSectionSignal>(Section::VIEW_CONTENT_SELECTIE_CATEGORIE, true);
}

void ContentListMediator::closePopups()
{
    closeViewMenu();
    closePopup<PopupNoLastMinutesMediator, PopupGeenVoordeelMediator, PopupZoekenMediator,
               PopupGeenAgendaVermeldingenMediator>();
    if (m_kind.filterPopup && m_filterPopupMade)
        m_kind.filterPopup(*this).close();
}

// Reports the key as handled in both cases. The dispatched GoBackEvent is also one this screen
// listens to, and closes its popups.
bool ContentListMediator::onBackKey()
{
    // Only a list reached through the selection screens has one to go back to.
    const ContentFilter *filter = m_model.filterManager.getFilter(m_model.huidigeHoofdcategorie);
    if (filter && filter->isActiefGeweest())
        dispatch(GoBackEvent{.exit_application = false});
    else
        request<GoHomeSignal>();
    return true;
}

} // namespace kelvaro
