/*
 * Wires the event screens and the QR scanner with the data behind them. Scanned codes have their
 * own collection, two services behind interfaces, and commands to save and to refresh them.
 * Objects here have two lifetimes: an EvenementManager is made per tile, while the collections,
 * the services and the running scan are shared.
 */
#include "app/ContextMain.h"
#include "controller/evenement/ContentEvenementCheckCommand.h"
#include "controller/evenement/QrCodeCommands.h"
#include "messages/sync/SyncSignals.h"
#include "models/evenement/ContentEvenementCollection.h"
#include "models/evenement/EvenementManager.h"
#include "models/evenement/QrCodeScan.h"
#include "models/evenement/QrCodeScannedCollection.h"
#include "services/evenement/ContentEvenementService.h"
#include "services/evenement/QrCodeScannedService.h"
#include "views/evenement/ContentEvenementIndexMediator.h"
#include "views/evenement/ContentEvenementMediator.h"
#include "views/evenement/QrScannerMediators.h"

namespace kelvaro {

void ContextMain::wireEvenement()
{
    m_injector.mapSingleton<ContentEvenementCollection>();
    m_injector.mapSingleton<QrCodeScannedCollection>();
    // One per main-menu tile: reach them through the model.
    m_injector.mapClass<EvenementManager>();
    // One scan at a time. It outlives the scanner screen, which the event screen replaces while
    // the code is looked up.
    m_injector.mapSingleton<QrCodeScan>();

    m_injector.mapSingleton<ContentEvenementService>();
    // Scanned codes and their totals have separate interfaces, so a caller that needs both must
    // inject both.
    m_injector.mapSingleton<IQrCodeScannedService, QrCodeScannedService>();
    m_injector.mapSingleton<IQrCodeScannedTotalService, QrCodeScannedTotalService>();

    // StandIns maps this signal itself if it has no mapping yet, but attaches no listener to it.
    m_commands.mapSignal<ContentEvenementCheckSignal, ContentEvenementCheckCommand>();
    m_commands.mapEvent<SaveScannedQrCodeEvent, SaveScannedQrCodeCommand>();
    m_commands.mapSignal<QrCodeScannedRefreshSignal, QrCodeScannedRefreshCommand>();

    mapScreen<ContentEvenementMediator>(Section::VIEW_EVENEMENT, "ContentEvenementView");
    mapScreen<ContentEvenementIndexMediator>(Section::VIEW_EVENEMENT_INDEX,
                                             "ContentEvenementIndexView");
    mapScreen<QrScannerMediator>(Section::VIEW_QR_SCANNER, "QrScannerView");
    // The scanner exists as a screen and as a popup, with a mediator class and a view for each.
    mapPopup<PopupQrScannerMediator>("PopupQrScannerView");
    mapPopup<PopupQrCodeScannedMediator>("PopupQrCodeScannedView");
}

} // namespace kelvaro
