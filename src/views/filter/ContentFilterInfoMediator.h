#pragma once

#include "views/shell/ViewMediator.h"

namespace kelvaro {

class ContentFilter;
struct ContentFilteredEvent;
struct UpdateContentFilterInfoEvent;

/// The strip above a list that tells what it holds: the main category with its mode or period,
/// and the chosen path or the search text. It keeps nothing of its own but the list's code.
class ContentFilterInfoMediator : public kelvaro::ViewMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(QString contentFilter1 MEMBER m_contentFilter1 NOTIFY changed)
    Q_PROPERTY(QString contentFilter2 MEMBER m_contentFilter2 NOTIFY changed)
    /// The note on the colours of today's agenda rows.
    Q_PROPERTY(bool meldingKleurCodes MEMBER m_meldingKleurCodes NOTIFY changed)

public:
    using ViewMediator::ViewMediator;

    /// The main category of the list that shows the strip, set before it is attached; none on
    /// the search results.
    QString hoofdcategorie_code;

    void showMeldingKleurCodes(bool shown);

Q_SIGNALS:
    void changed();

protected:
    void onRegister() override;

private:
    /// Nothing is shown of no filter.
    void show(const ContentFilter *filter);
    void onFiltered(const ContentFilteredEvent &event);

    QString m_contentFilter1;
    QString m_contentFilter2;
    bool m_meldingKleurCodes = false;
};

} // namespace kelvaro
