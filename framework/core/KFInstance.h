#pragma once

#include <exception>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"

namespace KF {

/// The base of a service: `class AdService : public KFInstance<AdService>`. The first use of Instance makes the one
/// object and runs its InitData, so services start in the order of their first use; all end with the run. A service
/// with a private constructor befriends this class.
template <class T>
class KFInstance : public Engine::Object {
public:
    /// When the start fails, this and every later use throws that failure.
    static T& Instance() {
        Slot& slot = Engine::PerRun<Slot>();
        if (!slot.m_instance && !slot.failure) Start(slot);
        if (slot.failure) std::rethrow_exception(slot.failure);
        return *slot.m_instance;
    }

    /// Asks without starting the service. True from the beginning of InitData.
    static bool HasStarted() {
        const Slot& slot = Engine::PerRun<Slot>();
        return slot.m_instance && !slot.failure;
    }

    /// May use Instance, its own and those of other services.
    virtual void InitData() {}
    virtual void DoDestroy() {}

private:
    struct Slot {
        std::unique_ptr<T> m_instance;
        std::exception_ptr failure;
    };

    static void Start(Slot& slot) {
        try {
            slot.m_instance.reset(new T());
            static_cast<KFInstance&>(*slot.m_instance).InitData();
        } catch (...) {
            slot.failure = std::current_exception();
        }
    }
};

/// One T for the run, made on first use, without a start-up hook.
template <class T>
class Singleton {
public:
    static T& Instance() { return Engine::PerRun<T>(); }
};

}  // namespace KF
