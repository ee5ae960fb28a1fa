#pragma once

#include <QImage>

namespace demo {

/// A black-on-white QR code of `text`, with its quiet zone.
QImage qrCodePicture(const QString &text);

} // namespace demo
