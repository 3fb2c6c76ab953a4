#pragma once

#include <typeinfo>
#include <vector>

#include "app/core/Manager.h"

namespace App {

enum class ShutdownType { None, Restart, Quit };

/// The registry of the scene's managers.
class Managers {
public:
    /// The manager that is a T; null when the scene has none.
    template <class T>
    static T* Find() {
        for (const Engine::Handle<Manager>& manager : All()) {
            if (auto* match = dynamic_cast<T*>(manager.Get())) return match;
        }
        return nullptr;
    }

    /// As Find, for a manager that must be there.
    template <class T>
    static T& Get() {
        T* manager = Find<T>();
        if (!manager) FailWithout(typeid(T));
        return *manager;
    }

    static void Register(Manager& manager);

    /// None shuts the managers down at once. Restart replaces the scene by a fresh start scene in the next frame.
    /// Quit asks the host to end the run, which gives everybody the chance to save first.
    static void Shutdown(ShutdownType type);

private:
    static std::vector<Engine::Handle<Manager>>& All();
    [[noreturn]] static void FailWithout(const std::type_info& manager);
};

}  // namespace App
