#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/fields/Json.h"

namespace KF {

/// Makes objects from a type, from JSON text, or from the name of a class that has been registered.
class ClassFactory {
public:
    using Arguments = std::vector<std::any>;
    using Maker = std::function<std::any(const Arguments&)>;

    template <class T, class... Args>
    static std::shared_ptr<T> GetClass(Args&&... args) {
        return std::make_shared<T>(std::forward<Args>(args)...);
    }

    template <class T>
    static T GetClassByJsonMapper(std::string_view data) {
        return Engine::FromJson<T>(data, Engine::JsonStyle::Mapper);
    }

    /// `data` is JSON text for the JSON utility, not a name.
    template <class T>
    static T GetClassByName(std::string_view data) {
        return Engine::FromJson<T>(data, Engine::JsonStyle::Utility);
    }

    /// A shared_ptr to a new object of the class "KF.<name>". Throws std::invalid_argument when no such class has a
    /// constructor for that many arguments, and std::bad_any_cast when one is of another type.
    static std::any GetClassByName(std::string_view name, const Arguments& args = {});

    /// Offers the constructor T(Params...) under a name such as "KF.KFIntValue", for the rest of the run.
    template <class T, class... Params>
    static void Register(std::string_view qualifiedName) {
        AddMaker(qualifiedName, sizeof...(Params), [](const Arguments& args) {
            return Construct<T, Params...>(args, std::index_sequence_for<Params...>());
        });
    }

private:
    template <class T, class... Params, size_t... Index>
    static std::any Construct([[maybe_unused]] const Arguments& args, std::index_sequence<Index...>) {
        return std::make_shared<T>(std::any_cast<Params>(args[Index])...);
    }

    static void AddMaker(std::string_view qualifiedName, size_t argumentCount, Maker maker);
};

}  // namespace KF
