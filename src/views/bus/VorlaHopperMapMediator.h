#pragma once

#include "views/bus/MapTiles.h"
#include "views/shell/PopupMediator.h"
#include "views/shell/ScreenMediator.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QtQml/qqml.h>

namespace kelvaro {

struct VorlaHopperBusstopVO;

/// A stop's marker on the map.
struct MapMarker
{
    Q_GADGET
    QML_VALUE_TYPE(mapMarker)
    /// The stop's name, which a tap on the marker hands back.
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(double latitude MEMBER latitude)
    Q_PROPERTY(double longitude MEMBER longitude)
    /// The colour of its picture.
    Q_PROPERTY(QString icon MEMBER icon)
    /// In design units.
    Q_PROPERTY(int size MEMBER size)
    /// Empty for a marker without a label.
    Q_PROPERTY(QString label MEMBER label)

public:
    QString key;
    double latitude = 0;
    double longitude = 0;
    QString icon;
    int size = 0;
    QString label;
};

struct MapPoint
{
    Q_GADGET
    QML_VALUE_TYPE(mapPoint)
    Q_PROPERTY(double latitude MEMBER latitude)
    Q_PROPERTY(double longitude MEMBER longitude)

public:
    double latitude = 0;
    double longitude = 0;

    friend bool operator==(const MapPoint &, const MapPoint &) = default;
};

/// A line on the map, through its points in their order.
struct MapLine
{
    Q_GADGET
    QML_VALUE_TYPE(mapLine)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(QList<kelvaro::MapPoint> points MEMBER points)

public:
    QString name;
    QString color;
    QList<MapPoint> points;
};

/// The bus-hopper's stops and its two lines on a tile map, in three marker sizes that follow the
/// zoom level. It draws what the start-up loaded when it opened, and fetches only the tiles.
class VorlaHopperMapMediator : public kelvaro::ScreenMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(kelvaro::MapTiles *tiles MEMBER m_tiles CONSTANT)
    Q_PROPERTY(double latitude MEMBER m_latitude CONSTANT)
    Q_PROPERTY(double longitude MEMBER m_longitude CONSTANT)
    Q_PROPERTY(int zoomLevel READ zoomLevel NOTIFY zoomChanged)
    Q_PROPERTY(bool zoomOutEnabled MEMBER m_zoomOutEnabled NOTIFY zoomChanged)
    /// "SMALL", "MEDIUM" or "LARGE": the marker set on the map.
    Q_PROPERTY(QString markerSet MEMBER m_markerSet NOTIFY zoomChanged)
    /// The stops of the set.
    Q_PROPERTY(QList<kelvaro::MapMarker> markers READ markers NOTIFY zoomChanged)
    /// The two lines.
    Q_PROPERTY(QList<kelvaro::MapLine> lines READ lines CONSTANT)

public:
    static constexpr int ICON_SIZE_SMALL = 35;
    static constexpr int ICON_SIZE_MEDIUM = 70;
    static constexpr int ICON_SIZE_LARGE = 120;
    static constexpr int MIN_ZOOM_LEVEL = 11;
    static constexpr int ZOOM_LEVEL_MEDIUM = 14;
    static constexpr int ZOOM_LEVEL_LARGE = 17;
    /// Where the map opens, but for an upright phone, where it opens at MIN_ZOOM_LEVEL.
    static constexpr int START_ZOOM_LEVEL = 12;
    static constexpr int FONTSIZE_INFO_WINDOW = 20;
    static constexpr QLatin1String HALTES_SMALL{"SMALL"};
    static constexpr QLatin1String HALTES_MEDIUM{"MEDIUM"};
    static constexpr QLatin1String HALTES_LARGE{"LARGE"};

    explicit VorlaHopperMapMediator(framework::Injector &injector);

    Q_INVOKABLE void zoomIn();
    Q_INVOKABLE void zoomOut();
    /// The end of a pinch or another zoom of the map's own.
    Q_INVOKABLE void zoomTo(int level);
    /// A tap on the marker of that stop.
    Q_INVOKABLE void showInfo(const QString &name);

    QList<MapMarker> markers() const { return m_markerSets.value(m_markerSet); }
    int zoomLevel() const { return m_zoomLevel; }
    QList<MapLine> lines() const { return m_lines; }

Q_SIGNALS:
    void zoomChanged();

protected:
    void onRegister() override;

private:
    void initMap();
    QList<MapMarker> markerSet(int size) const;

    MapTiles *m_tiles = nullptr;
    double m_latitude = 0;
    double m_longitude = 0;
    int m_zoomLevel = START_ZOOM_LEVEL;
    bool m_zoomOutEnabled = true;
    QString m_markerSet = HALTES_SMALL;
    QHash<QString, QList<MapMarker>> m_markerSets;
    QList<MapLine> m_lines;
};

/// A stop's name, its text and its picture.
class PopupBusstopInfoMediator : public kelvaro::PopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(QString header MEMBER m_header NOTIFY changed)
    Q_PROPERTY(QString omschrijving MEMBER m_omschrijving NOTIFY changed)
    /// "purple", "red", "blue" or "green"; "" for a marker picture that the map does not know.
    Q_PROPERTY(QString icon MEMBER m_icon NOTIFY changed)

public:
    using PopupMediator::PopupMediator;

    void setValues(const VorlaHopperBusstopVO &stop);

Q_SIGNALS:
    void changed();

private:
    QString m_header;
    QString m_omschrijving;
    QString m_icon;
};

} // namespace kelvaro
