#pragma once

#include "framework/Mediator.h"

#include <map>

namespace framework {

/// Pairs view classes with mediator classes. A screen is asked for by its view class. A popup is
/// asked for by its mediator class, because one popup can serve several mediators.
class MediatorMap
{
public:
    explicit MediatorMap(Injector &injector)
        : m_injector(injector)
    {
    }

    template<typename M>
    void mapView(const QString &viewClass)
    {
        addView(viewClass, [&injector = m_injector] { return injector.instantiate<M>(); });
    }

    template<typename M>
    void mapPopup(const QString &viewClass)
    {
        addPopup(TypeId::of<M>(), viewClass);
    }

    std::unique_ptr<Mediator> createMediator(const QString &viewClass) const;
    QString popupClass(TypeId mediator) const;
    /// The view class of every popup mediator, once each.
    QStringList popupClasses() const;

private:
    using Factory = std::function<std::unique_ptr<Mediator>()>;

    void addView(const QString &viewClass, Factory factory);
    void addPopup(TypeId mediator, const QString &viewClass);

    Injector &m_injector;
    std::map<QString, Factory> m_views;
    std::map<TypeId, QString> m_popups;
};

} // namespace framework
