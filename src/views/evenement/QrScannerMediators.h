#pragma once

#include "views/shell/PopupMediator.h"
#include "views/shell/ScreenMediator.h"

namespace kelvaro {

/// Explains the discount scan and leads to the scanner. Attached once per event screen, and so
/// probes the network once there: the recording of a scan reads that probe.
class PopupQrScannerMediator : public kelvaro::PopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")

public:
    using PopupMediator::PopupMediator;

    Q_INVOKABLE void scan();

protected:
    void onRegister() override;
};

/// Tells whether a scanned code gives the discount. It stays open until its own button closes it.
class PopupQrCodeScannedMediator : public kelvaro::PopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(QString message MEMBER m_message NOTIFY changed)

public:
    using PopupMediator::PopupMediator;

    static constexpr QLatin1String HERKEND{"\n\rDe QR-code is herkend.\n\nU heeft nu recht op uw "
                                           "korting.\nToon deze tekst aan uw aanbieder.\n"};
    static constexpr QLatin1String NIET_HERKEND{
        "\n\rDe QR-code is helaas niet herkend.\n\nU heeft geen recht op de korting."};

    void setMessage(const QString &message);

Q_SIGNALS:
    void changed();

private:
    QString m_message;
};

/// Drives the device's scanner over an empty screen. A scan or a cancel leads back to the event
/// screen at once; the verdict follows there, when the lookup has answered.
class QrScannerMediator : public kelvaro::ScreenMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")

public:
    using ScreenMediator::ScreenMediator;

protected:
    void onRegister() override;
    void onRemove() override;

private:
    /// Ends with this screen: a scanner still open then has nowhere to return to.
    std::shared_ptr<bool> m_attached = std::make_shared<bool>(true);
};

} // namespace kelvaro
