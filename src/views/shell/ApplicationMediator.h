#pragma once

#include "messages/shell/ApplicationEvents.h"
#include "messages/shell/Navigation.h"
#include "views/shell/ViewMediator.h"

#include <QSizeF>
#include <QtQml/qqml.h>

namespace platform {
class Device;
}

namespace kelvaro {

/// Which of the action bar's buttons show. The right home button goes with Back.
struct ActionBarButtons
{
    Q_GADGET
    QML_VALUE_TYPE(actionBarButtons)
    Q_PROPERTY(bool homeLeft MEMBER homeLeft)
    Q_PROPERTY(bool back MEMBER back)
    Q_PROPERTY(bool exit MEMBER exit)
    Q_PROPERTY(bool update MEMBER update)
    Q_PROPERTY(bool information MEMBER information)

public:
    bool homeLeft = false;
    bool back = false;
    bool exit = false;
    bool update = false;
    bool information = false;

    friend bool operator==(const ActionBarButtons &, const ActionBarButtons &) = default;
};

/// The main window's mediator: the action bar, the device's keys and the app-wide popups.
class ApplicationMediator : public kelvaro::ViewMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(bool simulated READ isSimulated CONSTANT)
    Q_PROPERTY(bool fullScreen READ isFullScreen CONSTANT)
    /// In logical pixels.
    Q_PROPERTY(QSizeF stageSize READ stageSize NOTIFY viewStateChanged)
    Q_PROPERTY(QString viewState READ viewState NOTIFY viewStateChanged)
    Q_PROPERTY(kelvaro::ActionBarButtons shown MEMBER m_shown NOTIFY headerChanged)
    /// Apple's devices have narrower buttons.
    Q_PROPERTY(bool apple MEMBER m_apple NOTIFY headerChanged)
    /// A newer version of the app is available.
    Q_PROPERTY(bool informationWarning MEMBER m_informationWarning NOTIFY headerChanged)

public:
    using ViewMediator::ViewMediator;

    bool isSimulated() const;
    bool isFullScreen() const;
    QSizeF stageSize() const;
    QString viewState() const;

    Q_INVOKABLE void goHome();
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void exitApplication();
    Q_INVOKABLE void showInformation();
    Q_INVOKABLE void updateDatabase();
    Q_INVOKABLE void onMenuKey();
    /// Opens the about popup, which no control reaches yet.
    void showAbout();
    /// Answers whether the key is one of the device's.
    Q_INVOKABLE bool handleKey(int key, int modifiers);

Q_SIGNALS:
    void viewStateChanged();
    void headerChanged();

protected:
    void onRegister() override;

private:
    void setHeader();
    void changeBackButton(const ChangeBackButtonEvent &event);
    void checkVersion(const ApplicationStatusChangedEvent &event);
    void showException(const ApplicationExceptionEvent &event);
    void updateOnceProbed(const ApplicationStatusChangedEvent &event);
    void onBackKey();
    void onOrientationChange();
    void listenToSearch();
    void closePopups();

    platform::Device &m_device = inject<platform::Device>();

    ActionBarButtons m_shown;
    bool m_apple = false;
    bool m_informationWarning = false;
};

} // namespace kelvaro
