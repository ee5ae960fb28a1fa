#pragma once

#include "views/shell/ScreenMediator.h"
#include "views/shell/TextsByName.h"
#include "views/sync/DatabaseUpdateInfoMediator.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtQml/qqml.h>

namespace kelvaro {

/// A special event's tile: it keeps its cell while hidden.
struct EvenementTile
{
    Q_GADGET
    QML_VALUE_TYPE(evenementTile)
    /// The tile's name without its arrangement's suffix.
    Q_PROPERTY(QString stem MEMBER stem)
    Q_PROPERTY(bool shown MEMBER shown)
    /// The tile's picture; none while hidden.
    Q_PROPERTY(QByteArray bytes MEMBER bytes)

public:
    QString stem;
    bool shown = false;
    QByteArray bytes;

    friend bool operator==(const EvenementTile &, const EvenementTile &) = default;
};

struct DataLoadedEvent;
struct MainCategory;
struct FilterReadyEvent;

/// The home screen: the category tiles, the search and special-event tiles and the quick buttons.
/// Every showing has a new one.
class MainMenuMediator : public kelvaro::ScreenMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(kelvaro::DatabaseUpdateInfoMediator *updateInfo MEMBER m_updateInfo CONSTANT)
    /// The names of the category tiles and the search's, without a suffix, in their places.
    Q_PROPERTY(QStringList categoryTiles MEMBER m_categoryTiles CONSTANT)
    /// By a tile's name without its arrangement's suffix: the picture that it shows.
    Q_PROPERTY(kelvaro::TextsByName tilePictures READ tilePictures NOTIFY tilesChanged)
    /// The three special-event tiles, in their places.
    Q_PROPERTY(QList<kelvaro::EvenementTile> evenementTiles READ evenementTiles NOTIFY tilesChanged)

public:
    explicit MainMenuMediator(framework::Injector &injector);

    /// A tap on a tile or a quick button, by its name without the arrangement's suffix.
    Q_INVOKABLE void activate(const QString &control);

    bool onBackKey() override;

    TextsByName tilePictures() const { return m_tilePictures; }
    QList<EvenementTile> evenementTiles() const { return m_evenementTiles; }

    // Handlers that no control reaches yet.
    /// Opens the menu of current offers.
    void showVoordeelMenu();
    /// Asks whether to refresh now, when the server can be reached.
    void askForDatabaseRefresh();
    /// The accommodation list with its last minutes only.
    void showLastMinutes();
    /// Reads the departures of line M028, without opening anything.
    void showBushalteDepartures();
    /// Searches the posts about the island; their list opens when they arrive.
    void showTweets();
    /// Opens the weather station's listing, as the fixed-listing buttons do theirs.
    void showWeerstation();
    /// Opens the about popup.
    void showAbout();

Q_SIGNALS:
    void tilesChanged();

protected:
    void onRegister() override;

private:
    struct FixedListing;
    static const FixedListing *fixedListingOf(const QString &control);

    void setOrientation();
    void initTiles();
    /// Shows the special events' tiles that the last check gave an event, with its picture.
    /// Announces the tiles when they differ, or when `picturesChanged`.
    void checkEvenementButton(bool picturesChanged = false);
    void showEvenement(int place);

    void chooseCategory(const MainCategory &category);
    void showShortcut(const MainCategory &category, QLatin1String subcategorie,
                      QLatin1String indeling, const QString &usageLabel);
    void recordUsage(const QString &label);
    /// Reloads a listing's kind, and opens the listing once that kind has been read.
    void showFixedListing(const FixedListing &listing);
    void onFixedListingLoaded(const DataLoadedEvent &event);
    void onDataLoaded(const DataLoadedEvent &event);
    void onFilterReady(const FilterReadyEvent &event);

    DatabaseUpdateInfoMediator *m_updateInfo;
    QStringList m_categoryTiles;
    TextsByName m_tilePictures;
    QList<EvenementTile> m_evenementTiles;
    QString m_selectedHoofdcategorieCode;
    /// The listing whose kind is being read; one at a time.
    const FixedListing *m_fixedListing = nullptr;
};

} // namespace kelvaro
