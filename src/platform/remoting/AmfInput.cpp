/*
 * Hands out bytes from the front of a view while it keeps two budgets, weight and depth. Every
 * read goes through bytes, which checks the length before it moves on. The weight only grows, and
 * a resolved reference adds the whole weight and height that define recorded for its target.
 */
#include "platform/remoting/AmfInput.h"

#include <QDateTime>

#include <cmath>

using namespace Qt::StringLiterals;

namespace platform::amf {
namespace {

// Far above any honest answer, also one that repeats its texts by reference.
constexpr qint64 baseWeight = 16 << 20;
// An input of 1000 bytes may weigh 16777216 + 256000; the ceiling takes over from 4128768 bytes.
constexpr qint64 weightPerByte = 256;
constexpr qint64 weightCeiling = 1 << 30;

// The range of an ECMAScript date, on either side of 1970.
constexpr double maxMilliseconds = 8.64e15;

} // namespace

Input::Input(QByteArrayView bytes)
    : m_rest(bytes)
    , m_maxWeight(std::min(baseWeight + weightPerByte * bytes.size(), weightCeiling))
{
}

QByteArrayView Input::bytes(qint64 length)
{
    require(length);
    charge(length);
    // The result is a view into the caller's bytes, which must outlive it.
    return std::exchange(m_rest, m_rest.sliced(length)).first(length);
}

QString Input::text(qint64 length)
{
    return length == 0 ? u""_s : QString::fromUtf8(bytes(length));
}

bool Input::take(quint8 byte)
{
    if (m_rest.isEmpty() || quint8(m_rest.front()) != byte)
        return false;
    bytes(1);
    return true;
}

QVariant Input::date()
{
    const auto milliseconds = number<double>();
    // NaN and the infinities fail this test too, and give an invalid value.
    if (std::abs(milliseconds) <= maxMilliseconds)
        return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(milliseconds), Qt::UTC);
    return {};
}

void Input::require(qint64 length) const
{
    if (length > m_rest.size())
        throw FormatError("the data ends too early");
}

void Input::charge(qint64 size)
{
    m_weight += size;
    if (m_weight > m_maxWeight)
        throw FormatError("the data expands too far");
}

QVariant Input::resolve(const ReferenceTable &table, quint32 index)
{
    const Referable &referable = entry(table, index);
    charge(referable.weight);
    // At depth 10, a referenced value of height 3 counts as reaching depth 13.
    reach(m_depth + referable.height);
    return referable.value;
}

void Input::reach(int depth)
{
    if (depth > maxDepth)
        throw FormatError("the data is nested too deeply");
    // define derives the height of a value from this mark.
    m_deepest = std::max(m_deepest, depth);
}

} // namespace platform::amf
