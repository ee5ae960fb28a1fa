#pragma once

#include "framework/Actor.h"

#include <functional>

namespace kelvaro {

class EvenementManager;
struct ContentEvenementCollectedEvent;
struct VermeldingQrCodeLoadedEvent;

/// One scanned text, from the scan to its verdict: it is looked up once, against the listing of
/// the event's current slide (waiting for that listing when it has not come yet), and recorded at
/// most once. Later listings and answers are not for it. Starting again begins another scan.
class QrCodeScan : public framework::Actor
{
public:
    /// Whether the code is that of the slide's listing.
    using Verdict = std::function<void(bool recognised)>;

    using Actor::Actor;

    void start(EvenementManager &manager, const QString &scanned, Verdict onVerdict);
    /// Drops the scan; no verdict follows.
    void cancel();

    bool isBusy() const { return bool(m_onVerdict); }

private:
    void lookUp(quint32 contentId);
    void onListing(const ContentEvenementCollectedEvent &event);
    void onAnswer(const VermeldingQrCodeLoadedEvent &event);

    EvenementManager *m_manager = nullptr;
    QString m_scanned;
    quint32 m_contentId = 0;
    Verdict m_onVerdict;
};

} // namespace kelvaro
