/*
 * Keeps a popup's open state and its place in the stack.
 */
#include "views/shell/PopupMediator.h"

#include "views/shell/ViewFactory.h"

namespace kelvaro {

void PopupMediator::open()
{
    m_opened = true;
    // Reopening takes a higher number, which raises the popup.
    m_order = inject<ViewFactory>().nextPopupOrder();
    attach();
    onOpen();
    Q_EMIT openedChanged();
}

void PopupMediator::close()
{
    // A second close() does nothing.
    if (!std::exchange(m_opened, false))
        return;
    onClose();
    Q_EMIT openedChanged();
}

} // namespace kelvaro
