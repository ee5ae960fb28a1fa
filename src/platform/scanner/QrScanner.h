#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace platform {

/// One scan of the device's QR-code scanner, from its opening to a cancel or a result. Make a
/// new one for every scan. Its texts are set before it opens.
class QrScanner : public QObject
{
    Q_OBJECT

public:
    struct Texts
    {
        QString prompt;
        QString accept;
        QString scanAgain;
        QString cancel;
    };

    void setTexts(const Texts &texts) { m_texts = texts; }
    const Texts &texts() const { return m_texts; }

    /// Starts looking; cancelled() or scanned() follows later, once.
    virtual void open() = 0;
    /// As the visitor's cancel: stops looking and sends cancelled(), unless it has ended already.
    void cancel();

Q_SIGNALS:
    void cancelled();
    void scanned(const QString &text);

protected:
    /// Sends the result, once, and ends the scan.
    void finish(const QString &text);
    bool hasEnded() const { return m_ended; }
    virtual void stop() {}

private:
    Texts m_texts;
    bool m_ended = false;
};

/// The device's scanning extension, which makes the scanners.
class QrScanning
{
public:
    virtual ~QrScanning() = default;

    virtual bool isSupported() const = 0;
    virtual std::unique_ptr<QrScanner> createScanner() = 0;
};

/// A picture's QR code, if it holds one; a null text otherwise.
QString decodeQrCode(const QImage &picture);

/// With a picture, scanning sees that picture; without, the camera, where the device has one.
std::unique_ptr<QrScanning> makeQrScanning(const QString &pictureFile);

} // namespace platform
