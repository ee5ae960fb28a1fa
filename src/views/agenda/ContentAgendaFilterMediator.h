#pragma once

#include "models/filter/ContentAgendaFilter.h"
#include "views/filter/ContentFilterMediator.h"

namespace kelvaro {

namespace filterPopups {
extern const FilterPopupKind agenda;
}

/// The agenda's in-list filter popup, which also chooses the period. A period picked here is the
/// filter's temporary one until "Filteren" makes it the period in force.
class ContentAgendaFilterMediator final : public kelvaro::ContentFilterMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")

public:
    explicit ContentAgendaFilterMediator(framework::Injector &injector);

protected:
    void onRegister() override;
    void ownChooserClosed(const QString &name, int picked) override;
    void displayOwnFilters() override;
    void applyOwnFilters() override;

private:
    ContentAgendaFilter &agenda() const;

    QList<ContentAgendaFilter::Period> m_perioden;
};

} // namespace kelvaro
