#pragma once

#include "app/ContextMain.h"
#include "platform/device/PositionSensor.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/links/LinkOpener.h"
#include "platform/scanner/PictureScanning.h"
#include "support/ManualClock.h"
#include "views/shell/KelvaroApp.h"

#include <QQuickItem>

namespace bench {

class FrameCounter;

class NoLinks final : public platform::LinkOpener
{
public:
    void open(const QUrl &) override {}
};

/// The real app in its real window, on a device with Wi-Fi, whose waits pass only when the
/// benchmark moves its clock. It is driven as a person would: by taps and keys.
class AppRun
{
public:
    AppRun(const kelvaro::Configuration &configuration, const QString &dataDirectory);
    ~AppRun();

    framework::Injector &injector() { return m_context.injector(); }
    framework::EventBus &bus() { return injector().get<framework::EventBus>(); }
    QQuickWindow &window() { return m_app.window(); }
    FrameCounter &frames() { return *m_frames; }

    /// The class of the current screen.
    QString screen();
    /// The first visible item of that objectName, or whose text is `text`, once no screen slides:
    /// a sliding screen takes no taps, and the one that slides out goes when it has.
    QQuickItem *findNamed(const QString &name);
    QQuickItem *findText(const QString &text);
    /// The same within the current screen, also while it slides in.
    QQuickItem *findInScreen(const QString &name);
    void tap(QQuickItem *item);
    void type(const QString &text);
    void press(Qt::Key key);

    /// Until no screen slides.
    void waitForSlide();
    /// Lets the app's own waits pass, and the events that they set off.
    void advance(std::chrono::milliseconds time);
    /// Until the current screen is `viewClass` and a frame has shown it; false if it never is.
    bool waitForScreen(const QString &viewClass);

    support::ManualClock clock{QDateTime::currentDateTime()};

private:
    platform::SimulatedDevice m_device;
    platform::SimulatedPositionSensor m_sensor{clock, std::nullopt};
    NoLinks m_links;
    platform::PictureScanning m_scanning;
    kelvaro::ContextMain m_context;
    kelvaro::kelvaro_app m_app;
    std::unique_ptr<FrameCounter> m_frames;
};

} // namespace bench
