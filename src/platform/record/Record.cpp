#include "platform/record/Record.h"

namespace platform::record {

Type::Type(const char *name, const Type *base, const QList<Field> &fields, Factory create)
    : m_name(QString::fromLatin1(name))
    , m_fields(base ? base->fields() + fields : fields)
    , m_create(std::move(create))
{
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        m_positions.insert(m_fields.at(i).name(), i);
}

const Field *Type::field(const QString &name) const
{
    const auto found = m_positions.constFind(name);
    return found == m_positions.cend() ? nullptr : &m_fields.at(*found);
}

} // namespace platform::record
