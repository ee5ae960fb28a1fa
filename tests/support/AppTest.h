#pragma once

#include "app/ContextMain.h"
#include "demo/DemoServer.h"
#include "models/ApplicationModel.h"
#include "platform/device/PositionSensor.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/links/LinkOpener.h"
#include "platform/scanner/PictureScanning.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace support {

class RecordingLinkOpener final : public platform::LinkOpener
{
public:
    void open(const QUrl &link) override { opened.append(link); }

    QList<QUrl> opened;
};

/// The real app, without its window, in a world that the test controls. It is wired at its first
/// use; until then a test can change `profile` and `configuration`.
class AppTest : public testing::Test
{
protected:
    AppTest();
    ~AppTest() override;

    template<typename T>
    T &get()
    {
        return context().injector().get<T>();
    }
    kelvaro::ApplicationModel &model() { return get<kelvaro::ApplicationModel>(); }
    platform::SimulatedDevice &device();

    template<typename Event>
    void dispatch(const Event &event)
    {
        get<framework::EventBus>().dispatch(event);
    }

    template<typename Signal, typename... Values>
    void request(const Values &...values)
    {
        get<Signal>().dispatch(values...);
    }

    /// The events of that type from now on. The list grows as they come, and lasts for the test.
    template<typename Event>
    std::vector<Event> &watch()
    {
        const auto seen = std::make_shared<std::vector<Event>>();
        m_watches.push_back(get<framework::EventBus>().listen<Event>(
            [seen](const Event &event) { seen->push_back(event); }));
        return *seen;
    }

    /// Ends this run of the app. The next use begins another, on the same stored data.
    virtual void quit();

    kelvaro::ContextMain &context();

    /// Runs the app until it has nothing left to do but wait for the clock or for a held answer.
    virtual void settle();
    /// Moves the clock, in steps between which the app settles.
    void advance(std::chrono::milliseconds time);

    /// Lets the probe tell whether the server can be reached.
    void probe();

    ManualClock clock;
    demo::DemoServer server;
    QTemporaryDir storage;
    platform::SimulatedDevice::Profile profile{.network = platform::SimulatedDevice::Network::Wifi};
    platform::SimulatedPositionSensor sensor{clock, std::nullopt};
    RecordingLinkOpener links;
    /// Sees nothing, and so is not supported, unless a test gives it a picture.
    std::unique_ptr<platform::QrScanning> scanning = std::make_unique<platform::PictureScanning>();
    kelvaro::Configuration configuration;

private:
    bool isIdle();

    std::vector<framework::Subscription> m_watches;
    std::optional<platform::SimulatedDevice> m_device;
    std::optional<kelvaro::ContextMain> m_context;
};

} // namespace support
