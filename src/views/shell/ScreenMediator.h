#pragma once

#include "views/shell/ViewMediator.h"

namespace kelvaro {

/// The mediator of a screen. Every showing has a new one, attached before its view is made.
class ScreenMediator : public kelvaro::ViewMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")

public:
    using ViewMediator::ViewMediator;

    /// Answers whether the screen took the key. If not, it acts as the action bar's back button.
    virtual bool onBackKey() { return false; }
    /// The menu key, or a long press on the action bar.
    virtual void onMenuKey() {}
};

} // namespace kelvaro
