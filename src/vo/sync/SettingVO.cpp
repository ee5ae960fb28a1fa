/*
 * Describes the settings record and builds two small parameter maps, one with the version and one
 * that adds the time stamp. Neither map uses type(), whose list also holds the id and the server's
 * settings, so those do not enter them.
 */
#include "vo/sync/SettingVO.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

const record::Type &SettingVO::type()
{
    using R = SettingVO;
    static const auto type = record::Type::of<R>(
        "SettingVO",
        {
            {"setting_id", &R::setting_id},
            {"versie_database", &R::versie_database},
            {"tijdstip_laatste_update", &R::tijdstip_laatste_update},
            {"blokkeer_app_data_update", &R::blokkeer_app_data_update},
            {"forceer_volledige_app_data_update", &R::forceer_volledige_app_data_update},
            {"laatst_beschikbare_app_versie_android", &R::laatst_beschikbare_app_versie_android},
            {"laatst_beschikbare_app_versie_ios", &R::laatst_beschikbare_app_versie_ios},
        });
    return type;
}

QString SettingVO::tijdstipLaatsteUpdate() const
{
    // isEmpty() holds for a null string too. The result is meant for display and need not be a
    // time.
    return tijdstip_laatste_update.isEmpty() ? u"geen (initiële gegevens)"_s
                                             : tijdstip_laatste_update;
}

QVariantMap SettingVO::toVersieParamObject() const
{
    return {{u"versie_database"_s, record::valueOf(versie_database)}};
}

QVariantMap SettingVO::toTijdstipLaatsteUpdateParamObject() const
{
    // Starting from the version map keeps the stamp and the version together; a key added there
    // appears here too.
    QVariantMap parameters = toVersieParamObject();
    parameters.insert(u"tijdstip_laatste_update"_s, record::valueOf(tijdstip_laatste_update));
    return parameters;
}

} // namespace kelvaro
