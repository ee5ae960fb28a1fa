#pragma once

#include "vo/Vo.h"

#include <QVariantMap>

namespace kelvaro {

/// The settings row, and what the server's settings add to it for this run.
struct SettingVO : record::Record
{
    quint32 setting_id = 0;
    QString versie_database = QStringLiteral("1.0.0");
    QString tijdstip_laatste_update;

    QString blokkeer_app_data_update = NEE;
    QString forceer_volledige_app_data_update = NEE;
    QString laatst_beschikbare_app_versie_android = QStringLiteral("1.0.0");
    QString laatst_beschikbare_app_versie_ios = QStringLiteral("1.0.0");

    static const record::Type &type();

    bool blokkerenDataUpdate() const { return blokkeer_app_data_update == JA; }
    bool forcerenVolledigeDataUpdate() const { return forceer_volledige_app_data_update == JA; }
    QString laatstBeschikbareAppVersieAndroid() const
    {
        return laatst_beschikbare_app_versie_android;
    }
    QString laatstBeschikbareAppVersieIOS() const { return laatst_beschikbare_app_versie_ios; }
    /// The stamp, or words for the user when there is none.
    QString tijdstipLaatsteUpdate() const;

    QVariantMap toVersieParamObject() const;
    QVariantMap toTijdstipLaatsteUpdateParamObject() const;
};

} // namespace kelvaro
