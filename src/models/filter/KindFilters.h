#pragma once

#include "models/filter/ContentFilter.h"
#include "vo/Vo.h"

namespace kelvaro {

struct VerhuurtypeVO;

class ContentOvernachtenFilter final : public ContentFilter
{
public:
    using ContentFilter::ContentFilter;

    /// " (Last Minutes)" behind the label when the switch is on.
    QString getCurrentFilterInfoLabel1() const override;
    /// The rental type's name.
    QString getCurrentFilterInfoLabel3() const override;

    const QString &lastMinute() const { return m_lastminute; }
    void setLastMinute(const QString &value) { m_lastminute = value; }
    bool isLastMinute() const { return m_lastminute == JA; }

    const std::shared_ptr<VerhuurtypeVO> &verhuurtype() const { return m_verhuurtype; }
    void setVerhuurtype(const std::shared_ptr<VerhuurtypeVO> &value) { m_verhuurtype = value; }
    /// "CODE_GEEN_KEUZE" without a rental type.
    QString verhuurtypeCode() const;

private:
    QString m_lastminute = NEE;
    std::shared_ptr<VerhuurtypeVO> m_verhuurtype;
};

/// A kind whose list can show its offers only.
class ContentAanbiedingFilter : public ContentFilter
{
public:
    using ContentFilter::ContentFilter;

    /// " (Voordeel)" behind the label when the switch is on.
    QString getCurrentFilterInfoLabel1() const override;

    const QString &aanbieding() const { return m_aanbieding; }
    void setAanbieding(const QString &value) { m_aanbieding = value; }
    bool isAanbieding() const { return m_aanbieding == JA; }

private:
    QString m_aanbieding = NEE;
};

// One class each, because each kind has one filter of its own for the run.
class ContentEtenEnDrinkenFilter final : public ContentAanbiedingFilter
{
public:
    using ContentAanbiedingFilter::ContentAanbiedingFilter;
};
class ContentBedrijvenFilter final : public ContentAanbiedingFilter
{
public:
    using ContentAanbiedingFilter::ContentAanbiedingFilter;
};
class ContentWinkelenFilter final : public ContentAanbiedingFilter
{
public:
    using ContentAanbiedingFilter::ContentAanbiedingFilter;
};
class ContentActiviteitenFilter final : public ContentFilter
{
public:
    using ContentFilter::ContentFilter;
};
class ContentHulpdienstenFilter final : public ContentFilter
{
public:
    using ContentFilter::ContentFilter;
};
class ContentOverVorlaFilter final : public ContentFilter
{
public:
    using ContentFilter::ContentFilter;
};

/// The list of the last search's results.
class ContentZoekResultatenFilter final : public ContentFilter
{
public:
    using ContentFilter::ContentFilter;

    /// The search text between double quotes; empty before the first search.
    QString getCurrentFilterInfoLabel2() const override;
};

} // namespace kelvaro
