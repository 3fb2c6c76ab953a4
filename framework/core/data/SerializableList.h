/*
 * Wraps a vector with int indexes and stores it as one field. Insert, the removals by place and
 * CopyTo pass through CheckRange before they touch anything, so a refused call leaves the list and
 * the target unchanged.
 */
#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/fields/Fields.h"

namespace KF {

/// A list that is stored as a record, `{"list": [...]}`. An index outside it throws std::out_of_range.
template <class T>
class SerializableList {
public:
    SerializableList() = default;
    explicit SerializableList(std::vector<T> collection) : list(std::move(collection)) {}
    // Reserves memory only; Count is still 0 afterwards.
    explicit SerializableList(int capacity) { list.reserve(capacity); }

    T& operator[](int index) { return list.at(index); }
    const T& operator[](int index) const { return list.at(index); }
    int Count() const { return static_cast<int>(list.size()); }
    bool IsReadOnly() const { return false; }
    // Iterators are constant, so a loop can read the items but not replace them; the index
    // operator can.
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    /// -1 when it is not there.
    int IndexOf(const T& item) const {
        const auto found = std::ranges::find(list, item);
        return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
    }
    void CopyTo(std::span<T> array, int arrayIndex) const {
        // The range is checked against the target: three items fit into a span of five at index 2,
        // but not at 3.
        CheckRange(arrayIndex, Count(), static_cast<int>(array.size()));
        std::ranges::copy(list, array.begin() + arrayIndex);
    }

    void Add(T item) { list.push_back(std::move(item)); }
    void Insert(int index, T item) {
        // A count of 0 lets the index equal Count, which appends.
        CheckRange(index, 0, Count());
        list.insert(list.begin() + index, std::move(item));
    }
    /// The first that is equal. False when there is none.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    // With a count of 1 the index must be below Count, so an empty list always throws.
    void RemoveAt(int index) { RemoveRange(index, 1); }
    void RemoveRange(int index, int count) {
        CheckRange(index, count, Count());
        list.erase(list.begin() + index, list.begin() + index + count);
    }
    void Clear() { list.clear(); }

    void ListFields(Engine::Fields& fields) { fields("list", list); }

private:
    static void CheckRange(int index, int count, int size) {
        // Subtracting avoids the overflow that index + count could have. For size 5 and index 2,
        // any count above 3 is refused, even the largest int.
        if (index < 0 || count < 0 || count > size - index) throw std::out_of_range("The range is outside the list.");
    }

    std::vector<T> list;
};

}  // namespace KF
