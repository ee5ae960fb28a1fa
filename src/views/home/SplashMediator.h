#pragma once

#include "platform/clock/Clock.h"
#include "views/shell/ScreenMediator.h"

namespace kelvaro {

struct ApplicationInitializedEvent;

/// The start screen: it asks for the start-up, and hands over to the main menu a while after the
/// app has been initialised.
class SplashMediator : public kelvaro::ScreenMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")

public:
    using ScreenMediator::ScreenMediator;

protected:
    void onRegister() override;

private:
    void onInitialized(const ApplicationInitializedEvent &);
    bool isReady() const;

    platform::Timer m_handOver;
    bool m_dispatchedToMainMenu = false;
};

} // namespace kelvaro
