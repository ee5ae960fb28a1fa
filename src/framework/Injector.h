#pragma once

#include "framework/TypeId.h"

#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace framework {

/// Hands out the shared objects of an application by their type.
///
/// Objects are made at their first use and destroyed in the reverse order, so each one outlives
/// those that were built on it. Asking for a type without a registration throws WiringError.
class Injector
{
public:
    Injector() = default;
    ~Injector();
    Q_DISABLE_COPY_MOVE(Injector)

    /// Every injection of T gets `value`, which its owner keeps alive. Replaces an earlier value.
    template<typename T>
    void mapValue(T &value)
    {
        m_rules[TypeId::of<T>()] = {.instance = &value};
    }

    /// Every injection of T gets the one object that `factory` makes when T is first asked for.
    template<typename T>
    void mapSingleton(std::function<std::unique_ptr<T>()> factory)
    {
        addRule(TypeId::of<T>(), {.factory = std::move(factory)});
    }

    /// Every injection of T gets the same Implementation.
    template<typename T, typename Implementation = T>
    void mapSingleton()
    {
        mapSingleton<T>([this] { return instantiate<Implementation>(); });
    }

    /// Every injection of T gets an object of its own, which lives as long as the injector.
    template<typename T>
    void mapClass()
    {
        addRule(TypeId::of<T>(), {.factory = [this] { return instantiate<T>(); }, .fresh = true});
    }

    template<typename T>
    bool hasMapping() const
    {
        return m_rules.contains(TypeId::of<T>());
    }

    template<typename T>
    T &get()
    {
        return *static_cast<T *>(resolve(TypeId::of<T>()));
    }

    /// Makes an unregistered object with its injections. The caller owns it.
    template<typename T>
    std::unique_ptr<T> instantiate()
    {
        if constexpr (std::is_constructible_v<T, Injector &>)
            return std::make_unique<T>(*this);
        else
            return std::make_unique<T>();
    }

private:
    struct Rule
    {
        std::function<std::shared_ptr<void>()> factory;
        void *instance = nullptr;
        bool fresh = false;
        bool underConstruction = false;
    };

    void addRule(TypeId type, Rule rule);
    void *resolve(TypeId type);

    std::map<TypeId, Rule> m_rules;
    std::vector<std::shared_ptr<void>> m_owned;
};

} // namespace framework
