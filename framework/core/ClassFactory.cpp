/*
 * Makes objects by class name through a table of makers that lasts for the run. Register fills it
 * by way of AddMaker, which must happen before the name is asked for.
 */
#include "framework/core/ClassFactory.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/PerRun.h"

namespace KF {
namespace {

// The argument count is part of the key, so one class can offer a constructor for none and another
// for two.
struct ClassMakers {
    std::map<std::pair<std::string, size_t>, ClassFactory::Maker> byNameAndArity;
};

}  // namespace

std::any ClassFactory::GetClassByName(std::string_view name, const Arguments& args) {
    const std::string qualifiedName = fmt::format("KF.{}", name);
    const auto& makers = Engine::PerRun<ClassMakers>().byNameAndArity;
    const auto maker = makers.find({qualifiedName, args.size()});
    if (maker == makers.end()) {
        throw std::invalid_argument(fmt::format("No class '{}' takes {} arguments.", qualifiedName, args.size()));
    }
    return maker->second(args);
}

// Takes the name with its "KF." prefix, which GetClassByName adds by itself. Registering the same
// name and count again replaces the earlier maker.
void ClassFactory::AddMaker(std::string_view qualifiedName, size_t argumentCount, Maker maker) {
    Engine::PerRun<ClassMakers>().byNameAndArity[{std::string(qualifiedName), argumentCount}] = std::move(maker);
}

}  // namespace KF
