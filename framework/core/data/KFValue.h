/*
 * Small records that pair an error number with a value, a key and value, or a list. Each derived
 * ListFields calls the base's first, so the error is read and written along with the payload.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/fields/Fields.h"

namespace KF {

/// The base of the small payload records of replies.
struct KFValue {
    int mError = 0;

    int Error() const { return mError; }
    void SetError(int error) { mError = error; }
    void ListFields(Engine::Fields& fields) { fields("mError", mError); }
};

template <class T>
struct KFSingleValue : KFValue {
    T mValue{};

    KFSingleValue() = default;
    explicit KFSingleValue(T value) : mValue(std::move(value)) {}

    const T& Value() const { return mValue; }
    // Hides the base's function and does not override it, as neither is virtual. Called through a
    // KFValue reference, only the error would be listed, so code that stores a record must know
    // its full type.
    void ListFields(Engine::Fields& fields) {
        KFValue::ListFields(fields);
        fields("mValue", mValue);
    }
};

using KFIntValue = KFSingleValue<int>;
using KFFloatValue = KFSingleValue<float>;
using KFStringValue = KFSingleValue<std::string>;

template <class K, class V>
struct KFKeyValue : KFValue {
    K mKey{};
    V mValue{};

    KFKeyValue() = default;
    KFKeyValue(K key, V value) : mKey(std::move(key)), mValue(std::move(value)) {}

    const K& Key() const { return mKey; }
    const V& Value() const { return mValue; }
    void ListFields(Engine::Fields& fields) {
        KFValue::ListFields(fields);
        fields("mKey", mKey);
        fields("mValue", mValue);
    }
};

// A list payload with a type number beside it, which the list constructor leaves at 0.
template <class T>
struct KFArray : KFValue {
    int mType = 0;
    std::vector<T> mValue;

    KFArray() = default;
    explicit KFArray(std::vector<T> list) : mValue(std::move(list)) {}

    int Type() const { return mType; }
    const std::vector<T>& Value() const { return mValue; }
    int Count() const { return static_cast<int>(mValue.size()); }
    // Checked: with three items, index 3 throws std::out_of_range, and so does -1, which turns
    // into a huge unsigned place.
    const T& operator[](int index) const { return mValue.at(index); }
    void ListFields(Engine::Fields& fields) {
        KFValue::ListFields(fields);
        fields("mType", mType);
        fields("mValue", mValue);
    }
};

}  // namespace KF
