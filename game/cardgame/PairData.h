#pragma once

#include <utility>

#include "engine/fields/Fields.h"

namespace KF::Main {

/// A key and its value as a record that can be stored.
template <class K, class V>
struct PairData {
    PairData() = default;
    PairData(K key, V value) : Key(std::move(key)), Value(std::move(value)) {}
    template <class First>
    PairData(const std::pair<First, V>& pair) : Key(pair.first), Value(pair.second) {}

    void ListFields(Engine::Fields& fields) {
        fields("Key", Key);
        fields("Value", Value);
    }

    K Key{};
    V Value{};
};

}  // namespace KF::Main
