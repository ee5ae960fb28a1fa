/*
 * Drives the information screen: it turns the stored text into a page and switches the web view on
 * and off. Registration subscribes to the events first, then fills the version and shows the page.
 * From then on the button, the Back key and two events all go through showWebView() and
 * hideWebView(), which set the caption and the shown flag together before one changed().
 */
#include "views/info/InformationMediator.h"

#include "messages/shell/Navigation.h"
#include "models/ApplicationModel.h"
#include "models/Configuration.h"
#include "models/shell/OperatingSystemChecker.h"
#include "platform/links/LinkOpener.h"
#include "vo/info/InformatieKelvaroVO.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

QString InformationMediator::pageOf(const QString &content)
{
    // The match is case-sensitive and may be anywhere in the text. An empty text gives "<!DOCTYPE
    // HTML><html><body></body></html>".
    if (content.contains(u"<html"_s))
        return content;
    return u"<!DOCTYPE HTML><html><body>"_s + content + u"</body></html>"_s;
}

QString InformationMediator::versionLine(const ApplicationModel &model)
{
    // Every system but Android gets the iOS version.
    return u"Versie: "_s
           + (model.operatingSystemChecker.isOperatingSystemAndroid()
                  ? ApplicationModel::VERSIE_APP_AND
                  : ApplicationModel::VERSIE_APP_IOS);
}

QUrl InformationMediator::helpdeskMail(const Configuration &configuration)
{
    // Appended as it stands, blanks included, as the mail handlers expect it.
    return QUrl(u"mailto:"_s + configuration.helpdeskEmail + u"?subject="_s + MAIL_SUBJECT);
}

void InformationMediator::onRegister()
{
    listen<GoBackEvent>([this] { hideWebView(); });
    // The main window sends this on every rotation too, which so shows the version panel.
    listen<ClosePopupsEvent>([this] { hideWebView(); });
    // The property is CONSTANT, so this must be set before the view reads it.
    m_version = versionLine(m_model);
    dispatch(ChangeBackButtonEvent{.exit = false});
    showWebView();
}

void InformationMediator::showWebView()
{
    const auto &system = m_model.operatingSystemChecker;
    // On other systems the caption stays as it was: empty at first, "FAQ" after a hiding.
    if (system.isOperatingSystemAndroid() || system.isOperatingSystemApple())
        m_informationLabel = m_model.newerAppVersionAvailable() ? u"Update"_s : u"Versie"_s;
    // No text read yet is an empty page.
    const auto &informatie = m_model.informatieKelvaro;
    m_page = pageOf(informatie ? informatie->informatie : QString());
    m_webViewShown = true;
    Q_EMIT changed();
}

void InformationMediator::hideWebView()
{
    m_informationLabel = u"FAQ"_s;
    m_webViewShown = false;
    Q_EMIT changed();
}

void InformationMediator::toggleInformation()
{
    if (m_webViewShown)
        hideWebView();
    else
        showWebView();
}

void InformationMediator::mailHelpdesk()
{
    inject<platform::LinkOpener>().open(helpdeskMail(inject<Configuration>()));
}

bool InformationMediator::onBackKey()
{
    hideWebView();
    // False lets the main window carry on with its own goBack().
    return false;
}

void PopupAboutMediator::mailHelpdesk()
{
    inject<platform::LinkOpener>().open(InformationMediator::helpdeskMail(inject<Configuration>()));
}

} // namespace kelvaro
