/*
 * Ends scans, reads the QR code in an image and chooses between picture and camera. cancel() and
 * finish() share m_ended: whichever comes first settles the scan, and the other then does nothing.
 * The scanners take a null text from decodeQrCode to mean that the image holds no code.
 */
#include "platform/scanner/QrScanner.h"

#include "platform/scanner/CameraScanning.h"
#include "platform/scanner/PictureScanning.h"

// The reader's texts as UTF-8.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <QImage>

namespace platform {

void QrScanner::cancel()
{
    if (std::exchange(m_ended, true))
        return;
    stop();
    Q_EMIT cancelled();
}

void QrScanner::finish(const QString &text)
{
    if (std::exchange(m_ended, true))
        return;
    stop();
    Q_EMIT scanned(text);
}

QString decodeQrCode(const QImage &picture)
{
    if (picture.isNull())
        return {};
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    // QImage pads its rows to 4 bytes, so a grey picture 101 pixels wide has 104 bytes per line.
    // The view only points into `grey`, which must outlive it.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                                ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? QString::fromStdString(result.text()) : QString();
}

std::unique_ptr<QrScanning> makeQrScanning(const QString &pictureFile)
{
    if (!pictureFile.isEmpty())
        return std::make_unique<PictureScanning>(pictureFile);
    return std::make_unique<CameraScanning>();
}

} // namespace platform
