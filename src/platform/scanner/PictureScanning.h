#pragma once

#include "platform/scanner/QrScanner.h"

namespace platform {

/// Scanning that sees one picture, as a camera held over it would. Without a picture it is not
/// supported.
class PictureScanning final : public QrScanning
{
public:
    explicit PictureScanning(QString file = {})
        : m_file(std::move(file))
    {
    }

    bool isSupported() const override { return !m_file.isEmpty(); }
    std::unique_ptr<QrScanner> createScanner() override;

private:
    QString m_file;
};

} // namespace platform
