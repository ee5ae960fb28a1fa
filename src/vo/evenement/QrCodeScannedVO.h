#pragma once

#include "vo/Fields.h"

namespace kelvaro {

/// One scan of a discount code, as the server keeps it.
struct QrCodeScannedVO : record::Record
{
    /// Neither stored nor sent.
    bool nieuw = false;
    quint32 qr_code_scanned_id = 0;
    QString qr_code = QStringLiteral("");
    /// The listing's content_id.
    quint32 deelnemer_id = 0;
    QString tijdstip = QStringLiteral("");

    static const record::Type &type()
    {
        using R = QrCodeScannedVO;
        static const auto type =
            record::Type::of<R>("QrCodeScannedVO", {{"qr_code_scanned_id", &R::qr_code_scanned_id},
                                                    {"qr_code", &R::qr_code},
                                                    {"deelnemer_id", &R::deelnemer_id},
                                                    {"tijdstip", &R::tijdstip}});
        return type;
    }
    /// Nothing calls it.
    QVariantMap toParamObject() const { return paramObject(*this, type().fields()); }
};

} // namespace kelvaro
