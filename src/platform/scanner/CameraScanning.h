#pragma once

#include "platform/scanner/QrScanner.h"

namespace platform {

/// Scanning with the device's camera, frame after frame, until a frame holds a code.
class CameraScanning final : public QrScanning
{
public:
    /// The device has a camera.
    bool isSupported() const override;
    std::unique_ptr<QrScanner> createScanner() override;
};

} // namespace platform
