#pragma once

#include "views/shell/ViewMediator.h"

namespace kelvaro {

/// The mediator of a popup. It is attached at the first opening, and ends with the view that
/// opened it.
class PopupMediator : public kelvaro::ViewMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(bool opened READ isOpened NOTIFY openedChanged)
    /// The popup opened last lies on top.
    Q_PROPERTY(int order MEMBER m_order NOTIFY openedChanged)

public:
    using ViewMediator::ViewMediator;

    bool isOpened() const { return m_opened; }

    void open();
    Q_INVOKABLE void close();

Q_SIGNALS:
    void openedChanged();

protected:
    /// At every opening, also of a popup that is open already.
    virtual void onOpen() {}
    virtual void onClose() {}

private:
    bool m_opened = false;
    int m_order = 0;
};

} // namespace kelvaro
