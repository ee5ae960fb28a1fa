#pragma once

#include "vo/Fields.h"

namespace kelvaro {

/// The app's information text, as HTML.
struct InformatieKelvaroVO : record::Record
{
    QString informatie = QStringLiteral("");

    static const record::Type &type();
    QVariantMap toParamObject() const { return paramObject(*this, type().fields()); }
};

} // namespace kelvaro
