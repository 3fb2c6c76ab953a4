/*
 * Keeps key and value pairs in one vector, so iteration follows insertion. Look-up, removal and
 * indexing all scan it by key equality, so a key needs neither a hash nor an ordering.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// A map that keeps its entries in insertion order. Look-ups are linear: it is meant for up to a few hundred.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    // The entries are taken as they stand: of two with the same key, look-ups find the first, and
    // erase removes both.
    OrderedMap(std::initializer_list<value_type> entries) : mEntries(entries) {}

    auto begin() { return mEntries.begin(); }
    auto end() { return mEntries.end(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }
    size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }
    void clear() { mEntries.clear(); }

    // The key may be of any type that compares with Key, so a std::string key can be found by a
    // string_view without a copy.
    auto find(const auto& key) { return std::find_if(begin(), end(), HasKey(key)); }
    auto find(const auto& key) const { return std::find_if(begin(), end(), HasKey(key)); }
    bool contains(const auto& key) const { return find(key) != end(); }
    size_t erase(const auto& key) { return std::erase_if(mEntries, HasKey(key)); }

    // The cast only takes back the const added on this line.
    Value& at(const auto& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const auto& key) const {
        const auto entry = find(key);
        if (entry == end()) throw std::out_of_range("The key is not in the map.");
        return entry->second;
    }

    // A missing key is appended with a value-initialised Value. That can move the entries, so
    // references and iterators taken earlier may no longer hold.
    Value& operator[](const Key& key) {
        const auto entry = find(key);
        return entry != end() ? entry->second : mEntries.emplace_back(key, Value()).second;
    }

    // Order counts: the same entries inserted in another order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    // The predicate refers to the key rather than copying it, so it must not outlive the call that
    // made it.
    static auto HasKey(const auto& key) {
        return [&key](const value_type& entry) { return entry.first == key; };
    }

    std::vector<value_type> mEntries;
};

}  // namespace Engine
