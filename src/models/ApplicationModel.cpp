/*
 * Answers questions about the shared state by combining what the model's managers and the last
 * settings know, and starts the refresh chain. The readiness and connection queries pass on the
 * word of applicationStarter and networkChecker, while the filter and collection lookups go by a
 * main-category code. The settings are absent until their first step, so the methods that read
 * them test for that first.
 */
#include "models/ApplicationModel.h"

#include "messages/shell/ApplicationEvents.h"
#include "models/agenda/ContentAgendaCollection.h"
#include "models/bus/Connexxion.h"
#include "models/content/KindCollections.h"
#include "models/content/MainCategory.h"
#include "models/evenement/ContentEvenementCollection.h"
#include "models/evenement/EvenementManager.h"
#include "models/evenement/QrCodeScannedCollection.h"
#include "models/filter/FilterManager.h"
#include "models/shell/DeviceManager.h"
#include "models/shell/OperatingSystemChecker.h"
#include "models/sync/ApplicationStarter.h"
#include "models/sync/DataRefresher.h"
#include "models/sync/NetworkChecker.h"
#include "utils/Utils.h"
#include "vo/sync/SettingVO.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

// Actor takes the injector before the members are built, so their initialisers in the header can
// already call inject.
ApplicationModel::ApplicationModel(framework::Injector &injector)
    : Actor(injector)
{
}

ConnexxionDienstregelingCollection &
ApplicationModel::connexxionDienstregelingCollection(const QString &buslijn,
                                                     const QString &richting)
{
    // Line "M029" with direction "2" makes this false, fails the first line test and ends at
    // connexxionDienstregeling0292Collection.
    const bool first = richting == BushalteVO::BUSLIJN_RICHTING_1_CODE;
    if (buslijn == BushalteVO::BUSLIJN_CODE_28_CODE)
        return first ? connexxionDienstregeling0281Collection
                     : connexxionDienstregeling0282Collection;
    if (buslijn == BushalteVO::BUSLIJN_CODE_29_CODE)
        return first ? connexxionDienstregeling0291Collection
                     : connexxionDienstregeling0292Collection;
    return first ? connexxionDienstregeling8271Collection : connexxionDienstregeling8272Collection;
}

QString ApplicationModel::appVersion() const
{
    // A system that is not Android gets the iOS version, and deviceText labels it "IOS" by the
    // same test.
    return operatingSystemChecker.isOperatingSystemAndroid() ? VERSIE_APP_AND : VERSIE_APP_IOS;
}

QString ApplicationModel::deviceText() const
{
    const auto system = operatingSystemChecker.isOperatingSystemAndroid() ? "AND"_L1 : "IOS"_L1;
    return deviceManager.devicetypeString() + u'-' + system + u'-' + appVersion();
}

bool ApplicationModel::newerAppVersionAvailable() const
{
    if (!setting)
        return false;
    if (operatingSystemChecker.isOperatingSystemAndroid())
        return Utils::isNewerVersion(setting->laatstBeschikbareAppVersieAndroid(), VERSIE_APP_AND);
    // Apple is tested for explicitly here, so a system that is neither gets false instead of the
    // iOS comparison.
    return operatingSystemChecker.isOperatingSystemApple()
           && Utils::isNewerVersion(setting->laatstBeschikbareAppVersieIOS(), VERSIE_APP_IOS);
}

bool ApplicationModel::connectionToServerPossible() const
{
    return networkChecker.isEnabledConnection();
}

bool ApplicationModel::applicationStatusCheckedReady() const
{
    return applicationStarter.applicationStatusCheckReady();
}

bool ApplicationModel::databaseReady() const
{
    return applicationStarter.databaseReady();
}

ContentFilter *ApplicationModel::currentContentFilter() const
{
    return filterManager.getFilter(huidigeHoofdcategorie);
}

ContentCollection *ApplicationModel::getCollectionByHoofdCategorie(const QString &code) const
{
    const MainCategory *category = categories::byCode(code);
    // The category entry picks its own collection out of the model it is handed, so no code is
    // compared here.
    return category ? &category->collection(*this) : nullptr;
}

void ApplicationModel::refreshDataFromServer()
{
    // The null test has to come first, as the next one dereferences setting. Missing settings, a
    // block set in them and a lacking connection all end in the same status.
    if (setting && !setting->blokkerenDataUpdate() && connectionToServerPossible())
        dataRefresher.start();
    else
        dispatch(ApplicationStatusChangedEvent{ApplicationStatus::STATUS_DATA_REFRESH_BLOCKED});
}

} // namespace kelvaro
