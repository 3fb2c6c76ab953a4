#pragma once

#include <vector>

#include "engine/core/PerRun.h"

namespace KF {

/// Scratch lists that keep their memory between uses: `auto list = ListPool::Spawn<int>(); ...
/// ListPool::Despawn(list);`
class ListPool {
public:
    /// Empty: the list despawned last, or a new one.
    template <class T>
    static std::vector<T> Spawn() {
        auto& idle = Pool<T>();
        if (idle.empty()) return {};
        std::vector<T> list = std::move(idle.back());
        idle.pop_back();
        return list;
    }

    /// Takes the list's memory and leaves it empty.
    template <class T>
    static void Despawn(std::vector<T>& list) {
        Pool<T>().emplace_back(std::move(list)).clear();
    }

    /// Frees the idle lists.
    template <class T>
    static void Recycle() {
        Pool<T>().clear();
    }

    /// Of idle lists.
    template <class T>
    static int Count() {
        return static_cast<int>(Pool<T>().size());
    }

private:
    template <class T>
    struct Idle {
        std::vector<std::vector<T>> lists;
    };

    template <class T>
    static std::vector<std::vector<T>>& Pool() {
        return Engine::PerRun<Idle<T>>().lists;
    }
};

}  // namespace KF
