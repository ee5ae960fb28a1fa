/*
 * Keeps two registries, one from view class to mediator factory and one from mediator type to
 * popup class. Registering a key twice or asking for an unknown one throws WiringError.
 */
#include "framework/MediatorMap.h"

#include "framework/WiringError.h"

namespace framework {

void MediatorMap::addView(const QString &viewClass, Factory factory)
{
    if (!m_views.emplace(viewClass, std::move(factory)).second)
        throw WiringError("View mapped twice", viewClass.toStdString());
}

void MediatorMap::addPopup(TypeId mediator, const QString &viewClass)
{
    if (!m_popups.emplace(mediator, viewClass).second)
        throw WiringError("Popup mapped twice", mediator.name());
}

// Each call runs the factory again, so the caller owns a new mediator, which is not attached yet.
std::unique_ptr<Mediator> MediatorMap::createMediator(const QString &viewClass) const
{
    const auto found = m_views.find(viewClass);
    if (found == m_views.end())
        throw WiringError("View without a mediator", viewClass.toStdString());
    return found->second();
}

QString MediatorMap::popupClass(TypeId mediator) const
{
    const auto found = m_popups.find(mediator);
    if (found == m_popups.end())
        throw WiringError("Mediator without a popup", mediator.name());
    return found->second;
}

QStringList MediatorMap::popupClasses() const
{
    QStringList classes;
    for (const auto &[mediator, viewClass] : m_popups)
        classes.append(viewClass);
    // Several mediators may share a popup class: three mappings onto two classes give a list of
    // two.
    classes.removeDuplicates();
    return classes;
}

} // namespace framework
