#pragma once

#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"
#include "models/Configuration.h"
#include "models/shell/NavigatorManager.h"

namespace platform {
class Clock;
class Device;
class LinkOpener;
class PositionSensor;
class QrScanning;
} // namespace platform

namespace kelvaro {

/// The outside world, which outlives the app that runs in it.
struct Environment
{
    Configuration configuration;
    platform::Clock &clock;
    platform::Device &device;
    platform::PositionSensor &positionSensor;
    platform::LinkOpener &linkOpener;
    platform::QrScanning &scanning;
};

/// The composition root: it registers every shared object, command, screen and popup, and owns
/// what is made from those registrations.
class ContextMain
{
public:
    explicit ContextMain(const Environment &environment);

    framework::Injector &injector() { return m_injector; }

private:
    // One per feature, each in its own file in wiring/.
    void wireShell();
    void wireSync();
    void wireHome();
    void wireBrowse();
    void wireContact();
    void wireReference();
    void wireContent();
    /// What the selection screens offer; the reference services' queries of the listings.
    void wireWhereIsContent();
    void wireFilter();
    void wireAgenda();
    void wireEvenement();
    void wireSearch();
    void wireBus();
    /// Weather, the information text and the tweets.
    void wireWeather();

    template<typename Mediator>
    void mapScreen(Section section, const char *viewClass)
    {
        m_sections.insert(section, QString::fromLatin1(viewClass));
        m_mediators.mapView<Mediator>(m_sections.value(section));
    }

    template<typename Mediator>
    void mapPopup(const char *viewClass)
    {
        m_mediators.mapPopup<Mediator>(QString::fromLatin1(viewClass));
    }

    Configuration m_configuration;
    SectionMap m_sections;
    SectionDataMap m_sectionData;
    framework::EventBus m_eventBus;
    framework::Injector m_injector;
    framework::CommandMap m_commands{m_injector};
    framework::MediatorMap m_mediators{m_injector};
};

} // namespace kelvaro
