/*
 * Holds the listing of a popup and lets the derived class fill labels and buttons from it at
 * registration, then signals once.
 */
#include "views/contact/ListingPopupMediator.h"

#include "platform/links/LinkOpener.h"
#include "vo/content/ContentVO.h"

namespace kelvaro {

void ListingPopupMediator::setContent(std::shared_ptr<ContentVO> content)
{
    if (!isAttached())
        m_content = std::move(content);
}

void ListingPopupMediator::onRegister()
{
    // Emptied first, because displayContent() may return without filling anything, and texts from
    // an earlier registration would then stay.
    m_texts.byName.clear();
    m_enabled.clear();
    if (m_content)
        displayContent(*m_content);
    Q_EMIT changed();
}

void ListingPopupMediator::openLink(const QUrl &link)
{
    inject<platform::LinkOpener>().open(link);
}

QStringList ListingPopupMediator::enabledOf(std::initializer_list<std::pair<QString, bool>> buttons)
{
    QStringList names;
    for (const auto &[name, enabled] : buttons) {
        if (enabled)
            names.append(name);
    }
    return names;
}

} // namespace kelvaro
