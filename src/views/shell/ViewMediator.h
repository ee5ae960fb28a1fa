#pragma once

#include "framework/Mediator.h"
#include "platform/clock/Clock.h"

#include <QtQml/qqmlregistration.h>

#include <map>

namespace kelvaro {

class ApplicationModel;
class MediatedView;
class PopupMediator;

/// The base of the app's mediators. Its popups and timers end when its view leaves.
///
/// A subclass names its base with the namespace, or qmllint cannot follow the inheritance.
class ViewMediator : public framework::Mediator
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ViewMediator(framework::Injector &injector);
    ~ViewMediator() override;

    void detach() override;

protected:
    /// As Clock::after(), but it never fires for a view that has left.
    platform::Timer after(std::chrono::milliseconds delay, std::function<void()> callback);
    /// Calls `work` once the UI thread is free: once for all the asks until then, and not for a
    /// view that has left. `asked` notes that a call is due; each kind of work has its own.
    void whenFree(bool &asked, std::function<void()> work);

    /// This view's popup with that mediator, made at its first use. It shows once it is opened.
    template<typename Popup>
    Popup &popup()
    {
        const auto type = framework::TypeId::of<Popup>();
        if (!findPopup(type))
            addPopup(type, injector().instantiate<Popup>());
        return static_cast<Popup &>(*findPopup(type));
    }

    /// Closes these popups, and makes none for it.
    template<typename... Popups>
    void closePopup()
    {
        (closePopup(framework::TypeId::of<Popups>()), ...);
    }

    void closeAllPopups();

    /// Whether the last probe found a connection. If not, the user is told that one is needed.
    bool requireConnection();

    ApplicationModel &m_model = inject<ApplicationModel>();

private:
    PopupMediator *findPopup(framework::TypeId type) const;
    void addPopup(framework::TypeId type, std::unique_ptr<framework::Mediator> mediator);
    void closePopup(framework::TypeId type);

    std::map<framework::TypeId, std::unique_ptr<MediatedView>> m_popups;
};

} // namespace kelvaro
