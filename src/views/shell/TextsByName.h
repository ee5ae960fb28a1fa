#pragma once

#include <QHash>
#include <QString>
#include <QtQml/qqml.h>

namespace kelvaro {

/// Texts that a view looks up by the name of the control that shows them.
struct TextsByName
{
    Q_GADGET
    QML_VALUE_TYPE(textsByName)

public:
    /// Empty for a name without a text.
    Q_INVOKABLE QString of(const QString &name) const { return byName.value(name); }

    QHash<QString, QString> byName;
};

} // namespace kelvaro
