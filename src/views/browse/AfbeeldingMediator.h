#pragma once

#include "views/shell/ScreenMediator.h"

namespace kelvaro {

/// A screen with one picture of the app's own: where Oosterhaven has free Wi-Fi. Back leads home.
class AfbeeldingMediator : public kelvaro::ScreenMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")

public:
    using ScreenMediator::ScreenMediator;

protected:
    void onRegister() override;
};

} // namespace kelvaro
