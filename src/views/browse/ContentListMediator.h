#pragma once

#include "messages/Data.h"
#include "messages/Section.h"
#include "views/browse/ContentListModel.h"
#include "views/filter/ContentFilterInfoMediator.h"
#include "views/shell/ScreenMediator.h"
#include "views/sync/DatabaseUpdateInfoMediator.h"

#include <QList>
#include <QQmlComponent>
#include <QString>
#include <QtQml/qqml.h>

namespace kelvaro {

class ApplicationModel;
class ContentCollection;
class ContentFilter;
class FilterManager;
class ContentListMediator;
struct ContentShowSearchResultsEvent;
struct DataLoadedEvent;
struct DeelnemerLoadedEvent;

/// An item of a screen's view menu.
struct ViewMenuItem
{
    Q_GADGET
    QML_VALUE_TYPE(viewMenuItem)
    /// The item's name, which its tap hands back.
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString icon MEMBER icon)

public:
    QString id;
    QString label;
    QString icon;
};

/// How a kind's list shows itself under the filter that it finds at its registration.
struct SpecialRows
{
    bool rows = false;
    bool hideButtonFilter = false;
    QString indeling_code;
    bool sortOnDistance = false;
    /// A tap calls the row's participant instead of opening the listing.
    bool dials = false;
};

/// All that sets one kind's list screen apart.
struct ListKind
{
    /// GeenAgendaVermeldingen shows over any empty list, and closes when rows arrive.
    enum class EmptyPopup { None, NoLastMinutes, GeenVoordeel, GeenAgendaVermeldingen };

    QLatin1String code;
    Section list;
    Section detail;
    /// The load that fills the list again.
    Data dataName;
    ContentCollection &(*collection)(const ApplicationModel &model);
    /// Whether the record is a listing of the kind, joined with its kind's row.
    bool (*isKindRecord)(const ContentVO &record);
    /// From the current category's filter, which may be none or another kind's.
    SpecialRows (*special)(ContentFilter *filter);
    void (*sortOnDistance)(ContentCollection &collection) = nullptr;
    /// Shown when the special rows were asked for and the kind has none.
    EmptyPopup emptyPopup = EmptyPopup::None;
    /// A list of every kind: a tap opens the listing as its own kind's list would. Such a list
    /// offers neither filter nor search, and its kind's search ends elsewhere.
    const ListKind *(*kindOf)(const ContentVO &record) = nullptr;
    /// The list's own filter popup.
    PopupMediator &(*filterPopup)(ContentListMediator &list) = nullptr;
    /// The kind's own order, in place of the ranking.
    void (*sortRows)(ContentCollection &collection, const FilterManager &filters) = nullptr;
    /// A footer button that leads to the period selection.
    bool buttonPeriode = false;
};

/// A list screen of one kind: it fills the list from the kind's collection, follows loads and
/// rotation, opens a tapped listing and applies the lists' back rule. Every showing has a new one.
class ContentListMediator : public kelvaro::ScreenMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(kelvaro::DatabaseUpdateInfoMediator *updateInfo MEMBER m_updateInfo CONSTANT)
    Q_PROPERTY(kelvaro::ContentFilterInfoMediator *filterInfo MEMBER m_filterInfo CONSTANT)
    Q_PROPERTY(kelvaro::ContentListModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString hoofdcategorie_code READ hoofdcategorieCode CONSTANT)
    /// The row class, and the component that lays it out.
    Q_PROPERTY(QString itemRenderer MEMBER m_itemRenderer NOTIFY itemRendererChanged)
    Q_PROPERTY(QQmlComponent *rowDelegate MEMBER m_rowDelegate NOTIFY itemRendererChanged)
    Q_PROPERTY(bool buttonFilterShown MEMBER m_buttonFilterShown NOTIFY stateChanged)
    Q_PROPERTY(bool buttonPeriodeShown READ buttonPeriodeShown CONSTANT)
    Q_PROPERTY(bool buttonSearchShown READ buttonSearchShown CONSTANT)
    /// The refresh chain runs.
    Q_PROPERTY(bool updating MEMBER m_updating NOTIFY stateChanged)
    Q_PROPERTY(bool viewMenuOpen MEMBER m_viewMenuOpen NOTIFY stateChanged)
    Q_PROPERTY(QList<kelvaro::ViewMenuItem> viewMenu READ viewMenu CONSTANT)

public:
    ContentListMediator(framework::Injector &injector, const ListKind &kind);
    ~ContentListMediator() override;

    ContentListModel *rows() const { return m_rows.get(); }
    QString hoofdcategorieCode() const { return m_kind.code; }
    bool buttonPeriodeShown() const { return m_kind.buttonPeriode; }
    QList<ViewMenuItem> viewMenu() const;
    bool buttonSearchShown() const { return !m_kind.kindOf; }

    /// A tap on a row; -1 or an index beyond the rows does nothing.
    Q_INVOKABLE void listClick(int index);
    Q_INVOKABLE void menuItemClick(const QString &id);
    Q_INVOKABLE void closeViewMenu();
    Q_INVOKABLE void btnFilterClick();
    Q_INVOKABLE void btnSearchClick();
    Q_INVOKABLE void btnPeriodeClick();
    /// Opens the list's own filter popup. No control of the app calls it.
    Q_INVOKABLE void showFilterPopup();

    /// This screen's popup with that mediator.
    template<typename Popup>
    Popup &ownPopup()
    {
        return popup<Popup>();
    }

    bool onBackKey() override;
    void onMenuKey() override;

Q_SIGNALS:
    void itemRendererChanged();
    void stateChanged();

protected:
    void onRegister() override;

private:
    ContentCollection &collection() const;
    /// From the current category's filter.
    void takeSpecialRows();
    void setViewStates();
    void setOrientation();
    void initList();
    /// At the screen's next pass, so that a burst of loads fills the list once.
    void scheduleInitList();
    void openSelection();
    void closePopups();
    void showEmptyListPopup();
    void showGeenAgendaVermeldingen();
    void onStatus();
    void onDataLoaded(const DataLoadedEvent &event);
    void onSearchResults(const ContentShowSearchResultsEvent &event);
    void onDeelnemerLoaded(const DeelnemerLoadedEvent &event);

    const ListKind &m_kind;
    DatabaseUpdateInfoMediator *m_updateInfo;
    ContentFilterInfoMediator *m_filterInfo;
    std::unique_ptr<ContentListModel> m_rows;
    SpecialRows m_special;

    QString m_itemRenderer;
    /// The view factory's, which outlives every screen.
    QQmlComponent *m_rowDelegate = nullptr;
    bool m_buttonFilterShown = true;
    bool m_updating = false;
    bool m_viewMenuOpen = false;
    bool m_initListScheduled = false;
    bool m_filterPopupMade = false;
    /// The participant whose answer a taxi tap waits for.
    quint32 m_dialing = 0;
};

} // namespace kelvaro
