/*
 * Gives typed access to maps whose values are loosely typed. Every read goes through objectValue,
 * which turns a null map, a missing key or a null value into one null LooseValue, and
 * ObjectConvert then converts it or supplies the default. The list and map readers pass that value
 * on to ConvertItems, ConvertRows or ConvertEntries, which take the element converter as a
 * template argument. MapOf lets all of them accept a map or a pointer to one. A value that is
 * present but cannot be converted throws instead of giving the default.
 */
#pragma once

#include <stdexcept>

#include "framework/core/json/ListConvert.h"
#include "framework/core/text/Parse.h"

/// Reads what a map holds under a key, as ObjectConvert does. A dictionary is a map of any kind, or a pointer to one.
/// A null dictionary, a missing key and a null value all give the default.
namespace KF::DictionaryConvert {

/// The map itself, whichever way it was given; null for a null pointer.
auto* MapOf(auto& dictionary) {
    // A pointer, raw or smart, can be dereferenced and a map cannot, which is how the two are told
    // apart. to_address reads the pointer without dereferencing it, so null stays null.
    if constexpr (requires { *dictionary; }) {
        return std::to_address(dictionary);
    } else {
        return &dictionary;
    }
}

bool containsKey(const auto& dictionary, const auto& key) {
    // The null test has to come first, as contains would otherwise be called through a null
    // pointer.
    return MapOf(dictionary) && MapOf(dictionary)->contains(key);
}

// Null counts as empty, so a false result also means that MapOf may be dereferenced.
bool isEmpty(const auto& dictionary) {
    return !MapOf(dictionary) || MapOf(dictionary)->empty();
}

LooseValue objectValue(const auto& dictionary, const auto& key, const LooseValue& defaultValue = {}) {
    if (!containsKey(dictionary, key)) return defaultValue;
    // Wraps the value of a typed map in a LooseValue, so that the converters need to handle one
    // type only. A ListRef or MapRef is copied as a reference and still points to the data in the
    // map.
    const LooseValue value = MapOf(dictionary)->find(key)->second;
    return ObjectConvert::isNull(value) ? defaultValue : value;
}

// The default goes to the converter, not to objectValue, because a null result makes toInt return
// it. With a default of 5 a missing key gives 5, while a stored text "7" gives 7. The other scalar
// and shape readers below work the same way.
int intValue(const auto& dictionary, const auto& key, int defaultValue = 0) {
    return ObjectConvert::toInt(objectValue(dictionary, key), defaultValue);
}

int64_t longValue(const auto& dictionary, const auto& key, int64_t defaultValue = 0) {
    return ObjectConvert::toLong(objectValue(dictionary, key), defaultValue);
}

float floatValue(const auto& dictionary, const auto& key, float defaultValue = 0) {
    return ObjectConvert::toFloat(objectValue(dictionary, key), defaultValue);
}

double doubleValue(const auto& dictionary, const auto& key, double defaultValue = 0) {
    return ObjectConvert::toDouble(objectValue(dictionary, key), defaultValue);
}

bool boolValue(const auto& dictionary, const auto& key, bool defaultValue = false) {
    return ObjectConvert::toBool(objectValue(dictionary, key), defaultValue);
}

std::string stringValue(const auto& dictionary, const auto& key, std::string_view defaultValue = {}) {
    return ObjectConvert::toString(objectValue(dictionary, key), defaultValue);
}

Engine::Vec2 vector2Value(const auto& dictionary, const auto& key, Engine::Vec2 defaultValue = {}) {
    return ObjectConvert::toVector2(objectValue(dictionary, key), defaultValue);
}

Engine::Vec3 vector3Value(const auto& dictionary, const auto& key, Engine::Vec3 defaultValue = {}) {
    return ObjectConvert::toVector3(objectValue(dictionary, key), defaultValue);
}

Engine::Vec4 vector4Value(const auto& dictionary, const auto& key, Engine::Vec4 defaultValue = {}) {
    return ObjectConvert::toVector4(objectValue(dictionary, key), defaultValue);
}

Engine::Rect rectValue(const auto& dictionary, const auto& key, Engine::Rect defaultValue = {}) {
    return ObjectConvert::toRect(objectValue(dictionary, key), defaultValue);
}

// type_identity_t keeps the default out of the deduction of T, so a plain nullptr can be passed
// for it.
template <class T = LooseValue>
MapRef<T> dictionaryValue(const auto& dictionary, const auto& key,
                          std::type_identity_t<MapRef<T>> defaultValue = nullptr) {
    return ObjectConvert::toDictionary<T>(objectValue(dictionary, key), defaultValue);
}

template <class T = LooseValue>
ListRef<T> listValue(const auto& dictionary, const auto& key, std::type_identity_t<ListRef<T>> defaultValue = nullptr) {
    return ObjectConvert::toList<T>(objectValue(dictionary, key), defaultValue);
}

/// From a list [x, y].
Engine::Vec2 vector2ListValue(const auto& dictionary, const auto& key, Engine::Vec2 defaultValue = {}) {
    // The default applies only when there is no list at all. A short list is filled up with zeros:
    // [3] gives (3, 0).
    const ListRef<> list = listValue(dictionary, key);
    return list ? Engine::Vec2(ListConvert::floatValue(list, 0), ListConvert::floatValue(list, 1)) : defaultValue;
}

// A missing key and a stored false both give false; use containsKey to tell them apart.
bool tryGetBoolValue(const auto& dictionary, const auto& key) {
    return boolValue(dictionary, key);
}

/// Converts every element of a list; anything else gives an empty list.
template <auto convert>
auto ConvertItems(const LooseValue& value) {
    // The element type is whatever the converter returns. The `{}` is the converter's default, so
    // null elements stay in place as zero or an empty text: [1, null, "3"] read with toInt gives
    // [1, 0, 3].
    std::vector<decltype(convert(value, {}))> items;
    if (const ListRef<> list = ObjectConvert::toList(value)) {
        for (const LooseValue& item : *list) items.push_back(convert(item, {}));
    }
    return items;
}

/// Converts a list of lists. Throws a FormatError for a row that is no list.
template <auto convert>
auto ConvertRows(const LooseValue& value) {
    // The unused second parameter is there because ConvertItems calls every converter with a value
    // and `{}`.
    constexpr auto convertRow = [](const LooseValue& row, std::nullptr_t) {
        // Without this check ConvertItems would quietly turn such a row into an empty one.
        if (!ObjectConvert::toList(row)) throw FormatError("row", "a list");
        return ConvertItems<convert>(row);
    };
    return ConvertItems<convertRow>(value);
}

/// Converts every value of a map, and reads its keys as integers.
template <auto convert>
auto ConvertEntries(const LooseValue& value) {
    Engine::OrderedMap<int, decltype(convert(value, {}))> entries;
    if (const MapRef<> map = ObjectConvert::toDictionary(value)) {
        // When two keys parse to the same integer, the later entry replaces the earlier one.
        for (const auto& [key, item] : *map) entries[Parse<int>(key)] = convert(item, {});
    }
    return entries;
}

// A missing key arrives as a null value, which is no list, so the result is empty. These readers
// take no default for that reason.
std::vector<int> intListValue(const auto& dictionary, const auto& key) {
    return ConvertItems<ObjectConvert::toInt>(objectValue(dictionary, key));
}

std::vector<float> floatListValue(const auto& dictionary, const auto& key) {
    return ConvertItems<ObjectConvert::toFloat>(objectValue(dictionary, key));
}

std::vector<double> doubleListValue(const auto& dictionary, const auto& key) {
    return ConvertItems<ObjectConvert::toDouble>(objectValue(dictionary, key));
}

std::vector<std::string> stringListValue(const auto& dictionary, const auto& key) {
    return ConvertItems<ObjectConvert::toString>(objectValue(dictionary, key));
}

// [[1, 2], [3]] gives two rows of different length; nothing requires the rows to match.
std::vector<std::vector<int>> intListListValue(const auto& dictionary, const auto& key) {
    return ConvertRows<ObjectConvert::toInt>(objectValue(dictionary, key));
}

std::vector<std::vector<float>> floatListListValue(const auto& dictionary, const auto& key) {
    return ConvertRows<ObjectConvert::toFloat>(objectValue(dictionary, key));
}

std::vector<std::vector<double>> doubleListListValue(const auto& dictionary, const auto& key) {
    return ConvertRows<ObjectConvert::toDouble>(objectValue(dictionary, key));
}

std::vector<std::vector<std::string>> stringListListValue(const auto& dictionary, const auto& key) {
    return ConvertRows<ObjectConvert::toString>(objectValue(dictionary, key));
}

// {"1": 5} gives 1 -> 5. The keys are text in the source and have to be readable as integers.
Engine::OrderedMap<int, int> intDictValue(const auto& dictionary, const auto& key) {
    return ConvertEntries<ObjectConvert::toInt>(objectValue(dictionary, key));
}

Engine::OrderedMap<int, float> intFloatDictValue(const auto& dictionary, const auto& key) {
    return ConvertEntries<ObjectConvert::toFloat>(objectValue(dictionary, key));
}

/// A new map with the same entries. Throws std::invalid_argument for a null one.
auto copy(const auto& dictionary) {
    if (!MapOf(dictionary)) throw std::invalid_argument("A null dictionary cannot be copied.");
    // MapOf yields a const map here, so the qualifiers are stripped to make the copy changeable.
    // Only the entries are copied: lists and maps held by reference stay shared with the original.
    return std::make_shared<std::remove_cvref_t<decltype(*MapOf(dictionary))>>(*MapOf(dictionary));
}

/// The keys (0) or the values (1), in the map's order.
template <size_t member>
auto Column(const auto& dictionary) {
    // The decltype is not evaluated, so it does no harm when the dictionary is null.
    std::vector<std::remove_cvref_t<decltype(std::get<member>(*MapOf(dictionary)->begin()))>> column;
    // Also covers the null dictionary, which must not reach the loop.
    if (isEmpty(dictionary)) return column;
    for (const auto& entry : *MapOf(dictionary)) column.push_back(std::get<member>(entry));
    return column;
}

auto getKeys(const auto& dictionary) {
    return Column<0>(dictionary);
}

auto getValues(const auto& dictionary) {
    return Column<1>(dictionary);
}

// Gives the same vector as getKeys, a copy that does not follow later changes to the map.
auto getKeysList(const auto& dictionary) {
    return Column<0>(dictionary);
}

auto getValuesList(const auto& dictionary) {
    return Column<1>(dictionary);
}

/// Values of equal keys are replaced.
void addEntriesFromDictionary(auto& dictionary, const auto& entries) {
    // A null target is left alone, so nothing is added and no map is created for it.
    if (!MapOf(dictionary) || isEmpty(entries)) return;
    for (const auto& [key, value] : *MapOf(entries)) (*MapOf(dictionary))[key] = value;
}

/// Removes every key that the filter holds.
auto& filterBy(auto& dictionary, const auto& filter) {
    if (isEmpty(dictionary)) return dictionary;
    // getKeys copies the keys before the first erase, so the filter may even be the dictionary
    // itself. A null filter has no keys and removes nothing.
    for (const auto& key : getKeys(filter)) MapOf(dictionary)->erase(key);
    return dictionary;
}

}  // namespace KF::DictionaryConvert
