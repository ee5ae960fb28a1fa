#pragma once

#include <QString>

namespace kelvaro {

/// Records one recognised scan. Each call stands on its own.
class IQrCodeScannedService
{
public:
    virtual ~IQrCodeScannedService() = default;

    /// Adds a row to the device's own table, which nothing sends later. The device text is not
    /// stored.
    virtual void localUpdate(const QString &qrCode, quint32 deelnemerId, double latitude,
                             double longitude, const QString &device) = 0;
    /// Sends the scan to the server; when that fails, or the server answers with a failure text,
    /// it is stored on the device instead.
    virtual void serverUpdate(const QString &qrCode, quint32 deelnemerId, double latitude,
                              double longitude, const QString &device) = 0;
};

/// The server's record of every scan.
class IQrCodeScannedTotalService
{
public:
    virtual ~IQrCodeScannedTotalService() = default;

    /// Nothing starts it in this app.
    virtual void serverGetAll() = 0;
    /// Nothing calls it in this app.
    virtual void localGetAll() = 0;
};

} // namespace kelvaro
