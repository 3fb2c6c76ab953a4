#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/fields/Fields.h"

namespace KF {

/// A map that is filled from a stored list of keys and one of values. The lists stay the stored form: changes made to
/// the map while the game runs are not written back.
template <class K, class V>
class SerializableDictionary : public Engine::OrderedMap<K, V> {
public:
    void ListFields(Engine::Fields& fields) {
        fields("keys", keys);
        fields("values", values);
        if (!fields.IsReading()) return;
        this->clear();
        for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) (*this)[keys[i]] = values[i];
    }

private:
    std::vector<K> keys;
    std::vector<V> values;
};

}  // namespace KF
