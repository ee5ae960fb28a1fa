#pragma once

#include "views/shell/PopupMediator.h"
#include "views/shell/TextsByName.h"

#include <QStringList>

#include <initializer_list>
#include <memory>
#include <utility>

namespace kelvaro {

struct ContentVO;

/// A popup about the listing of the screen that opens it. The screen hands the listing over before
/// the first opening; the popup fills itself from it once, as it registers.
///
/// `texts` holds the filled labels by their names, `enabledButtons` the names of the link buttons
/// that have something to open.
class ListingPopupMediator : public kelvaro::PopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(kelvaro::TextsByName texts READ texts NOTIFY changed)
    Q_PROPERTY(QStringList enabledButtons MEMBER m_enabled NOTIFY changed)

public:
    using PopupMediator::PopupMediator;

    /// Taken only before the first opening: a popup keeps showing what it was opened on.
    void setContent(std::shared_ptr<ContentVO> content);

    /// A tap on a control, by its name.
    Q_INVOKABLE virtual void activate(const QString &control) { Q_UNUSED(control); }

    TextsByName texts() const { return m_texts; }

Q_SIGNALS:
    void changed();

protected:
    void onRegister() override;
    /// Fills `texts` and `enabledButtons` from the listing, which may be of another kind.
    virtual void displayContent(const ContentVO &content) = 0;

    void openLink(const QUrl &link);
    /// The names of the buttons that are enabled, in their order.
    static QStringList enabledOf(std::initializer_list<std::pair<QString, bool>> buttons);

    const std::shared_ptr<ContentVO> &content() const { return m_content; }

    TextsByName m_texts;
    QStringList m_enabled;

private:
    std::shared_ptr<ContentVO> m_content;
};

} // namespace kelvaro
