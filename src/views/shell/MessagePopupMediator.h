/*
 * Stores one text, announces it and opens the popup. The two final types add no behaviour, only a
 * type by which each popup is asked for and closed.
 */
#pragma once

#include "views/shell/PopupMediator.h"

namespace kelvaro {

/// A popup that shows one text. A second text replaces the first.
class MessagePopupMediator : public kelvaro::PopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(QString message MEMBER m_message NOTIFY messageChanged)

public:
    using PopupMediator::PopupMediator;

    void show(const QString &message)
    {
        // Set before open(), so the popup appears with its new text. If it is already open, open()
        // still raises it.
        m_message = message;
        Q_EMIT messageChanged();
        open();
    }

Q_SIGNALS:
    void messageChanged();

private:
    QString m_message;
};

struct PopupAlertMediator final : MessagePopupMediator
{
    using MessagePopupMediator::MessagePopupMediator;
};

struct PopupExceptionMediator final : MessagePopupMediator
{
    using MessagePopupMediator::MessagePopupMediator;
};

} // namespace kelvaro
