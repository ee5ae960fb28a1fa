#pragma once

#include "views/shell/ViewMediator.h"

namespace kelvaro {

struct DataRefreshingEvent;
struct ApplicationStatusChangedEvent;

/// The refresh status bar: whether the data are being refreshed and, if not, since when they are
/// current. It keeps no state of its own; the look follows the refresh chain.
class DatabaseUpdateInfoMediator : public kelvaro::ViewMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    /// "updating" or "updated", joined with the device class.
    Q_PROPERTY(QString look MEMBER m_look NOTIFY changed)
    /// The device class that the look is for: the size of its text.
    Q_PROPERTY(QString deviceClass MEMBER m_deviceClass NOTIFY changed)
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)

public:
    using ViewMediator::ViewMediator;

    /// What the bar says of a step of the refresh chain.
    static QString refreshingText(const DataRefreshingEvent &event);

Q_SIGNALS:
    void changed();

protected:
    void onRegister() override;

private:
    void onRefreshing(const DataRefreshingEvent &event);
    void onStatus(const ApplicationStatusChangedEvent &event);
    void showCurrentStatus();
    void show(bool updating, const QString &text);
    QString updatedText() const;

    QString m_look;
    QString m_deviceClass = QStringLiteral("Phone");
    QString m_text = QStringLiteral("Gegevens vernieuwd");
    bool m_blocked = false;
    /// A change waits to be announced.
    bool m_announcing = false;
};

} // namespace kelvaro
