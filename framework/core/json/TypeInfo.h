#pragma once

#include <any>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"

namespace KF {

class TypeInfo;

/// An object whose methods can be called by name.
class Reflective : public Engine::Object {
public:
    virtual const TypeInfo& GetType() const = 0;
};

struct MethodInfo {
    std::string name;
    std::vector<std::type_index> parameters;
    /// Throws when the object or the arguments are not of the method's types. A result is dropped.
    std::function<void(Reflective&, std::span<const std::any>)> invoke;
};

/// What a class offers by name. It is listed by hand, once:
///
///     static const TypeInfo kType = TypeInfo(&Base::Type()).Method("Reset", &Counter::Reset);
class TypeInfo {
public:
    using Getter = std::function<std::any()>;

    explicit TypeInfo(const TypeInfo* base = nullptr) {
        if (!base) return;
        mMethods = base->mMethods;
        mStaticProperties = base->mStaticProperties;
    }

    template <class T, class Result, class... Params>
    TypeInfo& Method(std::string name, Result (T::*method)(Params...)) {
        const auto invoke = [method](Reflective& object, std::span<const std::any> args) {
            if (args.size() != sizeof...(Params)) throw std::bad_any_cast();
            [&]<size_t... I>(std::index_sequence<I...>) {
                (dynamic_cast<T&>(object).*method)(std::any_cast<Params>(args[I])...);
            }
            (std::index_sequence_for<Params...>());
        };
        // At the front, so that it hides an inherited one.
        mMethods.insert(mMethods.begin(), {std::move(name), {typeid(Params)...}, invoke});
        return *this;
    }

    TypeInfo& StaticMethod(const std::string& name, Getter call) {
        mStaticMethods[name] = std::move(call);
        return *this;
    }

    TypeInfo& StaticProperty(const std::string& name, Getter read) {
        mStaticProperties[name] = std::move(read);
        return *this;
    }

    std::span<const MethodInfo> Methods() const { return mMethods; }
    /// Both are empty for an unknown name.
    std::any CallStatic(std::string_view name) const { return Call(mStaticMethods, name); }
    std::any ReadStatic(std::string_view name) const { return Call(mStaticProperties, name); }

private:
    using Getters = Engine::OrderedMap<std::string, Getter>;

    static std::any Call(const Getters& getters, std::string_view name) {
        return getters.contains(name) ? getters.at(name)() : std::any();
    }

    std::vector<MethodInfo> mMethods;
    Getters mStaticMethods;
    Getters mStaticProperties;
};

}  // namespace KF
