/*
 * Keeps the factories of procedures by class name, filled by APP_PROCEDURE during static
 * initialisation.
 */
#include "app/procedure/ProcedureBase.h"

#include <map>

namespace App {
namespace {

// Filled before main and never changed.
std::map<std::string_view, ProcedureBase::Factory>& ProcedureFactories() {
    // Built on first use, so that a Register from another source file finds it whatever the order
    // of initialisation.
    static std::map<std::string_view, ProcedureBase::Factory> factories;
    return factories;
}

}  // namespace

bool ProcedureBase::Register(std::string_view name, Factory factory) {
    // A taken name keeps its first factory. The map holds a view, so the name's characters must
    // last as long as the program, as a literal's do.
    return ProcedureFactories().emplace(name, factory).second;
}

ProcedureBase::Factory ProcedureBase::FactoryOf(std::string_view name) {
    const auto found = ProcedureFactories().find(name);
    return found != ProcedureFactories().end() ? found->second : nullptr;
}

}  // namespace App
