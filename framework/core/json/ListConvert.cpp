/*
 * Reads list elements with the same conversions as for maps, and offers a few operations on whole
 * lists. The typed readers go through objectValue, so the handling of null lists and of bounds is
 * decided there alone. addList relies on DictionaryConvert to merge the maps at equal indexes.
 */
#include "framework/core/json/ListConvert.h"

#include "framework/core/json/DictionaryConvert.h"

namespace KF::ListConvert {

LooseValue objectValue(const ListRef<>& list, int index) {
    // ssize is signed, so a negative index passes this comparison and is rejected by at().
    return list && index < std::ssize(*list) ? list->at(index) : LooseValue();
}

int intValue(const ListRef<>& list, int index) {
    return ObjectConvert::toInt(objectValue(list, index));
}

float floatValue(const ListRef<>& list, int index) {
    return ObjectConvert::toFloat(objectValue(list, index));
}

bool boolValue(const ListRef<>& list, int index) {
    return ObjectConvert::toBool(objectValue(list, index));
}

std::string stringValue(const ListRef<>& list, int index) {
    return ObjectConvert::toString(objectValue(list, index));
}

Engine::Vec2 vector2Value(const ListRef<>& list, int index) {
    return ObjectConvert::toVector2(objectValue(list, index));
}

Engine::Vec3 vector3Value(const ListRef<>& list, int index) {
    return ObjectConvert::toVector3(objectValue(list, index));
}

Engine::Vec4 vector4Value(const ListRef<>& list, int index) {
    return ObjectConvert::toVector4(objectValue(list, index));
}

Engine::Rect rectValue(const ListRef<>& list, int index) {
    return ObjectConvert::toRect(objectValue(list, index));
}

ListRef<> copy(const ListRef<>& thisList) {
    // The new list holds the same elements, so maps and lists inside it remain shared.
    return thisList ? std::make_shared<LooseList<>>(*thisList) : nullptr;
}

bool isEmpty(const ListRef<>& thisList) {
    return !thisList || thisList->empty();
}

int indexOfInt(const ListRef<>& thisList, int i) {
    for (int index = 0; thisList && index < std::ssize(*thisList); ++index) {
        // Elements are compared after conversion: a text "4" matches 4 and a null element matches
        // 0. An element that cannot be converted throws, even if a match follows it.
        if (intValue(thisList, index) == i) return index;
    }
    return -1;
}

ListRef<> addList(const ListRef<>& thisList, const ListRef<>& otherList) {
    // With one side empty, the other list itself is returned, not a copy, so changes to the result
    // reach it.
    if (isEmpty(thisList)) return otherList;
    if (isEmpty(otherList) || thisList == otherList) return thisList;
    auto merged = std::make_shared<LooseList<>>();
    // Runs to the end of the longer list, since the shorter one reads as null past its end.
    for (int index = 0; index < std::max(std::ssize(*thisList), std::ssize(*otherList)); ++index) {
        const MapRef<> own = dictionaryValue(thisList, index);
        const MapRef<> other = dictionaryValue(otherList, index);
        DictionaryConvert::addEntriesFromDictionary(own, other);
        // [{a: 1}] with [{a: 2}, {b: 3}] gives [{a: 2}, {b: 3}]. The result refers to the maps of
        // both lists, and an index where neither has a map is left out, so later elements move
        // forward.
        if (own || other) merged->emplace_back(own ? own : other);
    }
    return merged;
}

}  // namespace KF::ListConvert
