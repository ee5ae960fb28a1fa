#pragma once

#include "platform/device/Device.h"

class QScreen;

namespace platform {

/// A real phone or tablet, as Qt reports it.
class SystemDevice final : public Device
{
public:
    SystemDevice(const QScreen &screen, QString storageDirectory);

    QString versionText() const override;
    QSize stageSize() const override;
    double dotsPerInch() const override;
    double pixelRatio() const override;
    /// Always unknown: the shape of the stage tells more than a guess at what is natural.
    Orientation orientation() const override { return Orientation::Unknown; }
    QString storageDirectory() const override { return m_storageDirectory; }

private:
    const QScreen &m_screen;
    QString m_storageDirectory;
};

} // namespace platform
