#pragma once

#include "views/shell/PopupMediator.h"

#include <QDate>

namespace kelvaro {

/// A date popup of the dates screen: a spinner of day, month and year that goes back no further
/// than the day on which it was opened. It keeps its selection from one opening to the next.
class PopupSelectDateMediator : public kelvaro::PopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(QString dag READ dag NOTIFY dateChanged)
    Q_PROPERTY(QString maand READ maand NOTIFY dateChanged)
    Q_PROPERTY(QString jaar READ jaar NOTIFY dateChanged)
    /// The selection is the earliest day that may be chosen.
    Q_PROPERTY(bool earliest READ isEarliest NOTIFY dateChanged)

public:
    using PopupMediator::PopupMediator;

    const QDate &date() const { return m_date; }
    QString dag() const;
    QString maand() const;
    QString jaar() const;
    bool isEarliest() const { return m_date <= m_minimum; }

    Q_INVOKABLE void stepDag(int days) { setDate(m_date.addDays(days)); }
    /// A day that the month lacks becomes its last.
    Q_INVOKABLE void stepMaand(int months) { setDate(m_date.addMonths(months)); }
    Q_INVOKABLE void stepJaar(int years) { setDate(m_date.addYears(years)); }
    /// Hands the selection on, and closes.
    Q_INVOKABLE void select();

Q_SIGNALS:
    void dateChanged();
    void picked(const QDate &date);

protected:
    void onOpen() override;

private:
    void setDate(const QDate &date);

    QDate m_date;
    QDate m_minimum;
};

// One for each field, so that each has its own popup.
struct PopupSelectDateVanafMediator final : PopupSelectDateMediator
{
    using PopupSelectDateMediator::PopupSelectDateMediator;
};

struct PopupSelectDateTotEnMetMediator final : PopupSelectDateMediator
{
    using PopupSelectDateMediator::PopupSelectDateMediator;
};

} // namespace kelvaro
