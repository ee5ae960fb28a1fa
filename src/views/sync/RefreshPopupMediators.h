/*
 * Declares popup mediators that add little to their base: one nothing, one a signal towards its
 * view, one a call that its view makes.
 */
#pragma once

#include "views/shell/PopupMediator.h"

namespace kelvaro {

/// Tells why the first start takes a while.
struct PopupDatabaseUpdateInfoMediator final : PopupMediator
{
    using PopupMediator::PopupMediator;
};

class PopupUpdateMediator : public kelvaro::PopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")

public:
    using PopupMediator::PopupMediator;

Q_SIGNALS:
    void updating();

protected:
    void onRegister() override;
};

class PopupAskPermissionDatabaseRefreshMediator : public kelvaro::PopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")

public:
    using PopupMediator::PopupMediator;

    // Asks for the forced refresh first, then closes the popup.
    Q_INVOKABLE void refresh();
};

} // namespace kelvaro
