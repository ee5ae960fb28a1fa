/*
 * Runs a view's mediator and its components through attaching and detaching, with m_attached
 * making repeated calls harmless.
 */
#include "framework/Mediator.h"

namespace framework {

Mediator::Mediator(Injector &injector)
    : Actor(injector)
{
}

void Mediator::attach()
{
    if (std::exchange(m_attached, true))
        return;
    for (const auto &component : m_components)
        component->attach();
    onRegister();
}

void Mediator::detach()
{
    if (!std::exchange(m_attached, false))
        return;
    for (const auto &component : m_components)
        component->detach();
    onRemove();
    // Comes last, so handlers stay attached while onRemove() runs.
    stopListening();
}

void Mediator::adopt(std::unique_ptr<Mediator> component)
{
    // With a parent, QML never takes the object for its own.
    component->setParent(this);
    Mediator &added = *m_components.emplace_back(std::move(component));
    // A component added before attach() waits for it; one added later is attached at once.
    if (m_attached)
        added.attach();
}

} // namespace framework
