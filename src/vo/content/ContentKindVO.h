#pragma once

#include "vo/content/AanbiedingVO.h"
#include "vo/content/ContentVO.h"

// The records of the kinds whose tables hold only a few columns of their own. Each kind's key is
// issued by the server; the join of a kind collection leaves it 0.
namespace kelvaro {

struct ContentBedrijvenVO : ContentVO, AanbiedingVO
{
    static constexpr QLatin1String HOOFDCATEGORIE_CODE{"BEDRIJVEN"};
    static constexpr const char *KEY = "content_bedrijven_id";

    quint32 content_bedrijven_id = 0;
    /// No screen reads it.
    QString url_webshop;

    static const record::Type &type();
    static const Fields &storedFields();
    QString hoofdcategorie_code() const override { return HOOFDCATEGORIE_CODE; }
    QVariantMap toParamObject() const override { return paramObject(*this, storedFields()); }
};

struct ContentWinkelenVO : ContentVO, AanbiedingVO
{
    static constexpr QLatin1String HOOFDCATEGORIE_CODE{"WINKELEN"};
    static constexpr const char *KEY = "content_winkelen_id";

    quint32 content_winkelen_id = 0;
    QString url_webshop;

    static const record::Type &type();
    static const Fields &storedFields();
    QString hoofdcategorie_code() const override { return HOOFDCATEGORIE_CODE; }
    QVariantMap toParamObject() const override { return paramObject(*this, storedFields()); }
};

/// An activity has nothing of its own beyond its key.
struct ContentActiviteitenVO : ContentVO
{
    static constexpr QLatin1String HOOFDCATEGORIE_CODE{"ACTIVITEITEN"};
    static constexpr const char *KEY = "content_activiteiten_id";

    quint32 content_activiteiten_id = 0;

    static const record::Type &type();
    static const Fields &storedFields();
    QString hoofdcategorie_code() const override { return HOOFDCATEGORIE_CODE; }
    QVariantMap toParamObject() const override { return paramObject(*this, storedFields()); }
};

struct ContentHulpdienstenVO : ContentVO
{
    static constexpr QLatin1String HOOFDCATEGORIE_CODE{"HULPDIENSTEN"};
    static constexpr const char *KEY = "content_hulpdiensten_id";

    quint32 content_hulpdiensten_id = 0;
    /// The point from which the distance is measured.
    double geolokatie_longitude = std::nan("");
    double geolokatie_latitude = std::nan("");

    static const record::Type &type();
    static const Fields &storedFields();
    QString hoofdcategorie_code() const override { return HOOFDCATEGORIE_CODE; }
    QVariantMap toParamObject() const override { return paramObject(*this, storedFields()); }
};

struct ContentOverVorlaVO : ContentVO
{
    static constexpr QLatin1String HOOFDCATEGORIE_CODE{"OVER_VORLA"};
    static constexpr const char *KEY = "content_over_vorla_id";

    quint32 content_over_vorla_id = 0;
    QString email;
    QString url_website;
    /// Where the detail screen's map puts the listing, if both are set.
    double geolokatie_longitude = std::nan("");
    double geolokatie_latitude = std::nan("");
    /// The point from which the distance is measured.
    double geo_lat_over_vorla = std::nan("");
    double geo_lon_over_vorla = std::nan("");

    static const record::Type &type();
    static const Fields &storedFields();
    QString hoofdcategorie_code() const override { return HOOFDCATEGORIE_CODE; }
    QVariantMap toParamObject() const override { return paramObject(*this, storedFields()); }

    /// NaN fails both tests.
    bool geolokatieIncluded() const { return geolokatie_longitude > 0 && geolokatie_latitude > 0; }
};

} // namespace kelvaro
