#pragma once

#include "platform/remoting/AmfFormat.h"

#include <QByteArrayView>
#include <QVariant>
#include <QtEndian>

#include <algorithm>
#include <vector>

namespace platform::amf {

/// A position in untrusted bytes, and the limits on what may be made of them. Every member throws
/// FormatError rather than pass the end or a limit.
///
/// A reference costs two bytes and can stand for a value of any size and depth. The limits
/// therefore count the values as if every reference were written out, which is what code that
/// walks, stores or destroys them meets.
class Input
{
public:
    static constexpr int maxDepth = 64;

    /// A value that a later reference may name. It is null until it has been read in full, so a
    /// cycle ends in null.
    struct Referable
    {
        QVariant value;
        qint64 weight = 0;
        int height = 0;
    };
    using ReferenceTable = std::vector<Referable>;

    explicit Input(QByteArrayView bytes);

    template<typename Number>
    Number number()
    {
        return qFromBigEndian<Number>(bytes(sizeof(Number)).data());
    }
    QByteArrayView bytes(qint64 length);
    /// Never a null text.
    QString text(qint64 length);
    /// A text behind its length in 16 bits.
    QString shortText() { return text(number<quint16>()); }
    /// Takes the next byte if it is `byte`.
    bool take(quint8 byte);
    QVariant date();

    /// Checks that at least `length` bytes are left.
    void require(qint64 length) const;
    /// Counts about `size` bytes of decoded data against the limit.
    void charge(qint64 size);
    void chargeValue() { charge(valueWeight); }

    template<typename Read>
    QVariantList list(qint64 count, Read readElement)
    {
        require(count);
        QVariantList elements;
        // The count is only a claim: past this size the list grows with what is really there.
        elements.reserve(std::min<qint64>(count, 256));
        while (elements.size() < count)
            elements.append(readElement());
        return elements;
    }

    /// Reads a value one level down, and enters it in `table`.
    template<typename Read>
    QVariant define(ReferenceTable &table, Read read)
    {
        const auto index = table.size();
        table.emplace_back();
        const qint64 weightBefore = m_weight;
        const int deepestBefore = std::exchange(m_deepest, 0);

        reach(++m_depth);
        QVariant value = read();
        --m_depth;

        table[index] = {value, m_weight - weightBefore, m_deepest - m_depth};
        reach(deepestBefore);
        return value;
    }

    QVariant resolve(const ReferenceTable &table, quint32 index);

    template<typename Table>
    static auto &entry(Table &table, quint32 index)
    {
        if (index >= table.size())
            throw FormatError("reference to nothing");
        return table[index];
    }

private:
    static constexpr qint64 valueWeight = 128;

    void reach(int depth);

    QByteArrayView m_rest;
    qint64 m_maxWeight;
    qint64 m_weight = 0;
    int m_depth = 0;
    int m_deepest = 0;
};

} // namespace platform::amf
