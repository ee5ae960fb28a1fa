/*
 * Encodes a text as a QR code and returns it as a greyscale image that owns its pixels.
 */
#include "demo/island/pictures/QrCode.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace demo {

QImage qrCodePicture(const QString &text)
{
    constexpr int side = 480;
    const auto modules = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                             .setMargin(4)
                             .encode(text.toStdWString(), side, side);
    const auto pixels = ZXing::ToMatrix<uchar>(modules);
    // The rows are packed without padding, so their length is given; copy() is needed because
    // `pixels` ends with this function.
    return QImage(pixels.data(), pixels.width(), pixels.height(), pixels.width(),
                  QImage::Format_Grayscale8)
        .copy();
}

} // namespace demo
