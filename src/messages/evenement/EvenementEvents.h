#pragma once

#include <QString>

// The special events' tiles and the QR discounts.
namespace kelvaro {

/// The tiles of the special events have been decided anew.
struct CheckButtonEvenementEvent
{};

/// Records a recognised scan; `deelnemer_id` carries the listing's content_id.
struct SaveScannedQrCodeEvent
{
    QString scanned_string = QStringLiteral("");
    quint32 deelnemer_id = 0;
};

/// The verdict on a scanned code, for the event screen that the scanner has returned to.
struct QrCodeScanResultEvent
{
    bool recognised = false;
};

/// A scan has been stored on the device. Nothing listens to it.
struct QrCodeScanSavedEvent
{};

} // namespace kelvaro
