/*
 * Fills the injector in a fixed order: first the app's own shared objects, then the outside world,
 * and last each feature's registrations, which can therefore count on both.
 */
#include "app/ContextMain.h"

namespace kelvaro {

ContextMain::ContextMain(const Environment &environment)
    : m_configuration(environment.configuration)
{
    m_injector.mapValue(m_eventBus);
    m_injector.mapValue(m_commands);
    m_injector.mapValue(m_mediators);
    m_injector.mapValue(m_sections);
    m_injector.mapValue(m_sectionData);

    // The member copy is mapped, so the Environment itself may go after construction; the objects
    // it refers to may not.
    m_injector.mapValue(m_configuration);
    m_injector.mapValue(environment.clock);
    m_injector.mapValue(environment.device);
    m_injector.mapValue(environment.positionSensor);
    m_injector.mapValue(environment.linkOpener);
    m_injector.mapValue(environment.scanning);

    wireShell();
    wireSync();
    wireHome();
    wireBrowse();
    wireContact();
    wireReference();
    wireContent();
    wireWhereIsContent();
    wireFilter();
    wireAgenda();
    wireEvenement();
    wireSearch();
    wireBus();
    wireWeather();
}

} // namespace kelvaro
