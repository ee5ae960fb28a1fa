/*
 * Declares the two scan services, both actors built from the injector: one sends or stores a
 * single scan, the other leaves its refresh and its read to a TableFrame.
 */
#pragma once

#include "framework/Actor.h"
#include "services/evenement/IQrCodeScannedService.h"
#include "services/sync/TableFrame.h"

namespace kelvaro {

class QrCodeScannedService final : public framework::Actor, public IQrCodeScannedService
{
public:
    explicit QrCodeScannedService(framework::Injector &injector);

    void localUpdate(const QString &qrCode, quint32 deelnemerId, double latitude, double longitude,
                     const QString &device) override;
    void serverUpdate(const QString &qrCode, quint32 deelnemerId, double latitude, double longitude,
                      const QString &device) override;

private:
    // Looked up during construction, once the Actor base is ready, so the injector must be able to
    // supply the gateway by then.
    ISQLRunnerDelegate &m_gateway = inject<ISQLRunnerDelegate>();
};

class QrCodeScannedCollection;

class QrCodeScannedTotalService final : public framework::Actor, public IQrCodeScannedTotalService
{
public:
    explicit QrCodeScannedTotalService(framework::Injector &injector);

    void serverGetAll() override { m_table.refresh(); }
    void localGetAll() override;

private:
    TableFrame m_table;
};

} // namespace kelvaro
