#pragma once

#include "messages/Section.h"
#include "views/shell/ScreenMediator.h"

namespace kelvaro {

class ContentAgendaFilter;
class ContentFilter;

/// What the six selection screens share: the filter of the current main category, the heading,
/// and the steps that end a path by applying the picks to the filter.
class ContentSelectieMediator : public kelvaro::ScreenMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    /// Empty where the screen's layout names it.
    Q_PROPERTY(QString titel MEMBER m_titel NOTIFY titelChanged)

public:
    using ScreenMediator::ScreenMediator;

    /// None for a main category that has no filter: the screen then offers and applies nothing.
    ContentFilter *filter() const { return m_filter; }
    /// None unless the current main category is the agenda.
    ContentAgendaFilter *agendaFilter() const;
    const QString &code() const;
    ApplicationModel &model() const { return m_model; }

    void open(Section section);
    /// Goes to the category's list first; then its filter takes the picks, and the agenda's the
    /// picked period, the filter bar is told and the list reloads.
    void applyChoice();
    /// The agenda's picked period: the classification levels and the location are dropped, the
    /// subcategory stays.
    void applyPeriode();

Q_SIGNALS:
    void titelChanged();

protected:
    void onRegister() override;
    /// Once the filter has been taken.
    virtual void onShow() {}
    void setTitel(const QString &titel);

private:
    void filterAdvertenties();

    ContentFilter *m_filter = nullptr;
    QString m_titel;
};

} // namespace kelvaro
