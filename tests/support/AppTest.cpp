#include "support/AppTest.h"

#include "app/Settings.h"

using namespace kelvaro;

namespace support {

AppTest::AppTest()
    : configuration(readConfiguration())
{
}

AppTest::~AppTest() = default;

ContextMain &AppTest::context()
{
    if (!m_context) {
        m_device.emplace(profile, storage.path());
        m_context.emplace(Environment{configuration, clock, *m_device, sensor, links});
    }
    return *m_context;
}

platform::SimulatedDevice &AppTest::device()
{
    context();
    return *m_device;
}

void AppTest::quit()
{
    m_context.reset();
}

} // namespace support
