#pragma once

#include <memory>
#include <string_view>

#include "app/procedure/Fsm.h"

namespace App {

/// The state machine that runs the procedures.
using ProcedureOwner = Fsm;

/// One stage of the program's flow. It moves on with `procedureOwner.ChangeState<Next>()`.
class ProcedureBase : public FsmState {
public:
    using Factory = std::unique_ptr<ProcedureBase> (*)();

    template <class T>
    static std::unique_ptr<ProcedureBase> Make() {
        return std::make_unique<T>();
    }

    /// Lets the scene name a class; written as `APP_PROCEDURE(ProcedureMain);` in its source file.
    static bool Register(std::string_view name, Factory factory);
    /// Null for a name that no class has.
    static Factory FactoryOf(std::string_view name);
};

}  // namespace App

#define APP_PROCEDURE(Class)                                \
    [[maybe_unused]] static const bool kRegistered##Class = \
        ::App::ProcedureBase::Register(#Class, &::App::ProcedureBase::Make<Class>)
