/*
 * Builds objects on demand from rules kept by type, and owns what the factories return.
 */
#include "framework/Injector.h"

#include "framework/WiringError.h"

#include <QScopedValueRollback>

namespace framework {

Injector::~Injector()
{
    // Popped from the back because a vector does not promise the order in which it destroys its
    // elements.
    while (!m_owned.empty())
        m_owned.pop_back();
}

void Injector::addRule(TypeId type, Rule rule)
{
    if (!m_rules.emplace(type, std::move(rule)).second)
        throw WiringError("Registered twice", type.name());
}

void *Injector::resolve(TypeId type)
{
    const auto found = m_rules.find(type);
    if (found == m_rules.end())
        throw WiringError("Not registered", type.name());

    Rule &rule = found->second;
    if (rule.instance)
        return rule.instance;
    if (rule.underConstruction)
        throw WiringError("Needs itself to be built", type.name());

    // The flag is cleared even if the factory throws, so a later request can try again.
    const QScopedValueRollback building(rule.underConstruction, true);
    void *object = m_owned.emplace_back(rule.factory()).get();
    if (!rule.fresh)
        rule.instance = object;
    return object;
}

} // namespace framework
