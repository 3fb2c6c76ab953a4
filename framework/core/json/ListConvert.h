#pragma once

#include "framework/core/json/ObjectConvert.h"

/// Reads what a list holds at an index, as ObjectConvert does. A null list and an index past the end read as a null
/// element, which gives zero or nothing; a negative index throws std::out_of_range.
namespace KF::ListConvert {

LooseValue objectValue(const ListRef<>& list, int index);
int intValue(const ListRef<>& list, int index);
float floatValue(const ListRef<>& list, int index);
bool boolValue(const ListRef<>& list, int index);
std::string stringValue(const ListRef<>& list, int index);
Engine::Vec2 vector2Value(const ListRef<>& list, int index);
Engine::Vec3 vector3Value(const ListRef<>& list, int index);
Engine::Vec4 vector4Value(const ListRef<>& list, int index);
Engine::Rect rectValue(const ListRef<>& list, int index);

template <class T = LooseValue>
MapRef<T> dictionaryValue(const ListRef<>& list, int index) {
    return ObjectConvert::toDictionary<T>(objectValue(list, index));
}

template <class T = LooseValue>
ListRef<T> listValue(const ListRef<>& list, int index) {
    return ObjectConvert::toList<T>(objectValue(list, index));
}

ListRef<> copy(const ListRef<>& thisList);
bool isEmpty(const ListRef<>& thisList);
/// -1 when no element converts to `i`.
int indexOfInt(const ListRef<>& thisList, int i);
/// Merges two lists of maps index by index, changing the maps of the first. Elements that are not maps are dropped.
ListRef<> addList(const ListRef<>& thisList, const ListRef<>& otherList);

}  // namespace KF::ListConvert
