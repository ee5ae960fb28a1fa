#pragma once

#include "framework/Actor.h"
#include "models/shell/NavigatorManager.h"
#include "models/shell/ViewManager.h"

#include <QQuickItem>

#include <optional>

namespace kelvaro {

class MediatedView;
class ScreenMediator;

/// Owns the current screen and, for as long as it slides away, the one before it.
class ViewHost : public QObject, public framework::Actor, public ViewNavigator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the main window")
    Q_PROPERTY(QQuickItem *current READ current NOTIFY screensChanged)
    Q_PROPERTY(QQuickItem *outgoing READ outgoing NOTIFY screensChanged)

public:
    explicit ViewHost(framework::Injector &injector);
    ~ViewHost() override;

    void pushView(const QString &viewClass, bool forward, const QVariantMap &data) override;
    /// Ends the screens, before their window ends.
    void clear();

    QQuickItem *current() const;
    QQuickItem *outgoing() const;
    /// Null until the first screen shows.
    ScreenMediator *currentMediator() const;
    bool isIdle() const { return !m_request && !m_outgoing; }

    /// Tells where screens and popups are to be made.
    Q_INVOKABLE void setLayers(QQuickItem *screens, QQuickItem *popups);
    Q_INVOKABLE void releaseOutgoing();

Q_SIGNALS:
    void screensChanged();
    void pushed(bool forward);

protected:
    void customEvent(QEvent *event) override;

private:
    struct Request
    {
        QString viewClass;
        bool forward;
        QVariantMap data;
    };

    /// Throws framework::WiringError for a view class that has no mediator or no view.
    void show(Request request);

    std::optional<Request> m_request;
    /// The back stack as it stood when the current screen showed.
    std::optional<ViewManager::Place> m_shownPlace;
    QQuickItem *m_screenLayer = nullptr;
    std::unique_ptr<MediatedView> m_current;
    std::unique_ptr<MediatedView> m_outgoing;
};

} // namespace kelvaro
