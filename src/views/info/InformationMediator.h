#pragma once

#include "views/shell/PopupMediator.h"
#include "views/shell/ScreenMediator.h"

namespace kelvaro {

struct Configuration;

/// The server's information text in a web view and, on request, the app's version with a mail
/// button for the help desk. The web view hides before anything else can be drawn over it.
class InformationMediator : public kelvaro::ScreenMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(QString version MEMBER m_version CONSTANT)
    /// The caption of btnInformation: "Update" or "Versie" while the text shows, else "FAQ".
    Q_PROPERTY(QString informationLabel MEMBER m_informationLabel NOTIFY changed)
    Q_PROPERTY(bool webViewShown MEMBER m_webViewShown NOTIFY changed)
    /// The page that the web view shows.
    Q_PROPERTY(QString page MEMBER m_page NOTIFY changed)

public:
    using ScreenMediator::ScreenMediator;

    static constexpr QLatin1String MAIL_SUBJECT{"Vraag, Opmerking of Suggestie voor het Kelvaro"};

    /// A text without "<html" becomes the body of a page.
    static QString pageOf(const QString &content);
    /// "Versie: " and the app's version on this device's system.
    static QString versionLine(const ApplicationModel &model);
    /// A mail to the help desk, with its subject.
    static QUrl helpdeskMail(const Configuration &configuration);

    Q_INVOKABLE void toggleInformation();
    Q_INVOKABLE void mailHelpdesk();

    bool onBackKey() override;

Q_SIGNALS:
    void changed();

protected:
    void onRegister() override;

private:
    void showWebView();
    void hideWebView();

    QString m_version;
    QString m_informationLabel;
    bool m_webViewShown = false;
    QString m_page;
};

/// What the app is, its version and the help desk's mail button, in a popup of the main window or
/// the main menu. No control opens it.
class PopupAboutMediator : public kelvaro::PopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    using PopupMediator::PopupMediator;

    QString version() const { return InformationMediator::versionLine(m_model); }

    Q_INVOKABLE void mailHelpdesk();
};

} // namespace kelvaro
