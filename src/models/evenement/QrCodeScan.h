#pragma once

#include "framework/Actor.h"

#include <QString>

#include <functional>
#include <memory>

namespace platform {
class QrScanner;
class QrScanning;
} // namespace platform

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

    static constexpr QLatin1String PROMPT{"plaats een QR-code in de rechthoek om te scannen"};
    static constexpr QLatin1String BUTTON_OK{"OK"};
    static constexpr QLatin1String BUTTON_OPNIEUW{"OPNIEUW"};
    static constexpr QLatin1String BUTTON_ANNULEREN{"ANNULEREN"};

    explicit QrCodeScan(framework::Injector &injector);
    ~QrCodeScan() override;

    bool isSupported() const;
    /// Opens a new scanner, when the device can scan, and judges what it scans; `onScanned`
    /// follows a scanned text before its verdict, `onCancelled` the visitor giving up. Without
    /// scanning nothing happens.
    void scan(EvenementManager &manager, Verdict onVerdict, std::function<void()> onCancelled,
              std::function<void()> onScanned = {});
    /// Judges a scanned text.
    void start(EvenementManager &manager, const QString &scanned, Verdict onVerdict);
    /// Drops the scan; no verdict follows.
    void cancel();

    bool isBusy() const { return bool(m_onVerdict); }

private:
    void lookUp(quint32 contentId);
    void onListing(const ContentEvenementCollectedEvent &event);
    void onAnswer(const VermeldingQrCodeLoadedEvent &event);

    platform::QrScanning &m_scanning;
    std::unique_ptr<platform::QrScanner> m_scanner;
    EvenementManager *m_manager = nullptr;
    QString m_scanned;
    quint32 m_contentId = 0;
    Verdict m_onVerdict;
};

} // namespace kelvaro
