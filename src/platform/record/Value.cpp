/*
 * Converts between typed fields and QVariant in both directions. The numeric assign overloads go
 * through toNumber, which keeps three outcomes apart: a number, NaN for a text without one, and no
 * result for other types. The valueOf overloads turn absent states back into an invalid QVariant.
 */
#include "platform/record/Value.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace platform::record {
namespace {

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

/// NaN for a text that holds no number; none for a value that is neither number nor text.
std::optional<double> toNumber(const QVariant &value)
{
    if (value.isNull())
        return 0;
    if (isNumber(value))
        return value.toDouble();
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;

    const QString text = value.toString().trimmed();
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok || text.isEmpty() ? number : std::numeric_limits<double>::quiet_NaN();
}

template<typename Integer>
bool assignInteger(Integer &field, const QVariant &value)
{
    using Limits = std::numeric_limits<Integer>;
    const auto number = toNumber(value);
    // Written so that NaN fails too.
    if (!number || !(*number >= Limits::min() && *number <= Limits::max()))
        return false;
    // Drops the fraction, so "3.7" becomes 3. The range test must come first, because casting a
    // double outside the integer's range is undefined.
    field = static_cast<Integer>(*number);
    return true;
}

} // namespace

bool assign(QString &field, const QVariant &value)
{
    if (value.isNull()) {
        field = QString();
    } else if (value.typeId() == QMetaType::Double) {
        // Writes no exponent and just the digits needed to read the same number back: 5.0 becomes
        // "5".
        field = QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    } else if (value.typeId() == QMetaType::QString || isNumber(value)) {
        const QString text = value.toString();
        // A valid QVariant can hold a null QString. It becomes an empty text here, so that only a
        // null QVariant makes the field absent.
        field = text.isNull() ? u""_s : text;
    } else {
        return false;
    }
    return true;
}

bool assign(QByteArray &field, const QVariant &value)
{
    // A picture that is not there also comes as an empty text.
    if (value.isNull() || value == QVariant(u""_s))
        field = QByteArray();
    else if (value.typeId() == QMetaType::QByteArray)
        field = value.toByteArray();
    else
        return false;
    return true;
}

bool assign(quint32 &field, const QVariant &value)
{
    return assignInteger(field, value);
}

bool assign(int &field, const QVariant &value)
{
    return assignInteger(field, value);
}

bool assign(double &field, const QVariant &value)
{
    const auto number = toNumber(value);
    // A refused value assigns the field to itself. A text without a number is accepted and stored
    // as NaN, which valueOf binds as NULL.
    field = number.value_or(field);
    return number.has_value();
}

bool assign(bool &field, const QVariant &value)
{
    if (!value.isNull() && !isNumber(value) && value.typeId() != QMetaType::QString)
        return false;
    field = value.toBool();
    return true;
}

QVariant valueOf(const QString &field)
{
    return field.isNull() ? QVariant() : QVariant(field);
}

QVariant valueOf(const QByteArray &field)
{
    return field.isNull() ? QVariant() : QVariant(field);
}

QVariant valueOf(quint32 field)
{
    // The signed 64-bit type holds the whole range, so 4294967295 stays positive.
    return qint64(field);
}

QVariant valueOf(int field)
{
    return field;
}

QVariant valueOf(double field)
{
    return std::isnan(field) ? QVariant() : QVariant(field);
}

QVariant valueOf(bool field)
{
    return field;
}

} // namespace platform::record
