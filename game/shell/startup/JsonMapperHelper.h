#pragma once

#include <any>
#include <stdexcept>
#include <typeinfo>

#include "engine/fields/Json.h"

namespace KF::Main {

/// The JSON of the shell's own records, through the object mapper.
struct JsonMapperHelper {
    template <class T>
    static std::string ToJson(const T& obj) {
        return Engine::ToJson(obj, Engine::JsonStyle::Mapper);
    }

    template <class T>
    static T ToObject(std::string_view json) {
        return Engine::FromJson<T>(json, Engine::JsonStyle::Mapper);
    }

    /// Not supported: the mapper needs the type when it is compiled.
    [[noreturn]] static std::any ToObject(const std::type_info& /*objectType*/, std::string_view /*json*/) {
        throw std::logic_error("ToObject(Type objectType, string json)");
    }
};

}  // namespace KF::Main
