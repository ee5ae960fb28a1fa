#pragma once

#include "views/shell/PopupMediator.h"

namespace kelvaro {

/// Says over an empty agenda why it is empty and what to choose instead.
class PopupGeenAgendaVermeldingenMediator : public kelvaro::PopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(QString label1 MEMBER m_label1 NOTIFY labelsChanged)
    Q_PROPERTY(QString label2 MEMBER m_label2 NOTIFY labelsChanged)

public:
    using PopupMediator::PopupMediator;

    void setLabels(const QString &label1, const QString &label2)
    {
        m_label1 = label1;
        m_label2 = label2;
        Q_EMIT labelsChanged();
    }

Q_SIGNALS:
    void labelsChanged();

private:
    QString m_label1;
    QString m_label2;
};

} // namespace kelvaro
