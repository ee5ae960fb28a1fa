#pragma once

#include "models/TableCollection.h"
#include "vo/evenement/QrCodeScannedVO.h"

namespace kelvaro {

/// The server's scans, as its table holds them. Nothing fills it in this app.
class QrCodeScannedCollection
    : public TableCollection<QrCodeScannedVO, &QrCodeScannedVO::qr_code_scanned_id>
{
public:
    using TableCollection::TableCollection;

    /// In the order read.
    void sortCollection() override { refresh(); }
};

} // namespace kelvaro
