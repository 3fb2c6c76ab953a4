#pragma once

#include <memory>
#include <vector>

#include "engine/core/PerRun.h"

namespace App {

/// A record that the reference pool hands out again and again.
class Reference {
public:
    virtual ~Reference() = default;

    /// Called as the record goes back to the pool.
    virtual void Clear() = 0;
};

struct ReturnToPool {
    void (*release)(Reference*) = nullptr;
    void operator()(Reference* reference) const { release(reference); }
};

/// A record on loan, which goes back when this is dropped. It converts to a shared_ptr, as a payload needs.
template <class T>
using Pooled = std::unique_ptr<T, ReturnToPool>;

/// Keeps the records of each class that are not in use, so that a steady stream of them allocates nothing.
class ReferencePool {
public:
    template <class T>
    static Pooled<T> Acquire() {
        auto& idle = Engine::PerRun<Idle<T>>().records;
        if (idle.empty()) idle.push_back(std::make_unique<T>());
        Pooled<T> record(idle.back().release(), {&Release<T>});
        idle.pop_back();
        return record;
    }

private:
    template <class T>
    struct Idle {
        std::vector<std::unique_ptr<T>> records;
    };

    template <class T>
    static void Release(Reference* reference) {
        std::unique_ptr<T> record(static_cast<T*>(reference));
        reference->Clear();
        Engine::PerRun<Idle<T>>().records.push_back(std::move(record));
    }
};

}  // namespace App
