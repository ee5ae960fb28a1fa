#pragma once

#include "framework/Injector.h"

#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace kelvaro {

class MediatedView;
class ViewFactory;
class ViewHost;

/// The app's one window, open on the start screen. It must end before the injector does.
class kelvaro_app
{
public:
    explicit kelvaro_app(framework::Injector &injector);
    ~kelvaro_app();
    Q_DISABLE_COPY_MOVE(kelvaro_app)

    /// What Qt needs to know before the application object is made.
    static void prepare();

    QQuickWindow &window() const;

private:
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<ViewFactory> m_factory;
    std::unique_ptr<MediatedView> m_window;
    std::unique_ptr<ViewHost> m_host;
};

} // namespace kelvaro
