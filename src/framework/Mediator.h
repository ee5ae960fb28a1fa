#pragma once

#include "framework/Actor.h"

#include <QObject>

namespace framework {

/// Stands between one view and the rest of the application. The view binds to its properties and
/// calls its handlers; the mediator never sees a control.
class Mediator : public QObject, public Actor
{
    Q_OBJECT

public:
    explicit Mediator(Injector &injector);

    /// The view comes on screen: runs onRegister().
    void attach();
    /// The view leaves: runs onRemove() and stops listening. Does nothing when not attached.
    virtual void detach();
    bool isAttached() const { return m_attached; }

protected:
    virtual void onRegister() {}
    virtual void onRemove() {}

    /// Makes the mediator of a component inside this view. It is owned by this one, and attached
    /// and detached just before it.
    template<typename Component>
    Component *addComponent()
    {
        auto component = injector().instantiate<Component>();
        Component *added = component.get();
        adopt(std::move(component));
        return added;
    }

private:
    void adopt(std::unique_ptr<Mediator> component);

    std::vector<std::unique_ptr<Mediator>> m_components;
    bool m_attached = false;
};

} // namespace framework
