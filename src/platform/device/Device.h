#pragma once

#include <QList>
#include <QObject>
#include <QSize>

#include <optional>

namespace platform {

struct NetworkInterface
{
    QString name;
    QString displayName;
    bool active = false;
};

/// The phone or tablet that the app runs on, or that a desktop plays.
class Device : public QObject
{
    Q_OBJECT

public:
    enum class Orientation { Unknown, Natural, UpsideDown, TurnedLeft, TurnedRight };

    /// Names the platform: it contains "AND" on Android and "IOS" on iOS.
    virtual QString versionText() const = 0;

    /// In physical pixels, as the device is held.
    virtual QSize stageSize() const = 0;
    virtual double dotsPerInch() const = 0;
    /// Physical pixels per logical pixel.
    virtual double pixelRatio() const = 0;
    virtual Orientation orientation() const = 0;

    /// Wi-Fi is named "wifi"; a wired interface is displayed as "lan-verbinding".
    virtual QList<NetworkInterface> networkInterfaces() const;

    /// The app's private directory, which exists.
    virtual QString storageDirectory() const = 0;

    /// Whether this is a desktop in a device's role.
    virtual bool isSimulated() const { return false; }
    /// Turns a simulated device; a real one is turned by hand.
    virtual void rotate() {}

    void exitApplication() { Q_EMIT exitRequested(); }

Q_SIGNALS:
    void orientationChanged();
    void exitRequested();
};

} // namespace platform
